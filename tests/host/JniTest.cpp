/*
 * Starts a Java virtual machine as a child process for each scenario, with the game's library
 * loaded in it, and compares the lines that the Java host prints. `play` returns those lines and
 * leaves the error output in `log`, so checks on the log must follow the call they belong to. Some
 * tests name the shipped library; the others use the default probe library, which can also set off
 * bridges directly.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/Process.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The game's library in a real Java virtual machine that checks every JNI call; the host is tests/java_host.
class JniTest : public testing::Test {
protected:
    /// Gives the lines that the host printed. The machine's own warnings go to the same stream.
    std::vector<std::string> play(const std::string& scenario, const std::string& library = "libzivrel_probe.so") {
        // The virtual machine handles SIGSEGV itself in normal operation, so AddressSanitizer is
        // told to leave that signal alone. Leak detection is off for the whole process, the Java
        // runtime included.
        Process java({JAVA_PROGRAM, "-Xcheck:jni", "-cp", builtFile("test-classes"), "com.example.zivrel.Main",
                      builtFile(library), dataFolder.path(), scenario},
                     {.environment = {"SDL_AUDIODRIVER=dummy", "ZIVREL_POINTS_URL", "JAVA_TOOL_OPTIONS",
                                      "LD_PRELOAD=" JAVA_PRELOAD, "ASAN_OPTIONS=detect_leaks=0:handle_segv=0"}});
        // Does not stop the test, so the log is still stored and the printed lines can still be
        // compared.
        EXPECT_EQ(java.wait(), 0) << java.errorOutput();
        log = java.errorOutput();

        std::vector<std::string> lines;
        std::istringstream output(java.output());
        for (std::string line; std::getline(output, line);) lines.push_back(line);
        return lines;
    }

    TempFolder dataFolder;
    std::string log;
};

TEST_F(JniTest, TheShippedLibraryStartsAndSavesABoughtPackBeforeTheCallbackReturns) {
    EXPECT_THAT(play("buy", "libzivrel.so"), ElementsAre("requestProduct"));
    EXPECT_THAT(log, HasSubstr("main: "));

    // `value()` throws when the save cannot be parsed, which fails the test instead of reading
    // zeros from an empty map.
    auto saved = engine::parsePropertyList(engine::readFile(dataFolder.path("ZOL_data_game")).bytes).value();
    EXPECT_EQ(saved["MoneyPurchase"].asInt(), 60000);
    EXPECT_EQ(saved["MoneyLocal"].asInt(), 72000);
}

TEST_F(JniTest, AFullDiskIsNoReasonNotToLaunchAndAFailedLaunchMayBeTriedAgain) {
    // Set up over the data folder and filled before the machine starts, so the whole run, both
    // launches included, meets a full disk.
    SmallDisk disk(dataFolder.path());
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    disk.fill();
    EXPECT_THAT(play("relaunch", "libzivrel.so"), ElementsAre("without a screen|false", "requestProduct"));
    EXPECT_THAT(log, HasSubstr("the screen has no size"));
}

TEST_F(JniTest, ALaunchWithNoGameToLaunchOrOneRunningSaysWhyAndTheRunningGamePlaysOn) {
    // The frame that succeeds after the refused second launch is the proof that the refusal left
    // the running game intact.
    EXPECT_THAT(play("refusals", "libzivrel.so"),
                ElementsAre("before the start|false", "requestProduct", "while it runs|false", "a frame|true",
                            "after the end|false"));
    EXPECT_THAT(log, HasSubstr("error: there is no game to launch: nativeStart creates one\n"));
    EXPECT_THAT(log, HasSubstr("error: the game is running already: nativeEnd ends it before another launch\n"));
}

TEST_F(JniTest, TheShippedLibraryDrawsInTheHostsContextAndRefusesToWithoutOne) {
    // The first attempt must fail cleanly with `false`; after the title is drawn, the 0 is
    // GL_NO_ERROR.
    EXPECT_THAT(play("draw", "libzivrel.so"),
                ElementsAre("without a context|false", "requestProduct", "title|true", "GL error|0"));
    EXPECT_THAT(log, HasSubstr("no OpenGL ES 3 context is current"));
}

TEST_F(JniTest, EveryHostMethodGetsItsArgumentsInOrder) {
    // Follows `callEveryMethod` in Probe.cpp line for line, after the product request that comes
    // first in the scenarios here. LINE gets the address before the text although the C++ call
    // takes the text first, and an empty argument still leaves its separator. The character 𠮷
    // needs a surrogate pair in Java, so it catches a conversion that handles only 16-bit
    // characters.
    EXPECT_EQ(play("calls"), (std::vector<std::string>{
                                 "requestProduct",
                                 "requestPurchasing|3",
                                 "requestRestore",
                                 "launchTwitter|熱愛が発覚⁉︎𠮷|sns_007",
                                 "launchLINE|https://a.example/|本文",
                                 "launchUrl|https://b.example/",
                                 "launchUrlEncording|https://c.example/?q=|",
                                 "launchUrl|https://d.example/",
                                 "launchUrlEncording|https://e.example/?q=|釣り",
                                 "GATrackView|地図",
                                 "GATrackEvent|category|action|label|-7",
                                 "setLocalNotification|ポイントが貯まったよ！今すぐゲット！|6000|33333300",
                                 "cancelLocalNotification|5",
                             }));
}

TEST_F(JniTest, TheFiveCallbacksBecomeEventsAndABoughtPackIsOnDiskBeforeItsEvent) {
    // A purchase's event carries the result, then the paid and free points that the save file held when it was sent.
    EXPECT_THAT(play("answers"),
                ElementsAre("requestProduct", "price|￥120円𠮷", "price|", "IAPEndCallbackForPop|3|0|0",
                            "IAPEndCallbackForPop|0|60000|72000", "IAPRestoreEndCallbackForPop|-3",
                            "ce_SnsModuleTwitterCompleted|1", "ce_SnsModuleTwitterCompleted|0"));
}

TEST_F(JniTest, WhatIsMissingOrThrowsIsDroppedAndNoScreenWaits) {
    // The missing calls must still produce events: 0 for the video and -1 for the purchase, so a
    // screen that waits for either goes on.
    EXPECT_THAT(play("missing"), ElementsAre("requestProduct", "video|0", "IAPEndCallbackForPop|-1|0|0"));
    EXPECT_THAT(log, HasSubstr("NativeLink: Failed to find class of no/such/ClassNativeLink\n"));
    EXPECT_THAT(log, HasSubstr("NativeLink: Failed to find static method id of noSuchMethodNativeLink\n"));
    // The probe makes each bad call twice, with a tag and without, and only the tagged one may be
    // logged. The line break matters: without it the pattern would also match the tagged name,
    // `no/such/ClassNativeLink`.
    EXPECT_THAT(log, Not(HasSubstr("no/such/Class\n")));
    EXPECT_THAT(log, Not(HasSubstr("noSuchMethod\n")));
}

TEST_F(JniTest, ACallReleasesItsLocalReferences) {
    EXPECT_THAT(play("references"), ElementsAre("requestProduct", "released"));
}

TEST_F(JniTest, AThreadThatJavaDoesNotKnowIsAttached) {
    EXPECT_THAT(play("thread"), ElementsAre("requestProduct", "launchUrl|https://thread.example/"));
    // The failed lookup is logged although the call then succeeds, because the thread is attached
    // only after it.
    EXPECT_THAT(log, HasSubstr("NativeLink: Failed to get the environment using GetEnv()"));
}

TEST_F(JniTest, TouchesArriveInDesignPoints) {
    EXPECT_THAT(play("touch"), ElementsAre("requestProduct", "tap|320|852"));
}

}  // namespace
}  // namespace zivrel::test
