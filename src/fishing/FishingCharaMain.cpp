/*
 * Carries the heroine from her casting spot to the ground and back, with `status_` guarding each
 * stage. `casting` turns the swipe into a point, `aimAt` turns the point into a tile, and `fly`
 * moves her there. `dropCast` then sets her down and tells the listener, and the end of the
 * landing makes her Idle, the one status in which `reset` may take her back to Standby. Travel
 * runs on the character herself, landing and looking around on her body sprite.
 */
#include "fishing/FishingCharaMain.h"

#include <algorithm>

#include "core/Game.h"
#include "fishing/FishingCharaController.h"
#include "fishing/TileMapController.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagFace = 10, kTagFlyShadow = 20 };
enum Depth { kZFlyShadow = -1, kZFace = 1 };

constexpr float kBodyScale = 0.3f;
constexpr Vec2 kHomePos{0, 40};

constexpr float kShortestSwipe = 30;
constexpr double kSlowestSwipe = 100;
constexpr double kBaseFlight = 30;
constexpr double kSwipeSpeedPerPoint = 5;
constexpr float kFlightSpeed = 1000;
constexpr float kCurveSeconds = 0.5f;
constexpr float kCurveHeight = 150;
constexpr float kFallSeconds = 0.15f;
constexpr float kLookSeconds = 0.8f;

// In the body's own coordinates.
constexpr float kFlyShadowScale = 7;
constexpr float kFlyShadowY = 100;
constexpr float kFlyShadowShiftPerDegree = 500.0f / 90;
constexpr float kFlyShadowMaxShift = 200;

constexpr float kRecallHeight = 5000;
constexpr float kRecallLegSeconds = 0.5f;
constexpr float kRecallPause = 0.3f;
constexpr float kRecallEasing = 3;

/// Clockwise from straight up. A swipe into the lower half throws her level, to the side that it leans to.
float flightRotation(float swipeAngle) {
    // A swipe angle of 90 gives 0, straight up, and 120 gives 30. An angle of -30 is raised to 0
    // and gives -90, while -120 counts as 180 and gives 90.
    return (swipeAngle < -90 ? 180 : std::max(swipeAngle, 0.0f)) - 90;
}

}  // namespace

void FishingCharaMain::init(FishingCharaController* controller, int zBase) {
    initParam(controller, kMainCharaIndex, 0, zBase);
    // `tapChara` asks for this status, so without it the first swipe could not start.
    status_ = FishingCharaStatus::Standby;
    initChara();
    initShadow();
    // Needs the body from `initChara`, to which the shadow is attached.
    initFlyShadow();
}

void FishingCharaMain::initChara() {
    // Read once; later poses keep this costume even if another is equipped meanwhile.
    costumeId_ = gdm()->getEquipCostume();
    homePos_ = fromBottomCenter(kHomePos);
    setPosition(homePos_);
    setChara(this, heroineBodyBase(costumeId_) + "00", {}, anchor::kBottom, 1, 0, kBodyZ, kBodyTag, kBodyScale, 0);
    face_ = body()->addChild(QJUI::createSprite(heroineFacePicture(), {}, anchor::kBottomLeft), kZFace, kTagFace);
}

void FishingCharaMain::replaceBody(Pose pose) {
    replaceChara(heroineBodyPicture(costumeId_, static_cast<int>(pose)), kBody);
}

void FishingCharaMain::replaceFace(Face face) {
    QJUtil::replaceSprite(face_, heroineFacePicture(static_cast<int>(face)));
}

void FishingCharaMain::flipCharaMain(bool right) {
    flipChara(right);
    face_->setFlippedX(right);
}

void FishingCharaMain::startKyoroKyoroAction() {
    replaceBody(Pose::LookingAround);
    replaceFace(Face::Beaming);
    // Repeats without end, turning her every 0.8 seconds until `stopKyoroKyoroAction`.
    body()->runAction(repeatForever(sequence(delay(kLookSeconds), [this] { flipCharaMain(!getDirectionRight()); })));
}

void FishingCharaMain::stopKyoroKyoroAction() {
    // This would also cut off a landing still playing on the body, and with it the change to Idle.
    // `reset` avoids that by waiting for `canRecall`.
    stopCharaAllActions(kBody);
    replaceBody(Pose::Standing);
    replaceFace(Face::Calm);
}

void FishingCharaMain::initFlyShadow() {
    flyShadow_ = body()->addChild(Sprite::create("chara_shadow02.png"), kZFlyShadow, kTagFlyShadow);
    flyShadow_->setScale(kFlyShadowScale);
    hideFlyShadow();
}

void FishingCharaMain::showFlyShadow(float rotation) {
    // The shift grows by about 5.56 per degree: 18 degrees give 100, and from 36 degrees on it
    // stays at 200.
    const float shift = std::clamp(rotation * kFlyShadowShiftPerDegree, -kFlyShadowMaxShift, kFlyShadowMaxShift);
    flyShadow_->setPosition(body()->getContentSize().width / 2 + shift, kFlyShadowY);
    flyShadow_->setVisible(true);
}

bool FishingCharaMain::tapChara(Vec2 touch) const {
    return status_ == FishingCharaStatus::Standby && isBodyAt(touch);
}

bool FishingCharaMain::casting(float distance, float angle, double speed) {
    // Nothing has changed yet when a swipe is refused, so she can be swiped again. Exactly 30 in
    // distance and 100 in speed is enough.
    if (status_ == FishingCharaStatus::Flying || distance < kShortestSwipe || speed < kSlowestSwipe) return false;
    status_ = FishingCharaStatus::Flying;

    const float rotation = flightRotation(angle);
    logDebug("キャラ角度: キャラ角度[{0:f}] 飛ぶ角度[{0:f}]", rotation);
    // A speed of 1000 gives 30 + 1000 / 5 = 230 points, and the slowest accepted swipe gives 50.
    const auto length = static_cast<float>(kBaseFlight + speed / kSwipeSpeedPerPoint);
    logDebug("飛行距離:[{:f} + ({:f} / 5) = {:f}]", kBaseFlight, speed, length);
    logDebug("飛行距離:[{:f}]", length);
    const Vec2 target = QJUtil::getRotationPoint(homePos_ + Vec2{0, length}, homePos_, rotation);
    logDebug("飛行落下地点:({:f}:{:f})->({:f}:{:f})", homePos_.x, homePos_.y, target.x, target.y);

    body()->setRotation(rotation);
    replaceFace(Face::Alarmed);
    showFlyShadow(rotation);
    moveCast(getCharaPosOnTilePos(aimAt(target)));
    return true;
}

Vec2 FishingCharaMain::aimAt(Vec2 target) const {
    const Vec2 tile = TileMapController::sharedInstance()->realPosToTileCenter(target);
    if (!checkDisableTilePosMatch(tile)) return tile;
    const Vec2 onGround = controller_->getNearestTileEmptyPos(target);
    // With no free tile left, the original tile is kept, although it lies off the ground.
    return onGround != kNoTile ? onGround : tile;
}

void FishingCharaMain::moveCast(Vec2 destination) {
    // Dividing by a fixed speed makes far throws last longer: 230 points take 0.23 seconds.
    fly(moveTo(QJUtil::getDistancePoint(homePos_, destination) / kFlightSpeed, destination), destination);
}

void FishingCharaMain::moveCastBezie(Vec2 destination) {
    fly(jumpTo(kCurveSeconds, destination, kCurveHeight, 1), destination);
}

void FishingCharaMain::fly(Action flight, Vec2 destination) {
    // The destination is captured by value, because this step runs long after `fly` has returned.
    runAction(sequence(std::move(flight), [this, destination] {
        dropCast(destination);
        startKyoroKyoroAction();
    }));
    // Raises just the body sprite, while the flight moves the whole character.
    setPinchUpCharaPos();
    hideShadow();
    gam()->seCast();
}

void FishingCharaMain::dropCast(Vec2 destination) {
    body()->setRotation(0);
    fallOn(TileMapController::sharedInstance()->realPosToTileCenter(destination));
    hideFlyShadow();
    showShadow();
    pinchReleaseAction();
    // Called while the landing is still to play, so touches open again before she can be recalled.
    if (endCastListener_) endCastListener_(true);
}

void FishingCharaMain::pinchReleaseAction() {
    body()->runAction(
        sequence(landingAction(kFallSeconds, kBodyScale), [this] { status_ = FishingCharaStatus::Idle; }));
    gam()->seLand();
}

void FishingCharaMain::reset() {
    if (!canRecall()) return;
    // Set before the first leg, so a second recall or a cast during this one is refused.
    status_ = FishingCharaStatus::Flying;
    // Frees her tile and hides her from tile lookups as soon as she takes off.
    tilePos_ = kNoTile;

    const auto comeToFront = [this] { setLocalZOrder(kAirZ); };
    const auto settle = [this] {
        showShadow();
        gam()->seLand();
        status_ = FishingCharaStatus::Standby;
    };
    // Half a second up, 0.3 of a pause and half a second down make 1.3 seconds. She is moved over
    // her spot and brought to the front at the top, between the two legs.
    runAction(sequence(easeIn(moveTo(kRecallLegSeconds, {getPositionX(), kRecallHeight}), kRecallEasing),
                       delay(kRecallPause), place({homePos_.x, kRecallHeight}), comeToFront,
                       easeOut(moveTo(kRecallLegSeconds, homePos_), kRecallEasing), settle));
    hideShadow();
    gam()->seReCast();
    // Stops the body's actions; the recall runs on the character herself and goes on.
    stopKyoroKyoroAction();
}

void FishingCharaMain::setHitAction(Vec2 manTile) {
    // Comes first because it puts on the calm face, which would otherwise replace the one set
    // below.
    stopKyoroKyoroAction();
    // She turns left if the man's tile has the x of her left neighbour tile, and right in any
    // other case.
    flipCharaMain(manTile.x != tileLeftOf(tilePos_).x);
    replaceFace(Face::InLove);
}

}  // namespace zivrel
