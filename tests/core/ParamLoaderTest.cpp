/*
 * Writes small tab-separated tables into the test's folder and checks the records that the loader
 * makes of them. The loader reads a table on first use and keeps it until the game starts again,
 * so each test writes its files before its first lookup.
 */
#include "core/ParamLoader.h"

#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using namespace testing;
using ParamLoaderTest = EngineTest;

TEST_F(ParamLoaderTest, ColumnsLandInTheirFields) {
    // The record is asked for by its row, 1, although its id column says 7. Numbers are read
    // leniently, so 12abc gives 12 and x gives 0, without an error. A written-out \n becomes a
    // line break, and extra columns are dropped.
    folder.write("db_costume", "7\tdress\t12abc\t 3\tx\t5\t6\ttwo\\nlines\textra\r\n");
    folder.write("db_skill", "1\twink\t2\t3\tx\t500\tcut-in\thelp");
    // Two rows share map 2 and stage 3, and the first one wins.
    folder.write("db_stage", "2\t3\tpark\tmuch\t4\t5\t6\t7\t8\t9\t10\t11\n2\t3\ttwin\t\t0\t0\t0\t0\t0\t0\t0\t0\n");
    folder.write("db_enemy_nusi", "1\tname\tshort\t3\t4\t5\t6\t7\t8\t9\t10\t-1\tspeech\tprofile\n");
    folder.write("db_mission", "1\ttask\t300\t2\t15\n");

    EXPECT_THAT(ParamLoader::getCostumeInfo(1), FieldsAre(7, "dress", 12, 3, 0, 5, 6, "two\nlines"));
    EXPECT_THAT(ParamLoader::getSkillInfo(1), FieldsAre(1, "wink", 2, 3, 500, "cut-in", "help"));
    EXPECT_THAT(ParamLoader::getStageInfo(2, 3),
                FieldsAre(2, 3, "park", "much", ElementsAre(4, 5, 6), 7, Vec2(8, 9), Vec2(10, 11)));
    EXPECT_THAT(ParamLoader::getEnemyNusiInfo(1),
                FieldsAre(1, "name", "short", 3, 4, 5, 6, 7, 8, 9, 10, -1, "speech", "profile"));
    EXPECT_THAT(ParamLoader::getMissionInfo(1), FieldsAre(1, "task", 300, 2, 15));
    EXPECT_EQ(ParamLoader::getStageInfo(3, 2).map, 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ParamLoaderTest, ShortRowsKeepTheirPlaceAndStrayIdsGiveEmptyRecords) {
    // The blank line keeps its place as row 2, so the row after it is still found under 3. Missing
    // columns become 0 or empty.
    folder.write("db_mission", "1\tshort\t\n\n3\t\t30\t1\t2\n");
    EXPECT_THAT(ParamLoader::getMissionInfo(1), FieldsAre(1, "short", 0, 0, 0));
    EXPECT_THAT(ParamLoader::getMissionInfo(3), FieldsAre(3, "", 30, 1, 2));
    EXPECT_THAT(errors, SizeIs(2));

    for (const int id : {-1, 0, 4}) EXPECT_THAT(ParamLoader::getMissionInfo(id), FieldsAre(0, "", 0, 0, 0));
    // Two errors from the rows and one for each of the three stray ids.
    EXPECT_THAT(errors, SizeIs(5));
}

TEST_F(ParamLoaderTest, DecorIsThatOfOneStageUpToTheFirstLaterRow) {
    // The search ends at the first row of a later stage, so the last row, although of stage 2-1,
    // is not found. The table must be sorted by map and stage.
    folder.write("db_map_object",
                 "1\t2\tearlier\t0\t0\t0\t0\n"
                 "2\t1\ttree\t3\t4\t0.5\t0.25\n"
                 "2\t1\tbench\t5\t6\t1\t0\n"
                 "3\t1\tlater\t0\t0\t0\t0\n"
                 "2\t1\tunsorted\t0\t0\t0\t0\n");
    EXPECT_THAT(ParamLoader::getMapObject(2, 1),
                ElementsAre(FieldsAre("tree", 3, 4, 0.5f, 0.25f), FieldsAre("bench", 5, 6, 1, 0)));
    EXPECT_THAT(ParamLoader::getMapObject(2, 2), IsEmpty());
}

TEST_F(ParamLoaderTest, ATableIsReadOnceForEachRun) {
    folder.write("db_mission", "1\told\t1\t1\t1\n");
    EXPECT_EQ(ParamLoader::getMissionInfo(1).text, "old");
    // The changed file goes unnoticed by the single lookup and by the whole list alike, until the
    // next start.
    folder.write("db_mission", "1\tnew\t1\t1\t1\n");
    EXPECT_EQ(ParamLoader::getMissionInfoAll().at(0).text, "old");
    start();
    EXPECT_EQ(ParamLoader::getMissionInfo(1).text, "new");
}

}  // namespace
}  // namespace zivrel::test
