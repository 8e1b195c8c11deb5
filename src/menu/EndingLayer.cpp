/*
 * Plays the ending as a chain of timed steps that starts when the scene's transition is over. The
 * first voice comes at 1 second, the closing picture fades in from 5 to 8, the second voice
 * follows, and from 10 seconds on a touch leads to the map.
 */
#include "menu/EndingLayer.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr int kTagClosingPicture = 10;
constexpr int kZClosingPicture = 10;

constexpr float kFirstVoiceAt = 1.0f;
constexpr float kFadeAt = 5.0f;
constexpr float kFadeSeconds = 3.0f;
constexpr float kLastVoiceSeconds = 2.0f;

}  // namespace

bool EndingLayer::init() {
    setTouchEnabled(true);
    initBackLayer();
    initFinLayer();
    return true;
}

void EndingLayer::initBackLayer() {
    setBackLayer("bg_ending.png");
}

void EndingLayer::initFinLayer() {
    closingPicture_ = addChild(QJUI::createSprite("bg_ending02.png", fromBottomCenter({}), anchor::kBottom),
                               kZClosingPicture, kTagClosingPicture);
    // Transparent at first, as the fade raises the opacity from here.
    closingPicture_->setOpacity(0);
}

void EndingLayer::onEnterTransitionDidFinish() {
    gam()->bgmEnding();
    runAction(sequence(delay(kFirstVoiceAt), [] { gam()->voiceEnding01(); }));
    scheduleOnce(&EndingLayer::replaceBackLayer, kFadeAt);
}

void EndingLayer::replaceBackLayer() {
    closingPicture_->runAction(sequence(fadeIn(kFadeSeconds), [this] {
        gam()->voiceEnding02();
        scheduleOnce(&EndingLayer::tranMapEnabledDelay, kLastVoiceSeconds);
    }));
}

// The touch is claimed even while it is too early, and then does nothing.
bool EndingLayer::onTouchBegan(const Touch&) {
    if (tranMapEnabled_) transMap();
    return true;
}

void EndingLayer::transMap() {
    gts()->toMainMenuScene(SceneType::MainMap);
}

}  // namespace zivrel
