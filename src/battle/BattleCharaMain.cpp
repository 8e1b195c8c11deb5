/*
 * Shows the heroine as a body with a face on top, and changes the pictures of both. Two timers
 * drive the body, one for walking in and one for pulling, while a short action on the layer brings
 * her face back after a reaction. Stopping a timer also returns her to the standing picture, so a
 * lasting pose has to be set after the stop.
 */
#include "battle/BattleCharaMain.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum { kTagBody = 0, kTagFace = 1 };
enum { kZBody = 1, kZFace = 1 };

// The values are the frame numbers handed to heroineBodyPicture(), so they can't be renumbered
// freely.
enum Pose { kStand = 0, kStride, kPass, kPullLow, kPullHigh, kTriumph = 6 };
enum Face { kCalm = 1, kStraining, kDelighted, kAlarmed, kInLove, kBeaming };

// Places, with x counted from the middle of the screen.
constexpr Vec2 kEntrance{-550, 830};
constexpr Vec2 kHome{-220, 730};

constexpr float kScale = 0.6f;
constexpr float kPullDip = 20;

constexpr float kEntranceSeconds = 1;
constexpr float kWalkInterval = 0.2f;
constexpr float kPullInterval = 0.25f;
constexpr float kReactionSeconds = 0.5f;

}  // namespace

bool BattleCharaMain::init() {
    if (!Layer::init()) return false;
    initChara();
    return true;
}

void BattleCharaMain::initChara() {
    // Read once, so every later picture shows the same costume.
    costumeId_ = gdm()->getEquipCostume();
    home_ = fromBottomCenter(kHome);
    walkFrame_ = kStride;
    pullFrame_ = kPullLow;

    body_ = QJUI::createSprite(heroineBodyPicture(costumeId_), fromBottomCenter(kEntrance), anchor::kBottom);
    body_->setScale(kScale);
    body_->setFlippedX(true);
    addChild(body_, kZBody, kTagBody);

    face_ = body_->addChild(QJUI::createSprite(heroineFacePicture(kCalm), {}, anchor::kBottomLeft), kZFace, kTagFace);
    face_->setFlippedX(true);
}

void BattleCharaMain::startInitMove() {
    body_->runAction(sequence(moveTo(kEntranceSeconds, home_), [this] {
        stopActionMove();
        replaceFace(kDelighted);
    }));
    // One second of walking at 0.2 seconds a picture gives about five changes before she stands
    // still.
    runActionMove();
}

void BattleCharaMain::runActionMove() {
    // A repeated call leaves the running timer alone, so the rhythm doesn't start over.
    if (!isScheduled(&BattleCharaMain::replecaMoveChara)) schedule(&BattleCharaMain::replecaMoveChara, kWalkInterval);
}

void BattleCharaMain::stopActionMove() {
    unschedule(&BattleCharaMain::replecaMoveChara);
    walkFrame_ = kStride;
    resetChara();
}

void BattleCharaMain::replecaMoveChara() {
    replaceChara(heroineBodyPicture(costumeId_, walkFrame_));
    walkFrame_ = walkFrame_ == kStride ? kPass : kStride;
}

void BattleCharaMain::runActionPull() {
    replaceFace(kStraining);
    if (!isScheduled(&BattleCharaMain::replecaPullChara)) schedule(&BattleCharaMain::replecaPullChara, kPullInterval);
}

void BattleCharaMain::stopActionPull() {
    unschedule(&BattleCharaMain::replecaPullChara);
    pullFrame_ = kPullLow;
    resetChara();
}

void BattleCharaMain::replecaPullChara() {
    const bool low = pullFrame_ == kPullLow;
    replaceChara(heroineBodyPicture(costumeId_, pullFrame_));
    // Counted from home_ and not from where she is, so the dips don't add up: y goes 710, 730,
    // 710.
    body_->setPosition(home_ - Vec2(0, low ? kPullDip : 0));
    pullFrame_ = low ? kPullHigh : kPullLow;
}

void BattleCharaMain::setHit() {
    flashFace(kInLove);
}

void BattleCharaMain::setMiss() {
    flashFace(kAlarmed);
}

void BattleCharaMain::flashFace(int face) {
    replaceFace(face);
    // Drops the timer of an earlier reaction, which would otherwise cut this one short.
    stopAllActions();
    runAction(sequence(delay(kReactionSeconds), [this] {
        // She may have lost him during the half second; the alarmed face must then stay.
        if (!escaped_) replaceFace(kStraining);
    }));
}

void BattleCharaMain::setEscape() {
    escaped_ = true;
    replaceFace(kAlarmed);
}

void BattleCharaMain::setComplete() {
    // A reaction still waiting would put the straining face over the beaming one.
    stopAllActions();
    replaceFace(kBeaming);
    stopActionPull();
    // After stopActionPull(), which sets the standing picture and would wipe out the triumph.
    replaceChara(heroineBodyPicture(costumeId_, kTriumph));
}

void BattleCharaMain::replaceFace(int face) {
    QJUtil::replaceSprite(face_, heroineFacePicture(face));
}

void BattleCharaMain::replaceChara(const std::string& picture) {
    QJUtil::replaceSprite(body_, picture);
}

void BattleCharaMain::resetChara() {
    replaceChara(heroineBodyPicture(costumeId_, kStand));
}

}  // namespace zivrel
