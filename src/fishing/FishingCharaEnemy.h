#pragma once

#include "fishing/FishingCharaStroller.h"

namespace zivrel {

/// A man on the fishing ground, or the stage's boss man. In order of preference he hooks the heroine beside him, talks
/// with a crowd girl beside him, chases the nearest girl he faces, or wanders. The hook is announced with
/// `CUSTOM_EVENT_FISHING_HIT` and is the last thing he does.
class FishingCharaEnemy : public Creatable<FishingCharaEnemy, FishingCharaStroller> {
public:
    using Layer::init;
    void init(FishingCharaController* controller, bool nusi, int index, int id, int zBase);

    /// The chance at each decision that he starts a chase.
    static float chaseProbability(int charm, int defence);

    void flipCharaEnemy(bool right);

    /// The crowd girl has had enough of him: he steps away, and leaves her alone until he has talked with another.
    void setTalkEnd();

private:
    enum class Face { Neutral, PutOff, Interested, Smitten };

    void initChara(int id);
    void initFire();
    void replaceFace(Face face);
    void replecaFaceTemp(Face face);
    void flipToTalk(DirectType side) { flipCharaEnemy(side == DirectType::Right); }

    void goNextAction() override;
    bool checkTalkAction();
    void startHitMove(DirectType side);
    void startTalkAction();

    /// A talk that opens with a lean towards her, as the hook does. No decision uses it.
    void startTalkMove(DirectType side);
    Action leanAction(DirectType side) const;
    bool searchChara();
    bool randomSerchChara() const;
    void randomMove();
    void setOff(Vec2 tile) override;

    bool chasing_ = false;
    int chaseIndex_ = kNoCharaIndex;
    bool nusi_ = false;
    bool hooked_ = false;
    Sprite* head_ = nullptr;
};

}  // namespace zivrel
