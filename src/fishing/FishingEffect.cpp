/*
 * Plays the animation shown when a man is hooked. The logo is built hidden in advance, while the
 * portrait is made when the effect is shown, because its pictures depend on the man. Both run side
 * by side, but the portrait takes longer and alone reports the end. The flames hang on the
 * portrait, so they spin and grow with it and can only be created after it.
 */
#include "fishing/FishingEffect.h"

#include "core/CharaPictures.h"
#include "core/Controls.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagLogo = 0, kTagPortrait = 1, kTagFire = 2 };
enum Depth { kZFire = -1, kZLogo = 0, kZPortrait = 1 };

constexpr float kLogoStartScale = 0.1f;
constexpr float kLogoOvershoot = 1.2f;
constexpr float kLogoGrowSeconds = 0.4f;
constexpr float kLogoSettleSeconds = 0.1f;

constexpr float kPortraitStartScale = 0.01f;
constexpr float kSpinDegrees = 3 * 360;
constexpr float kSpinSeconds = 0.9f;
constexpr float kHoldSeconds = 1;

}  // namespace

bool FishingEffect::init() {
    initHitEffect();
    return true;
}

void FishingEffect::initHitEffect() {
    logo_ = addChild(QJUI::createSprite("logo_hit.png", visibleSize().center()), kZLogo, kTagLogo);
    logo_->setScale(kLogoStartScale);
    logo_->setVisible(false);
}

void FishingEffect::showHitEffect(int manId, bool nusi) {
    showtHitLogo();
    showHitChara(manId, nusi);
    if (nusi) initFire();
}

void FishingEffect::showtHitLogo() {
    logo_->setVisible(true);
    // It grows past its full size to 1.2 and settles at 1, all within 0.5 s.
    logo_->runAction(sequence(scaleTo(kLogoGrowSeconds, kLogoOvershoot), scaleTo(kLogoSettleSeconds, 1)));
}

void FishingEffect::showHitChara(int manId, bool nusi) {
    portrait_ = QJUI::createSprite(manBodyPicture(manId, nusi), visibleSize().center());
    portrait_->addChild(QJUI::createSprite(manHeadPicture(manId, nusi), portrait_->getContentSize().center()));
    portrait_->setScale(kPortraitStartScale);
    addChild(portrait_, kZPortrait, kTagPortrait);

    // Three full turns, 1080 degrees, run at the same time as the growth; with the hold of 1 s the
    // end is reported after 1.9 s.
    const Action spinIn = spawn(rotateBy(kSpinSeconds, kSpinDegrees), scaleTo(kSpinSeconds, 1));
    portrait_->runAction(sequence(spinIn, delay(kHoldSeconds), [this] {
        // Calling an empty std::function throws, so an effect without a listener ends silently.
        if (endEffectListener_) endEffectListener_(kHitEffectEnded);
    }));
}

void FishingEffect::initFire() {
    fire_ = QJUI::createSprite(nusiFirePicture(), centeredOn(portrait_, 0), anchor::kBottom);
    portrait_->addChild(fire_, kZFire, kTagFire);
    startFireAnime(kNusiFireFrameSeconds);
}

void FishingEffect::startFireAnime(float interval) {
    stopFireAnime();
    // The first picture is set at once; the timer alone would bring it one interval late.
    updateFire();
    schedule(&FishingEffect::updateFire, interval);
}

void FishingEffect::stopFireAnime() {
    unschedule(&FishingEffect::updateFire);
}

void FishingEffect::updateFire() {
    // Frames count from 1: the starting 0 gives 1, and the last frame, whose remainder is 0, gives
    // 1 again.
    fireFrame_ = fireFrame_ % kNusiFireFrames + 1;
    QJUtil::replaceSprite(fire_, nusiFirePicture(fireFrame_));
}

}  // namespace zivrel
