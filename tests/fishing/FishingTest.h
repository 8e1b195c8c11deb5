#pragma once

#include "core/Game.h"
#include "fishing/FishingCharaEnemy.h"
#include "fishing/FishingCharaMain.h"
#include "fishing/FishingCharaMob.h"
#include "support/GameTest.h"

namespace zivrel::test {

/// The game on a fishing ground, with the means to set a scene on it.
class FishingTest : public GameTest {
protected:
    using Setup = std::function<void(GameDM&)>;

    static inline const Query kReCastButton = withPicture("btn_cast_reset.png");
    static inline const Query kBackButton = withPicture("btn_back01.png");

    FishingTest() { options.assetFolders = {assets.path()}; }

    /// Starts the game on that stage for a player who has seen the tutorials.
    void enter(int map = 1, int stage = 1, const Setup& setup = {});

    /// Stage 1-1 with every tile playable, and everyone standing still in the far corner until `put` elsewhere.
    void enterEmptyGround(const Setup& setup = {});

    /// The same on a ground of that shape.
    void enterEmptyGround(const std::function<bool(Vec2 tile)>& isPlayable, const Setup& setup = {});

    /// The shape of the shipped grounds: an eight-sided plaza that stops well short of the catapult.
    static bool isOnPlaza(Vec2 tile);

    /// Gives stage 1-1 a ground of its own.
    void writeGround(const std::function<bool(Vec2 tile)>& isPlayable, int lines = MAX_TILE_LINE_NUM,
                     const std::string& layer = "0101") const;

    /// Places someone, who then starts to decide for themselves.
    static void put(FishingCharaStroller& chara, Vec2 tile);

    static FishingCharaMain& heroine();
    static FishingCharaMob& girl(int index);
    static FishingCharaEnemy& man(int slot);

    /// The men and crowd girls, back to front.
    static std::vector<FishingCharaStroller*> strollers();

    static Vec2 centerOf(Vec2 tile);
    static Vec2 chestOf(const Node& chara) { return chara.getPosition() + Vec2{0, 60}; }

    /// Swipes from the catapult, by that much in that time.
    void flick(Vec2 by, double seconds = 0.1);

    /// Flicks just hard enough for the tile.
    void castAt(Vec2 tile);
    void waitForLanding();

    /// Presses re-cast and waits until she is back on the catapult.
    void recall();

    TempFolder assets;
};

}  // namespace zivrel::test
