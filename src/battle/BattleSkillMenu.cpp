/*
 * Builds one row layer with a button for each filled skill slot and a plain picture for an empty
 * one, parked a screen's width to the right until a slide brings it in. The buttons start
 * disabled; a press disables the whole row and passes the slot number to the battle layer.
 * Enabling them again is up to a caller of setSkillEnabled.
 */
#include "battle/BattleSkillMenu.h"

#include "battle/BattleLayer.h"
#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum { kTagRow = 1, kTagFirstButton = 2, kTagEmptySlot = 5 };
enum { kZSlot = 1, kZRow = 10 };

constexpr float kFirstSlotX = -206;
constexpr float kSlotStep = 209;
constexpr float kSlotY = 319;
constexpr Color kDisabledTint{100, 100, 100};

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideEase = 3;
constexpr float kLateSlideDelay = 3;

std::string buttonPicture(int skillId) {
    return format("icon_skil{:02}.png", skillId);
}

}  // namespace

void BattleSkillMenu::init(BattleLayer* battleLayer) {
    battleLayer_ = battleLayer;
    initMenu();
}

void BattleSkillMenu::initMenu() {
    row_ = addChild(Layer::create(), kZRow, kTagRow);
    row_->setPosition(visibleSize().width, 0);

    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        // With slots counted from 1, their centres lie at x = -206, 3 and 212 from the middle of
        // the screen.
        const Vec2 at = fromBottomCenter({kFirstSlotX + kSlotStep * static_cast<float>(slot - 1), kSlotY});
        const int skillId = gdm()->getEquipSkill(slot);
        if (skillId < 1) {
            row_->addChild(QJUI::createSprite(buttonPicture(0), at), kZSlot, kTagEmptySlot);
            continue;
        }
        // buttons_ holds filled slots alone, so its index is not the slot number; the press
        // handler captures the slot instead.
        buttons_.push_back(row_->addChild(createSkillButton(at, skillId), kZSlot, kTagFirstButton + slot - 1));
        buttons_.back()->onClick([this, slot] {
            // Disabling comes first, so that if the battle enables the row within setSkill, that
            // lasts.
            setSkillEnabled(false);
            setSkill(slot);
        });
    }
    setSkillEnabled(false);
}

Button* BattleSkillMenu::createSkillButton(Vec2 position, int skillId) {
    // Its own picture for the disabled state too: greyed as well as tinted, it would be all but black.
    const std::string picture = buttonPicture(skillId);
    return QJUI::createButtonPlist(position, picture, "", picture);
}

void BattleSkillMenu::setDelay() {
    scheduleOnce(&BattleSkillMenu::startShowSlide, kLateSlideDelay);
}

void BattleSkillMenu::startShowSlide() {
    row_->runAction(easeOut(moveTo(kSlideSeconds, {}), kSlideEase));
}

void BattleSkillMenu::setSkillEnabled(bool enabled) {
    for (Button* button : buttons_) QJUI::buttonSetEnableManual(button, enabled, kDisabledTint);
}

void BattleSkillMenu::setSkill(int slot) {
    if (battleLayer_) battleLayer_->setSkill(slot);
}

}  // namespace zivrel
