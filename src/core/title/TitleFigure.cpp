/*
 * Drives a body sprite, with the face as its child, through an entrance and then an endless loop
 * of pause and step. Each stage starts the next from the end of an action sequence: startInitMove
 * leads to startRandomMove, which waits and calls moveChara, which calls startRandomMove again.
 * Movement runs on the body, waits run on the layer, and the walking pictures change by a
 * scheduled updateWalk, so hide has to stop all three.
 */
#include "core/title/TitleFigure.h"

#include <algorithm>

#include "core/InitScene.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kBodyTag = 10;
constexpr int kFaceTag = 20;
constexpr int kPartZ = 1;
constexpr int kStanding = 0;

constexpr float kOffScreen = 300;
constexpr float kEntranceY = 650;
constexpr float kEntranceSeconds = 1.0f;
constexpr float kEntranceFrameSeconds = 0.05f;
constexpr float kArrivalFaceDelay = 0.5f;
constexpr float kArrivalRest = 2.0f;

constexpr Rect kStrollArea{40, 300, 560, 600};
constexpr float kShortestPause = 0.5f;
constexpr float kLongestPause = 2.0f;
constexpr float kLongestStep = 100;
constexpr float kStrollSpeed = 40;
constexpr float kStrollFrameSeconds = 0.3f;

/// The end of a step of full length towards a target that is further away.
Vec2 stepTowards(Vec2 from, Vec2 target) {
    // From (100, 400) towards (340, 580) the distance is 300, so the fallback below ends at (180,
    // 460). The caller comes here only with a distance above kLongestStep, so the division is
    // never by zero.
    const Vec2 end = QJUtil::getPointBetweenTwoPoints(from, target, kLongestStep);
    // That has no answer on a diagonal, nor for a target within a step on both axes.
    return end != Vec2() ? end : from + (target - from) / QJUtil::getDistancePoint(from, target) * kLongestStep;
}

}  // namespace

bool TitleFigure::init() {
    initChara();
    return true;
}

void TitleFigure::initChara() {
    const float x = traits_.entersFromLeft ? -kOffScreen : visibleSize().width + kOffScreen;
    body_ =
        addChild(QJUI::createSprite(QJUtil::numberedPicture(traits_.body, kStanding), {x, kEntranceY}, anchor::kBottom),
                 kPartZ, kBodyTag);

    const Size size = body_->getContentSize();
    const Vec2 anchor = traits_.faceAnchor;
    // The same fractions give the place in the body's box and the face's own anchor, so the two
    // points coincide.
    face_ = QJUI::createSprite(QJUtil::numberedPicture(traits_.face, traits_.restingFace),
                               {size.width * anchor.x, size.height * anchor.y}, anchor);
    body_->addChild(face_.get(), kPartZ, kFaceTag);
    flipChara(traits_.entersFromLeft);
}

void TitleFigure::startInitMove() {
    const Vec2 arrival{visibleSize().width / 2 + traits_.arrivalX, kEntranceY};
    // The walk's timer stops before resetChara, or its next tick would replace the standing
    // picture.
    body_->runAction(sequence(moveTo(kEntranceSeconds, arrival), [this] {
        stopWalkAnime();
        resetChara();
        runAction(sequence(delay(kArrivalRest), [this] { startRandomMove(); }));
        if (traits_.arrivalFace) {
            // The first stroll step brings the resting face back, after the rest of 2 seconds and
            // a pause of 0.5 to 2, so this face shows for 2 to 3.5 seconds.
            runAction(sequence(delay(kArrivalFaceDelay), [this] { repleceFace(*traits_.arrivalFace); }));
        }
    }));
    startWalkAnime(kEntranceFrameSeconds);
}

void TitleFigure::startRandomMove() {
    runAction(sequence(delay(grd()->randomFloatAtOnce(kShortestPause, kLongestPause)), [this] { moveChara(); }));
}

void TitleFigure::moveChara() {
    const Vec2 from = body_->getPosition();
    Vec2 target{grd()->randomFloatAtOnce(kStrollArea.x, kStrollArea.right()),
                grd()->randomFloatAtOnce(kStrollArea.y, kStrollArea.top())};
    const float distance = QJUtil::getDistancePoint(from, target);
    if (distance > kLongestStep) target = stepTowards(from, target);

    body_->stopAllActions();
    // The duration follows the distance to keep the speed even: 100 units take 2.5 seconds, 20
    // take half a second.
    body_->runAction(sequence(moveTo(std::min(distance, kLongestStep) / kStrollSpeed, target), [this] {
        stopWalkAnime();
        resetChara();
        startRandomMove();
    }));
    startWalkAnime(kStrollFrameSeconds);
    flipChara(target.x >= from.x);
    repleceFace(traits_.restingFace);
}

void TitleFigure::hide() {
    stopWalkAnime();
    // A pending rest or pause would otherwise call on to moveChara and set the hidden figure
    // walking again.
    stopAllActions();
    body_->stopAllActions();
    body_->setVisible(false);
}

void TitleFigure::startWalkAnime(float interval) {
    updateWalk();
    schedule(&TitleFigure::updateWalk, interval);
}

void TitleFigure::stopWalkAnime() {
    unschedule(&TitleFigure::updateWalk);
}

void TitleFigure::updateWalk() {
    // Goes from 0 to 2, then alternates between 1 and 2, so the standing picture 0 never appears
    // in the walk.
    walkFrame_ = walkFrame_ < 2 ? 2 : 1;
    repleceBody(walkFrame_);
}

void TitleFigure::repleceBody(int number) {
    QJUtil::replaceSprite(body_, QJUtil::numberedPicture(traits_.body, number));
}

void TitleFigure::repleceFace(int number) {
    QJUtil::replaceSprite(face_, QJUtil::numberedPicture(traits_.face, number));
}

void TitleFigure::resetChara() {
    repleceBody(kStanding);
    repleceFace(traits_.restingFace);
}

void TitleFigure::flipChara(bool facesRight) {
    body_->setFlippedX(facesRight);
    face_->setFlippedX(facesRight);
}

}  // namespace zivrel
