#pragma once

#include <functional>

#include "fishing/FishingCharaBase.h"

namespace zivrel {

/// The heroine. She waits on the catapult, is flung onto the ground by a swipe, and looks around there until a man
/// hooks her or she is recalled. The others can see her only once her landing has played.
class FishingCharaMain : public Creatable<FishingCharaMain, FishingCharaBase> {
public:
    using EndCastListener = std::function<void(bool landed)>;

    /// Her z while she is off the ground: in front of everything that stands on it.
    static constexpr int kAirZ = 200;

    using Layer::init;
    void init(FishingCharaController* controller, int zBase);
    void addEndCastEventListener(EndCastListener listener) { endCastListener_ = std::move(listener); }

    /// Whether a swipe may start there.
    bool tapChara(Vec2 touch) const;

    /// Takes what `SwipeChecker` measured; true when that was enough to fling her. The speed alone sets how far.
    bool casting(float distance, float angle, double speed);

    bool canRecall() const { return status_ == FishingCharaStatus::Idle; }

    /// The recall: off the top of the screen and back down to the catapult. Does nothing unless `canRecall`.
    void reset();

    void setHitAction(Vec2 manTile);

private:
    enum class Pose { Standing = 0, LookingAround = 6 };
    enum class Face { Calm = 1, Alarmed = 4, InLove = 5, Beaming = 6 };

    void initChara();
    void replaceBody(Pose pose);
    void replaceFace(Face face);
    void flipCharaMain(bool right);
    void startKyoroKyoroAction();
    void stopKyoroKyoroAction();

    void initFlyShadow();
    void showFlyShadow(float rotation);
    void hideFlyShadow() { flyShadow_->setVisible(false); }

    /// The tile that a throw at that point of the screen lands on: the one under it, or where that is off the ground,
    /// the free one of the ground nearest to it, so that she never flies to one place and lands on another.
    Vec2 aimAt(Vec2 target) const;

    void setPinchUpCharaPos() { body()->setPosition(kHangingPos); }
    void moveCast(Vec2 destination);

    /// An arc in place of the straight flight. No cast uses it.
    void moveCastBezie(Vec2 destination);
    void fly(Action flight, Vec2 destination);
    void dropCast(Vec2 destination);
    void pinchReleaseAction();

    EndCastListener endCastListener_;
    Vec2 homePos_;
    int costumeId_ = 0;
    Sprite* face_ = nullptr;
    Sprite* flyShadow_ = nullptr;
};

}  // namespace zivrel
