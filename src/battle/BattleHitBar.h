#pragma once

#include <array>
#include <functional>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Points a second, at index speed level - 1.
inline constexpr std::array ARROW_SPEED{300.0f, 600.0f, 900.0f, 1200.0f, 1500.0f};

/// The timing bar. An arrow runs to and fro over a few hit zones, the bits; stopping it over one removes that bit.
/// The heroine's charm against the man's defence decides how wide the bits are and how fast the arrow runs.
/// Once the last bit is gone or `endArrow` has been called, nothing starts the arrow again.
class BattleHitBar : public Creatable<BattleHitBar, Layer> {
public:
    using HitListener = std::function<void(BattleHitBar* sender, bool hit)>;
    static constexpr int kNoBit = -1;

    using Layer::init;
    void init(int enemyId, int hitBitCount, int defence, bool nusi);

    /// Called once after every stopped arrow.
    void addHitEventListener(HitListener listener) { hitEventListener_ = std::move(listener); }

    void showArrow();

    /// Runs on from where it stands, the way it was going.
    void startArrow();

    /// The player's touch: judges a running arrow where it stands, and restarts it a moment later.
    void stopArrow();

    /// Halts the arrow without judging it, and calls off a restart that a stop has set going.
    void pauseArrow();
    void endArrow() { arrowEnded_ = true; }

    /// Lays out a fresh set of bits and starts a new arrow.
    void recreateHitBit();

    // The two skills. Each restarts the arrow when it has taken effect.

    /// False, with the arrow left as it is, when it is at its slowest already.
    bool setSpeedDown(int levels);
    void setBitWidthUp(int skillLevel);

    /// The index of the live bit under the arrow, or `kNoBit`.
    int checkBitHit() const;
    bool checkAllHit() const;

    void setWideParticle();
    void setDebugHitLabel(bool hit);

private:
    void initBackLayer();
    void initFlame();
    void initParam();
    void initHitBit();
    void initArrow();
    void initHitIcon();
    Sprite* addIcon(const std::string& picture, int z, int tag);

    float bitWidth() const;
    void removeBit(int tag) { frame_->removeChildByTag(tag); }
    void changeDirectArrow() { arrowRight_ = !arrowRight_; }
    void addScaleHitBit(int index);
    void endBitWidthUp();

    void jumpArrow();
    void setHitParticle(int index);
    void setSpeedDownParticle();
    void showGreat(float x);
    void showBad(float x);
    void hideGreat() { great_->setVisible(false); }
    void hideBad() { bad_->setVisible(false); }
    void showMaxSlowText();

    // Until she has won her first man, a hint stands over the bit that the arrow is crossing.

    void checkShowTutorial();
    void initTutoTap();
    void startCheckTutoTap();
    void stopCheckTutoTap() { unschedule(&BattleHitBar::checkShowTutoTap); }
    void checkShowTutoTap();
    void showTutoTap(float x);
    void hideTutoTap();

    void setDebugSpeedInfo(int charm, int defence, int speedLevel, float speed, float bitWidth);

    int hitBitCount_ = 0;
    int enemyId_ = 0;
    int defence_ = 0;
    bool nusi_ = false;
    float bitWidthScale_ = 1;
    float arrowSpeed_ = 0;
    int speedLevel_ = 1;
    bool arrowEnded_ = false;
    bool arrowMoving_ = false;
    bool arrowRight_ = true;
    bool tutoTapOn_ = false;
    std::vector<float> bitPosX_;
    std::vector<int> bitTags_;  ///< 0 once that bit has been hit.
    HitListener hitEventListener_;
    int widthUpDoneCount_ = 0;
    Action rerun_;  ///< Kept, so that a pause can call it off.

    Sprite* frame_ = nullptr;
    Ref<Sprite> arrow_;
    Sprite* great_ = nullptr;
    Sprite* bad_ = nullptr;
    Sprite* tutoTap_ = nullptr;
};

}  // namespace zivrel
