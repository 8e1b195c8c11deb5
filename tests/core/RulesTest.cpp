/*
 * Follows the catch rules of a started game through countCatch: its result, the best catch, the
 * new marks and the totals. Each step builds on the catches before it.
 */
#include <climits>

#include "core/Game.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

using RulesTest = GameTest;

TEST_F(RulesTest, BossMenCountForTheBestCatchButNotAsHerFirst) {
    start();
    EXPECT_EQ(bestCatchPoints(), 0);

    EXPECT_TRUE(countCatch(1, true));
    EXPECT_FALSE(hasCaughtAnyone());
    EXPECT_FALSE(hasNewMark(1, false));
    countCatch(1, false);
    EXPECT_TRUE(hasCaughtAnyone());
    EXPECT_EQ(bestCatchPoints(), ParamLoader::getEnemyNusiInfo(1).points);

    countCatch(MAX_MENS, false);
    EXPECT_EQ(bestCatchPoints(), ParamLoader::getEnemyInfo(MAX_MENS).points);
}

TEST_F(RulesTest, OnlyTheFirstWinIsNewAndCountsNeverOverflow) {
    start();
    EXPECT_TRUE(countCatch(35, false));
    EXPECT_TRUE(hasNewMark(35, false));
    setNewMark(35, false, false);
    EXPECT_FALSE(countCatch(35, false));
    EXPECT_FALSE(hasNewMark(35, false));
    EXPECT_EQ(totalCatches(false), 2);

    gdm()->setMensGetCount(1, INT_MAX);
    // A count at INT_MAX must stay there, and the total, which also has the two catches of 35,
    // must not wrap to a negative number.
    countCatch(1, false);
    EXPECT_EQ(catchCount(1, false), INT_MAX);
    EXPECT_EQ(totalCatches(false), INT_MAX);
}

}  // namespace
}  // namespace zivrel::test
