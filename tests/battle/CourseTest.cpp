/*
 * Plays whole battles and checks their timing, their outcome and what they leave in the save data.
 * Each test enters with a Duel, whose defaults give man 3 on the first map with no skills, then
 * plays by touches and reads the screen, the sounds and the saved values. Entering again within a
 * test starts a new battle but keeps the game's data, which several tests use to compare a first
 * catch with a second. Times are in seconds and allow for a few frames of slack.
 */
#include "battle/BattleTest.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace zivrel::test {
namespace {

using namespace testing;
using Course = BattleTest;

// At 60 frames a second this is between three and four frames.
constexpr double kFewFrames = 0.06;

TEST_F(Course, TheFirstBattleWaitsForItsTutorial) {
    // Marks tutorial 3 as not yet shown, after enter() has put all of them out of the way.
    enter({}, [] { gdm()->setTutorialShow(3, false); });
    // Longer than the latest start in the next test, 2.8 seconds, so a battle that did not wait
    // would have begun by now.
    wait(5);
    EXPECT_FALSE(shows(kMan));

    tapWhenReady(withPicture("btn_pop_tutorial01.png"));
    tapWhenReady(withPicture("btn_pop_tutorial01.png"));
    tapWhenReady(withPicture("btn_pop_tutorial02.png"));
    waitForArrow();
    EXPECT_TRUE(shows(kMan));
    EXPECT_EQ(music(), "bgm_battle.mp3");
}

TEST_F(Course, ALikedCostumeGivesAFourthSlotAndALaterStart) {
    const struct {
        int man;
        int slots;
        double start;
    } cases[] = {{3, 3, 2.0}, {1, 4, 2.8}, {2, 4, 2.8}};
    for (const auto& [man, slots, start] : cases) {
        SCOPED_TRACE(man);
        enter({.man = man});
        wait(1);
        // One logo for the fourth slot, none with the usual three.
        EXPECT_EQ(count(withPicture("logo_fukaiup.png")), slots - 3);
        // The second already waited is added back, so the time is counted from the end of the
        // entry.
        EXPECT_NEAR(1 + waitForArrow(), start, kFewFrames);
        EXPECT_EQ(count(kMark), 0);

        // Stops one miss short of the slots, so the battle is still open and can be won
        // afterwards.
        for (int misses = 1; misses < slots; ++misses) {
            miss();
            EXPECT_EQ(count(kMark), misses);
        }
        win();
        EXPECT_TRUE(shows(kWonPopup));

        // A fresh battle, so the misses of the won one do not count towards the sounds expected
        // below.
        enter({.man = man});
        lose();
        EXPECT_EQ(timesHeard("se_battlemiss"), slots);
        EXPECT_TRUE(shows(kLostPopup));
    }
}

TEST_F(Course, LaterMapsAndBossMenTakeMoreHits) {
    // The man and nusi columns are the bits to hit, not ids: map 4 asks for 4 from an ordinary man
    // and 5 from a boss.
    const struct {
        int map;
        int man;
        int nusi;
    } cases[] = {{1, 3, 4}, {3, 3, 4}, {4, 4, 5}, {5, 4, 5}, {6, 5, 5}};
    for (const auto& [map, man, nusi] : cases) {
        enter({.map = map});
        EXPECT_EQ(count(kBit), man) << "map " << map;
        enter({.nusi = true, .map = map});
        EXPECT_EQ(count(kBit), nusi) << "map " << map;
    }
}

TEST_F(Course, TouchesCountOnlyWhileTheArrowRuns) {
    enter({.skills = {1}});
    // The arrow starts at 2.0 seconds for this man, so the touch and the skill come too early and
    // must make no sound.
    wait(1.7);
    touch();
    useSkill(1);
    EXPECT_THAT(sounds(), IsEmpty());

    hit();
    touch();
    // The pause after a hit lasts 0.3 seconds, less four frames already spent: about 0.23 remain.
    // The touch just before must neither count nor shorten it.
    EXPECT_NEAR(waitForArrow(), 0.3 - 4.0 / 60, kFewFrames);
    hit();
    // The third hit clears the last of the map's three bits, so the skill and touch that follow
    // come after the end and must stay silent.
    hit();
    useSkill(1);
    wait(0.5);
    touch();
    EXPECT_THAT(sounds(), ElementsAre("se_battlehit.mp3", "se_battlehit.mp3", "se_battlehit.mp3"));
}

TEST_F(Course, AWinIsOnDiskWhenTheManArrives) {
    enter({.man = 3});
    // Hits directly instead of calling win(), which would run on to the popup's buttons; the save
    // has to be complete before that, when the music falls silent.
    for (int i = 0; i < 3; ++i) hit();
    EXPECT_NEAR(waitUntil([&] { return music().empty(); }), 1.3, kFewFrames);
    EXPECT_EQ(saved("MensGetCount3").asInt(), 1);
    const int paid = saved("MoneyLocal").asInt();
    EXPECT_THAT(paid, AllOf(Ge(ParamLoader::getEnemyInfo(3).pointsMin), Le(ParamLoader::getEnemyInfo(3).pointsMax)));

    waitFor(kBackToMap);
    EXPECT_EQ(pointsShown(), paid);
    EXPECT_EQ(timesHeard("voice_battle_success0"), 1);
    EXPECT_TRUE(shows(withPicture("logo_get.png")));
    EXPECT_TRUE(shows(withPicture("logo_new.png")));

    // A second catch of the same man: the flags of the first are still set, but the popup must not
    // call him new again.
    enter({.man = 3});
    EXPECT_TRUE(gdm()->isGetMensNew(3));
    EXPECT_TRUE(gdm()->isGetStageStarNew(1, 1, 3));
    win();
    EXPECT_FALSE(shows(withPicture("logo_new.png")));
    // The balance is the first payment plus the amount now shown for the second.
    EXPECT_EQ(getMoM()->getMoney(), paid + pointsShown());
}

TEST_F(Course, ABossManPaysHisFixedPointsAndSaysNothing) {
    enter({.man = 1, .nusi = true, .costume = 3});
    win();
    const ENEMY_INFO boss = ParamLoader::getEnemyNusiInfo(1);
    EXPECT_TRUE(shows(withText(boss.name)));
    EXPECT_TRUE(shows(withPicture("chara_enemy_nusi_fire0?.png")));
    EXPECT_FALSE(shows(withPicture("pop_battle_get2.png")));
    EXPECT_EQ(saved("MoneyLocal").asInt(), boss.points);
    EXPECT_EQ(saved("MensNusiGetCount1").asInt(), 1);
    // Boss men and ordinary men share ids, so catching boss 1 must not be booked for man 1.
    EXPECT_EQ(saved("MensGetCount1").asInt(), 0);
}

TEST_F(Course, ALossOneStepFromHerChangesNothing) {
    enter({});
    // Saves first, so that a change held only in memory would also show up in the bytes compared.
    const auto files = [&] {
        gdm()->saveDataAll();
        return readFile(dataFolder.path("ZOL_data_main")).bytes + readFile(dataFolder.path("ZOL_data_game")).bytes;
    };
    const std::string before = files();
    // With three slots and three bits, two misses and two hits leave one touch to decide either
    // way.
    miss();
    miss();
    hit();
    hit();
    lose();

    EXPECT_EQ(files(), before);
    EXPECT_FALSE(shows(kMan));
    EXPECT_TRUE(shows(withPicture("chara_main_face04.png")));
    EXPECT_TRUE(shows(withPicture("logo_failed.png")));
    EXPECT_EQ(timesHeard("voice_battle_failed0"), 1);
    // The arrow must stand still once the battle is lost.
    EXPECT_EQ(arrowStep(), 0);
}

TEST_F(Course, TheLastManLeadsToTheEnding) {
    const Duel last{.man = MAX_MENS, .map = MAX_MAP, .costume = MAX_COSTUME};
    enter(last);
    lose();
    EXPECT_EQ(timesHeard("voice_battle_failed_last"), 1);

    // The loop below stands in for win(), which waits for a back button that this battle must not
    // show.
    enter(last);
    while (count(kBit) > 0) hit();
    waitFor(kWonPopup);
    // Almost four seconds into the popup the scene must still be in place, leaving the voice time
    // before the ending begins.
    wait(3.9);
    EXPECT_FALSE(shows(kBackToMap));
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(timesHeard("voice_battle_success_last"), 1);
    waitFor(ofClass("EndingLayer"));
    // The number is written out, so this line relies on MAX_MENS being 41.
    EXPECT_EQ(saved("MensGetCount41").asInt(), 1);
}

}  // namespace
}  // namespace zivrel::test
