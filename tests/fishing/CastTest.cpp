/*
 * Tests throwing the heroine from the catapult: how a swipe becomes a flight, where she may land
 * and which buttons and hints show meanwhile. A test usually enters a prepared ground, flicks or
 * casts at a tile, waits until she has a tile and compares it. Calling her back puts her on the
 * catapult again, so one scene can serve a whole table of throws.
 */
#include "engine/input/TouchDispatcher.h"
#include "fishing/FishingTest.h"

namespace zivrel::test {
namespace {

using namespace testing;

class Cast : public FishingTest {
protected:
    /// A flick from the catapult and the tile that it should land her on.
    struct Throw {
        const char* what;
        Vec2 by;
        double seconds;
        Vec2 tile;
    };
};

TEST_F(Cast, TheSwipesSpeedAndDirectionChooseTheTile) {
    enterEmptyGround();
    // Speed sets the distance: a fifth of the speed plus 30. Both 100 in 0.1 s and 500 in 0.5 s
    // make 1000 a second, so 1000 / 5 + 30 = 230 and the same tile.
    const Throw cases[] = {
        {"1000 a second flies 230", {0, 100}, 0.1, {29, 29}},
        {"the length does not matter", {0, 500}, 0.5, {29, 29}},
        {"up and right", {120, 160}, 0.1, {29, 21}},
        {"up and left", {-120, 160}, 0.1, {21, 29}},
        {"straight down goes left", {0, -80}, 0.1, {33, 39}},
        {"down and right goes right", {60, -80}, 0.1, {39, 32}},
        {"far too hard stops at the edge", {0, 900}, 0.05, {10, 5}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        flick(test.by, test.seconds);
        waitForLanding();
        EXPECT_EQ(heroine().getTilePos(), test.tile);
        recall();
    }
}

TEST_F(Cast, AFeebleMisplacedOrCancelledSwipeLeavesHerReadyForTheNext) {
    enterEmptyGround();
    forgetEvents();
    // Fast enough at 580 a second but just 29 long; the next is 99 long but moves at only 99 a
    // second. Each fails for a different reason.
    flick({0, 29}, 0.05);
    flick({0, 99}, 1);
    // Long and fast, but it starts away from the catapult.
    swipe({100, 100}, {100, 400}, 0.1);
    drag({320, 100}, {320, 400}, 0.1);
    touches().cancel();
    // Leaves time for a wrongly accepted throw to be heard before the sounds are checked.
    wait(3);
    EXPECT_THAT(sounds(), Not(Contains("se_fall.mp3")));
    EXPECT_TRUE(shows(kBackButton));

    // Timed from its own start, not from that of the cancelled one.
    castAt({20, 20});
    waitForLanding();
    EXPECT_EQ(heroine().getTilePos(), Vec2(20, 20));
}

TEST_F(Cast, SheLandsBesideATakenTileAndNeverOffTheGround) {
    enterEmptyGround();
    man(0).setTilePos({20, 20});
    girl(0).setTilePos({19, 19});
    castAt({20, 20});
    waitForLanding();
    EXPECT_EQ(heroine().getTilePos(), Vec2(19, 20));

    // The ground file has to be written before the game starts on it. The tile aimed at next,
    // 33,33, has a sum of 66 and so lies far outside this triangle.
    writeGround([](Vec2 tile) { return tile.x + tile.y <= 30 && tile.x >= 12 && tile.y >= 12; });
    enter();
    // Plain entry leaves the others where the game put them, so they are stopped to keep the taken
    // tiles from changing during the flight.
    for (FishingCharaStroller* chara : strollers()) chara->stopAction();
    castAt({33, 33});
    waitForLanding();
    EXPECT_FALSE(heroine().checkDisableTilePosMatch(heroine().getTilePos()));
}

TEST_F(Cast, AThrowOffTheGroundLandsOnItsNearestTileInOneFlight) {
    enterEmptyGround(isOnPlaza);
    const Throw cases[] = {
        {"too weak to reach it", {8, 32}, 0.16, {29, 28}},    {"to the left", {-60, 0}, 0.1, {27, 30}},
        {"straight down goes left", {0, -60}, 0.1, {27, 30}}, {"to the right", {60, 0}, 0.1, {30, 27}},
        {"far too hard", {0, 900}, 0.05, {11, 11}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        flick(test.by, test.seconds);
        Vec2 last = heroine().getPosition();
        float longestStep = 0;
        waitUntil(
            [&] {
                // The condition doubles as a probe: each check measures how far she has moved
                // since the one before.
                longestStep = std::max(longestStep, (heroine().getPosition() - last).length());
                last = heroine().getPosition();
                return heroine().getTilePos() != kNoTile;
            },
            "her landing");
        EXPECT_EQ(heroine().getTilePos(), test.tile);
        // At 1000 a second and 60 frames a second a step is about 16.7, with 1 allowed on top.
        // Flying to the raw target and then being shifted to the nearest tile would show up as one
        // longer step.
        EXPECT_LT(longestStep, 1000.0f / 60 + 1) << "she jumped";
        recall();
    }
}

TEST_F(Cast, TheButtonsTakeTurnsAroundACastAndARecall) {
    enterEmptyGround();
    const Query guide = withPicture("btn_cast_reset02.png");
    EXPECT_FALSE(shows(kReCastButton));
    forgetEvents();

    castAt({25, 25});
    EXPECT_FALSE(shows(kBackButton));
    // The wait returns the seconds it took, so these lines check the timing as well as the order
    // of the buttons.
    EXPECT_NEAR(waitUntil([] { return bool(shows(kReCastButton)); }), 1, 0.05);
    EXPECT_NEAR(waitUntil([&] { return !shows(guide); }), 5, 0.05);

    tap(kReCastButton);
    EXPECT_FALSE(shows(kReCastButton));
    EXPECT_NEAR(waitUntil([] { return bool(shows(kBackButton)); }), 0.7, 0.05);
    wait(0.7);
    EXPECT_EQ(heroine().getPosition(), Vec2(320, 40));
    EXPECT_THAT(sounds(), ElementsAre("se_fall.mp3", "se_land.mp3", "se_pyuun.mp3", "se_land.mp3"));

    tap(kBackButton);
    waitFor(ofClass("MainMapLayer"));
}

TEST_F(Cast, ReCastPressedBeforeSheHasLandedDoesNothing) {
    enterEmptyGround();
    // A far tile keeps her in the air longer than the button takes to appear. The assertion on her
    // status guards that premise, without which the tap would prove nothing.
    castAt({11, 11});
    waitFor(kReCastButton);
    ASSERT_EQ(heroine().getStatus(), FishingCharaStatus::Flying);
    tap(kReCastButton);
    wait(2);
    EXPECT_EQ(heroine().getTilePos(), Vec2(11, 11));
    EXPECT_TRUE(shows(withPicture("btn_cast_reset02.png")));
    EXPECT_FALSE(shows(kBackButton));
    recall();
}

TEST_F(Cast, ANewPlayerIsTaughtAndHintedUntilTheFirstCatch) {
    const Query hints = withPicture("tuto_*");
    // The setup runs after the tutorials have been marked as seen, so it can turn this one back
    // on.
    enter(1, 1, [](GameDM& save) { save.setTutorialShow(2, false); });
    for (int page = 1; page < 4; ++page) {
        tapWhenReady(withPicture("btn_pop_tutorial01.png"));
        EXPECT_THAT(strollers(), IsEmpty());
    }
    tapWhenReady(withPicture("btn_pop_tutorial02.png"));
    waitUntilGone(ofClass("TutorialPop"));
    for (FishingCharaStroller* chara : strollers()) chara->stopAction();
    // The tap picture is listed twice on purpose: the matcher counts duplicates, so two of them
    // must be on screen.
    const auto waiting = UnorderedElementsAre("tuto_tap01.png", "tuto_tap01.png", "tuto_arrow01.png",
                                              "tuto_finger01.png", "tuto_info01.png");
    EXPECT_THAT(pictures(hints), waiting);

    castAt({20, 20});
    EXPECT_THAT(pictures(hints), UnorderedElementsAre("tuto_tap01.png", "tuto_tap01.png", "tuto_info02.png"));
    waitForLanding();
    recall();
    EXPECT_THAT(pictures(hints), waiting);

    // One recorded catch is enough to end the hints, even while a girl is held.
    enter(1, 1, [](GameDM& save) { save.setMensGetCount(MAX_MENS, 1); });
    drag(chestOf(girl(0)), {320, 600});
    EXPECT_THAT(pictures(hints), IsEmpty());
}

}  // namespace
}  // namespace zivrel::test
