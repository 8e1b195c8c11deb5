/*
 * Runs the built driver program as a child process, feeds it text commands and checks the JSON it
 * answers and the files it leaves behind. `drive` hands over the whole input at once and returns
 * when the program has ended, so a test finds its answers by the position of the command and reads
 * a save file only after the run. Where a run has to die halfway, the test handles the process
 * itself and synchronises on an output line. Runs that share a folder share its saves, so their
 * order matters.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Game.h"
#include "engine/backend/SdlImageDecoder.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/SmallDisk.h"

namespace zivrel::test {
namespace {

using nlohmann::json;

/// The first of `items` that has that entry; null when none has.
json having(const json& items, const std::string& key, const json& value) {
    // An item without the key counts as holding null, so a search for null would also match items
    // that lack the entry.
    const auto found = std::ranges::find_if(items, [&](const json& item) { return item.value(key, json()) == value; });
    return found != items.end() ? *found : json();
}

/// Runs the program on that folder to the end of its input, and gives an answer for each command. The machine's time
/// zone is the test's own unless `zone` names another.
std::vector<json> drive(const std::string& folder, const std::vector<std::string>& commands,
                        std::vector<std::string> options = {}, const std::string& zone = "") {
    // The program and its data folder go in front, so a caller passes only the further options.
    options.insert(options.begin(), {builtFile("zivrel-drive"), "--data-dir", folder});
    std::string input;
    for (const std::string& command : commands) input += command + "\n";
    std::vector<std::string> environment{"DISPLAY"};
    if (!zone.empty()) environment.push_back("TZ=" + zone);
    Process driver(options, {.environment = environment, .input = input});
    // A bad exit code is recorded without ending the function, so the answers are still read and
    // the test can go on to its own checks.
    EXPECT_EQ(driver.wait(), 0) << driver.errorOutput();

    std::vector<json> answers;
    std::istringstream lines(driver.output());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    // Tests index the answers by command, so seven commands must give exactly seven lines. It
    // throws because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    if (answers.size() != commands.size()) throw std::runtime_error("not an answer a command:\n" + driver.output());
    return answers;
}

std::vector<json> drive(const TempFolder& saves, const std::vector<std::string>& commands,
                        std::vector<std::string> options = {}) {
    return drive(saves.path(), commands, std::move(options));
}

class DriverTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the saves of another.
    TempFolder saves;
};

TEST_F(DriverTest, ShowsTheTitleAndTakesATouch) {
    const auto answers = drive(saves, {"wait 4", "tree", "events", "events", "stats", "tap 320 600", "events"});

    const json start = having(answers[1].at("nodes"), "picture", "logo_title_start.png");
    // Fatal, because the const lookups below need an object and must not run on null.
    ASSERT_FALSE(start.is_null()) << answers[1];
    EXPECT_EQ(start["class"], "Sprite");
    EXPECT_EQ(start["tag"], 20);
    EXPECT_EQ(start["depth"], 2);
    // A box is x, y, width, height. Left edge plus half the width is the centre: a picture 200
    // wide would have to start at 220 to be centred on 320.
    EXPECT_EQ(start["box"][0].get<double>() + start["box"][2].get<double>() / 2, 320);
    EXPECT_EQ(start["box"][1], 0);
    EXPECT_TRUE(having(answers[1]["nodes"], "picture", "logo_title_loading.png").is_null()) << "it is hidden";
    EXPECT_EQ(having(answers[1]["nodes"], "class", "Button")["enabled"], true);

    EXPECT_EQ(having(answers[2].at("events"), "name", "bgm_start.mp3")["kind"], "sound");
    // Asking for events also uses them up: the second request, with no wait between, gets none.
    // The voice found in the last answer therefore started after this point.
    EXPECT_EQ(answers[3].at("events"), json::array());
    EXPECT_GT(answers[4].at("objects"), answers[1]["nodes"].size());
    EXPECT_GT(answers[4].at("draw_calls"), 0);
    EXPECT_FALSE(having(answers[6].at("events"), "name", "voice_start01.mp3").is_null());
}

TEST_F(DriverTest, TheSeedAloneDecidesTheRunAndLookingChangesNothing) {
    // Each run gets a temporary folder that lasts until the whole expression is done, so nothing
    // saved by one run reaches the next. Only the command in the middle and the seed vary; the
    // waits stay 5 and 20.
    const auto lastTree = [](const std::string& seed, const std::string& look) {
        return drive(TempFolder(), {"wait 5", look, "wait 20", "tree"}, {"--seed", seed}).back();
    };
    const json tree = lastTree("7", "cancel");
    EXPECT_EQ(lastTree("7", "shot " + saves.path("look.png")), tree);
    EXPECT_EQ(lastTree("7", "stats"), tree);
    // Without this difference the equalities above would prove little, as a tree that ignored the
    // seed would pass them too.
    EXPECT_NE(lastTree("8", "cancel"), tree);
}

TEST_F(DriverTest, AShotIsOnePixelAPoint) {
    // The path contains a space on purpose: `shot` has to take the rest of the line as one file
    // name.
    EXPECT_EQ(drive(saves, {"wait 4", "shot " + saves.path("a shot.png")}, {"--width", "852"})[1]["ok"], true);
    const auto image = engine::SdlImageDecoder().decode(engine::readFile(saves.path("a shot.png")).bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 852);
    EXPECT_EQ(image->height, 1136);
    // The size alone would also fit a blank picture, so at least one pixel must have exactly this
    // colour.
    EXPECT_GT(std::ranges::count(image->pixels, engine::Color{255, 82, 167}), 0) << "the title menu's pink";
}

TEST_F(DriverTest, TheWallClockMovesOnlyWhenTold) {
    // Reads the file anew at each call, so it gives the day as the latest finished run left it,
    // written as year, month and day in one number.
    const auto savedDay = [&] {
        return engine::parsePropertyList(engine::readFile(saves.path("ZOL_data_game")).bytes)
            ->at("LoginDayLast")
            .asInt();
    };
    // 1714953600 is midnight UTC at the start of 6 May 2024, hence 20240506.
    drive(saves, {"wait 1"}, {"--clock", "1714953600"});
    EXPECT_EQ(savedDay(), 20240506);

    // The second run starts from the same moment on the same saves. `clock` adds to the time
    // instead of setting it: 172800 seconds are two days, which turns 6 May into 8 May.
    const auto answers = drive(saves, {"wait 3", "tree", "background", "wait 1", "clock 172800", "foreground", "tree"},
                               {"--clock", "1714953600"});
    EXPECT_EQ(savedDay(), 20240508);
    EXPECT_EQ(answers[1], answers[6]) << "nothing moves in the background";
}

TEST_F(DriverTest, TheClockMayStartAnyTimeUpToTheYear9999) {
    // Neither time fits a signed 32-bit integer, whose limit is 2147483647, and the second exceeds
    // an unsigned one too. They are the first second of 2100 and the last second of 30 December
    // 9999, both in UTC.
    for (const auto& [clock, day] : {std::pair{"4102444800", 21000101}, {"253402214399", 99991230}}) {
        // The id expected below begins with this pass's own clock value, so the passes must not
        // share saves.
        const TempFolder fresh;
        drive(fresh, {"wait 1"}, {"--clock", clock});
        const auto game = engine::parsePropertyList(engine::readFile(fresh.path("ZOL_data_game")).bytes);
        EXPECT_EQ(game->at("LoginDayLast").asInt(), day);
        // The regex must match the whole id: the starting clock and exactly seven more digits,
        // which makes 17 digits for the first case and 19 for the second.
        EXPECT_THAT(game->at("UserId").asString(), testing::MatchesRegex(clock + std::string("[0-9]{7}")));
    }
}

TEST_F(DriverTest, AMalformedCommandIsRefusedAndDoesNothing) {
    // The empty line must be answered as well, or the count in `drive` fails. The bytes ff fe are
    // not valid UTF-8, yet the answer to them must still parse as JSON.
    std::vector<std::string> commands{"",        "dance",    "\xff\xfe", "wait",      "wait -1",
                                      "wait 1x", "wait nan", "wait 1 2", "tap 1",     "tap 1 1e99",
                                      "tree 1",  "type a",   "shot",     "answer no", "shot /no/such/folder.png"};
    commands.push_back("tree");
    const auto answers = drive(saves, commands);
    // Stops before the last command, the well-formed `tree`, which has to succeed.
    for (std::size_t i = 0; i + 1 < commands.size(); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << commands[i];
        EXPECT_TRUE(answers[i].at("error").is_string());
    }
    // Had a command such as `wait 1x` been taken for `wait 1`, frames would have run and the tree
    // would hold nodes.
    EXPECT_EQ(answers.back().at("nodes"), json::array()) << "no frame has run";
}

/// The driven program on a small disk of its own, reporting to a points service on loopback.
class DrivenOnSmallDiskTest : public GameTest {
protected:
    /// Plays from the title onto the map and a while on it, and then kills the program in the middle of a long wait.
    void playToTheMapAndKill() {
        Process driver({builtFile("zivrel-drive"), "--data-dir", dataFolder.path()},
                       {.environment = {"DISPLAY", "ZIVREL_POINTS_URL=" + service.url("/v1/point"),
                                        "ZIVREL_POINTS_KEY=0123456789abcdefghij0123456789"},
                        .input = "wait 4\ntap 320 600\nwait 20\nevents\nwait 100000\n"});
        // The answer to `events` shows that the commands before it are done, so the kill falls
        // into the long wait that follows.
        driver.awaitLine("{\"ok\":true,\"events\"");
        // SIGKILL cannot be caught, so the program gets no chance to save on its way out. The
        // expected code is 128 + 9 = 137.
        EXPECT_EQ(driver.kill(), 128 + SIGKILL) << driver.errorOutput();
    }

    LoopbackServer service;
    // Needs the base class's folder to exist already, and is destroyed before that folder is.
    SmallDisk disk{dataFolder.path()};
};

TEST_F(DrivenOnSmallDiskTest, ARecordWaitingOnAFullDiskIsCountedOnceAcrossAKill) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    service.replyAlways({"0"});
    // The record starts with its time in milliseconds, 1800000000 seconds being 08:00 UTC on 15
    // January 2027, and ends with the 12000 points that the request must carry.
    seed([](GameDM& save) {
        skipTutorials(save);
        save.addSendMoneyData("1800000000001,2027-01-15 08:00:00,1,12000");
    });
    // The test's own game has to be gone before another process opens the same saves.
    game.reset();

    // Three runs on the same saves must bring the number of requests to 0, then 1, then still 1.
    // The last step shows that the record's removal reached the disk before the second kill.
    disk.fill();
    playToTheMapAndKill();
    EXPECT_THAT(service.requests(), testing::IsEmpty()) << "its removal could not have been saved";
    disk.empty();
    playToTheMapAndKill();
    ASSERT_EQ(service.requests().size(), 1U);
    EXPECT_THAT(service.requests()[0].body, testing::EndsWith("\"point\": 12000}"));
    playToTheMapAndKill();
    EXPECT_EQ(service.requests().size(), 1U);
}

/// The driven program on saves that the test has made.
using DrivenOnSavesTest = GameTest;

TEST_F(DrivenOnSavesTest, ItsDaysAreUtcDaysWhateverTheMachinesZone) {
    // The login last counted fell on 26 December. At 23:00 UTC it is already the 27th twelve hours ahead, and at
    // 01:00 UTC on the 27th still the 26th fourteen hours behind.
    struct Case {
        std::string clock, utc;
        int days, lastDay;
    };
    for (const auto& [clock, utc, days, lastDay] :
         {Case{"1798326000", "2026-12-26 23:00", 1, 20261226}, Case{"1798333200", "2026-12-27 01:00", 2, 20261227}}) {
        std::vector<json> missions;
        // POSIX zone strings count westward, so the sign is reversed: `<-14>14` is fourteen hours
        // behind UTC and `<+12>-12` is twelve hours ahead.
        for (const std::string zone : {"<-14>14", "<+12>-12"}) {
            SCOPED_TRACE(utc + " UTC in the zone " + zone);
            // Seeded again for each zone, since a run at 01:00 on the 27th saves a count of 2 and
            // would spoil the start of the next.
            seed([](GameDM& save) {
                skipTutorials(save);
                save.setLoginDayLast(20261226);
                save.setLoginDayCount(1);
            });
            game.reset();
            missions.push_back(drive(dataFolder.path(),
                                     {"wait 3", "tap 320 700", "wait 4", "tap 600 940", "wait 2", "tree"},
                                     {"--clock", clock}, zone)
                                   .back());
            EXPECT_FALSE(having(missions.back().at("nodes"), "text", format("（{} / 7）", days)).is_null());
            EXPECT_EQ(saved("LoginDayCount").asInt(), days);
            EXPECT_EQ(saved("LoginDayLast").asInt(), lastDay);
        }
        // Compares the zones with each other, so any zone-dependent part of the tree shows up,
        // even one that the checks above do not name.
        EXPECT_TRUE(missions[0] == missions[1]) << "the answers differ at " << utc << " UTC";
    }
}

}  // namespace
}  // namespace zivrel::test
