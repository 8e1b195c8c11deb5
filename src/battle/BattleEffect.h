#pragma once

#include <functional>
#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The overlay for the battle's big moments: its logos and the skill cut-in.
class BattleEffect : public Creatable<BattleEffect, Layer> {
public:
    enum class Type { SkillEnded = 0, StartLogoArrived = 1 };
    using EndListener = std::function<void(Type)>;

    bool init() override;
    void addEndEffectEventListener(EndListener listener) { endListener_ = std::move(listener); }

    // These pass through the screen.

    void moveStartLogo();
    void startMatchTypeLogo();
    void startPointUpLogo();
    void startMaxSlowText();
    void startSkillEffect(int skillId);

    // These stay.

    void startShowGetLogo();
    void startShowNGLogo();
    void startShowNewLogo();

private:
    void initStartLogo();
    Sprite* addLogoAboveScreen(const std::string& picture, int tag);
    void remveSkillEffect();
    void startSkillParticle();
    void stopSkillParticle();
    void report(Type type);

    EndListener endListener_;
    Sprite* startLogo_ = nullptr;
};

}  // namespace zivrel
