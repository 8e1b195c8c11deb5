/*
 * Shows a skill's picture either as a button that asks for its description or as a plain sprite,
 * and can fly it to a point before deleting it.
 */
#include "equip_shop/equip/EquipSkillIconImage.h"

#include "core/CustomEvents.h"
#include "equip_shop/common/ItemPictures.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr int kTagPicture = 20;
constexpr int kZPicture = 1;

constexpr float kSmallScale = 0.8f;
constexpr float kFlightSeconds = 0.2f;

}  // namespace

void EquipSkillIconImage::init(int skill, Vec2 position, bool small, bool isButton) {
    // The position goes to the picture, not to this node, so later moves have to act on picture_.
    picture_ = addChild(isButton ? initButton(skill, position) : initFlame(skill, position), kZPicture, kTagPicture);
    if (small) picture_->setScale(kSmallScale);
}

Node* EquipSkillIconImage::initButton(int skill, Vec2 position) {
    Button* button = QJUI::createButton(position, PictureSource::Frame, skillPicture(skill));
    button->onClick([skill] { dispatchEvent(CUSTOM_EVENT_EQUIP_SKILL_INFO_SHOW, skill); });
    return button;
}

Node* EquipSkillIconImage::initFlame(int skill, Vec2 position) {
    return QJUI::createSprite(skillPicture(skill), position, anchor::kCenter);
}

void EquipSkillIconImage::startMoveDelete(Vec2 position) {
    // Deletion is the last step of the sequence, so the tile stays visible for the whole 0.2
    // seconds of flight.
    picture_->runAction(sequence(moveTo(kFlightSeconds, position), [this] { deleteIcon(); }));
}

}  // namespace zivrel
