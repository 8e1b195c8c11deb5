#pragma once

#include <functional>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The hook's fanfare: the HIT logo pops up and the hooked man spins in, a boss man in flames. It plays once.
class FishingEffect : public Creatable<FishingEffect, Layer> {
public:
    using EndEffectListener = std::function<void(int type)>;

    /// What the listener is told when the effect is over.
    static constexpr int kHitEffectEnded = 1;

    bool init() override;
    void addEndEffectEventListener(EndEffectListener listener) { endEffectListener_ = std::move(listener); }
    void showHitEffect(int manId, bool nusi);

private:
    void initHitEffect();
    void showtHitLogo();
    void showHitChara(int manId, bool nusi);
    void initFire();
    void startFireAnime(float interval);
    void stopFireAnime();
    void updateFire();

    EndEffectListener endEffectListener_;
    int fireFrame_ = 0;
    Sprite* logo_ = nullptr;
    Sprite* portrait_ = nullptr;
    Sprite* fire_ = nullptr;
};

}  // namespace zivrel
