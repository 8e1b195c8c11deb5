/*
 * Shows the skill slots and carries a drag from pick-up to drop or return. The slots live on
 * slotLayer_, which waits off screen and slides in; the dragged tile is a child of this layer
 * instead, above them. drag_ exists exactly while a tile follows the finger: checkTapSlot or
 * showScrollDragIcon sets it, and a drop or a release clears it. The save data holds the truth
 * about the slots, and their tiles are rebuilt from it after a drop.
 */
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

constexpr Vec2 kFirstSlotPlace{-200, 756};
constexpr float kSlotPitch = 200;
constexpr Color kCaptionColor{125, 125, 125};

/// Reaches up and to the right from a slot's centre.
constexpr Size kDropBox{40, 40};

constexpr Vec2 kFirstCellOrigin{90, 450};
constexpr Vec2 kReturnShift{0, -75};
constexpr int kDragOpacity = 150;

// Slots count from 1 and lie 200 apart, so slots 1, 2 and 3 are at -200, 0 and 200 from the centre
// line.
Vec2 slotCenter(int slot) {
    return fromBottomCenter(kFirstSlotPlace + Vec2{kSlotPitch * (slot - 1), 0});
}

EquipSkillIconImage* createTile(int skill, Vec2 position) {
    auto* tile = EquipSkillIconImage::create();
    tile->init(skill, position, false, false);
    return tile;
}

}  // namespace

bool EquipSkillDragLayer::init() {
    if (!Layer::init()) return false;
    intBaseLayer();
    initSkillSlotEmpty();
    setSkillSlot();
    return true;
}

void EquipSkillDragLayer::intBaseLayer() {
    // Must exist before the frames and tiles are made, as they are added to it.
    slotLayer_ = addChild(Layer::create(), kZSlotLayer, kTagSlotLayer);
    slotLayer_->setPosition(kSlotsAway);
}

void EquipSkillDragLayer::initSkillSlotEmpty() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) setSkillIconEmpty(slot, slotCenter(slot));
}

void EquipSkillDragLayer::setSkillIconEmpty(int slot, Vec2 position) {
    Node* frame = QJUI::createSprite("flame_skill_set01.png", position);
    frame->addChild(createText(slotCaption(slot), {75, 67}, 50, kCaptionColor));
    // Frame tags start at 4, clear of the tile tags 1 to 3, so removeSkillSlotAll takes away the
    // tiles and leaves the frames.
    frames_[slot - 1] = slotLayer_->addChild(frame, kZFrame, kTagFirstFrame + slot - 1);
    // Taken in slotLayer_'s coordinates, which match the screen's only when the layer is at the
    // origin. That is why a drag has to wait for isShown_.
    slotRects_[slot - 1] = Rect::of(kDropBox, position);
}

void EquipSkillDragLayer::setSkillSlot() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        // An id of 0 or less means an empty slot, which keeps its bare frame.
        if (const int skill = gdm()->getEquipSkill(slot); skill > 0) setSkillIcon(skill, slot, slotCenter(slot));
    }
}

void EquipSkillDragLayer::setSkillIcon(int skill, int slot, Vec2 position) {
    logDebug("スキルスロット:slot[{}] skill[{}]", slot, skill);
    slotLayer_->addChild(createTile(skill, position), kZSlotIcon, slot);
}

void EquipSkillDragLayer::removeSkillSlotAll() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) slotLayer_->removeChildByTag(slot);
}

void EquipSkillDragLayer::show() {
    // A second call during the slide or after it does nothing, so the slide is not started twice.
    if (!std::exchange(isShowing_, true)) moveShow();
}

void EquipSkillDragLayer::moveShow() {
    // isShown_ is set by the last step of the sequence, when the slots are in place.
    slotLayer_->runAction(sequence(moveTo(kSlideSeconds, {}), [this] { isShown_ = true; }));
}

void EquipSkillDragLayer::hide() {
    isShown_ = isShowing_ = false;
    // Without this a slide still under way would go on moving the layer and set isShown_ after the
    // slots were put away.
    slotLayer_->stopAllActions();
    slotLayer_->setPosition(kSlotsAway);
}

bool EquipSkillDragLayer::checkTapSlot(Vec2 point) {
    if (!canBeginDrag()) return false;
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        const int skill = gdm()->getEquipSkill(slot);
        // An empty slot offers nothing to drag, so the touch is not taken there.
        if (skill <= 0 || !frames_[slot - 1]->getBoundingBox().contains(point)) continue;
        drag_ = Drag{skill, slot, slotCenter(slot), createDragIcon(skill, point)};
        return true;
    }
    return false;
}

void EquipSkillDragLayer::showScrollDragIcon(int skill, int index, float scrollX) {
    if (!canBeginDrag()) return;
    // Works out the cell's place on screen, which is also where the tile returns to. Index 3 with
    // scrollX at -100 gives 90 + 2 * 165 - 100 = 320.
    const Vec2 origin = kFirstCellOrigin + Vec2{(index - 1) * EquipScrollview::kSkillPitch + scrollX, 0};
    logDebug("Dragアイコン作成！！[{:f}:{:f}]", origin.x, origin.y);
    drag_ = Drag{skill, kFromList, origin, createDragIcon(skill, origin)};
}

EquipSkillIconImage* EquipSkillDragLayer::createDragIcon(int skill, Vec2 position) {
    auto* icon = addChild(createTile(skill, position), kZDragIcon, kTagDragIcon);
    // The visible picture is a child of the icon, so the icon's opacity has to be passed down to
    // it.
    icon->setCascadeOpacityEnabled(true);
    icon->setOpacity(kDragOpacity);
    return icon;
}

void EquipSkillDragLayer::scrollDragIconTouchMove(Vec2 point) {
    // After a drop the finger may still be moving; those moves end here.
    if (!isDragging()) return;
    logDebug("DragアイコンMove[{:f}:{:f}]", point.x, point.y);
    drag_->icon->setIconPosition(point);
    checkSlotCollision(drag_->icon->getIconRect());
}

void EquipSkillDragLayer::checkSlotCollision(const Rect& tile) {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        // A tile lifted from a slot starts out over that slot, so its own is skipped. A tile from
        // the list has 0 here, which matches no slot.
        if (slot == drag_->dragSlot || !tile.intersects(slotRects_[slot - 1])) continue;
        logDebug("スロットとの当たりあり[{}]", slot - 1);
        // Leaves at once, because replaceSlot has cleared drag_ and the loop would read it again.
        // If two slots are touched, the lower number wins.
        return replaceSlot(slot);
    }
}

void EquipSkillDragLayer::replaceSlot(int slot) {
    // A copy, since deleteDragIconNow empties drag_ before its values are used.
    const Drag drag = *drag_;
    deleteDragIconNow();
    if (drag.isSlotDrag()) {
        logDebug("スキルスロット更新:slot[{}]<->slot[{}]", slot, drag.dragSlot);
        // The target's old skill must be moved before the line below overwrites it. Dragging skill
        // 5 from slot 1 to slot 3, which holds 2, first puts 2 in slot 1 and then 5 in slot 3. An
        // empty target leaves slot 1 empty.
        gdm()->setEquipSkill(drag.dragSlot, gdm()->getEquipSkill(slot));
    } else {
        logDebug("スキルスロット更新:slot[{}] skill[{}]", slot, drag.dragSkill);
    }
    gdm()->setEquipSkill(slot, drag.dragSkill);

    gam()->seLand();
    // The old tiles go first, as the new ones take the same tags.
    removeSkillSlotAll();
    setSkillSlot();
    // Sent after both slots are written, because the list's cells read the slots again in
    // updateEnabled.
    dispatchEvent(CUSTOM_EVENT_EQUIP_UPDATE_SKILL_SCROLL);
    gdm()->saveGameData();
}

void EquipSkillDragLayer::deleteDragIconNow() {
    drag_->icon->deleteIcon();
    drag_.reset();
}

void EquipSkillDragLayer::scrollDragIconTouchEnd() {
    if (isDragging()) releaseScrollDragIcon();
}

void EquipSkillDragLayer::releaseScrollDragIcon() {
    logDebug("Dragアイコン削除[{:f}:{:f}]", drag_->dragOrigin.x, drag_->dragOrigin.y);
    drag_->icon->startMoveDelete(drag_->dragOrigin + kReturnShift);
    // The drag ends now, not when the tile lands; the icon removes itself after its flight, and a
    // new drag may begin meanwhile.
    drag_.reset();
}

}  // namespace zivrel
