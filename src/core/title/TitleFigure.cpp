#include "core/title/TitleFigure.h"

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

std::string picture(const char* base, int number) {
    return format("{}{:02}.png", base, number);
}

}  // namespace

bool TitleFigure::init() {
    initChara();
    return true;
}

void TitleFigure::initChara() {
    const float x = traits_.entersFromLeft ? -kOffScreen : visibleSize().width + kOffScreen;
    body_ = addChild(QJUI::createSprite(picture(traits_.body, kStanding), {x, kEntranceY}, anchor::kBottom), kPartZ,
                     kBodyTag);

    const Size size = body_->getContentSize();
    const Vec2 anchor = traits_.faceAnchor;
    face_ = QJUI::createSprite(picture(traits_.face, traits_.restingFace),
                               {size.width * anchor.x, size.height * anchor.y}, anchor);
    body_->addChild(face_.get(), kPartZ, kFaceTag);
    flipChara(traits_.entersFromLeft);
}

void TitleFigure::startInitMove() {
    const Vec2 arrival{visibleSize().width / 2 + traits_.arrivalX, kEntranceY};
    body_->runAction(sequence(moveTo(kEntranceSeconds, arrival), [this] {
        stopWalkAnime();
        resetChara();
        runAction(sequence(delay(kArrivalRest), [this] { startRandomMove(); }));
        if (traits_.arrivalFace) {
            runAction(sequence(delay(kArrivalFaceDelay), [this] { repleceFace(*traits_.arrivalFace); }));
        }
    }));
    startWalkAnime(kEntranceFrameSeconds);
}

void TitleFigure::startRandomMove() {
    runAction(sequence(delay(grd()->randomFloatAtOnce(kShortestPause, kLongestPause)), [this] { moveChara(); }));
}

void TitleFigure::moveChara() {
    const Vec2 target{grd()->randomFloatAtOnce(kStrollArea.x, kStrollArea.right()),
                      grd()->randomFloatAtOnce(kStrollArea.y, kStrollArea.top())};
    Vec2 step = target - body_->getPosition();
    if (step.length() > kLongestStep) step = step * (kLongestStep / step.length());

    body_->stopAllActions();
    body_->runAction(sequence(moveBy(step.length() / kStrollSpeed, step), [this] {
        stopWalkAnime();
        resetChara();
        startRandomMove();
    }));
    startWalkAnime(kStrollFrameSeconds);
    flipChara(step.x >= 0);
    repleceFace(traits_.restingFace);
}

void TitleFigure::hide() {
    stopWalkAnime();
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
    walkFrame_ = walkFrame_ < 2 ? 2 : 1;
    repleceBody(walkFrame_);
}

void TitleFigure::repleceBody(int number) {
    QJUtil::replaceSprite(body_, picture(traits_.body, number));
}

void TitleFigure::repleceFace(int number) {
    QJUtil::replaceSprite(face_, picture(traits_.face, number));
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
