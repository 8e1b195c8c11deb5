/*
 * Holds the data tables, grounds, pictures, particles and sounds against the constants and rules
 * of the game, without playing it. Tables are read both as raw lines, for their shape, and through
 * ParamLoader, for their values. Picture tests load the sprite sheets first and then simply look
 * each picture up, leaving the verdict to the check for logged errors after the test. Several
 * tests lean on exact counts, so content that is added or removed usually needs its constant or
 * number changed with it.
 */
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>

#include "core/Game.h"
#include "core/title/AsyncImageLoad.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/effects/TileGrid.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"
#include "toolkit/QJFileLineReader.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

// The shipped content as a whole. The shapes of the grounds are checked beside their art, in baker/test_grounds.py.

namespace zivrel::test {
namespace {

using namespace testing;

// Costume types run from 1 to this number; men may also have type 0.
constexpr int kTypes = 4;
// Tiles along each side of a ground, so decor may stand on tiles 0 to 39.
constexpr int kGroundSide = 40;

auto between(int low, int high) {
    return AllOf(Ge(low), Le(high));
}

class ContentTest : public EngineTest {
protected:
    // Whatever was logged as an error fails the test here, so a test body may call a lookup and
    // ignore its result.
    void TearDown() override {
        EXPECT_THAT(errors, IsEmpty());
        EngineTest::TearDown();
    }

    // Looks in the last search path alone and not in its subfolders. Directory order is
    // unspecified, so callers should count or filter the names and not rely on their order.
    static std::vector<std::string> assetsStartingWith(std::string_view prefix) {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(Engine::current().backends().searchPaths.back())) {
            if (std::string name = file.path().filename(); name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    static void loadSheets() {
        for (const auto& sheet : AsyncImageLoad::sheetNames())
            spriteFrameCache().addSpriteFramesWithFile(sheet + ".plist");
    }
};

TEST_F(ContentTest, TablesHaveTheirRowsAndColumns) {
    // Marks a table without a fixed number of rows. The rows of db_map_object are counted against
    // the stages in EveryStageHasItsGroundAndDecor.
    constexpr int kAnyCount = -1;
    struct Shape {
        const char* file;
        int rows, columns;
        bool numbered = true;  // Column 0 is the line number and column 1 a name of its own.
    };
    // db_stage has one row for each stage, so its length is the sum over all maps.
    const int stages = std::accumulate(MAX_STAGES.begin(), MAX_STAGES.end(), 0);
    for (const auto& [file, rows, columns, numbered] : {Shape{"db_costume", MAX_COSTUME, 8},
                                                        {"db_skill", MAX_SKILL, 8},
                                                        {"db_enemy", MAX_MENS, 14},
                                                        {"db_enemy_nusi", MAX_MENS_NUSI, 14},
                                                        {"db_mission", MAX_MISSION, 5},
                                                        {"db_stage", stages, 12, false},
                                                        {"db_map_object", kAnyCount, 7, false}}) {
        const auto lines = QJFileLineReader(file);
        if (rows != kAnyCount) {
            EXPECT_THAT(lines, SizeIs(rows)) << file;
        }
        // Needed for tables of any length: with no lines, the loop below would check nothing and
        // pass.
        EXPECT_THAT(lines, Not(IsEmpty())) << file;
        std::set<std::string> names;
        for (int id = 0; const std::string& line : lines) {
            const auto fields = ParamLoader::splitText(line, '\t');
            // An assertion, not an expectation, because the fields are indexed below. A failure
            // ends the whole test, so later tables go unchecked until the row is right.
            ASSERT_THAT(fields, AllOf(SizeIs(columns), Each(Not(IsEmpty())))) << file << ": " << line;
            if (!numbered) continue;
            // Numbers must run from 1 without gaps and in file order: the third row has to begin
            // with "3".
            EXPECT_EQ(fields[0], std::to_string(++id)) << file;
            EXPECT_TRUE(names.insert(fields[1]).second) << fields[1] << " twice in " << file;
        }
    }
}

TEST_F(ContentTest, ValuesAreOnesThatTheGameKnows) {
    for (const COSTUME_INFO& costume : ParamLoader::getCostumeInfoAll()) {
        EXPECT_THAT(costume.type, between(1, kTypes)) << costume.name;
        EXPECT_THAT((std::array{costume.stressMax, costume.charm, costume.cleaningPrice}), Each(Gt(0))) << costume.name;
        // The first costume may be free; the others must cost at least 1, and none more than
        // MAX_MONEY.
        EXPECT_THAT(costume.price, between(costume.id == 1 ? 0 : 1, MAX_MONEY)) << costume.name;
    }

    // A multiset keeps duplicates, so a level given twice in one type shows up as 1, 2, 2 and
    // fails, where a plain set would hide it. Both containers sort, so the order of rows in the
    // table does not matter here.
    std::map<int, std::multiset<int>> levels;
    for (const SKILL_INFO& skill : ParamLoader::getSkillInfoAll()) levels[skill.type].insert(skill.level);
    EXPECT_THAT(levels, ElementsAre(Pair(SKILL_TYPE_GAUGE_UP, ElementsAre(1, 2, 3, 4, 5, 6)),
                                    Pair(SKILL_TYPE_SPEED_DOWN, ElementsAre(1, 2, 3, 4)),
                                    Pair(SKILL_TYPE_POINT_UP, ElementsAre(1, 2, 3)),
                                    Pair(SKILL_TYPE_FUKAI_DOWN, ElementsAre(1, 2))));

    for (const auto& table : {ParamLoader::getEnemyInfoAll(), ParamLoader::getEnemyNusiInfoAll()}) {
        for (const ENEMY_INFO& man : table) {
            // Type 0 is allowed here, unlike for costumes.
            EXPECT_THAT(man.type, between(0, kTypes)) << man.name;
            EXPECT_THAT((std::array{man.defenceMin, man.pointsMin}), Each(Gt(0))) << man.name;
            // Lying between the two limits also proves that the minimum is not above the maximum.
            EXPECT_THAT(man.defence, between(man.defenceMin, man.defenceMax)) << man.name;
            EXPECT_THAT(man.points, between(man.pointsMin, man.pointsMax)) << man.name;
        }
    }

    std::set<int> conditions;
    for (const MISSION_INFO& mission : ParamLoader::getMissionInfoAll()) {
        conditions.insert(mission.conditionType);
        EXPECT_THAT((std::array{mission.rewardPoints, mission.target}), Each(Gt(0))) << mission.text;
    }
    // Each of the three condition types must be used by some mission, and no other may appear.
    EXPECT_THAT(conditions, ElementsAre(1, 2, 3));
}

TEST_F(ContentTest, EveryManCanBeMetAndTheLastWaitsAlone) {
    std::set<int> men;
    std::set<int> bossMen;
    // Stops before the last map, whose single man is checked on his own below. Maps count from 1
    // and MAX_STAGES from 0, hence the map - 1.
    for (int map = 1; map < MAX_MAP; ++map) {
        for (int stage = 1; stage <= MAX_STAGES[map - 1]; ++stage) {
            const STAGE_INFO info = ParamLoader::getStageInfo(map, stage);
            SCOPED_TRACE(format("stage {}-{}", map, stage));
            // Turning the ids into a set drops repeats, so the size check also fails when a stage
            // lists the same man twice. The last man, MAX_MENS, is kept out of these stages by the
            // upper bound.
            EXPECT_THAT(std::set(info.menIds.begin(), info.menIds.end()),
                        AllOf(SizeIs(MAX_STAGE_MENS), Each(between(1, MAX_MENS - 1))));
            EXPECT_THAT(info.nusiId, between(1, MAX_MENS_NUSI));
            men.insert(info.menIds.begin(), info.menIds.end());
            bossMen.insert(info.nusiId);
        }
    }
    // The ids were already held to 1 to MAX_MENS - 1, so reaching this size means that no man is
    // left out.
    EXPECT_THAT(men, SizeIs(MAX_MENS - 1));
    EXPECT_THAT(bossMen, SizeIs(MAX_MENS_NUSI));
    EXPECT_THAT(ParamLoader::getStageInfo(MAX_MAP, 1).menIds, ElementsAre(MAX_MENS, 0, 0));
    // One row for each boss man and one for the last map. With all boss men seen above, this
    // leaves each of them exactly one stage of his own.
    EXPECT_THAT(ParamLoader::getStageInfoAll(), SizeIs(MAX_MENS_NUSI + 1));
}

// The stage button promises what a catch pays; retuning the men must not leave it behind.
TEST_F(ContentTest, EveryStageTellsWhatItsMenPay) {
    for (const STAGE_INFO& stage : ParamLoader::getStageInfoAll()) {
        // Both start at the far end, so the first man replaces them.
        int lowest = MAX_MONEY;
        int highest = 0;
        for (const int id : stage.menIds) {
            // Zero is an empty place, as in the last map's list of one man; looking it up would
            // ask for a man who does not exist.
            if (id == 0) continue;
            const ENEMY_INFO man = ParamLoader::getEnemyInfo(id);
            lowest = std::min(lowest, man.pointsMin);
            highest = std::max(highest, man.pointsMax);
        }
        const auto amount = [](int points) { return QJUtil::convertCommaSeparatedNumber(points); };
        // Men paying from 100 to 300 must be announced as "100〜300 pt", and a single amount as
        // "100 pt".
        const std::string range = lowest == highest ? amount(lowest) : amount(lowest) + "〜" + amount(highest);
        EXPECT_EQ(stage.incomeText, range + " pt") << stage.title;
    }
}

TEST_F(ContentTest, EveryStageHasItsGroundAndDecor) {
    loadSheets();
    // Adds up the decor found stage by stage. If the loader passes over a row, the sum falls short
    // of the lines in the file, which the last check compares.
    std::size_t placed = 0;
    for (const STAGE_INFO& stage : ParamLoader::getStageInfoAll()) {
        // Map 2, stage 3 gives "0203", which is used both in the file name and as the name of a
        // layer inside it.
        const std::string name = format("{:02}{:02}", stage.map, stage.stage);
        SCOPED_TRACE(name);
        // A missing file is parsed as empty text, so it has to fail the same assertion as a broken
        // one, and the trace names the stage.
        const auto ground = TileGrid::parse(readAsset("tiles" + name + ".tmx").value_or(""));
        ASSERT_TRUE(ground);
        // FieldsAre matches by position, so this list follows the order in which TileGrid declares
        // its fields. The ground may have other layers besides the named one.
        EXPECT_THAT(*ground,
                    FieldsAre(kGroundSide, kGroundSide, Size{64, 32}, Contains(Field(&TileLayer::name, name))));

        const auto decor = ParamLoader::getMapObject(stage.map, stage.stage);
        EXPECT_THAT(decor, Not(IsEmpty()));
        for (const MAP_OBJECT_PARAM& object : decor) {
            findPicture(object.picture);
            EXPECT_THAT((std::array{object.tileX, object.tileY}), Each(between(0, kGroundSide - 1))) << object.picture;
        }
        placed += decor.size();
    }
    EXPECT_THAT(QJFileLineReader("db_map_object"), SizeIs(placed)) << "a row is out of order or belongs to no stage";
}

// A picture that is not found is an error in the log, which fails the test.
TEST_F(ContentTest, EveryRecordHasItsPictures) {
    loadSheets();
    const auto findNumbered = [](const char* pattern, int first, int last) {
        // The pattern arrives at run time, so fmt::runtime is needed to pass it where a
        // compile-time format is expected. Both ends of the range are looked up.
        for (int number = first; number <= last; ++number) findPicture(format(fmt::runtime(pattern), number));
    };
    for (int costume = 1; costume <= MAX_COSTUME; ++costume) {
        // The list skips pose 5, so no picture is asked for it.
        for (const int pose : {0, 1, 2, 3, 4, 6}) findPicture(heroineBodyPicture(costume, pose));
    }
    for (int face = 1; face <= 6; ++face) findPicture(heroineFacePicture(face));
    for (int frame = 1; frame <= 3; ++frame) findPicture(nusiFirePicture(frame));
    for (const bool nusi : {false, true}) {
        for (int id = 1; id <= manCount(nusi); ++id) {
            for (int pose = 0; pose <= 2; ++pose) findPicture(manBodyPicture(id, nusi, pose));
            for (int mood = 0; mood <= 4; ++mood) findPicture(manHeadPicture(id, nusi, mood));
        }
    }
    findNumbered("costume{:03}.png", 1, MAX_COSTUME);
    // These two series start at 0, unlike the other numbered ones.
    findNumbered("icon_skil{:02}.png", 0, MAX_SKILL);
    findNumbered("icon_list_type{:02}.png", 0, kTypes);
    // Ends one short of MAX_MENS: the last man needs no such pictures.
    for (const char* pattern : {"fishing_get_chara{:02}_on.png", "fishing_get_chara{:02}_off.png"})
        findNumbered(pattern, 1, MAX_MENS - 1);
    for (const char* pattern : {"icon_skil_name{:02}.png", "logo_skill{:02}.png", "bg_battleSkillEffectChara{:02}.png"})
        findNumbered(pattern, 1, MAX_SKILL);
    for (const char* pattern :
         {"icon_equip_type{:02}.png", "icon_shop_skill_type{:02}.png", "bg_battleSkillEffect{:02}.png"})
        findNumbered(pattern, 1, kTypes);
    for (const char* pattern :
         {"map_area{:02}00.png", "bg_fishing{:02}.png", "icon_stage{:02}_on.png", "icon_stage{:02}_off.png"})
        findNumbered(pattern, 1, MAX_MAP);
    for (int map = 1; map <= 4; ++map) {
        for (int girl = 1; girl <= 3; ++girl) {
            for (int pose = 0; pose <= 2; ++pose) findPicture(format("chara_mob{:02}{:02}{:02}.png", map, girl, pose));
        }
    }
    // Each number is the page count of one tutorial, in order: tutorial 1 needs tutorial0101.png
    // to tutorial0105.png, and tutorial 6 needs three pages.
    for (int tutorial = 0; const int pages : {5, 4, 3, 5, 3, 3}) {
        ++tutorial;
        for (int page = 1; page <= pages; ++page) findPicture(format("tutorial{:02}{:02}.png", tutorial, page));
    }
}

TEST_F(ContentTest, ParticlesSoundsAndTheFontAreThere) {
    int particles = 0;
    for (const std::string& file : assetsStartingWith("par_")) {
        // The prefix can also match files that are not property lists, such as pictures; those are
        // not recipes and must not be counted.
        if (!file.ends_with(".plist")) continue;
        const auto recipe = ParticleRecipe::parse(loadPropertyListAsset(file).value_or(ValueMap()));
        ASSERT_TRUE(recipe) << file;
        EXPECT_TRUE(findAsset(recipe->picture)) << file;
        ++particles;
    }
    // Exact numbers, so a file added or lost by accident is noticed; a wanted change has to be
    // made here too.
    EXPECT_EQ(particles, 11);
    EXPECT_THAT(assetsStartingWith("bgm_"), SizeIs(7));
    EXPECT_THAT(assetsStartingWith("se_"), SizeIs(16));
    EXPECT_THAT(assetsStartingWith("voice_"), SizeIs(40));
    EXPECT_TRUE(findAsset(ORG_FONT));
}

}  // namespace
}  // namespace zivrel::test
