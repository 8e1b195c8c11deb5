/*
 * Checks how a won battle is booked: the points paid, the man's count, his star, and the stage or
 * map that opens with it. The tests set up progress directly in the game's data, call the booking
 * functions without any battle, and compare both the live data and the save. Stars are either held
 * or pending, and both kinds count towards opening the way on.
 */
#include <vector>

#include "battle/BattleRewards.h"
#include "core/Game.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

using Rewards = GameTest;

// A rate of 0 means no boost and leaves the points alone. Otherwise fractions are cut off: 999 *
// 1.2 = 1198.8 gives 1198, and 333 * 1.5 = 499.5 gives 499.
TEST(BoostedPoints, AreTruncatedAndNeverLowered) {
    EXPECT_EQ(boostedPoints(1000, 0), 1000);
    EXPECT_EQ(boostedPoints(1000, 1.2f), 1200);
    EXPECT_EQ(boostedPoints(999, 1.2f), 1198);
    EXPECT_EQ(boostedPoints(333, 1.5f), 499);
}

TEST_F(Rewards, OnlyTheThirdStarOfAStageOpensTheWayOn) {
    // In each case, star is the one being won now, and 0 in the last two fields means that nothing
    // opens. The third star opens the next stage, or after the last stage the next map, unless
    // that is open already.
    const struct {
        const char* name;
        int map;
        int stage;
        std::vector<int> held;
        std::vector<int> pending;
        int star;
        int openMaps;
        int opensStage;
        int opensMap;
    } cases[] = {
        {"second star", 1, 1, {1}, {}, 2, 1, 0, 0},
        {"third star", 1, 1, {1, 2}, {}, 3, 1, 2, 0},
        {"third star, two still pending", 2, 3, {}, {2, 3}, 1, 2, 4, 0},
        {"third star, the boss man's counted", 1, 2, {1, 4}, {}, 2, 1, 3, 0},
        {"third star won again", 1, 1, {1, 2, 3}, {}, 3, 1, 0, 0},
        {"pending star won again", 1, 1, {1}, {2}, 2, 1, 0, 0},
        {"last stage", 2, 4, {1, 2}, {}, 3, 2, 0, 3},
        {"last stage, next map open already", 2, 4, {1, 2}, {}, 3, 3, 0, 0},
        {"last map", 6, 1, {2, 3}, {}, 1, 6, 0, 0},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset also empties the purse, which is why each case ends with exactly 70.
        gdm()->dataAllReset();
        gdm()->setMapNow(c.map);
        gdm()->setBattleStage(c.stage);
        gdm()->setUnlockMap(c.openMaps);
        for (const int star : c.held) gdm()->setGetStageStar(c.map, c.stage, star, true);
        for (const int star : c.pending) gdm()->setGetStageStarNew(c.map, c.stage, star, true);
        // Both answers are taken before the booking, which changes them.
        const bool wasHeld = gdm()->isGetStageStar(c.map, c.stage, c.star);
        const bool hadStar = hasStar(c.map, c.stage, c.star);

        // Stars count from 1 and the list of men from 0.
        const int man = ParamLoader::getStageInfo(c.map, c.stage).menIds.at(c.star - 1);
        EXPECT_EQ(bookWin(man, 70).starNew, !hadStar);

        EXPECT_EQ(gdm()->isGetStageStarNew(c.map, c.stage, c.star), !wasHeld);
        EXPECT_EQ(gdm()->isUnlockStageNew(c.map, c.stage + 1), c.opensStage != 0);
        EXPECT_FALSE(gdm()->isUnlockStage(c.map, c.stage + 1)) << "that is the map's job";
        EXPECT_EQ(saved("UnlockStageEvent").asInt(), c.opensStage);
        EXPECT_EQ(saved("UnlockMapNew").asInt(), c.opensMap);
        EXPECT_EQ(saved("UnlockMapEvent").asInt(), c.opensMap);
        EXPECT_EQ(saved("MoneyLocal").asInt(), 70);
    }
}

TEST_F(Rewards, ABossManIsCountedApartAndUnlocksNothing) {
    start();
    // With two stars held, the boss man's would be the third, yet no stage opens.
    gdm()->setGetStageStar(1, 1, 1, true);
    gdm()->setGetStageStar(1, 1, 2, true);
    const BookedWin first = bookNusiWin(1, 500);
    const BookedWin second = bookNusiWin(1, 500);

    EXPECT_TRUE(first.firstCatch && first.starNew);
    EXPECT_FALSE(second.firstCatch || second.starNew);
    EXPECT_TRUE(gdm()->isGetMensNusiNew(1));
    EXPECT_FALSE(gdm()->isGetMensNew(1));
    EXPECT_TRUE(gdm()->isGetStageStarNew(1, 1, STAR_NUSI));
    EXPECT_EQ(saved("MensNusiGetCount1").asInt(), 2);
    EXPECT_EQ(saved("UnlockStageEvent").asInt(), 0);
    EXPECT_EQ(saved("MoneyLocal").asInt(), 1000);
}

TEST_F(Rewards, AManOfAnotherStageIsOnlyCounted) {
    start();
    EXPECT_TRUE(bookWin(40, 500).firstCatch);
    EXPECT_EQ(gdm()->getMensGetCount(40), 1);
    EXPECT_EQ(gdm()->getGetStageStarNewBit(1, 1), 0);
    // Points for a man who does not belong to the stage are not paid, although 500 were passed in.
    EXPECT_EQ(getMoM()->getMoney(), 0);
}

}  // namespace
}  // namespace zivrel::test
