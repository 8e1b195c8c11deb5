/*
 * Shows one man who stands still at first, changes his face after a second, and walks left once
 * startMove is called. A moving action carries the body while a schedule swaps its walking
 * pictures. At the end he is only hidden, and removing him is left to the owner.
 */
#include "menu/vignette/MapCharaEnemy.h"

#include "core/CharaPictures.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagBody = 10, kTagHead = 20 };
enum Depth { kZHead = 1, kZBody = 10 };

constexpr Vec2 kStartAt{230, 266};
constexpr Vec2 kWalk{-390, 0};
constexpr float kScale = 0.45f;
constexpr int kFaceSmitten = 3;
constexpr float kSmittenAfter = 1.0f;
constexpr float kStepSeconds = 0.2f;

}  // namespace

void MapCharaEnemy::init(int id) {
    mensId_ = id;
    charaPos_ = fromBottomCenter(kStartAt);
    initChara();
    runAction(sequence(delay(kSmittenAfter), [this] { repleceFace(kFaceSmitten); }));
}

void MapCharaEnemy::initChara() {
    body_ = addChild(QJUI::createSprite(manBodyPicture(mensId_, false), charaPos_, anchor::kBottom), kZBody, kTagBody);
    body_->setScale(kScale);
    // The head is a child of the body, so it is scaled, moved and hidden along with it.
    head_ = body_->addChild(QJUI::createSprite(manHeadPicture(mensId_, false), body_->getContentSize().center()),
                            kZHead, kTagHead);
}

void MapCharaEnemy::repleceFace(int face) {
    QJUtil::replaceSprite(head_, manHeadPicture(mensId_, false, face));
}

void MapCharaEnemy::startMove() {
    startWalkAnime();
    moveChara();
}

void MapCharaEnemy::moveChara() {
    // The target is reckoned from the starting place: 230 - 390 puts him 160 to the left of the
    // centre.
    body_->runAction(sequence(moveTo(kWalkSeconds, charaPos_ + kWalk), [this] { hideChara(); }));
}

void MapCharaEnemy::hideChara() {
    stopWalkAnime();
    body_->setVisible(false);
}

void MapCharaEnemy::startWalkAnime() {
    // The schedule first fires after a full step, so the first walking picture is set by hand.
    // walkFrame_ starts at 2, which makes that picture 1.
    updateWalk();
    schedule(&MapCharaEnemy::updateWalk, kStepSeconds);
}

void MapCharaEnemy::stopWalkAnime() {
    unschedule(&MapCharaEnemy::updateWalk);
}

void MapCharaEnemy::updateWalk() {
    walkFrame_ = walkFrame_ == 1 ? 2 : 1;
    QJUtil::replaceSprite(body_, manBodyPicture(mensId_, false, walkFrame_));
}

}  // namespace zivrel
