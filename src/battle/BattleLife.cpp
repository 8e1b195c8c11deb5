/*
 * Shows the discomfort meter as a row of marks in a frame of three or four slots. `init` must run
 * first, as it creates the frames and the first marks; the fourth comes only with the unfolding
 * animation. `lifeCount_` is both the number of marks lit and the index of the next one, so
 * `addLife` fills from the left and `removeLife` clears from the right.
 */
#include "battle/BattleLife.h"

#include <algorithm>

#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum { kTagThreeSlots = 0, kTagFourSlots = 1, kTagFirstMark = 2 };
enum { kZThreeSlots = 10, kZFourSlots = 15, kZMark = 20 };

constexpr float kRowY = 560;
constexpr float kFrameLeft = -292;
constexpr float kFirstMarkX = kFrameLeft + 49;
constexpr float kSlotWidth = 66;

/// Makes the frame of four slots as wide as that of three.
constexpr float kFoldedScale = 0.816f;

constexpr float kUnfoldSeconds = 0.5f;
constexpr float kFourthMarkStay = 0.3f;
constexpr float kClearStagger = 0.2f;

}  // namespace

void BattleLife::init(int slots) {
    lifeMax_ = slots;
    initFlame();
    for (int slot = 0; slot < kSlots; ++slot) createLife(slot);
}

void BattleLife::initFlame() {
    const Vec2 at = fromBottomCenter({kFrameLeft, kRowY});
    threeSlotFrame_ =
        addChild(QJUI::createSprite("flame_fukai03.png", at, anchor::kLeft), kZThreeSlots, kTagThreeSlots);
    fourSlotFrame_ = addChild(QJUI::createSprite("flame_fukai04.png", at, anchor::kLeft), kZFourSlots, kTagFourSlots);
    fourSlotFrame_->setScale(kFoldedScale, 1);
    fourSlotFrame_->setVisible(false);
}

// Slots must be created in rising order, since `marks_` is indexed by slot. Slot 2 stands at -243
// + 2 * 66 = -111 from the centre.
void BattleLife::createLife(int slot) {
    const Vec2 at = fromBottomCenter({kFirstMarkX + kSlotWidth * static_cast<float>(slot), kRowY});
    marks_.push_back(addChild(QJUI::createSprite("icon_fukaix.png", at), kZMark, kTagFirstMark + slot));
}

// The wide frame starts folded exactly over the narrow one and stretches to the right from their
// common left edge. Only then is the narrow one hidden and the fourth mark added.
void BattleLife::showFourSlotAnimation() {
    const auto addFourthSlot = [this] {
        threeSlotFrame_->setVisible(false);
        createLife(kSlots);
    };
    fourSlotFrame_->setVisible(true);
    fourSlotFrame_->runAction(
        sequence(scaleTo(kUnfoldSeconds, 1), addFourthSlot, delay(kFourthMarkStay), [this] { hideActionAll(); }));
}

// Must not be called on a full meter: there is no mark left, and `at` would throw.
void BattleLife::addLife() {
    zoomUpAction(lifeCount_++);
    if (lifeCount_ >= lifeMax_ && emptyEventListener_) emptyEventListener_(this);
}

// Never falls below 0. Taking 2 from 3 leaves 1 and clears slots 2 and 1; taking 3 from 1 clears
// slot 0 alone.
void BattleLife::removeLife(int count) {
    const int before = std::exchange(lifeCount_, std::max(lifeCount_ - count, 0));
    clearMarks(lifeCount_, before);
}

void BattleLife::clearMarks(int first, int end) {
    for (int i = 0; i < end - first; ++i) zoomOutAction(end - 1 - i, kClearStagger * static_cast<float>(i));
}

void BattleLife::zoomUpAction(int slot) {
    Sprite* mark = marks_.at(slot);
    mark->stopAllActions();  // It may still be vanishing after a skill.
    mark->setVisible(true);
    mark->runAction(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.05f, 1)));
}

void BattleLife::zoomOutAction(int slot, float wait) {
    marks_.at(slot)->runAction(sequence(delay(wait), scaleTo(0.1f, 1.2f), scaleTo(0.5f, 0.01f), hide()));
}

}  // namespace zivrel
