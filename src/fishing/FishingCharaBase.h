#pragma once

#include <string>
#include <vector>

#include "fishing/FishingCharaInfo.h"
#include "fishing/Tiles.h"
#include "toolkit/QJBaseChara.h"

namespace zivrel {

class FishingCharaController;

/// Someone on the fishing ground: a tile, a status, a body with its shadow and bubbles, and the searches among the
/// tiles from which decisions are made. The node's own position is that of the feet.
class FishingCharaBase : public QJBaseChara {
public:
    enum class DirectType { None, Left, Right };

    /// What `getComeupCharaPos` gives when neither side of the target is free.
    static constexpr Vec2 kNoWay{0, 0};

    FishingCharaStatus getStatus() const { return status_; }
    int getCharaIndex() const { return charaIndex_; }
    bool getDirectionRight() const { return body()->isFlippedX(); }

    /// The tile stood on or walked to; `kNoTile` while off the ground, so that nobody finds or avoids the character.
    Vec2 getTilePos() const;
    void setTilePos(Vec2 tile);
    Vec2 getCharaPosOnTilePos(Vec2 tile) const;

    // Who is where.

    bool checkDisableTilePosMatch(Vec2 tile) const;
    bool checkMainCharaPosMatch(Vec2 tile) const;
    _FishingCharaInfo checkMobCharaPosMatch(Vec2 tile) const;
    _FishingCharaInfo checkEnemyCharaPosMatch(Vec2 tile) const;

    /// Whether the tile is out or taken.
    bool checkAllPosMatch(Vec2 tile) const;

    // On which side of the tile someone stands, the left before the right. The `WithOutIndex` forms pass over the
    // given index and make whoever they find the talk partner.

    DirectType checkOnNeighborMainChara(Vec2 tile) const;
    DirectType checkOnNeighborEnemyCharaAtIndex(Vec2 tile, int index) const;
    DirectType checkOnNeighborEnemyCharaWithOutIndex(Vec2 tile, int index);
    DirectType checkOnNeighborMobCharaAtIndex(Vec2 tile, int index) const;
    DirectType checkOnNeighborMobCharaWithOutIndex(Vec2 tile, int index);

    // Searches. Each gives `kNoTile` when it finds nothing free.

    /// The square around the tile without the tile itself, column by column.
    static std::vector<Vec2> getAroundPos(Vec2 tile, int radius);

    /// Where someone who falls on the tile lands: on it, else near it, else on the free tile of the ground that is
    /// nearest to it.
    Vec2 getFallPos(Vec2 tile) const;
    Vec2 getRamdomEnableMovePos(Vec2 tile) const;

    /// Whether the straight step from one tile towards another is free.
    bool isEnableComeupPos(Vec2 from, Vec2 to) const;

    /// That step, or else the smallest detour.
    Vec2 getComeupPos(Vec2 from, Vec2 to) const;

    /// This character's next step towards the free side of `target` that is nearer to `from`, or `kNoWay`.
    Vec2 getComeupCharaPos(Vec2 from, Vec2 target) const;

    /// The nearer of the heroine and the nearest crowd girl, on the side faced and within `maxDy` up or down.
    _FishingCharaInfo getNearestCharaGirl(float maxDy, int excludeIndex) const;

protected:
    /// The little pictures that pop up over a head.
    enum class Onomatope { Spotted = 1, Heart, Dropped, Startled };

    static constexpr int kBody = 0;
    static constexpr int kBodyZ = 10;
    static constexpr int kBodyTag = 0;

    /// How far the body hangs above the feet while it is off the ground.
    static constexpr Vec2 kHangingPos{0, 64};

    void initParam(FishingCharaController* controller, int index, int id, int zBase);

    Sprite* body() const { return getChara(kBody); }
    void flipChara(bool right) { QJBaseChara::flipChara(right, kBody); }

    /// Shows the still picture.
    void resetChara();
    void setMoveQuick(Vec2 tile);
    void updateZod(Vec2 tile);

    /// Puts the character where `getFallPos` says, or on the tile itself when the whole ground is full.
    void fallOn(Vec2 tile);

    /// Stops the character, its body and its speech bubble.
    void stopAllCharaActions();

    /// Whether the body is under that point of the screen.
    bool isBodyAt(Vec2 touch) const { return isTap(touch - getPosition(), kBody); }

    /// For a hanging body of that scale: it drops to its feet, is squashed and springs back.
    static Action landingAction(float fallSeconds, float scale);

    void initShadow();
    void showShadow() { shadow_->setVisible(true); }
    void hideShadow() { shadow_->setVisible(false); }
    void showFukidashi(bool big);
    void hideFukidashi();
    void showOnomatope(Onomatope picture, bool autoHide, bool big);
    void hideOnomatope();

    Vec2 tilePos_ = kNoTile;
    int charaId_ = 0;
    int charaIndex_ = kNoCharaIndex;
    FishingCharaController* controller_ = nullptr;
    int zOrderBase_ = 0;
    std::string charaFileName_;
    FishingCharaStatus status_ = FishingCharaStatus::Idle;
    int talkPartnerIndex_ = kNoCharaIndex;

private:
    using TileQuery = _FishingCharaInfo (FishingCharaBase::*)(Vec2) const;

    DirectType findNeighbor(TileQuery whoIsOn, Vec2 tile, int index) const;
    DirectType findNewPartner(TileQuery whoIsOn, Vec2 tile, int lastPartner);
    float walkingDistance(Vec2 fromTile, Vec2 toTile) const;

    Sprite* shadow_ = nullptr;
    Sprite* fukidashi_ = nullptr;
    Sprite* onomatope_ = nullptr;
};

}  // namespace zivrel
