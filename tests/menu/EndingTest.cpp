/*
 * Plays the ending scene against the clock: two voice lines, the closing picture that has appeared
 * by the second, and the touch that leads to the map.
 */
#include "menu/MenuTest.h"

namespace zivrel::test {
namespace {

using EndingTest = MenuTest;

TEST_F(EndingTest, ItPlaysToItsEndBeforeATouchLeadsToTheMap) {
    seed(skipTutorials);
    startAt([] { gts()->toEndingScene(); });
    EXPECT_EQ(music(), "bgm_ending.mp3");
    const auto secondsUntil = [&](const char* sound) {
        return waitUntil([&] { return testing::Value(sounds(), Contains(sound)); }, sound);
    };
    const auto closingOpacity = [] { return find(withPicture("bg_ending02.png")).node->getOpacity(); };

    EXPECT_NEAR(secondsUntil("voice_ending01.mp3"), 1, 0.05);
    wait(3.9);
    EXPECT_EQ(closingOpacity(), 0);
    EXPECT_NEAR(secondsUntil("voice_ending02.mp3"), 3.1, 0.05);
    EXPECT_EQ(closingOpacity(), 255);

    // A touch 1.8 seconds after the second voice changes nothing; the same touch about half a
    // second later is taken.
    wait(1.8);
    tap({320, 500});
    wait(kMoment);
    ASSERT_TRUE(shows(ofClass("EndingLayer")));
    tap({320, 500});
    waitFor(ofClass("MainMapLayer"), 1);
}

}  // namespace
}  // namespace zivrel::test
