/*
 * Checks the fishing ground: how tiles map to the screen, who stands where, what hides whom, and
 * what a ground that can't be used leads to. The cases enter a stage, after writing a save or
 * assets of their own where they need them, and compare what is there with tile coordinates. A
 * tile with a greater x + y lies lower on the screen and further in front, and the checks of
 * depth, decor and casting all lean on that.
 */
#include <set>

#include "fishing/FishingTest.h"
#include "fishing/TileMapController.h"

namespace zivrel::test {
namespace {

using namespace testing;

using Ground = FishingTest;

TEST_F(Ground, TilesAndScreenPositionsConvertBothWaysOnAWideScreen) {
    options.width = 852;
    enter();
    const TileMapController& ground = *TileMapController::sharedInstance();
    // The expected values follow x = 426 + (tile.x - tile.y) * 32 and y = 72 + (70 - tile.x -
    // tile.y) * 16, with 426 as half the width. Tile {20, 12} is thus 8 * 32 = 256 to the right
    // and 38 * 16 = 608 up, at (682, 680).
    EXPECT_EQ(ground.tileCenterToRealPos({35, 35}), Vec2(426, 72));
    EXPECT_EQ(ground.tileCenterToRealPos({20, 12}), Vec2(682, 680));
    EXPECT_EQ(ground.tileUnderToRealPos({20, 12}), Vec2(682, 664));

    // Points off the ground still get a tile on it. (106, 72) works out as {30, 40} and comes back
    // as {30, 39}; at (-500, 552) the x counts as 106, ten steps of 32 left of the middle, which
    // gives {15, 25}.
    const struct {
        Vec2 position, tile;
    } cases[] = {
        {{426, 72}, {35, 35}},  {{682, 680}, {20, 12}},  {{682, 665}, {20, 12}},
        {{682, 664}, {21, 13}},  // Half-way rounds up.
        {{106, 72}, {30, 39}},  {{-500, 552}, {15, 25}}, {{2000, 552}, {25, 15}},
        {{426, 9000}, {10, 5}}, {{426, -300}, {37, 37}},
    };
    for (const auto& [position, tile] : cases) EXPECT_EQ(ground.realPosToTileCenter(position), tile);
}

TEST_F(Ground, OnEveryStagePeopleKeepToTheGroundInDepthOrder) {
    start();
    for (const STAGE_INFO& stage : ParamLoader::getStageInfoAll()) {
        SCOPED_TRACE(format("stage {}-{}", stage.map, stage.stage));
        enter(stage.map, stage.stage, [](GameDM& save) { save.setEquipCostume(MAX_COSTUME); });
        const bool last = stage.map == MAX_MAP;
        ASSERT_EQ(strollers().size(), last ? 1u : 5u);
        EXPECT_EQ(findAll(withPicture("fishing_get_chara*")).size(), last ? 0u : 3u);
        EXPECT_THAT(sounds(), Contains(StartsWith(last ? "voice_fishing_last" : "voice_fishing0")));
        EXPECT_EQ(music(), "bgm_fishing001.mp3");

        for (int second = 0; second < 20; ++second, wait(1)) {
            // A fresh set each second, since a tile may be taken again once its owner has moved
            // on.
            std::set<std::pair<float, float>> taken;
            for (const FishingCharaStroller* chara : strollers()) {
                const Vec2 tile = chara->getTilePos();
                ASSERT_FALSE(TileMapController::sharedInstance()->isTileOut(tile));
                ASSERT_TRUE(taken.insert({tile.x, tile.y}).second) << "two share a tile";
                // Somebody walking must still have a tile to himself, but his place and depth are
                // compared only when he stands.
                if (chara->getStatus() == FishingCharaStatus::Walking) continue;
                ASSERT_EQ(chara->getPosition(), centerOf(tile) - Vec2(0, 10));
                ASSERT_EQ(chara->getLocalZOrder(), 50 + tile.x + tile.y);
            }
        }
        forgetEvents();
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Ground, OnEveryStageAFlickReachesTheNearestAndTheFarthestTiles) {
    start();
    for (const STAGE_INFO& stage : ParamLoader::getStageInfoAll()) {
        SCOPED_TRACE(format("stage {}-{}", stage.map, stage.stage));
        enter(stage.map, stage.stage);
        float x = 0;
        for (FishingCharaStroller* chara : strollers()) {
            // Everyone is stopped and lined up on {1, 0}, {2, 0} and so on, so that nobody wanders
            // up to her during the casts.
            chara->stopAction();
            chara->setTilePos({++x, 0});
        }

        // Down the screen, and up it.
        Vec2 nearest{0, 0};
        // Starts with a sum greater than that of any tile in the loops. Both comparisons are
        // strict, so among equal sums the tile with the lowest x is kept.
        Vec2 farthest{MAX_TILE_LINE_NUM, MAX_TILE_LINE_NUM};
        for (int tileX = 0; tileX < MAX_TILE_LINE_NUM; ++tileX) {
            for (int tileY = 0; tileY < MAX_TILE_LINE_NUM; ++tileY) {
                const Vec2 tile(tileX, tileY);
                if (TileMapController::sharedInstance()->isTileOut(tile)) continue;
                if (tile.x + tile.y > nearest.x + nearest.y) nearest = tile;
                if (tile.x + tile.y < farthest.x + farthest.y) farthest = tile;
            }
        }
        for (const Vec2 tile : {nearest, farthest}) {
            castAt(tile);
            waitForLanding();
            EXPECT_EQ(heroine().getTilePos(), tile);
            recall();
        }
    }
}

TEST_F(Ground, DecorHidesWhoeverIsBehindItAndNotWhoIsInFront) {
    assets.write("db_map_object", "1\t1\tflame_get_info.png\t20\t20\t0.5\t0.25\n");
    enterEmptyGround();
    man(0).setTilePos({20, 19});
    man(1).setTilePos({20, 21});

    const NodeView decor = find(withTag(101));
    // The centre of {20, 20} is at y = 72 + 30 * 16 = 552, and the decor stands 16 under it. The
    // men's depths are 50 + 39 = 89 and 50 + 41 = 91, one on either side of its tile's 90.
    EXPECT_EQ(decor.node->getPosition(), Vec2(320, 536));
    EXPECT_LT(man(0).getLocalZOrder(), decor.node->getLocalZOrder());
    EXPECT_GT(man(1).getLocalZOrder(), decor.node->getLocalZOrder());
}

TEST_F(Ground, ABrokenGroundIsLoggedAndLeadsBackToTheMap) {
    const auto everywhere = [](Vec2) { return true; };
    const std::function<void()> faults[] = {
        [&] { assets.write("tiles0101.tmx", "<map"); },
        [&] { writeGround(everywhere, 39); },
        [&] { writeGround(everywhere, 40, "0102"); },
    };
    for (const auto& breakGround : faults) {
        breakGround();
        // Emptied before each visit, so that the message about one fault can't pass for the next
        // one's.
        errors.clear();
        enter();
        waitFor(ofClass("MainMapLayer"));
        EXPECT_THAT(errors, Contains(HasSubstr("ground of stage 1-1")));
    }

    enter(1, 9);
    waitFor(ofClass("MainMapLayer"));
    EXPECT_THAT(missingAssets(), Contains("tiles0109.tmx"));
}

TEST_F(Ground, OnACrampedGroundThoseWhoFitStayWhereTheyAre) {
    // On islands of one tile a talk ends, and a wander begins, with no step to take.
    const std::vector<Vec2> islands{{20, 20}, {21, 19}, {22, 25}, {26, 24}};
    writeGround([&](Vec2 tile) { return std::ranges::count(islands, tile) > 0; });
    enter(1, 1, [](GameDM& save) { save.setEquipCostume(MAX_COSTUME); });
    // The usual five don't fit on four tiles, so one is left out.
    ASSERT_EQ(strollers().size(), 4u);
    const std::vector<FishingCharaStroller*> people{&girl(0), &man(0), &girl(1), &man(1)};
    // {20, 20} and {21, 19} are side by side on the screen, which lets the first girl and man
    // talk; the other two stand apart.
    for (std::size_t i = 0; i < people.size(); ++i) put(*people[i], islands[i]);

    std::vector<int> turns(people.size());
    for (int frame = 0; frame < 120 * 60; ++frame) {
        std::vector<bool> faced;
        for (const FishingCharaStroller* chara : people) faced.push_back(chara->getDirectionRight());
        runFrame();
        for (std::size_t i = 0; i < people.size(); ++i) {
            ASSERT_EQ(people[i]->getPosition(), centerOf(islands[i]) - Vec2(0, 10));
            // Counts only after the first 3600 of the 7200 frames, so that somebody who turned
            // early and then got stuck still ends with 0.
            if (frame > 60 * 60) turns[i] += people[i]->getDirectionRight() != faced[i];
        }
    }
    EXPECT_THAT(turns, Each(Gt(0))) << "someone never became ready again";
}

TEST_F(Ground, TheBossShowsOnlyWithThreeStarsAndTheFlag) {
    // New stars count along with the held ones: 2 + 1 brings the boss, 1 + 1 does not, and neither
    // do three without the flag.
    const struct {
        int held, pending;
        bool flag, boss;
    } cases[] = {{3, 0, true, true}, {2, 1, true, true}, {3, 0, false, false}, {1, 1, true, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(format("{} held, {} new, flag {}", test.held, test.pending, test.flag));
        enter(1, 2, [&](GameDM& save) {
            for (int star = 1; star <= MAX_STAGE_MENS; ++star) {
                // Both marks are written for each star, false included, so that a case doesn't
                // depend on the one before. With 2 held and 1 new, stars 1 and 2 are held and star
                // 3 is new.
                save.setGetStageStar(1, 2, star, star <= test.held);
                save.setGetStageStarNew(1, 2, star, star > test.held && star <= test.held + test.pending);
            }
            save.setShowNusiFlag(test.flag);
        });
        EXPECT_EQ(findAll(withPicture("chara_enemy_nusi_body002*")).size(), test.boss ? 1u : 0u);
        EXPECT_EQ(findAll(withPicture("chara_enemy_nusi_fire*")).size(), test.boss ? 1u : 0u);
        // The boss takes the place of one of the three ordinary men.
        EXPECT_EQ(findAll(withPicture("chara_enemy_body*")).size(), test.boss ? 2u : 3u);
        EXPECT_THAT(
            pictures(withPicture("fishing_get_chara*")),
            ElementsAre("fishing_get_chara03_on.png", "fishing_get_chara04_on.png",
                        test.held + test.pending == 3 ? "fishing_get_chara05_on.png" : "fishing_get_chara05_off.png"));
    }
}

TEST_F(Ground, EachMapHasItsOwnCrowd) {
    const auto crowd = [this](int map) {
        enter(map, 1);
        return pictures(withPicture("chara_mob*"));
    };
    EXPECT_THAT(crowd(1), UnorderedElementsAre(ContainsRegex("010[12]00"), "chara_mob020100.png"));
    EXPECT_THAT(crowd(4), UnorderedElementsAre(ContainsRegex("040[12]00"), "chara_mob010300.png"));
    // Visited repeatedly, because two girls who differ once may do so by chance.
    for (int visit = 0; visit < 8; ++visit) {
        const auto girls = crowd(5);
        ASSERT_THAT(girls, AllOf(SizeIs(2), Each(EndsWith("0300.png"))));
        EXPECT_NE(girls[0], girls[1]);
    }
}

}  // namespace
}  // namespace zivrel::test
