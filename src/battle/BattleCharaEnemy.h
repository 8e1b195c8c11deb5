#pragma once

#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The hooked man. He enters from the right and walks up the road to the heroine, one step for each hit. When he has
/// reached her he sends `CUSTOM_EVENT_BATTLE_GET_ENEMY`.
class BattleCharaEnemy : public Creatable<BattleCharaEnemy, Layer> {
public:
    enum Face { kNeutral, kPutOff, kInterested, kSmitten, kFleeing };

    using Layer::init;

    /// `hits`, at least 1, is the number of his steps.
    void init(bool nusi, int manId, int hits);

    void startInitMove();

    /// Cupid's arrow strikes, and he walks to that step. A step beyond the last is ignored.
    void addMove(int step);
    void moveEscape();

    /// Lifts him above the won popup, to his place in its window.
    void setComplete();

    void repleceFace(int face);
    void showPointUpEffect();

private:
    void initPosition();
    void initChara();
    void initArrow();
    void initFire();
    Vec2 onBody(float offset, float y) const;

    void moveChara(int step, float seconds);
    void arrive();
    void setCharaImage(int frame);
    void resetChara();
    void flipChara(bool flipped);
    void startArrow(float seconds);

    void startWalkAnime(float interval);
    void stopWalkAnime() { unschedule(&BattleCharaEnemy::updateWalk); }
    void updateWalk();
    void startFireAnime(float interval);
    void stopFireAnime() { unschedule(&BattleCharaEnemy::updateFire); }
    void updateFire();

    Vec2 start_;
    std::vector<Vec2> path_;  ///< His first stop, then one point for each hit.
    int hits_ = 1;
    int currentStep_ = 0;
    int manId_ = 1;
    int walkFrame_ = 2;
    int fireFrame_ = 0;
    bool nusi_ = false;

    Sprite* body_ = nullptr;
    Sprite* head_ = nullptr;
    Sprite* arrow_ = nullptr;
    Sprite* fire_ = nullptr;
};

}  // namespace zivrel
