/*
 * Moves the man along a path worked out once in init(): a first stop, then one point for each hit,
 * up a slope to the left. His body carries head, arrow and fire as children, so they travel and
 * scale with him. Movement runs as actions on the body, the walking pictures on a timer, and the
 * wait for the arrow as an action on the layer itself. Whoever stops him must therefore deal with
 * all three. Reaching the last point sends the event that he is won.
 */
#include "battle/BattleCharaEnemy.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum { kTagBody = 10, kTagHead = 20, kTagFire = 30, kTagArrow = 50 };
enum { kZFire = -1, kZHead = 1, kZArrow = 1, kZBody = 10 };
enum { kGlobalZFire = 99, kGlobalZBody = 100, kGlobalZHead = 101 };

enum Pose { kStand, kStride, kPass };

constexpr float kScale = 0.8f;
constexpr float kNusiScale = 1.2f;

// Places, with x counted from the middle of the screen.
constexpr Vec2 kStart{550, 490};
constexpr Vec2 kFirstStop{220, 590};
constexpr Vec2 kPlaceInPopup{-186, 530};

constexpr float kPathLength = 330;
constexpr float kPathSlopeDegrees = 22;
// Ties the pace of the pictures to the ground covered, so that long and short walks look alike.
constexpr float kDistancePerWalkFrame = 20;

// Cupid's arrow, from the body's centre line.
constexpr float kArrowFromX = -600;
constexpr float kArrowToX = -68;
constexpr float kArrowY = 112;
constexpr char kFlyingArrow[] = "battle_arrow01.png";
constexpr char kStuckArrow[] = "battle_arrow02.png";

constexpr float kWalkSeconds = 1;
constexpr float kArrowFlight = 0.3f;
constexpr float kArrowStay = 0.3f;
constexpr float kEscapeWalkInterval = 0.1f;
constexpr float kLiftPause = 0.5f;
constexpr float kLiftSeconds = 0.5f;

}  // namespace

void BattleCharaEnemy::init(bool nusi, int manId, int hits) {
    nusi_ = nusi;
    manId_ = manId;
    hits_ = hits;

    // The order matters: the body is placed at start_, and arrow and fire are hung on the body.
    initPosition();
    initChara();
    initArrow();
    if (nusi_) {
        initFire();
        startFireAnime(kNusiFireFrameSeconds);
    }
}

// Fills path_ with hits_ + 1 points. With 3 hits the step is 330 / 3 = 110, so the points lie 0,
// 110, 220 and 330 from the first stop. hits_ divides the length and must be at least 1.
void BattleCharaEnemy::initPosition() {
    start_ = fromBottomCenter(kStart);
    const Vec2 firstStop = fromBottomCenter(kFirstStop);
    const float stepLength = kPathLength / static_cast<float>(hits_);
    for (int step = 0; step <= hits_; ++step) {
        // Laid out level to the left first, then turned around the first stop by the slope, which
        // keeps the distances between the points.
        const Vec2 onLevel = firstStop - Vec2(stepLength * static_cast<float>(step), 0);
        path_.push_back(QJUtil::getRotationPoint(onLevel, firstStop, kPathSlopeDegrees));
    }
}

void BattleCharaEnemy::initChara() {
    body_ = addChild(QJUI::createSprite(manBodyPicture(manId_, nusi_), start_, anchor::kBottom), kZBody, kTagBody);
    body_->setScale(nusi_ ? kNusiScale : kScale);
    head_ = QJUI::createSprite(manHeadPicture(manId_, nusi_), body_->getContentSize().center());
    body_->addChild(head_, kZHead, kTagHead);
}

void BattleCharaEnemy::initArrow() {
    arrow_ = body_->addChild(QJUI::createSprite(kFlyingArrow, onBody(kArrowFromX, kArrowY)), kZArrow, kTagArrow);
    arrow_->setVisible(false);
}

// Called for a nusi alone; for other men fire_ stays null.
void BattleCharaEnemy::initFire() {
    fire_ = body_->addChild(QJUI::createSprite(nusiFirePicture(), onBody(0, 0), anchor::kBottom), kZFire, kTagFire);
}

Vec2 BattleCharaEnemy::onBody(float offset, float y) const {
    return {body_->getContentSize().width / 2 + offset, y};
}

void BattleCharaEnemy::startInitMove() {
    moveChara(0, kWalkSeconds);
}

void BattleCharaEnemy::addMove(int step) {
    // path_ ends at index hits_, so a larger step has no point to walk to.
    if (step > hits_) return;
    startArrow(kArrowFlight);
    // The wait runs on the layer, not on the body, so the stopAllActions() in moveChara() can't
    // cancel a step that is still due. He changes his face just as the arrow lands.
    runAction(sequence(delay(kArrowFlight), [this, step] {
        repleceFace(kInterested);
        moveChara(step, kWalkSeconds);
    }));
}

void BattleCharaEnemy::moveChara(int step, float seconds) {
    currentStep_ = step;
    const Vec2 target = path_.at(step);
    const float distance = QJUtil::getDistancePoint(target, body_->getPosition());
    // Seconds for each walking picture: 110 units in 1 second give 20 * 1 / 110, about 0.18.
    const float interval = kDistancePerWalkFrame * seconds / distance;

    // A new hit may come while he still walks. The old walk is dropped with its arrive(), and he
    // goes on from where he is.
    body_->stopAllActions();
    body_->runAction(sequence(moveTo(seconds, target), [this] { arrive(); }));
    startWalkAnime(interval);
    logDebug("敵キャラ移動:距離[{:f}] 移動時間[{:f}] アニメコマ秒[{:f}]", distance, seconds, interval);
}

void BattleCharaEnemy::arrive() {
    // The timer has to stop before the standing picture is set, or its next tick would put a
    // stride back.
    stopWalkAnime();
    resetChara();
    // With 3 hits, steps 0, 1 and 2 end here; step 3 goes on to send the event.
    if (currentStep_ < hits_) return;
    repleceFace(kSmitten);
    dispatchEvent(CUSTOM_EVENT_BATTLE_GET_ENEMY);
}

void BattleCharaEnemy::moveEscape() {
    stopAllActions();  // A step that is still due would turn him back.
    body_->stopAllActions();
    flipChara(true);
    repleceFace(kFleeing);
    // Ends without arrive(), so flight never sends the event, whatever currentStep_ holds.
    body_->runAction(sequence(moveTo(kWalkSeconds, start_), [this] { stopWalkAnime(); }));
    startWalkAnime(kEscapeWalkInterval);
}

void BattleCharaEnemy::setComplete() {
    logDebug("[setComplete]");
    // The global orders repeat the order of fire, body and head, now above nodes with lower ones.
    // The scale goes to 1 from 0.8 or, for a nusi, 1.2.
    const auto lift = [this] {
        if (fire_) fire_->setGlobalZOrder(kGlobalZFire);
        body_->setGlobalZOrder(kGlobalZBody);
        head_->setGlobalZOrder(kGlobalZHead);
        repleceFace(kNeutral);
    };
    body_->runAction(sequence(delay(kLiftPause), lift,
                              spawn(moveTo(kLiftSeconds, fromBottomCenter(kPlaceInPopup)), scaleTo(kLiftSeconds, 1))));
}

void BattleCharaEnemy::repleceFace(int face) {
    QJUtil::replaceSprite(head_, manHeadPicture(manId_, nusi_, face));
}

void BattleCharaEnemy::setCharaImage(int frame) {
    QJUtil::replaceSprite(body_, manBodyPicture(manId_, nusi_, frame));
}

void BattleCharaEnemy::resetChara() {
    body_->stopAllActions();
    setCharaImage(kStand);
}

void BattleCharaEnemy::flipChara(bool flipped) {
    body_->setFlippedX(flipped);
    head_->setFlippedX(flipped);
}

void BattleCharaEnemy::startArrow(float seconds) {
    arrow_->stopAllActions();  // Hits can follow each other faster than an arrow vanishes.
    QJUtil::replaceSprite(arrow_, kFlyingArrow);
    arrow_->setPosition(onBody(kArrowFromX, kArrowY));
    arrow_->setVisible(true);
    // The picture changes when the flight ends; the stuck arrow stays 0.3 seconds and is then
    // hidden, not removed, for the next hit.
    const auto stick = [this] { QJUtil::replaceSprite(arrow_, kStuckArrow); };
    arrow_->runAction(sequence(moveTo(seconds, onBody(kArrowToX, kArrowY)), stick, delay(kArrowStay), hide()));
}

void BattleCharaEnemy::startWalkAnime(float interval) {
    stopWalkAnime();
    // Shows the first stride at once instead of after one interval.
    updateWalk();
    schedule(&BattleCharaEnemy::updateWalk, interval);
}

void BattleCharaEnemy::updateWalk() {
    walkFrame_ = walkFrame_ == kStride ? kPass : kStride;
    setCharaImage(walkFrame_);
}

void BattleCharaEnemy::startFireAnime(float interval) {
    stopFireAnime();
    updateFire();
    schedule(&BattleCharaEnemy::updateFire, interval);
}

void BattleCharaEnemy::updateFire() {
    // Runs 1, 2 and so on up to kNusiFireFrames, then 1 again; the starting 0 also leads to 1.
    fireFrame_ = fireFrame_ % kNusiFireFrames + 1;
    QJUtil::replaceSprite(fire_, nusiFirePicture(fireFrame_));
}

void BattleCharaEnemy::showPointUpEffect() {
    auto* label = body_->addChild(QJUI::createLabelTTFOutline("取得ポイント\nアップ！", onBody(0, 400), 32, ORG_FONT,
                                                              color::kRed, color::kWhite, 3));
    label->runAction(sequence(jumpBy(0.3f, {}, 30, 1), fadeOut(1.5f)));
}

}  // namespace zivrel
