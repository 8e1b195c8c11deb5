/*
 * Draws a stage's row of stars and plays the effect that lights the newly won ones. The
 * constructor first decides whether the boss man's slot belongs to the row, then makes the slots
 * and lights as many as are won. checkStarNew() starts a chain of timed callbacks: the stars pop
 * in and, if they complete the three men, the row closes up and the boss man's slot appears,
 * followed by its star if that is new too. starPattern_ carries this choice from one callback to
 * the next, and each path finishes in endStarNewEvent().
 */
#include "menu/map/StageStars.h"

#include <algorithm>

#include "core/Game.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

// Slots count from 1, so the on sprites take the tags 8 to 11 and the off sprites start at 12. A
// row of four just fits between them.
enum Tag { kTagBeforeOn = 7, kTagBeforeOff = 11 };
enum Depth { kZGlow = -1, kZOff = 1, kZOn = 2 };

/// The first slot's x counts from the middle of the card.
struct Row {
    float firstX;
    float spacing;
};
constexpr Row kSingleRow{0, 0};
// From the card's middle, three slots stand at -47, 0 and 47. With the boss man's slot they stand
// at -60.5, -19.5, 21.5 and 62.5.
constexpr Row kMenRow{-47, 47};
constexpr Row kNusiRow{-60.5f, 41};
constexpr float kRowY = 74;

constexpr float kPopFrom = 0.01f;
constexpr float kPopPeak = 1.4f;
constexpr float kPopGrowSeconds = 0.7f;
constexpr float kPopSettleSeconds = 0.3f;
constexpr float kPopStagger = 0.2f;
constexpr float kMakeRoomSeconds = 0.3f;
constexpr Vec2 kGlowAt{20, 20};
constexpr float kGlowScale = 0.3f;

/// The last map has one man and no boss man.
int maxStars(int map) {
    return map == MAX_MAP ? 1 : STAR_NUSI;
}

int menStars(int map) {
    return std::min(MAX_STAGE_MENS, maxStars(map));
}

// After the wait, the sprite grows from 0.01 to 1.4 in 0.7 seconds and settles at 1 in another
// 0.3, so `then` runs one second after the wait is over.
void pop(Sprite* star, float after, Action then) {
    star->setScale(kPopFrom);
    star->setVisible(true);
    star->runAction(
        sequence(delay(after), scaleTo(kPopGrowSeconds, kPopPeak), scaleTo(kPopSettleSeconds, 1), std::move(then)));
}

}  // namespace

StageStars::StageStars(Node* card, int map, int stage) : card_(card), mapId_(map), stageId_(stage) {
    isNusiSlot_ = checkStarNusi();
    initStar();
    checkStar();
}

// On the last map only one star is counted, which never reaches three, so no boss slot appears
// there.
bool StageStars::checkStarNusi() const {
    return countWon(menStars(mapId_)) >= MAX_STAGE_MENS;
}

int StageStars::slotCount() const {
    return isNusiSlot_ ? STAR_NUSI : menStars(mapId_);
}

void StageStars::initStar() {
    for (int slot = 1; slot <= slotCount(); ++slot) addSlot(slotCount());
}

void StageStars::checkStar() {
    starCount_ = countWon(slotCount());
    // The count matters here, not which men were won: with men 1 and 3 won, slots 1 and 2 are lit.
    for (int slot = 1; slot <= slotCount(); ++slot) setStar(slot, slot <= starCount_);
}

int StageStars::countNew(int map, int stage) {
    int count = 0;
    for (int star = 1; star <= maxStars(map); ++star) count += gdm()->isGetStageStarNew(map, stage, star);
    return count;
}

int StageStars::countWon(int lastStar) const {
    int count = 0;
    for (int star = 1; star <= lastStar; ++star) count += gdm()->isGetStageStar(mapId_, stageId_, star);
    return count;
}

Vec2 StageStars::slotPosition(int slot, int slots) const {
    const Row row = slots == STAR_NUSI ? kNusiRow : slots == MAX_STAGE_MENS ? kMenRow : kSingleRow;
    return {card_->getContentSize().width / 2 + row.firstX + (slot - 1) * row.spacing, kRowY};
}

// The new slot's number follows from how many there are already. `slots` is the size of the
// finished row and only selects the spacing.
void StageStars::addSlot(int slots) {
    const int slot = static_cast<int>(slots_.size()) + 1;
    const std::string family = slot == STAR_NUSI ? "icon_get_nusi" : "icon_get";
    const Vec2 at = slotPosition(slot, slots);
    slots_.push_back(
        {.on = card_->addChild(QJUI::createSprite(family + "_on.png", at), kZOn, kTagBeforeOn + slot),
         .off = card_->addChild(QJUI::createSprite(family + "_off.png", at), kZOff, kTagBeforeOff + slot)});
}

void StageStars::setStar(int slot, bool lit) {
    slots_.at(slot - 1).on->setVisible(lit);
    slots_.at(slot - 1).off->setVisible(!lit);
}

void StageStars::checkStarNew() {
    const int count = countNew(mapId_, stageId_);
    // With nothing new, or with a row that is already full, there is no slot to light, and the end
    // event goes out at once.
    if (count > 0 && starCount_ < maxStars(mapId_)) return startStarNew(count);
    logDebug("[ロジックエラー][MapStageInfoに星取得イベント来たけど、実施できない]");
    endStarNewEvent();
}

void StageStars::startStarNew(int count) {
    int last = starCount_ + count;
    if (last > maxStars(mapId_)) {
        logDebug("[ロジックエラー][MapStageInfoに最大数を超えた星Newイベントが来てる]");
        last = maxStars(mapId_);
    }
    // The boss man's slot does not exist until three stars are lit, so the first round stops at
    // slot 3. With one star lit and three new, last is 4: slots 2 and 3 pop now, and slot 4 is
    // added and lit afterwards. With two lit and one new, last is 3 and only the empty slot
    // follows. With three lit the slot is already there, and its star pops like any other.
    if (starCount_ < MAX_STAGE_MENS && last >= MAX_STAGE_MENS) {
        starPattern_ = last == STAR_NUSI ? Pattern::ThenNusiSlotAndStar : Pattern::ThenNusiSlot;
        last = MAX_STAGE_MENS;
    }
    logDebug("星ゲットイベント パターン{}", static_cast<int>(starPattern_));

    const int first = starCount_ + 1;
    for (int slot = first; slot <= last; ++slot) startGetStarEffect(slot, slot - first, last);
    updateDBStarNum();
}

// Works by star number, not by slot, so the men who were really won are booked even where the
// effect lights other slots. The effect has its count by now and does not read these flags again.
void StageStars::updateDBStarNum() {
    for (int star = 1; star <= maxStars(mapId_); ++star) {
        if (!gdm()->isGetStageStarNew(mapId_, stageId_, star)) continue;
        gdm()->setGetStageStarNew(mapId_, stageId_, star, false);
        gdm()->setGetStageStar(mapId_, stageId_, star, true);
    }
}

void StageStars::startGetStarEffect(int slot, int order, int last) {
    logDebug("startGetStarEffect[{}][{}]", slot, order);
    Sprite* star = slots_.at(slot - 1).on;
    // The starts are 0.2 seconds apart and each pop takes one second, so slots 2 and 3 finish
    // after 1.0 and 1.2 seconds. The highest slot is the last to finish, and it alone continues
    // the chain.
    pop(star, order * kPopStagger, [this, star, slot, last] {
        setStar(slot, true);
        ParticleController::backLight(star, kGlowAt, kZGlow, kGlowScale);
        if (slot == last) endGetStarEffect();
    });
}

void StageStars::endGetStarEffect() {
    logDebug("[星ゲットエフェクト終わり]");
    if (starPattern_ == Pattern::Plain) return endStarNewEvent();
    logDebug("[星ゲットエフェクトに続いてヌシの解放イベントあり]");
    startUnlockNusiEvent();
}

void StageStars::startUnlockNusiEvent() {
    for (int slot = 1; slot <= MAX_STAGE_MENS; ++slot) {
        const Vec2 at = slotPosition(slot, STAR_NUSI);
        slots_.at(slot - 1).on->runAction(moveTo(kMakeRoomSeconds, at));
        // All three men are lit by now and their off sprites hidden, so these can jump to the new
        // place without a move.
        slots_.at(slot - 1).off->setPosition(at);
    }
    // Does not wait for the move: the new slot starts to pop while the others are still making
    // room.
    showNusiStarEvevt();
}

void StageStars::showNusiStarEvevt() {
    addSlot(STAR_NUSI);
    setStar(STAR_NUSI, false);
    pop(slots_.back().off, 0, [this] { endShowNusiStarEvent(); });
}

void StageStars::endShowNusiStarEvent() {
    logDebug("[ヌシの解放エフェクト終わり]");
    // The pattern is reset before the boss man's star is played. Otherwise endGetStarEffect()
    // would see the old pattern and add the slot again.
    switch (std::exchange(starPattern_, Pattern::Plain)) {
        case Pattern::ThenNusiSlot:
            return endStarNewEvent();
        case Pattern::ThenNusiSlotAndStar:
            logDebug("[ヌシの解放エフェクトの後にヌシのゲットエフェクトあり]");
            return startGetStarEffect(STAR_NUSI, 0, STAR_NUSI);
        case Pattern::Plain:
            logDebug("[ロジックエラー][ヌシイベント終わりにパターン2,3以外が来てる]");
            return endStarNewEvent();
    }
}

void StageStars::endStarNewEvent() {
    logDebug("[星ゲットイベント終わり]");
    dispatchEvent(CUSTOM_EVENT_MAP_STAR_NEW_EVENT_END);
}

}  // namespace zivrel
