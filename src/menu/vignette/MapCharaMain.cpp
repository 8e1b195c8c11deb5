/*
 * Switches the heroine between two behaviours, looking around and pulling. Looking around is a
 * repeated action on the body, and pulling is a schedule that swaps poses. setExtension ends the
 * first, runActionPull starts the second, and stopActionPull puts her back and lets the looking
 * begin again after a short pause. The calls are meant to come in that order.
 */
#include "menu/vignette/MapCharaMain.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagBody = 0, kTagFace = 1 };
enum Depth { kZBody = 1, kZFace = 1 };
enum Pose { kPoseStanding = 0, kPosePullLow = 3, kPosePullHigh = 4, kPoseLooking = 6 };
enum Face { kFaceCalm = 1, kFacePulling = 2, kFaceHooked = 3, kFaceLooking = 6 };

constexpr Vec2 kAtLeft{-230, 266};
constexpr Vec2 kAlone{-4, 266};
constexpr float kScale = 0.35f;

constexpr float kFirstLookPause = 1.0f;
constexpr float kLookPauseAfterPull = 0.3f;
constexpr float kLookRestSeconds = 0.8f;
constexpr float kGlanceSeconds = 0.5f;
constexpr int kGlances = 3;
constexpr float kPullStepSeconds = 0.25f;
constexpr float kPullDip = 7;

}  // namespace

void MapCharaMain::init(bool noMenCaught) {
    costumeId_ = gdm()->getEquipCostume();
    charaPos_ = fromBottomCenter(noMenCaught ? kAlone : kAtLeft);
    initChara();
    scheduleOnce(&MapCharaMain::startKyoroAction, kFirstLookPause);
}

void MapCharaMain::initChara() {
    body_ = addChild(QJUI::createSprite(heroineBodyPicture(costumeId_), charaPos_, anchor::kBottom), kZBody, kTagBody);
    body_->setScale(kScale);
    face_ =
        body_->addChild(QJUI::createSprite(heroineFacePicture(kFaceCalm), {}, anchor::kBottomLeft), kZFace, kTagFace);
    faceRight(true);
}

void MapCharaMain::replaceBody(int pose) {
    QJUtil::replaceSprite(body_, heroineBodyPicture(costumeId_, pose));
}

void MapCharaMain::replaceFace(int face) {
    QJUtil::replaceSprite(face_, heroineFacePicture(face));
}

void MapCharaMain::faceRight(bool right) {
    // Body and face are separate sprites and must turn together.
    body_->setFlippedX(right);
    face_->setFlippedX(right);
}

void MapCharaMain::startKyoroAction() {
    // A start that was scheduled earlier may come due after she has hooked a man; the flag drops
    // it.
    if (!canLookAround_) return;
    replaceBody(kPoseLooking);
    replaceFace(kFaceLooking);
    // Each glance turns her away from wherever she is facing at that moment. Three is an odd
    // number, so a round that begins facing right ends facing left, and the next one is its mirror
    // image. One round lasts 0.8 + 3 * 0.5 = 2.3 seconds.
    const Action glance = sequence([this] { faceRight(!body_->isFlippedX()); }, delay(kGlanceSeconds));
    body_->runAction(repeatForever(sequence(delay(kLookRestSeconds), repeat(glance, kGlances))));
}

void MapCharaMain::stopKyoroAction() {
    body_->stopAllActions();
    replaceBody(kPoseStanding);
    replaceFace(kFaceCalm);
    // The action can be cut off while she faces either way, so the direction is set again.
    faceRight(true);
}

void MapCharaMain::setExtension() {
    stopKyoroAction();
    canLookAround_ = false;
    // Has to follow stopKyoroAction, which puts the calm face on.
    replaceFace(kFaceHooked);
}

void MapCharaMain::runActionPull() {
    replaceBody(kPoseStanding);
    replaceFace(kFacePulling);
    pullFrame_ = kPosePullLow;
    schedule(&MapCharaMain::replecaPullChara, kPullStepSeconds);
}

void MapCharaMain::replecaPullChara() {
    const bool low = pullFrame_ == kPosePullLow;
    replaceBody(pullFrame_);
    // The low pose sits 7 below her usual height and the high one at it, so she bobs as the poses
    // alternate.
    body_->setPositionY(low ? charaPos_.y - kPullDip : charaPos_.y);
    pullFrame_ = low ? kPosePullHigh : kPosePullLow;
}

void MapCharaMain::stopActionPull() {
    unschedule(&MapCharaMain::replecaPullChara);
    canLookAround_ = true;
    replaceBody(kPoseStanding);
    replaceFace(kFaceCalm);
    // The pull may end on the low pose, which would leave her too far down.
    body_->setPosition(charaPos_);
    scheduleOnce(&MapCharaMain::startKyoroAction, kLookPauseAfterPull);
}

}  // namespace zivrel
