#pragma once

#include <vector>

#include "fishing/FishingCharaInfo.h"

namespace zivrel {

class FishingCharaEnemy;
class FishingCharaMain;
class FishingCharaMob;
class SwipeChecker;

enum class FishingTouchState { Disabled = 0, Ready = 1, DraggingMob = 3, SwipingHeroine = 4, HeroineFlying = 5 };

/// Peoples a stage's ground, tells each character where the others are, and turns the finger into a cast of the
/// heroine or the lift of a crowd girl. The characters are children of the given parent, which also keeps the
/// controller, and are never removed. Positions are those of the screen.
class FishingCharaController : public Creatable<FishingCharaController, Layer> {
public:
    using Layer::init;

    /// Nobody moves and no touch is taken until `startCharaMove` and `setTapEnable`.
    void init(Node* parent, int zOrderBase, int baseTag, int map, int stage);
    int getBaseTag(int offset) const { return baseTag_ + offset; }

    void startCharaMove();
    void stopCharaMove();
    void startCharaEnemyAction();
    void stopCharaEnemyAction();
    void setTapEnable(bool on);

    FishingCharaMain* getCharaMain() const { return charaMain_; }
    void resetMainChara();
    void setCharaMainHit(Vec2 manTile);
    void setCharaEnemyTalkEnd(int index);

    // Who is where.

    bool checkDisableTilePosMatch(Vec2 tile) const;
    bool checkCharaMainPosMatch(Vec2 tile) const;
    _FishingCharaInfo checkCharaMobPosMatch(Vec2 tile) const;
    _FishingCharaInfo checkCharaEnemyPosMatch(Vec2 tile) const;
    bool isTileTaken(Vec2 tile) const;

    /// One of those tiles that is playable and not taken, each as likely as the next; `kNoTile` when there is none.
    Vec2 drawFreeTile(std::vector<Vec2> tiles) const;
    Vec2 getRandomTileEmptyPos() const { return drawFreeTile(tileList_); }

    /// The playable tile nobody stands on whose middle is nearest to that point of the screen; `kNoTile` when there is
    /// none. Whoever lands off the ground is put there, so that nobody vanishes to the far side of it.
    Vec2 getNearestTileEmptyPos(Vec2 pos) const;

    // Whom someone at `pos` sees on the side faced, within `maxDy` up or down. A crowd girl who is talking or held
    // does not count.

    _FishingCharaInfo getNearestCharaMobInfo(Vec2 pos, bool facingRight, float maxDy, int excludeIndex) const;
    _FishingCharaInfo getMainCharaInfo(Vec2 pos, bool facingRight, float maxDy) const;

    // The finger.

    void onTouchBegan(Vec2 pos);
    void onTouchMoved(Vec2 pos);
    void onTouchEnded(Vec2 pos);

    /// Puts a held girl down, and abandons a swipe without a cast.
    void onTouchCancelled();

private:
    void initTileInfo();
    void initCharaMain();
    void initSwipeChecker();
    void initCharaMob();
    void initCharaEnemy();
    std::vector<int> drawMobIds() const;
    int drawNusiSlot() const;

    bool tapCharaMain(Vec2 pos);
    void swipeStart(Vec2 pos);
    void swipeEnd(Vec2 pos);
    void swipeCallback(float distance, float angle, double speed);
    void endCastCallback(bool landed);

    bool tapCharaMob(Vec2 pos);
    void pinchMoveCharaMob(Vec2 pos);
    void pinchReleaseCharaMob();

    FishingTouchState touchState_ = FishingTouchState::Disabled;
    Node* parentLayer_ = nullptr;
    int zOrderBase_ = 0;
    int baseTag_ = 0;
    int mapNo_ = 0;
    int stageNo_ = 0;
    SwipeChecker* swipeChecker_ = nullptr;
    FishingCharaMain* charaMain_ = nullptr;
    FishingCharaMob* pickedMob_ = nullptr;
    std::vector<FishingCharaMob*> mobList_;
    std::vector<FishingCharaEnemy*> enemyList_;
    std::vector<Vec2> tileList_;
};

}  // namespace zivrel
