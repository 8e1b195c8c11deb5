/*
 * Sets the scene for the fishing tests: it writes a ground file, starts the game on it, finds the
 * characters by tag and turns target tiles into swipes. The ground must be written before
 * entering, and characters can be looked up only while a fishing scene is running. References to
 * them belong to that scene, so fetch them again after another entry.
 */
#include "fishing/FishingTest.h"

#include <algorithm>
#include <stdexcept>

#include "fishing/FishingLayer.h"
#include "fishing/TileMapController.h"
#include "toolkit/QJUI.h"

namespace zivrel::test {
namespace {

// Girls count up from here and men from 331, so an index of 20 or more would run into the men's
// tags.
constexpr int kFirstGirlTag = 311;
constexpr int kFirstManTag = 331;
constexpr int kHeroineTag = 410;

template <class Chara>
Chara& existing(Chara* chara) {
    // Throwing names the problem at once, where using a null pointer would crash the test program.
    if (!chara) throw std::runtime_error("there is no such character");
    return *chara;
}

}  // namespace

void FishingTest::enter(int map, int stage, const Setup& setup) {
    startAt([&] {
        skipTutorials(*gdm());
        gdm()->setMapNow(map);
        gdm()->setBattleStage(stage);
        // Comes after the defaults, so a test can override them, and before the scene is
        // requested, so the scene starts from the result.
        if (setup) setup(*gdm());
        gts()->toFishingScene();
    });
}

void FishingTest::enterEmptyGround(const Setup& setup) {
    // The lambda's parameter type selects the other overload; a generic lambda would fit both and
    // not compile.
    enterEmptyGround([](Vec2) { return true; }, setup);
}

void FishingTest::enterEmptyGround(const std::function<bool(Vec2)>& isPlayable, const Setup& setup) {
    writeGround(isPlayable);
    enter(1, 1, setup);
    float x = 0;
    for (FishingCharaStroller* chara : strollers()) {
        chara->stopAction();
        // Gives each one a tile of its own: 1,4, then 2,4 and so on.
        chara->setTilePos({++x, 4});
    }
}

bool FishingTest::isOnPlaza(Vec2 tile) {
    const float sum = tile.x + tile.y;
    // The allowed difference is the width of the plaza at that depth: 2 at sum 22, the full 8 from
    // 28 to 53, and 4 at 57, which cuts the corners off.
    return sum >= 22 && sum <= 57 && std::abs(tile.x - tile.y) <= std::min({8.0f, sum - 20, 61 - sum});
}

void FishingTest::writeGround(const std::function<bool(Vec2)>& isPlayable, int lines, const std::string& layer) const {
    std::string gids;
    for (int y = 0; y < lines; ++y) {
        for (int x = 0; x < lines; ++x) gids += isPlayable(Vec2(x, y)) ? "1," : "2,";
    }
    // Removes the comma after the last number; `lines` must be at least 1 for there to be one.
    gids.pop_back();
    assets.write("tiles0101.tmx",
                 format(R"(<map orientation="isometric" width="{0}" height="{0}" tilewidth="64" tileheight="32">)"
                        R"(<layer name="{1}" width="{0}" height="{0}"><data encoding="csv">{2}</data></layer></map>)",
                        lines, layer, gids));
}

void FishingTest::put(FishingCharaStroller& chara, Vec2 tile) {
    chara.setTilePos(tile);
    chara.startAction();
}

FishingCharaMain& FishingTest::heroine() {
    return existing(findNode<FishingLayer>().getChildByTag<FishingCharaMain>(kHeroineTag));
}

FishingCharaMob& FishingTest::girl(int index) {
    return existing(findNode<FishingLayer>().getChildByTag<FishingCharaMob>(kFirstGirlTag + index));
}

FishingCharaEnemy& FishingTest::man(int slot) {
    return existing(findNode<FishingLayer>().getChildByTag<FishingCharaEnemy>(kFirstManTag + slot));
}

std::vector<FishingCharaStroller*> FishingTest::strollers() {
    std::vector<FishingCharaStroller*> found;
    for (Node* child : findNode<FishingLayer>().getChildren()) {
        if (auto* chara = dynamic_cast<FishingCharaStroller*>(child)) found.push_back(chara);
    }
    return found;
}

Vec2 FishingTest::centerOf(Vec2 tile) {
    return TileMapController::sharedInstance()->tileCenterToRealPos(tile);
}

void FishingTest::flick(Vec2 by, double seconds) {
    const Vec2 start = fromBottomCenter({0, 100});
    swipe(start, start + by, seconds);
}

void FishingTest::castAt(Vec2 tile) {
    const Vec2 flight = centerOf(tile) - fromBottomCenter({0, 40});
    // Inverts the throw, which flies a fifth of the speed plus 30. For a tile 230 away that is
    // 1000 a second, so a swipe of 100 in 0.1 s. A tile nearer than 30 would turn the swipe round.
    const float speed = (flight.length() - 30) * 5;
    flick(flight / flight.length() * speed * 0.1f, 0.1);
}

void FishingTest::waitForLanding() {
    // Returns at once if she is still standing on a tile, so call it after a cast has begun.
    waitUntil([] { return heroine().getTilePos() != kNoTile; }, "her landing");
}

void FishingTest::recall() {
    tapWhenReady(kReCastButton);
    waitUntil([] { return heroine().getStatus() == FishingCharaStatus::Standby; }, "her return");
}

}  // namespace zivrel::test
