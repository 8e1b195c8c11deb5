/*
 * Takes the game from the splash screen through the title menu to its other scenes and checks what
 * is shown, heard, saved and passed to the host on the way. Time moves only as the tests run
 * frames or shift the wall clock, which lets them measure durations and skip days. saved() reads
 * what has been stored, so a value set through gdm() shows up there only after something has
 * written it.
 */
#include <set>

#include "core/Game.h"
#include "core/title/TitleMenuLayer.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

using namespace testing;
using StartUpTest = GameTest;

constexpr double kDay = 24 * 60 * 60;
// Slack for measured durations, as a change is noticed only between frames; at 60 frames a second
// it is 3.6 of them.
constexpr double kFewFrames = 0.06;
constexpr Vec2 kMiddle{320, 568};

TEST_F(StartUpTest, SplashThenTitleMenuThenOneTouchLeavesForTheMap) {
    start();
    EXPECT_THAT(pictures(), ElementsAre("title-tall.png"));
    EXPECT_NEAR(waitUntil([] { return director().isChangingScene(); }), 1.0, kFewFrames);
    EXPECT_EQ(music(), "bgm_start.mp3");
    settle();

    // The sheets are there before the half second is over, and still the start has to wait for the frame.
    wait(0.45);
    tap(kMiddle);
    EXPECT_THAT(pictures(), Not(Contains("logo_title_start.png")));
    waitFor(withPicture("logo_title_start.png"));
    EXPECT_THAT(pictures(), AllOf(Contains("flame_title_start.png"), Not(Contains("logo_title_loading.png"))));

    tap(kMiddle);
    // The second tap must add nothing: a second start would put a further voice into the list
    // below, which runs from the launch on because nothing has cleared it.
    tap(kMiddle);
    EXPECT_THAT(sounds(), ElementsAre("bgm_start.mp3", "voice_start02.mp3", "voice_start01.mp3"));
    waitFor(ofClass("MenuBaseLayer"));
    EXPECT_EQ(director().getPreviousScene(), InitScene::sharedInstance());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StartUpTest, TheTitleButtonsReachTheHostAndDoNotStartTheGame) {
    startAtTitle();
    wait(1);
    for (const char* button : {"btn_title_twitter.png", "btn_title_line.png", "btn_title_link_kestrovan.png"}) {
        forgetEvents();
        tap(withPicture(button));
        wait(0.5);
        EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3")) << button;
        EXPECT_THAT(hostCalls(), SizeIs(1)) << button;
    }
    // forgetEvents() empties the calls before each button, so what is left here is the one call of
    // the last button, and its only argument must be the link.
    EXPECT_THAT(hostCalls(hostCalls().at(0)).at(0), ElementsAre(engine::Value(URL_MAKER)));
}

TEST_F(StartUpTest, BothFiguresStrollWithinTheirAreaFacingTheWayTheyWalk) {
    startAtTitle();
    wait(1.5);
    EXPECT_THAT(pictures(), Contains("chara_title_main_face02.png"));

    for (const char* figure : {"TitleMenuChara", "TitleMenuCharaPem"}) {
        SCOPED_TRACE(figure);
        const auto* body = find(ofClass(figure)).node->getChildByTag<Sprite>(10);
        float walked = 0;
        std::set<std::string> poses;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            const Vec2 before = body->getPosition();
            runFrame();
            const Vec2 step = body->getPosition() - before;
            walked += step.length();
            poses.insert(*body->describe().picture);
            ASSERT_TRUE(Rect(40, 300, 560, 600).contains(body->getPosition()));
            // At most 40 units a second along each axis, which is 0.667 a frame; the extra 0.1
            // leaves room for float rounding.
            ASSERT_LE(std::max(std::abs(step.x), std::abs(step.y)), 40.1f / 60);
            // The unflipped picture faces left, so a step to the right needs the flip. Steps under
            // 0.01 sideways are let through, since a figure that stands or walks straight up or
            // down may face either way.
            ASSERT_TRUE(std::abs(step.x) < 0.01f || body->isFlippedX() == (step.x > 0));
        }
        EXPECT_GT(walked, 2000);
        EXPECT_THAT(poses, SizeIs(3));
    }
}

TEST_F(StartUpTest, EachLaterDayCountsOnceAndTheUserIdIsMadeOnce) {
    start();
    const std::string id = saved("UserId").asString();
    EXPECT_THAT(id, MatchesRegex("1800000000[0-9]{7}"));
    start();
    EXPECT_EQ(saved("LoginDayCount").asInt(), 1);

    // The shifts add up: three days ahead count as one more login, not three; the same day counts
    // nothing; a day back and then forward again ends on a day already counted; only the last
    // shift reaches a new one, which makes 3.
    for (const auto& [shift, days] : {std::pair{3 * kDay, 2}, {0, 2}, {-kDay, 2}, {kDay, 2}, {kDay, 3}}) {
        game->engine().enterBackground();
        game->clock()->shiftWall(shift);
        game->engine().enterForeground();
        EXPECT_EQ(saved("LoginDayCount").asInt(), days);
    }
    EXPECT_EQ(saved("UserId").asString(), id);
}

TEST_F(StartUpTest, TheBackgroundSavesTheGameFileAndPausesTheMusicOnceLoaded) {
    game = std::make_unique<HeadlessGame>(options);
    // Comes before any frame has run, so there is no loaded game data yet. Writing at this point
    // would store defaults over a player's progress, hence the check that MoneyLocal is still
    // absent.
    game->engine().enterBackground();
    wait(3);
    game->engine().enterForeground();
    EXPECT_TRUE(saved("MoneyLocal").isNull());
    waitFor(withPicture("logo_title_start.png"));

    gdm()->setMoneyLocal(5);
    gdm()->setUnlockMap(2);
    game->engine().enterBackground();
    EXPECT_EQ(music(), "");
    EXPECT_EQ(saved("MoneyLocal").asInt(), 5);
    // UnlockMap was set to 2 above, but the stored value is still 1: going to the background
    // writes the file with MoneyLocal and leaves the one with UnlockMap alone.
    EXPECT_EQ(saved("UnlockMap").asInt(), 1);
    game->engine().enterForeground();
    EXPECT_EQ(music(), "bgm_start.mp3");
}

TEST_F(StartUpTest, EveryChangeOfSceneSavesBothFilesAndTakesItsTime) {
    struct Change {
        void (TransScenes::*go)();
        const char* screen;
        double seconds;
    };
    startAtTitle();
    int mark = 0;
    for (const Change& change : {Change{&TransScenes::toFishingScene, "FishingLayer", 0.3},
                                 Change{&TransScenes::toBattleScene, "BattleLayer", 0.5},
                                 Change{&TransScenes::toDebugScene, "DebugLayer", 0.5},
                                 Change{&TransScenes::toBattleSimuScene, "BattleSimu", 0.5},
                                 Change{&TransScenes::toEndingScene, "EndingLayer", 3.0}}) {
        SCOPED_TRACE(change.screen);
        // A new number each round, so that a value stored by the round before cannot pass for this
        // one's.
        gdm()->setMoneyLocal(++mark);
        gdm()->setMensGetCount(1, mark);
        (gts()->*change.go)();
        // Read before a single frame has run, which shows that the change of scene saves within
        // the call and not when the transition ends.
        EXPECT_EQ(saved("MoneyLocal").asInt(), mark);
        EXPECT_EQ(saved("MensGetCount1").asInt(), mark);
        EXPECT_NEAR(waitUntil([] { return !director().isChangingScene(); }), change.seconds, kFewFrames);
        EXPECT_TRUE(shows(ofClass(change.screen)));
        EXPECT_EQ(director().getPreviousScene(), InitScene::sharedInstance());
    }

    // Kept to compare addresses: popping back to InitScene must go on with the same game data and
    // not load it anew, which would give another object.
    const GameDM* loaded = gdm();
    gts()->transDebugScene(TransScenes::TransType::Pop, 0.1f);
    settle();
    EXPECT_EQ(director().getRunningScene(), InitScene::sharedInstance());
    EXPECT_EQ(gdm(), loaded);
}

TEST_F(StartUpTest, BackEndsTheGameOnlyOnAScreenThatAsksForIt) {
    startAtTitle();
    director().releaseKey(Key::Back);
    findNode<TitleMenuLayer>().setAndroidkeyControll();
    director().releaseKey(Key::Other);
    // Covers two cases at once: Back before the screen asked for it, and another key after it did.
    EXPECT_FALSE(director().hasEnded());
    director().releaseKey(Key::Back);
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace zivrel::test
