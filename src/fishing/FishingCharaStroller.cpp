/*
 * Supplies the loop by which walking characters act: a timer checks every 0.1 s whether the
 * character is ready, takes the readiness away and asks the subclass for a decision. A walk gives
 * it back on arrival, while a speech leaves that to the caller, who has to append a callback of
 * its own.
 */
#include "fishing/FishingCharaStroller.h"

#include "core/InitScene.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr float kDecisionInterval = 0.1f;
constexpr float kWalkSpeed = 90;

constexpr int kStillFrame = 0;
constexpr int kFirstWalkFrame = 1;
constexpr int kWalkFrames = 2;
constexpr float kWalkFrameSeconds = 0.3f;

constexpr float kShortestPause = 0.2f;
constexpr float kShortestSpeech = 0.5f;

}  // namespace

void FishingCharaStroller::initBody(std::string base, float scale) {
    charaFileName_ = std::move(base);
    setCharaStop(this, charaFileName_, {}, anchor::kBottom, kWalkFrames, kWalkFrameSeconds, kStillFrame, kBodyZ,
                 kBodyTag, scale, kFirstWalkFrame);
    initShadow();
}

void FishingCharaStroller::startAction() {
    schedule(&FishingCharaStroller::checkNextAction, kDecisionInterval);
}

void FishingCharaStroller::stopAction() {
    unschedule(&FishingCharaStroller::checkNextAction);
    stopAllCharaActions();
}

void FishingCharaStroller::checkNextAction() {
    // The flag is cleared before the decision, not after it, because goNextAction may set it again
    // at once; clearing it later would wipe that out.
    if (!std::exchange(actionReady_, false)) return;
    stopAllCharaActions();
    goNextAction();
}

void FishingCharaStroller::startMove(Vec2 tile) {
    if (tile == kNoTile) return arrive();

    status_ = FishingCharaStatus::Walking;
    setOff(tile);
    tilePos_ = tile;
    const Vec2 target = getCharaPosOnTilePos(tile);
    // Dividing by the speed keeps the pace even over any distance: 180 units take 2 s.
    const float seconds = QJUtil::getDistancePoint(getPosition(), target) / kWalkSpeed;
    runAction(sequence(moveTo(seconds, target), [this] { arrive(); }));
    startAnime(kBody);
}

void FishingCharaStroller::arrive() {
    stopAnime(kBody);
    resetChara();
    // Puts the character on the tile claimed when the walk began.
    setTilePos(tilePos_);
    status_ = FishingCharaStatus::Idle;
    actionReady_ = true;
}

Action FishingCharaStroller::speechAction(float longestSeconds, bool bigBubble) {
    const float pause = grd()->randomFloatAtOnce(kShortestPause, longestSeconds);
    // Expects longestSeconds to be at least 0.5, or the ends of this range would cross.
    const float speech = grd()->randomFloatAtOnce(kShortestSpeech, longestSeconds);
    const auto speak = [this, bigBubble] { showFukidashi(bigBubble); };
    return sequence(delay(pause), speak, delay(speech), [this] { hideFukidashi(); });
}

}  // namespace zivrel
