/*
 * Runs the game inside the test process to check what survives its end and what happens while it
 * is in the background.
 */
#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

using LifeCycleTest = GameTest;

TEST_F(LifeCycleTest, ClosingSavesWhatAKillLoses) {
    seed([](GameDM& save) { save.setLoginDayCount(5); });
    startAtMap();
    ASSERT_TRUE(shows(ofClass("MenuBaseLayer")));

    gdm()->setLoginDayCount(6);
    // Starting anew without `quit` stands for a kill: the 6 was only in memory, so the seeded 5
    // comes back.
    start();
    EXPECT_EQ(gdm()->getLoginDayCount(), 5);

    gdm()->setLoginDayCount(7);
    quit();
    EXPECT_EQ(saved("LoginDayCount").asInt(), 7);
}

TEST_F(LifeCycleTest, InTheBackgroundMusicPausesAndTouchesAreLost) {
    startAtTitle();
    forgetEvents();
    game->engine().enterBackground();
    // This touch must leave no trace, neither now nor after the return: the final list holds only
    // the later button's sound.
    tap(withPicture("logo_title_start.png"));
    EXPECT_EQ(music(), "");
    EXPECT_THAT(sounds(), testing::IsEmpty());

    game->engine().enterForeground();
    EXPECT_EQ(music(), "bgm_start.mp3");
    tapWhenReady(ofClass("Button") && within(withTag(40)));
    EXPECT_THAT(sounds(), testing::ElementsAre("se_btn.mp3"));
}

}  // namespace
}  // namespace zivrel::test
