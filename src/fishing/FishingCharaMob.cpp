/*
 * Drives a crowd character by short decisions: each one first looks for a talk, and failing that
 * she mostly stands still, sometimes turns and sometimes walks. The decision loop clears
 * actionReady_ before it asks, so each path has to set the flag again, at once or when its action
 * ends, or she would stand frozen. A finger breaks into this cycle: lifting stops what runs and
 * keeps the flag down, moving updates her tile, and releasing leads through a fall and a daze back
 * into the loop. The tutorial hints switch along the same path.
 */
#include "fishing/FishingCharaMob.h"

#include "core/Game.h"
#include "fishing/FishingCharaController.h"
#include "fishing/TileMapController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagTapHint = 200, kTagArrowHint = 210 };
enum Depth { kZTapHint = 30, kZArrowHint = 40 };

constexpr Vec2 kTapHintPos{0, 150};
constexpr Vec2 kArrowHintPos{0, 125};
constexpr int kArrowHintOpacity = 180;

constexpr float kLongestSpeech = 1.2f;
constexpr float kEndTalkProbability = 0.2f;
constexpr float kStirProbability = 0.03f;
constexpr float kTurnProbability = 0.4f;

constexpr Vec2 kFeetToFinger{0, 124};
constexpr Vec2 kLiftOvershoot{0, 10};
constexpr float kLiftSeconds = 0.1f;
constexpr float kFallSeconds = 0.3f;
constexpr float kDazedSeconds = 0.5f;

}  // namespace

void FishingCharaMob::init(FishingCharaController* controller, int index, int id, int zBase) {
    initParam(controller, index, id, zBase);
    initChara(id);
    checkShowTutorial();
}

void FishingCharaMob::initChara(int id) {
    initBody(format("chara_mob{:04}", id), kBodyScale);
}

void FishingCharaMob::goNextAction() {
    if (!checkTalkAction()) randomMove();
}

bool FishingCharaMob::checkTalkAction() {
    const bool wasTalking = status_ == FishingCharaStatus::Talking;
    const DirectType side = wasTalking ? checkOnNeighborEnemyCharaAtIndex(tilePos_, talkPartnerIndex_)
                                       : checkOnNeighborEnemyCharaWithOutIndex(tilePos_, talkPartnerIndex_);
    if (side == DirectType::None) return false;
    // Later turns of the same talk come in with the status already Talking and skip the heart, so
    // it shows once per talk.
    if (!wasTalking) showOnomatope(Onomatope::Heart, true, false);
    flipToTalk(side);
    startTalkAction();
    return true;
}

void FishingCharaMob::startTalkAction() {
    status_ = FishingCharaStatus::Talking;
    // The pause is drawn from 0.2 to 1.2 s and the speech from 0.5 to 1.2 s, so one turn takes 0.7
    // to 2.4 s before the dice are thrown.
    runAction(sequence(speechAction(kLongestSpeech, false), [this] { endTalkRandom(); }));
}

void FishingCharaMob::endTalkRandom() {
    // With a chance of 0.2 per turn an undisturbed talk lasts five turns on average. In the other
    // case the status stays Talking, which makes the next decision look for the same partner
    // again.
    if (grd()->randomBernoulliAtOnce(kEndTalkProbability)) {
        status_ = FishingCharaStatus::Idle;
        showOnomatope(Onomatope::Startled, true, false);
        postTalkEnd();
    }
    actionReady_ = true;
}

void FishingCharaMob::postTalkEnd() {
    controller_->setCharaEnemyTalkEnd(talkPartnerIndex_);
}

void FishingCharaMob::randomMove() {
    // A talk whose partner is no longer beside her also ends up here, so the Talking status must
    // be dropped.
    status_ = FishingCharaStatus::Idle;
    // Per decision she stays as she is in 97 % of cases, turns in 1.2 % (0.03 * 0.4) and walks in
    // 1.8 %. At ten decisions a second that is a stir about every 3.3 s.
    if (!grd()->randomBernoulliAtOnce(kStirProbability)) {
        actionReady_ = true;
    } else if (grd()->randomBernoulliAtOnce(kTurnProbability)) {
        flipChara(!getDirectionRight());
        actionReady_ = true;
    } else {
        startMove(getRamdomEnableMovePos(tilePos_));
    }
}

void FishingCharaMob::setOff(Vec2 tile) {
    // A target straight above or below has the same x and turns her to the right.
    flipChara(getCharaPosOnTilePos(tile).x >= getPositionX());
    updateZod(tile);
}

bool FishingCharaMob::tapChara(Vec2 touch) const {
    return status_ != FishingCharaStatus::Lifted && isBodyAt(touch);
}

void FishingCharaMob::pinchUp(Vec2 touch) {
    // This comes before the flag is cleared: a walk or speech left running would set actionReady_
    // in its closing callback and let her decide in mid-air.
    stopAllCharaActions();
    status_ = FishingCharaStatus::Lifted;
    actionReady_ = false;
    finger_ = touch;
    pinchUpAction();
    hideTutorialTap();
    showTutorialArrow();
}

void FishingCharaMob::pinchUpAction() {
    body()->runAction(
        sequence(moveTo(kLiftSeconds, kHangingPos + kLiftOvershoot), moveTo(kLiftSeconds, kHangingPos), [this] {
            // The lift takes 0.2 s and the finger may travel meanwhile, so the newest finger_ is
            // used, not the point of the first touch.
            pinchMove(finger_);
            showOnomatope(Onomatope::Startled, false, false);
        }));
    gam()->sePinchMob();
}

void FishingCharaMob::pinchMove(Vec2 touch) {
    finger_ = touch;
    // She hangs below the finger, so the tile is looked up 124 units lower: a finger at y 500
    // picks the tile at y 376.
    setTilePos(TileMapController::sharedInstance()->realPosToTileCenter(touch - kFeetToFinger));
}

void FishingCharaMob::pinchRelease() {
    stopAllCharaActions();
    // The landing tile is the one pinchMove set last. If she is released before the lift ends and
    // without a move, it is still the tile she held before.
    fallOn(tilePos_);
    pinchReleaseAction();
}

void FishingCharaMob::pinchReleaseAction() {
    hideOnomatope();
    body()->runAction(sequence(landingAction(kFallSeconds, kBodyScale), [this] {
        resetChara();
        showOnomatope(Onomatope::Dropped, false, false);
        showTutorialTap();
        hideTutorialArrow();
        // The fall of 0.3 s and this daze of 0.5 s keep her from deciding for 0.8 s in all.
        runAction(sequence(delay(kDazedSeconds), [this] { pinchReleaseEnd(); }));
    }));
    gam()->seLand();
}

void FishingCharaMob::pinchReleaseEnd() {
    hideOnomatope();
    status_ = FishingCharaStatus::Idle;
    actionReady_ = true;
    startAction();
}

void FishingCharaMob::checkShowTutorial() {
    // Read once at creation. When it is false, the show methods return early and neither hint
    // sprite is created.
    tutorialOn_ = !hasCaughtAnyone();
    showTutorialTap();
}

void FishingCharaMob::showTutorialTap() {
    if (!tutorialOn_) return;
    if (!tapHint_) {
        tapHint_ = addChild(QJUI::createSprite("tuto_tap01.png", kTapHintPos), kZTapHint, kTagTapHint);
    }
    tapHint_->setVisible(true);
}

void FishingCharaMob::hideTutorialTap() {
    if (tapHint_) tapHint_->setVisible(false);
}

void FishingCharaMob::showTutorialArrow() {
    if (!tutorialOn_) return;
    if (!arrowHint_) {
        arrowHint_ = QJUI::createSprite("tuto_arrow02.png", kArrowHintPos);
        addChild(arrowHint_, kZArrowHint, kTagArrowHint)->setOpacity(kArrowHintOpacity);
    }
    arrowHint_->setVisible(true);
}

void FishingCharaMob::hideTutorialArrow() {
    if (arrowHint_) arrowHint_->setVisible(false);
}

}  // namespace zivrel
