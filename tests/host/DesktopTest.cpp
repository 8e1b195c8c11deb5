/*
 * Tests the desktop program from the outside, as a process with its own data folder and
 * environment, and its window class from the inside with events pushed into SDL's queue. The first
 * tests need no display and look at exit codes and complaints. The window tests start a virtual
 * display, steer the window with xdotool and recognise what the game did by its save files and its
 * log. Several of them delete a save first, so that its return proves a new one was written.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/backend/DataFolder.h"
#include "engine/backend/GameWindow.h"
#include "engine/backend/Letterbox.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Process.h"
#include "support/SmallDisk.h"

namespace zivrel::test {
namespace {

namespace fs = std::filesystem;
using engine::readFile;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Appears in the verbose log once loading is done; the tests wait for it before they touch the
// window.
constexpr const char* kSheetsLoaded = "Texture非同期Load終了";
// Names without a value, which take the variables out of the program's environment.
const Words kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

TEST(DesktopTest, ABadConditionIsOneLineAndLeavesTheSavesAlone) {
    const TempFolder saves;
    const TempFolder busy;
    const TempFolder elsewhere;
    saves.write("ZOL_data_main", "precious");
    // Keeps the busy folder in use for as long as this object lives.
    const engine::DataFolder otherCopy(busy.path());
    const std::string game = builtFile("zivrel");
    // The program alone, without the assets that belong beside it.
    fs::copy_file(game, elsewhere.path("zivrel"));

    struct Case {
        Words command;
        Words environment;
        std::string complaint;
    };
    const std::vector<Case> cases{
        {{game, "--data-dir", saves.path()}, {}, "no display"},
        {{game, "--data-dir", saves.path()}, {"SDL_VIDEODRIVER=x11"}, "no display"},
        {{game, "--data-dir", saves.path()}, {"DISPLAY=:4999"}, "display :4999"},
        {{game, "--data-dir", saves.path("ZOL_data_main")}, {}, "can't write"},
        {{game, "--data-dir", "/proc/zivrel"}, {}, "can't write"},
        {{game, "--data-dir", busy.path()}, {}, "another copy"},
        {{game, "--data-dir", saves.path(), "--width", "0"}, {}, "--width"},
        {{game, "--data-dir", ""}, {"XDG_DATA_HOME=" + elsewhere.path()}, "--data-dir"},
        {{game}, {"HOME", "XDG_DATA_HOME"}, "HOME"},
        {{elsewhere.path("zivrel"), "--data-dir", saves.path()}, {}, "assets are missing"},
    };
    // Taken by value, because each case's environment is extended below.
    for (auto [command, environment, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // A value set by the case has to win over the bare name added here: the complaint about
        // display :4999 depends on it.
        environment.insert(environment.end(), kNoDisplay.begin(), kNoDisplay.end());
        Process run(command, {environment});
        EXPECT_THAT(run.wait(), testing::AnyOf(1, 2));
        EXPECT_THAT(run.errorOutput(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(run.errorOutput(), '\n'), 1) << run.errorOutput();
        EXPECT_EQ(readFile(saves.path("ZOL_data_main")).bytes, "precious");
        // The save is still the only entry, so the failed start left nothing behind either.
        EXPECT_EQ(std::distance(fs::directory_iterator(saves.path()), {}), 1);
    }
}

TEST(DesktopTest, AFullOrReadOnlyDataFolderIsNoReasonToStopButOneInUseIs) {
    const TempFolder saves;
    SmallDisk disk(saves.path());
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    const auto complaint = [&] {
        Process run({builtFile("zivrel"), "--data-dir", saves.path()}, {kNoDisplay});
        EXPECT_THAT(run.wait(), testing::AnyOf(1, 2));
        return run.errorOutput();
    };
    disk.fill();
    // Complaining about the display means that the program got past the data folder, full as it
    // is.
    EXPECT_THAT(complaint(), HasSubstr("no display"));
    disk.empty();
    disk.setReadOnly(true);
    EXPECT_THAT(complaint(), HasSubstr("no display"));
    const engine::DataFolder otherCopy(saves.path());
    EXPECT_THAT(complaint(), HasSubstr("another copy"));
}

TEST(DesktopTest, ThePictureKeepsItsShapeBetweenBars) {
    using engine::Rect;
    // The picture is scaled by 568 / 1136 = 0.5 to 320 wide, which leaves (1000 - 320) / 2 = 340
    // on each side. In the next line it is doubled to 2272 high, with (3000 - 2272) / 2 = 364
    // above and below.
    EXPECT_EQ(engine::letterbox({640, 1136}, {1000, 568}), (Rect{340, 0, 320, 568}));
    EXPECT_EQ(engine::letterbox({640, 1136}, {1280, 3000}), (Rect{0, 364, 1280, 2272}));
    EXPECT_FALSE(engine::letterbox({640, 1136}, {0, 0}).isEmpty());
}

/// The real program on a virtual display, without a sound device.
class WindowTest : public testing::Test {
protected:
    // Xvfb picks a free display and prints its number, so waiting for that line also waits until
    // the server can be used.
    Process::Setup setup() const {
        return {{"DISPLAY=:" + display.awaitLine(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none",
                 "XDG_DATA_HOME=" + home.path()}};
    }

    std::string xdotool(Words words) const {
        words.insert(words.begin(), "xdotool");
        Process tool(words, setup());
        EXPECT_EQ(tool.wait(), 0) << tool.errorOutput();
        return tool.output();
    }

    std::string awaitWindow() const {
        // With --sync the search blocks until the window is there. It may print several ids, one
        // to a line, and the first is used.
        const std::string line = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Zivrel$"});
        return line.substr(0, line.find('\n'));
    }

    TempFolder home;
    // With -noreset the server doesn't start afresh when its last client leaves, as xdotool does
    // after each command.
    Process display{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
};

/// A game that only notes what its window passes on to it.
class Witness : public engine::Application {
public:
    // Keeps a reference, so the list must outlive the witness and the engine that owns it.
    explicit Witness(std::vector<std::string>& heard) : heard_(heard) {}

    engine::DisplaySettings displaySettings() const override {
        return {.viewName = "Witness", .designResolution = {852, 1136}};
    }

    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        scene->setKeyListener([this](engine::Key key) { heard_.push_back(key == engine::Key::Back ? "back" : "key"); });
        engine::director().runWithScene(scene);
        return true;
    }

    void applicationDidEnterBackground() override { heard_.push_back("background"); }
    void applicationWillEnterForeground() override { heard_.push_back("foreground"); }

private:
    std::vector<std::string>& heard_;
};

SDL_Event keyReleased(SDL_Keycode key) {
    SDL_Event event{.type = SDL_KEYUP};
    event.key.keysym.sym = key;
    return event;
}

SDL_Event windowChanged(SDL_WindowEventID change) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = change;
    return event;
}

TEST_F(WindowTest, EscapeIsBackMinimisingIsTheBackgroundAndClosingEndsThere) {
    ::setenv("DISPLAY", (":" + display.awaitLine()).c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");

    std::vector<std::string> heard;
    auto witness = std::make_unique<Witness>(heard);
    engine::GameWindow window(witness->displaySettings(), 640);
    engine::Backends backends{.writablePath = home.path()};
    // The window adds its own parts to the backends, so this comes before they are moved into the
    // engine.
    window.equip(backends);
    engine::Engine engine(std::move(backends));
    ASSERT_TRUE(engine.launch(std::move(witness)));
    engine.update();

    // All five events are queued before the loop starts, and the last one ends it. Closing must
    // report the background too, since that is where the game saves.
    for (SDL_Event event : {keyReleased(SDLK_ESCAPE), keyReleased(SDLK_a), windowChanged(SDL_WINDOWEVENT_MINIMIZED),
                            windowChanged(SDL_WINDOWEVENT_RESTORED), SDL_Event{.type = SDL_QUIT}}) {
        // SDL_PushEvent returns 1 on success; 0 means the event was filtered out.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    window.run(engine);
    EXPECT_THAT(heard, testing::ElementsAre("back", "key", "background", "foreground", "background"));
}

TEST_F(WindowTest, FitsTheDisplaySaysNothingAndSavesWhenClosed) {
    Process game({builtFile("zivrel")}, setup());
    // The window has the shape of the 640 by 1136 picture: 552 * 640 / 1136 is about 311.
    EXPECT_THAT(xdotool({"getwindowgeometry", awaitWindow()}), HasSubstr("311x552"));

    const std::string save = home.path("zivrel/ZOL_data_game");
    ASSERT_TRUE(eventually([&] { return fs::exists(save); })) << game.errorOutput();
    // The first copy is still using the folder, so this one has to give up.
    Process second({builtFile("zivrel")}, setup());
    EXPECT_EQ(second.wait(), 1);

    // Removed so that finding it again shows that closing the game wrote it.
    fs::remove(save);
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_TRUE(fs::exists(save));
    EXPECT_EQ(game.output() + game.errorOutput(), "");
}

TEST_F(WindowTest, TheDaysAreThoseOfThePlayersZone) {
    // Shifts the time by whole hours and reads it as UTC, which gives the zone's date without
    // changing this process's own zone. Year, month and day are packed into one number, as in
    // LoginDayLast.
    const auto dateAt = [](std::time_t when, int hoursAhead) {
        when += hoursAhead * 3600;
        std::tm day{};
        gmtime_r(&when, &day);
        return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
    };
    // Twelve hours ahead or fourteen behind, one of them has a date other than UTC's at any moment.
    const std::time_t start = std::time(nullptr);
    // POSIX zones count westwards, so "<+12>-12" is twelve hours ahead of UTC. From noon UTC on it
    // is already tomorrow there; before noon, fourteen hours behind is still yesterday.
    const auto [zone, hoursAhead] =
        dateAt(start, 12) != dateAt(start, 0) ? std::pair{"<+12>-12", 12} : std::pair{"<-14>14", -14};
    Process::Setup inTheZone = setup();
    inTheZone.environment.push_back(std::string("TZ=") + zone);
    Process game({builtFile("zivrel")}, inTheZone);

    const std::string save = home.path("zivrel/ZOL_data_game");
    ASSERT_TRUE(eventually([&] { return fs::exists(save); })) << game.errorOutput();
    EXPECT_EQ(game.terminate(), 0);
    const int day = engine::parsePropertyList(readFile(save).bytes)->at("LoginDayLast").asInt();
    // Midnight in that zone may pass while the game runs, so the date at either end will do.
    EXPECT_THAT(day, testing::AnyOf(dateAt(start, hoursAhead), dateAt(std::time(nullptr), hoursAhead))) << zone;
}

TEST_F(WindowTest, MinimisingIsGoingToTheBackground) {
    Process game({builtFile("zivrel"), "--verbose"}, setup());
    const std::string window = awaitWindow();
    const auto hasLogged = [&](const char* text, std::size_t from = 0) {
        return eventually([&] { return game.errorOutput().find(text, from) != std::string::npos; });
    };
    ASSERT_TRUE(hasLogged(kSheetsLoaded));

    const std::string save = home.path("zivrel/ZOL_data_game");
    fs::remove(save);
    xdotool({"windowunmap", window});
    EXPECT_TRUE(eventually([&] { return fs::exists(save); }));
    // The same text may already be in the log from the start, so the search begins where the log
    // ends now.
    const std::size_t logged = game.errorOutput().size();
    xdotool({"windowmap", window});
    EXPECT_TRUE(hasLogged("ログイン日チェック", logged));
}

TEST_F(WindowTest, AClickInAResizedWindowStartsTheGame) {
    Process game({builtFile("zivrel"), "--verbose"}, setup());
    const std::string window = awaitWindow();
    // With the window in the corner, its coordinates are those of the display, and (400, 200)
    // below is the middle of both window and picture.
    xdotool({"windowmove", window, "0", "0", "windowsize", "--sync", window, "800", "400"});

    // Leaving a screen saves the main file, and nothing else on the title menu does.
    const std::string save = home.path("zivrel/ZOL_data_main");
    ASSERT_TRUE(eventually([&] { return game.errorOutput().find(kSheetsLoaded) != std::string::npos; }));
    fs::remove(save);
    // Clicks again on each attempt, as a single click might come before the menu takes it.
    EXPECT_TRUE(eventually([&] {
        xdotool({"mousemove", "400", "200", "click", "1"});
        return fs::exists(save);
    }));
    EXPECT_EQ(game.terminate(), 0) << game.errorOutput();
}

}  // namespace
}  // namespace zivrel::test
