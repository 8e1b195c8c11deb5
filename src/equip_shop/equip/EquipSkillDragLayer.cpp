#include "equip_shop/equip/EquipSkillDragLayer.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/equip/EquipScrollview.h"
#include "equip_shop/equip/EquipSkillIconImage.h"

namespace zivrel {
namespace {

// A slot's tile has the slot's number for its tag.
enum Tag { kTagSlotLayer = 0, kTagFirstFrame = 4, kTagDragIcon = 7 };
enum Depth { kZSlotLayer = 1, kZFrame = 10, kZSlotIcon = 20, kZDragIcon = 30 };

constexpr Vec2 kSlotsAway{0, 1136};
constexpr float kSlideSeconds = 0.5f;

constexpr float kSlotY = 756;
constexpr float kSlotPitch = 200;

/// Reaches up and to the right from a slot's centre.
constexpr Size kDropBox{40, 40};

constexpr Vec2 kFirstCellOrigin{90, 450};
constexpr Vec2 kReturnShift{0, -75};
constexpr int kDragOpacity = 150;

Vec2 slotCenter(int slot) {
    return {visibleSize().width / 2 + (slot - 2) * kSlotPitch, kSlotY};
}

EquipSkillIconImage* createTile(int skill, Vec2 position) {
    auto* tile = EquipSkillIconImage::create();
    tile->init(skill, position, false, false);
    return tile;
}

}  // namespace

bool EquipSkillDragLayer::init() {
    slotLayer_ = addChild(Layer::create(), kZSlotLayer, kTagSlotLayer);
    slotLayer_->setPosition(kSlotsAway);
    initSkillSlotEmpty();
    setSkillSlot();
    return true;
}

void EquipSkillDragLayer::initSkillSlotEmpty() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        Node* frame = QJUI::createSprite("flame_skill_set01.png", slotCenter(slot), anchor::kCenter);
        frame->addChild(createText(format("技{}", slot), {75, 67}, 50, {125, 125, 125}));
        frames_[slot - 1] = slotLayer_->addChild(frame, kZFrame, kTagFirstFrame + slot - 1);
    }
}

void EquipSkillDragLayer::setSkillSlot() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        const int skill = gdm()->getEquipSkill(slot);
        if (skill <= 0) continue;
        logDebug("スキルスロット:slot[{}] skill[{}]", slot, skill);
        slotLayer_->addChild(createTile(skill, slotCenter(slot)), kZSlotIcon, slot);
    }
}

void EquipSkillDragLayer::removeSkillSlotAll() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) slotLayer_->removeChildByTag(slot);
}

void EquipSkillDragLayer::show() {
    if (std::exchange(isShowing_, true)) return;
    slotLayer_->runAction(sequence(moveTo(kSlideSeconds, {}), [this] { isShown_ = true; }));
}

void EquipSkillDragLayer::hide() {
    isShown_ = isShowing_ = false;
    slotLayer_->stopAllActions();
    slotLayer_->setPosition(kSlotsAway);
}

bool EquipSkillDragLayer::checkTapSlot(Vec2 point) {
    if (!canBeginDrag()) return false;
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        const int skill = gdm()->getEquipSkill(slot);
        if (skill <= 0 || !frames_[slot - 1]->getBoundingBox().contains(point)) continue;
        drag_ = Drag{skill, slot, slotCenter(slot), createDragIcon(skill, point)};
        return true;
    }
    return false;
}

void EquipSkillDragLayer::showScrollDragIcon(int skill, int index, float scrollX) {
    if (!canBeginDrag()) return;
    const Vec2 origin = kFirstCellOrigin + Vec2{(index - 1) * EquipScrollview::kSkillPitch + scrollX, 0};
    logDebug("Dragアイコン作成！！[{:f}:{:f}]", origin.x, origin.y);
    drag_ = Drag{skill, kFromList, origin, createDragIcon(skill, origin)};
}

EquipSkillIconImage* EquipSkillDragLayer::createDragIcon(int skill, Vec2 position) {
    auto* icon = addChild(createTile(skill, position), kZDragIcon, kTagDragIcon);
    icon->setCascadeOpacityEnabled(true);
    icon->setOpacity(kDragOpacity);
    return icon;
}

void EquipSkillDragLayer::scrollDragIconTouchMove(Vec2 point) {
    if (!drag_) return;
    logDebug("DragアイコンMove[{:f}:{:f}]", point.x, point.y);
    drag_->icon->setIconPosition(point);
    checkSlotCollision(drag_->icon->getIconRect());
}

void EquipSkillDragLayer::checkSlotCollision(const Rect& tile) {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        if (slot == drag_->slot || !tile.intersects(Rect::of(kDropBox, slotCenter(slot)))) continue;
        logDebug("スロットとの当たりあり[{}]", slot - 1);
        return replaceSlot(slot);
    }
}

void EquipSkillDragLayer::replaceSlot(int slot) {
    const Drag drag = *std::exchange(drag_, std::nullopt);
    drag.icon->deleteIcon();
    if (drag.slot == kFromList) {
        logDebug("スキルスロット更新:slot[{}] skill[{}]", slot, drag.skill);
    } else {
        logDebug("スキルスロット更新:slot[{}]<->slot[{}]", slot, drag.slot);
        gdm()->setEquipSkill(drag.slot, gdm()->getEquipSkill(slot));
    }
    gdm()->setEquipSkill(slot, drag.skill);

    gam()->seLand();
    removeSkillSlotAll();
    setSkillSlot();
    dispatchEvent(CUSTOM_EVENT_EQUIP_UPDATE_SKILL_SCROLL);
    gdm()->saveGameData();
}

void EquipSkillDragLayer::scrollDragIconTouchEnd() {
    if (!drag_) return;
    logDebug("Dragアイコン削除[{:f}:{:f}]", drag_->origin.x, drag_->origin.y);
    drag_->icon->startMoveDelete(drag_->origin + kReturnShift);
    drag_.reset();
}

}  // namespace zivrel
