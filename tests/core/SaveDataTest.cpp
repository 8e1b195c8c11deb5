/*
 * Checks how GameDM loads, mends and writes its two save files, main for progress and game for
 * points and settings. The tests plant file contents in a temporary folder, create a GameDM, which
 * stands for a start of the game, and compare its getters or the files with what is expected.
 * Setters change memory alone until a save call writes. A save keeps the sound file it replaces as
 * .backup, and damaged files move to .unreadable names. The later fixtures build on the first
 * one's helpers, one with two successive saves and one with a small disk of its own.
 */
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "core/Game.h"
#include "core/save/SaveKeys.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/SmallDisk.h"
#include "toolkit/QJUtil.h"

namespace zivrel::test {
namespace {

using namespace testing;

constexpr char kMain[] = "ZOL_data_main";
constexpr char kGame[] = "ZOL_data_game";
// Breaks off inside a closing tag, so it begins like a property list but does not parse.
constexpr char kGarbage[] = "<?xml version=\"1.0\"?><plist><dict><key>MapNow</ke";
// A record of the SendMoneyData queue has four fields between commas, the first being its tag and
// the second its time. With a fifth field it is out of form.
constexpr char kRecord[] = "1714979329001,2024-05-06 07:08:49,1,12000";

class SaveDataTest : public EngineTest {
protected:
    void put(const std::string& file, const ValueMap& entries) { folder.write(file, formatPropertyList(entries)); }
    std::string bytes(const std::string& file) { return readFile(folder.path(file)).bytes; }
    // For files that must parse, since the result is unwrapped unchecked. The map is a fresh copy,
    // so indexing it never changes the file.
    ValueMap entries(const std::string& file) { return parsePropertyList(bytes(file)).value(); }

    /// Empties the folder of saves, copies included.
    void clear() {
        // remove_all is needed because a test may have put a folder at a save's name. It removes a
        // link itself and not what the link leads to.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    }

    void putWallet() {
        // Costume 5 is not among those a new main file grants, so a reset of that file must put
        // EquipCostume back to 1 while the points, the id and the queue stay.
        put(kGame, {{"MoneyLocal", "70"},
                    {"MoneyPurchase", "12000"},
                    {"UserId", "17149793290012345"},
                    {"SendMoneyData", ValueVector{kRecord}},
                    {"EquipCostume", "5"}});
    }
};

/// The entries of a new player's main file.
ValueMap mainDefaults() {
    // The Unlock and Get entries are bit masks in which number n has bit n - 1. UnlockCostume 3
    // therefore means costumes 1 and 2, and GetCostume 1 means costume 1 alone.
    ValueMap main{{"DBVersion", "19"}, {"MapNow", "1"},      {"UnlockMap", "1"}, {"UnlockCostume", "3"},
                  {"GetCostume", "1"}, {"UnlockSkill", "3"}, {"GetSkill", "1"}};
    for (const char* key :
         {"InitializePlay", "UnlockMapNew", "UnlockMapEvent", "UnlockStageEvent", "GetMensNew", "GetMensNew2",
          "GetMensNusiNew", "UnlockCostumeNew", "GetCostumeNew", "UnlockSkillNew", "GetSkillNew"}) {
        main[key] = "0";
    }
    for (int map = 1; map <= 6; ++map) {
        main[format("UnlockStage{}", map)] = "1";
        main[format("UnlockStageNew{}", map)] = "0";
        // Maps 1 to 5 have four stages and map 6 has one, which makes 21 stages. The key joins
        // both numbers, so GetStageStar23 is stage 3 of map 2.
        for (int stage = 1; stage <= (map < 6 ? 4 : 1); ++stage) {
            main[format("GetStageStar{}{}", map, stage)] = main[format("GetStageStarNew{}{}", map, stage)] = "0";
        }
    }
    for (int id = 1; id <= 41; ++id) main[format("MensGetCount{}", id)] = "0";
    for (int id = 1; id <= 20; ++id) main[format("MensNusiGetCount{}", id)] = "0";
    return main;
}

/// The entries of a new player's game file.
ValueMap gameDefaults() {
    // SendMoneyData is the one list here. The other entries are strings, numbers and switches
    // included.
    ValueMap game{{"EquipCostume", "1"}, {"EquipSkill1", "1"}, {"BgmOn", "1"}, {"SendMoneyData", ValueVector()}};
    for (const char* key :
         {"MoneyLocal", "MoneyPurchase", "EquipSkill2", "EquipSkill3", "MissionClear", "LoginDayLast", "LoginDayCount",
          "TutorialShow", "TutorialGuide", "MovieAdTime", "UserId", "ShowEnemyNusiFlag"}) {
        game[key] = "0";
    }
    for (int id = 1; id <= 18; ++id) game[format("CostumeStress{}", id)] = "0";
    return game;
}

/// Each entry on a line of its own, sorted, as Python writes its values.
std::string listing(const ValueMap& entries) {
    // Plain single quotes match Python's repr only while a text has no quote, backslash or line
    // break in it, which holds for the digits of the default entries.
    const auto quoted = [](const engine::Value& text) { return format("'{}'", text.asString()); };
    std::string lines;
    for (const auto& [key, value] : entries) {
        std::string shown;
        if (value.type() == engine::Value::Type::Vector) {
            // A quoted item has at least its two quotes, so `shown` is empty only before the first
            // item, which gets no comma.
            for (const engine::Value& item : value.asVector()) shown += (shown.empty() ? "" : ", ") + quoted(item);
            shown = "[" + shown + "]";
        } else {
            shown = quoted(value);
        }
        lines += format("{} {}\n", key, shown);
    }
    return lines;
}

/// Runs Python with the arguments; what it printed, once it has ended well.
std::string python(const std::vector<std::string>& arguments) {
    // After -c the first argument is the program itself, and the others reach it as sys.argv[1]
    // and onwards.
    std::vector<std::string> command{"python3", "-c"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process process(command);
    EXPECT_EQ(process.wait(), 0) << process.errorOutput();
    return process.output();
}

TEST_F(SaveDataTest, FirstStartWritesEveryDefault) {
    GameDM::create();
    // Comparing whole files byte for byte also catches an entry too many, which a look at single
    // keys would miss.
    EXPECT_EQ(bytes(kMain), formatPropertyList(mainDefaults()));
    EXPECT_EQ(bytes(kGame), formatPropertyList(gameDefaults()));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SaveDataTest, AnotherPropertyListReaderAndWriterUnderstandTheFiles) {
    GameDM::create();
    const char* list =
        "import plistlib, sys\n"
        "entries = plistlib.load(open(sys.argv[1], 'rb'))\n"
        "for key in sorted(entries): print(key, repr(entries[key]))\n";
    EXPECT_EQ(python({list, folder.path(kMain)}), listing(mainDefaults()));
    EXPECT_EQ(python({list, folder.path(kGame)}), listing(gameDefaults()));

    // Written anew in that writer's own manner, which has a number as an integer and an empty list as <array/>.
    python(
        {"import plistlib, sys\n"
         "with open(sys.argv[1], 'rb') as file: entries = plistlib.load(file)\n"
         "entries.update(MoneyLocal=250, SendMoneyData=[])\n"
         "with open(sys.argv[1], 'wb') as file: plistlib.dump(entries, file)\n",
         folder.path(kGame)});
    // Asserted first, because the load below proves nothing unless the file really has the two
    // forms that the game does not write itself.
    ASSERT_THAT(bytes(kGame), AllOf(HasSubstr("<integer>250</integer>"), HasSubstr("<array/>")));
    GameDM* save = GameDM::create();
    EXPECT_EQ(save->getMoneyLocal(), 250);
    EXPECT_EQ(save->getSendMoneyDataCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SaveDataTest, ChangesReachOnlyTheirOwnKeyAndOnlyWhenTheirFileIsSaved) {
    GameDM* save = GameDM::create();
    // This map is changed by hand below, in step with the setters, and so becomes the main file
    // expected after the save.
    ValueMap main = entries(kMain);
    const std::string gameBefore = bytes(kGame);

    save->setGetStageStar(2, 3, 4, true);
    save->setMensGetCount(12, 3);
    save->setUnlockCostume(1, false);
    // Costumes 0 and 32 have no bit in the mask, so these two calls must change nothing. The
    // expected map leaves GetCostume as it was.
    save->setGetCostume(0, true);
    save->setGetCostume(32, true);
    save->setBgmOn(false);
    EXPECT_EQ(entries(kMain), main);

    save->saveMainData();
    // Star 4 is bit 3, so the mask becomes 8. Taking costume 1 out of the default mask 3 leaves 2.
    main["GetStageStar23"] = "8";
    main["MensGetCount12"] = "3";
    main["UnlockCostume"] = "2";
    EXPECT_EQ(bytes(kMain), formatPropertyList(main));
    EXPECT_EQ(bytes(kGame), gameBefore);

    save->saveGameData();
    GameDM* reloaded = GameDM::create();
    EXPECT_TRUE(reloaded->isGetStageStar(2, 3, 4));
    EXPECT_FALSE(reloaded->isGetStageStar(2, 3, 3));
    EXPECT_FALSE(reloaded->isBgmOn());
}

TEST_F(SaveDataTest, EveryManHasANewMarkOfHisOwn) {
    GameDM* save = GameDM::create();
    for (int marked = 1; marked <= MAX_MENS; ++marked) {
        save->setGetMensNew(marked, true);
        // The whole table is read after each mark, so two men who shared a bit would show at once,
        // whichever of the two masks they are in.
        for (int id = 1; id <= MAX_MENS; ++id) ASSERT_EQ(save->isGetMensNew(id), id == marked) << marked << ", " << id;
        save->setGetMensNew(marked, false);
    }
    // The first mask has room for 31 men and the next one starts anew at bit 0. Man 31 is bit 30
    // of the first, 1 << 30 = 1073741824, and man 33 is bit 1 of the second, which is 2.
    save->setGetMensNew(31, true);
    save->setGetMensNew(33, true);
    save->saveMainData();
    EXPECT_EQ(entries(kMain)["GetMensNew"].asString(), "1073741824");
    EXPECT_EQ(entries(kMain)["GetMensNew2"].asString(), "2");
}

TEST_F(SaveDataTest, AResetOfTheMainFileCostsNoPointsOnceThePlayerHasAnId) {
    struct Case {
        const char* name;
        std::function<void()> putMain;
        // True where a file is there but yields no entries. A file of an older version is reset
        // where it stands, and a missing file or a link that leads nowhere leaves nothing aside.
        bool setAside;
    };
    // The inner function is stored and runs after this call has returned, so it needs its own copy
    // of `bytes`. What it takes by reference belongs to the test and lives on.
    const auto putMain = [&](const std::string& bytes) { return [&, bytes] { folder.write(kMain, bytes); }; };
    const Case cases[] = {
        {"missing", [] {}, false},
        {"zero bytes", putMain(""), true},
        {"no entry", putMain(formatPropertyList({})), true},
        {"a dangling link", [&] { std::filesystem::create_symlink(folder.path("gone"), folder.path(kMain)); }, false},
        {"version 18", putMain(formatPropertyList({{"DBVersion", "18"}, {"MapNow", "3"}, {"Stale", "7"}})), false},
        {"version 09", putMain(formatPropertyList({{"DBVersion", "09"}, {"MapNow", "3"}, {"Stale", "7"}})), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        c.putMain();
        putWallet();
        // No copy lies beside the files in these cases, so progress can only fall back to the
        // defaults. The id in the game file marks a player who may have paid, and that must keep
        // the points from being cleared along with it.
        GameDM* save = GameDM::create();
        EXPECT_EQ(save->getMapNow(), 1);
        EXPECT_EQ(save->getEquipCostume(), 1);
        EXPECT_EQ(entries(kMain)["DBVersion"].asString(), "19");
        EXPECT_EQ(entries(kGame)["MoneyPurchase"].asString(), "12000");
        EXPECT_EQ(entries(kGame)["MoneyLocal"].asString(), "70");
        EXPECT_EQ(entries(kGame)["UserId"].asString(), "17149793290012345");
        EXPECT_THAT(entries(kGame)["SendMoneyData"].asVector(), ElementsAre(kRecord));
        EXPECT_EQ(std::filesystem::exists(folder.path("ZOL_data_main.unreadable")), c.setAside);
    }
    // This is still the file of the last case, version 09. The reset took MapNow from 3 to 1 but
    // leaves an entry it does not know.
    EXPECT_EQ(entries(kMain)["Stale"].asString(), "7");

    // Before the player has an id there is nothing that could have been paid for.
    clear();
    // The main file is missing again, but the id is at its default 0, so this start counts as a
    // new player's and the points go to 0.
    put(kGame, {{"MoneyPurchase", "12000"}, {"UserId", "0"}});
    GameDM::create();
    EXPECT_EQ(entries(kGame)["MoneyPurchase"].asString(), "0");
}

TEST_F(SaveDataTest, AnUnreadableMainFileIsKeptAndCostsNoPoints) {
    folder.write(kMain, kGarbage);
    putWallet();
    GameDM::create();
    EXPECT_EQ(bytes("ZOL_data_main.unreadable"), kGarbage);

    // Once more, so that the first copy is not what gets overwritten.
    folder.write(kMain, "?");
    GameDM::create();
    EXPECT_EQ(bytes("ZOL_data_main.unreadable"), kGarbage);
    // The plain .unreadable name is taken by now, so the second file gets a number after it.
    EXPECT_EQ(bytes("ZOL_data_main.unreadable2"), "?");

    // Read on a third start, after two resets of the main file, to show that neither of them
    // touched the wallet on disk.
    GameDM* save = GameDM::create();
    EXPECT_EQ(save->getMoneyLocal(), 70);
    EXPECT_EQ(save->getMoneyPurchase(), 12000);
    EXPECT_EQ(save->getUserId(), "17149793290012345");
    EXPECT_EQ(save->getSendMoneyDataBegin(), kRecord);
    EXPECT_EQ(save->getEquipCostume(), 1) << "she no longer owns the other one";
}

TEST_F(SaveDataTest, AnUnreadableGameFileIsKeptAndCostsNoProgress) {
    put(kMain, {{"DBVersion", "19"}, {"UnlockMap", "4"}});
    folder.write(kGame, kGarbage);
    // Saving at once shows that the defaults which stand in for the game file do not spill into
    // the main file, whose UnlockMap 4 must survive.
    GameDM::create()->saveDataAll();
    EXPECT_EQ(bytes("ZOL_data_game.unreadable"), kGarbage);
    EXPECT_EQ(entries(kMain)["UnlockMap"].asString(), "4");
    EXPECT_EQ(entries(kGame)["EquipSkill1"].asString(), "1");
}

TEST_F(SaveDataTest, AValueOfTheWrongKindOrOutsideItsTableFallsBackAlone) {
    // Each entry is judged by itself. Map 7 lies past the sixth and reads as 1, a negative mask
    // reads as 0, and a word or a list in place of a number gives the default. The integers 19 and
    // 3 are taken although the game writes strings. The count 99999999999 exceeds an int and is
    // held at INT_MAX instead of being dropped.
    put(kMain, {{"DBVersion", 19},
                {"MapNow", "7"},
                {"UnlockMap", 3},
                {"UnlockMapNew", "-1"},
                {"UnlockStageEvent", "5"},
                {"GetCostume", "many"},
                {"UnlockStage2", ValueVector{"3"}},
                {"MensGetCount1", "99999999999"}});
    // Costume 19 is one past the 18 that exist and skill 16 one past the highest, so both fall
    // back to 1 while skill 15 stays. BgmOn -1 reads as off, 12.0 as 12 and -5 points as 0. The id
    // has to be digits, and this text gives "0" instead.
    put(kGame, {{"EquipCostume", "19"},
                {"EquipSkill1", "16"},
                {"EquipSkill2", "15"},
                {"BgmOn", "-1"},
                {"MoneyLocal", 12.0},
                {"MoneyPurchase", "-5"},
                {"SendMoneyData", "text"},
                {"UserId", "1,\"point\": 9"}});
    GameDM* save = GameDM::create();

    EXPECT_EQ(save->getMapNow(), 1);
    EXPECT_EQ(save->getUnlockMap(), 3);
    EXPECT_EQ(save->getUnlockMapNew(), 0);
    EXPECT_EQ(save->getUnlockStageEvent(), 0);
    EXPECT_EQ(save->getGetCostumeBit(), 1);
    EXPECT_EQ(save->getUnlockStageBit(2), 1);
    EXPECT_EQ(save->getMensGetCount(1), INT_MAX);
    EXPECT_EQ(save->getEquipCostume(), 1);
    EXPECT_EQ(save->getEquipSkill(1), 1);
    EXPECT_EQ(save->getEquipSkill(2), 15);
    EXPECT_FALSE(save->isBgmOn());
    EXPECT_EQ(save->getMoneyLocal(), 12);
    EXPECT_EQ(save->getMoneyPurchase(), 0);
    EXPECT_EQ(save->getUserId(), "0");
    save->saveGameData();
    // A text in place of the queue is not carried along: the save writes an empty list, so the
    // entry has its proper kind again.
    EXPECT_EQ(entries(kGame)["SendMoneyData"], engine::Value(ValueVector()));
}

TEST_F(SaveDataTest, ADamagedOrMissingFileIsReadFromItsLastGoodCopy) {
    const auto truncate = [&](const std::string& file) {
        // Half of the file loses the closing tags, so it no longer parses.
        folder.write(file, bytes(file).substr(0, bytes(file).size() / 2));
    };
    const auto replace = [&](const std::function<void(const std::string&)>& damage) {
        // The name must be free first, as mkfifo and create_symlink fail on one that exists. The
        // returned function keeps its own copy of `damage`, because the parameter is gone by the
        // time it runs.
        return [&, damage](const std::string& file) {
            std::filesystem::remove(folder.path(file));
            damage(folder.path(file));
        };
    };
    // Opening a pipe without a writer normally blocks, and /dev/zero never comes to an end, so a
    // loader that simply opened and read whatever has the name would hang on them. The last case
    // stretches the file to 5 << 20 bytes, which is 5 MiB.
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"truncated", truncate},
        {"a bit flipped",
         [&](const std::string& file) {
             // 'd' is 0x64 and 'e' is 0x65, so a single bit turns <dict> into <eict>, which no
             // longer matches its closing tag.
             folder.write(file, bytes(file).replace(bytes(file).find("<dict>") + 1, 1, "e"));
         }},
        {"zero bytes", [&](const std::string& file) { folder.write(file, ""); }},
        {"missing", replace([](const std::string&) {})},
        {"a pipe", replace([](const std::string& path) { ::mkfifo(path.c_str(), 0600); })},
        {"a link to a device",
         replace([](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); })},
        {"far too large", [&](const std::string& file) { std::filesystem::resize_file(folder.path(file), 5 << 20); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        clear();
        GameDM* save = GameDM::create();
        save->setUnlockMap(4);
        save->setMoneyPurchase(12000);
        save->setUserId("17149793290012345");
        save->saveDataAll();
        const ValueMap copies[] = {entries(kMain), entries(kGame)};
        save->setUnlockMap(5);
        save->setMoneyPurchase(13000);
        // This save turns the state of the first one, map 4 and 12000 points, into the copies.
        // What it writes itself, map 5 and 13000, is then damaged, so the start below has to go
        // back one save.
        save->saveDataAll();
        damage(kMain);
        damage(kGame);

        save = GameDM::create();
        EXPECT_EQ(save->getUnlockMap(), 4);
        EXPECT_EQ(save->getMoneyPurchase(), 12000);
        EXPECT_EQ(save->getUserId(), "17149793290012345");
        EXPECT_THAT(errors, Contains(HasSubstr("last good copy")));

        // The damaged files are kept, and do not take the copies' place.
        save->saveDataAll();
        // symlink_status looks at the link itself, so a link set aside counts whatever it leads
        // to.
        const bool kept = std::filesystem::exists(std::filesystem::symlink_status(folder.path(kGame) + ".unreadable"));
        EXPECT_EQ(kept, std::string_view(name) != "missing");
        // Nothing was changed after the start, so the save writes the recovered state back and
        // both the files and their copies hold it.
        EXPECT_EQ(entries("ZOL_data_main.backup"), copies[0]);
        EXPECT_EQ(entries("ZOL_data_game.backup"), copies[1]);
        EXPECT_EQ(entries(kMain), copies[0]);
        errors.clear();
    }
}

TEST_F(SaveDataTest, ABalanceBeyondItsLimitsIsHeldAtThemAndBothTogetherWithinTheCap) {
    struct Case {
        const char* paid;
        const char* free;
        int paidRead;
        int freeRead;
    };
    // Paid points are held to the range from 0 to MAX_MONEY first, and free points get the room
    // that is left. With 99999000 paid, only 999 of 5000 free points fit below 99999999. Paid
    // points of -5 count as 0 and leave the whole range to the free ones.
    const Case cases[] = {
        {"99999999999", "99999999999", MAX_MONEY, 0},
        {"100000000", "5", MAX_MONEY, 0},
        {"99999999", "99999999", MAX_MONEY, 0},
        {"99999000", "5000", 99999000, 999},
        {"-5", "-5", 0, 0},
        {"-5", "100000000", 0, MAX_MONEY},
        {"700", "700", 700, 700},
    };
    // A main file of the current version keeps the reset away, which would clear the paid points
    // of a player without an id.
    put(kMain, {{"DBVersion", "19"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(format("{} and {}", c.paid, c.free));
        put(kGame, {{"MoneyPurchase", c.paid}, {"MoneyLocal", c.free}});
        GameDM* save = GameDM::create();
        EXPECT_EQ(save->getMoneyPurchase(), c.paidRead);
        EXPECT_EQ(save->getMoneyLocal(), c.freeRead);
    }
}

/// A save of two states, so that the copy beside the game file is one save behind it.
class DamageTest : public SaveDataTest {
protected:
    static constexpr char kId[] = "17149793290012345";
    static constexpr char kSent[] = "1714979329001,2024-05-06 07:08:49,1,12000";
    // Has the same time as kSent but another tag and amount. When its tag or its time is damaged,
    // the other fields are what tells the two apart in the copy.
    static constexpr char kWaiting[] = "1714979329002,2024-05-06 07:08:49,0,-800";
    static constexpr char kNew[] = "1714979400001,2024-05-06 07:10:00,2,2000";

    void SetUp() override {
        SaveDataTest::SetUp();
        GameDM* save = GameDM::create();
        save->setUnlockMap(4);
        save->setMoneyPurchase(12000);
        save->setMoneyLocal(70);
        save->setUserId(kId);
        save->setSendMoneyDataAll({kSent, kWaiting});
        save->saveDataAll();

        // The service has accepted the first record since, and a pack was bought.
        save->setUnlockMap(5);
        save->setMoneyPurchase(14000);
        save->setMoneyLocal(80);
        save->setSendMoneyDataAll({kWaiting, kNew});
        save->saveDataAll();
        // The copies now hold map 4, 12000 and 70 points and the queue with kSent, the saved files
        // map 5, 14000 and 80 and the queue with kNew. Since these differ, a value read later
        // tells which of the two files it came from.
        copies = {bytes("ZOL_data_main.backup"), bytes("ZOL_data_game.backup")};
        saved = {bytes(kMain), bytes(kGame)};
    }

    /// Changes the first `from` in the file's bytes to `to`.
    void damage(const std::string& file, const std::string& from, const std::string& to) {
        std::string damaged = bytes(file);
        const auto at = damaged.find(from);
        // A text that is not there would make replace throw. The assertion ends only this helper,
        // so the test goes on with the failure noted.
        ASSERT_NE(at, std::string::npos) << from;
        folder.write(file, damaged.replace(at, from.size(), to));
    }

    /// A change of `from` to `to` in one file, and what the game reads then.
    struct Damage {
        const char* name;
        const char* file;
        // Empty for no damage at all. An empty `to` deletes the text instead.
        const char* from;
        const char* to;
        int paid;
        int free;
        std::vector<std::string> queue;
        int unlockMap;
    };

    /// Starts from the two saves with the damage, and the copies when asked to.
    GameDM* load(const Damage& damage, bool withCopies) {
        clear();
        if (withCopies) {
            folder.write("ZOL_data_main.backup", copies.first);
            folder.write("ZOL_data_game.backup", copies.second);
        }
        folder.write(kMain, saved.first);
        folder.write(kGame, saved.second);
        // The parameter hides the method of the same name, hence this->.
        if (*damage.from) this->damage(damage.file, damage.from, damage.to);
        GameDM* save = GameDM::create();
        EXPECT_EQ(save->getMoneyPurchase(), damage.paid);
        EXPECT_EQ(save->getMoneyLocal(), damage.free);
        EXPECT_EQ(save->getUserId(), kId);
        EXPECT_THAT(save->getSendMoneyDataAll(), ElementsAreArray(damage.queue));
        EXPECT_EQ(save->getUnlockMap(), damage.unlockMap);
        // No case touches the skills, so this catches mending that resets more than what was
        // damaged.
        EXPECT_EQ(save->getEquipSkill(1), 1);
        return save;
    }

    // In both pairs the main file's bytes come first and the game file's second.
    std::pair<std::string, std::string> copies;
    std::pair<std::string, std::string> saved;
};

TEST_F(DamageTest, DamageThatStillParsesIsMadeGoodFromTheCopyWhereItShows) {
    // Apart from the emptied id, each damage is one flipped bit, such as '0' (0x30) to 'p' (0x70).
    // An entry whose key is misspelt keeps its own value, so the paid points stay 14000. A value
    // out of form comes from the copy: >1400p< gives 12000, while the free points remain the
    // file's 80. A wrong version takes the main file's progress from the copy, map 4, and leaves
    // the points alone. The brackets in >19< tie the match to a whole value.
    const Damage damages[] = {
        {"sound", kGame, "", "", 14000, 80, {kWaiting, kNew}, 5},
        {"a letter of the paid key", kGame, "MoneyPurchase", "MoneyPurchasd", 14000, 80, {kWaiting, kNew}, 5},
        {"a digit of the paid points", kGame, ">14000<", ">1400p<", 12000, 80, {kWaiting, kNew}, 5},
        {"a letter of the free key", kGame, "MoneyLocal", "MoneyLocam", 14000, 80, {kWaiting, kNew}, 5},
        {"the queue's key", kGame, "SendMoneyData", "SendMoneyDat`", 14000, 80, {kWaiting, kNew}, 5},
        {"a record's tag", kGame, "1714979329002", "171497932900r", 14000, 80, {kWaiting, kNew}, 5},
        {"a record's time", kGame, "07:08:49", "07:0x:49", 14000, 80, {kWaiting, kNew}, 5},
        {"the id's last digit", kGame, kId, "1714979329001234u", 14000, 80, {kWaiting, kNew}, 5},
        {"the id's first digit", kGame, kId, "07149793290012345", 14000, 80, {kWaiting, kNew}, 5},
        {"the id emptied", kGame, kId, "", 14000, 80, {kWaiting, kNew}, 5},
        {"version 09", kMain, ">19<", ">09<", 14000, 80, {kWaiting, kNew}, 4},
        {"version 11", kMain, ">19<", ">11<", 14000, 80, {kWaiting, kNew}, 4},
        {"version 1;", kMain, ">19<", ">1;<", 14000, 80, {kWaiting, kNew}, 4},
        {"version 39", kMain, ">19<", ">39<", 14000, 80, {kWaiting, kNew}, 4},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        GameDM* save = load(damage, true);
        // Read after the start and before the save: in these cases the start leaves the damaged
        // file at its name, and the save moves it.
        const std::string damaged = bytes(damage.file);
        const std::string copy = std::string(damage.file) + ".backup";
        const std::string aside = std::string(damage.file) + ".unreadable";

        // A damaged file is kept, and does not take the copy's place, while a sound one does.
        save->setLoginDayCount(7);
        save->setMapNow(2);
        save->saveDataAll();
        const bool isDamaged = *damage.from != 0;
        EXPECT_EQ(std::filesystem::exists(folder.path(aside)), isDamaged);
        // `file` is the address of either kMain or kGame, so comparing pointers tells them apart.
        // A sound file becomes the copy with its bytes as they were before this save.
        EXPECT_EQ(bytes(copy), isDamaged ? (damage.file == kMain ? copies.first : copies.second) : damaged);
        // A file that is not there is expected to read as empty here.
        EXPECT_EQ(bytes(aside), isDamaged ? damaged : "");

        const std::string written = bytes(damage.file);
        // The empty text is part of every string, so it cannot be looked for.
        if (*damage.to) {
            EXPECT_THAT(written, Not(HasSubstr(damage.to))) << "nothing of the damage is written back";
        }
        save->setLoginDayCount(8);
        save->setMapNow(3);
        save->saveDataAll();
        // The file written by the save before is sound, so this second save takes it as the copy
        // and the damage is behind.
        EXPECT_EQ(bytes(copy), written);
        errors.clear();
    }
}

TEST_F(DamageTest, WithoutASoundCopyDamageThatStillParsesIsMadeGoodFromTheFileAlone) {
    // Only the file itself is left to go by. Misspelt keys are still recognised, but a record with
    // a damaged tag has nothing to be mended from and is dropped, which leaves kNew. Without a
    // copy, version 09 resets progress to map 1.
    const Damage damages[] = {
        {"a letter of the paid key", kGame, "MoneyPurchase", "MoneyPurchasd", 14000, 80, {kWaiting, kNew}, 5},
        {"the queue's key", kGame, "SendMoneyData", "SendMoneyDat`", 14000, 80, {kWaiting, kNew}, 5},
        {"a record's tag", kGame, "1714979329002", "171497932900r", 14000, 80, {kNew}, 5},
        {"version 09", kMain, ">19<", ">09<", 14000, 80, {kWaiting, kNew}, 1},
    };
    for (const bool truncatedCopies : {false, true}) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(format("{}, {}", damage.name, truncatedCopies ? "truncated copies" : "no copies"));
            if (truncatedCopies) {
                // Cut to 400 bytes, the copies lose their end and do not parse, so the results
                // must be the same as with none.
                copies = {saved.first.substr(0, 400), saved.second.substr(0, 400)};
            }
            load(damage, truncatedCopies);
        }
    }
}

TEST_F(DamageTest, NoLinkNorAFilePutAtTheNameBecomesTheCopy) {
    std::filesystem::remove(folder.path(kGame));
    std::filesystem::create_symlink(folder.path("gone"), folder.path(kGame));
    GameDM* save = GameDM::create();
    EXPECT_EQ(save->getMoneyPurchase(), 12000);
    // Nothing has changed since the start, so the first save writes the copy's own state in place
    // of the link. Even if the second save keeps that file as the copy, the bytes stay the same.
    save->saveDataAll();
    save->saveDataAll();
    EXPECT_EQ(bytes("ZOL_data_game.backup"), copies.second);
    folder.write(kGame, kGarbage);
    EXPECT_EQ(GameDM::create()->getMoneyPurchase(), 12000);

    // Read as sound, then replaced by something else.
    clear();
    folder.write("ZOL_data_game.backup", copies.second);
    folder.write(kGame, saved.second);
    save = GameDM::create();
    // Swapped in behind the running game, after it has read the former file. Were this one kept as
    // the copy, the last good points would be replaced by zeros. The save itself must still go
    // through, with only the keeping of the copy refused.
    put(kGame, {{"MoneyPurchase", "0"}, {"MoneyLocal", "0"}, {"UserId", "0"}, {"SendMoneyData", ValueVector()}});
    errors.clear();
    save->setMoneyLocal(90);
    save->saveGameData();
    EXPECT_EQ(bytes("ZOL_data_game.backup"), copies.second);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("is not kept as the copy")));
    EXPECT_EQ(GameDM::create()->getMoneyLocal(), 90);
}

TEST_F(DamageTest, WhatIsDamagedAtTheCopysNameIsKeptAsideBeforeASoundFileTakesItsPlace) {
    const std::string copy = folder.path("ZOL_data_game.backup");
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"truncated", [&] { folder.write("ZOL_data_game.backup", copies.second.substr(0, 600)); }},
        {"points out of form",
         [&] {
             // Works on its own string, because `copies` serves the later cases too.
             std::string flipped = copies.second;
             folder.write("ZOL_data_game.backup", flipped.replace(flipped.find(">12000<"), 7, ">1200p<"));
         }},
        {"a folder",
         [&] {
             std::filesystem::remove(copy);
             std::filesystem::create_directory(copy);
         }},
        {"a pipe",
         [&] {
             std::filesystem::remove(copy);
             ::mkfifo(copy.c_str(), 0600);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        clear();
        folder.write(kMain, saved.first);
        folder.write(kGame, saved.second);
        // The main file's copy is sound, so the single message expected below can only be about
        // the game file's.
        folder.write("ZOL_data_main.backup", copies.first);
        damage();
        GameDM* save = GameDM::create();
        EXPECT_EQ(save->getMoneyPurchase(), 14000);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("last good copy of " + folder.path(kGame) + " is damaged")));
        save->setLoginDayCount(7);
        save->saveGameData();
        // The game file was sound all along, so its bytes from before the save take the place of
        // the damaged copy, which moves aside.
        EXPECT_EQ(bytes("ZOL_data_game.backup"), saved.second);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(copy + ".unreadable")));
        EXPECT_FALSE(std::filesystem::exists(copy + ".unreadable2"));
        errors.clear();
    }
}

TEST_F(SaveDataTest, ADamagedIdCostsNeitherTheBalancesNorTheQueue) {
    const char* record = "1798286400001,2026-12-24 10:00:00,3,48000";
    // None of these is an id: one ends in a letter, one is empty, one begins with a blank and one
    // with a zero.
    for (const char* id : {"1798286400001111x", "", " 17982864000011110", "07982864000011110"}) {
        for (const bool copied : {false, true}) {
            SCOPED_TRACE(format("[{}]{}", id, copied ? " beside a copy" : ""));
            clear();
            put(kGame, {{"MoneyPurchase", "48000"},
                        {"MoneyLocal", "500"},
                        {"UserId", id},
                        {"SendMoneyData", ValueVector{record}},
                        {"EquipCostume", "5"}});
            if (copied) {
                // This copy knows the id but has no points and an empty queue, so taking more from
                // it than the id would show as a loss.
                put("ZOL_data_game.backup", {{"MoneyPurchase", "0"},
                                             {"MoneyLocal", "0"},
                                             {"UserId", "17982864000011110"},
                                             {"SendMoneyData", ValueVector()}});
            }
            // There is no main file, so the start also resets progress. A damaged id must not be
            // taken for a new player's missing one, which would cost the 48000 points.
            GameDM* save = GameDM::create();
            EXPECT_EQ(save->getMoneyPurchase(), 48000);
            EXPECT_EQ(save->getMoneyLocal(), 500);
            EXPECT_THAT(save->getSendMoneyDataAll(), ElementsAre(record));
            EXPECT_EQ(save->getUserId(), copied ? "17982864000011110" : kNoUserId) << "none makes a new one";
            EXPECT_EQ(save->getEquipCostume(), 1);
        }
    }
}

TEST_F(SaveDataTest, WhatNothingMendsIsWrittenBackInFormSoTheFileIsSetAsideOnceAndTheCopyComesBack) {
    const ValueMap wallet{{"MoneyPurchase", "12000"},
                          {"MoneyLocal", "70"},
                          {"UserId", "17149793290012345"},
                          {"SendMoneyData", ValueVector{kRecord}}};
    const auto with = [&](const char* key, const engine::Value& value) {
        ValueMap game = wallet;
        game[key] = value;
        return game;
    };
    struct Case {
        const char* name;
        ValueMap game;
        const char* id;
    };
    // These parse but are not in the form the game writes. The points still read as 12000 despite
    // the zero or the blank, the record with five fields is dropped, and the id with a leading
    // zero gives way to kNoUserId.
    const Case cases[] = {
        {"paid points with a leading zero", with("MoneyPurchase", "012000"), "17149793290012345"},
        {"paid points with a leading blank", with("MoneyPurchase", " 12000"), "17149793290012345"},
        {"a record with a fifth field",
         with("SendMoneyData", ValueVector{kRecord, "1714979329002,2024-05-06 07:08:49,1,12000,1"}),
         "17149793290012345"},
        {"an id with a leading zero", with("UserId", "07149793290012345"), kNoUserId},
    };
    const std::string staged = folder.path("ZOL_data_game.backup.tmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        put(kMain, mainDefaults());
        put(kGame, c.game);
        // What a kill leaves while a save keeps its copy: a second link to the file it replaces, beside the copy.
        std::filesystem::create_hard_link(folder.path(kGame), staged);
        // Launch 1 meets the damage and leaves a file in form. From launch 2 on the file is sound,
        // so each save makes the one before it the copy: launch 2 keeps count 1, launch 3 keeps 2,
        // and launch 4 keeps 3 while it writes 4.
        for (int launch = 1; launch <= 4; ++launch) {
            GameDM* save = GameDM::create();
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(staged)));
            EXPECT_EQ(save->getMoneyPurchase(), 12000);
            EXPECT_THAT(save->getSendMoneyDataAll(), ElementsAre(kRecord));
            EXPECT_EQ(save->getUserId(), c.id);
            save->setLoginDayCount(launch);
            save->saveDataAll();
        }
        EXPECT_TRUE(std::filesystem::exists(folder.path("ZOL_data_game.unreadable")));
        EXPECT_FALSE(std::filesystem::exists(folder.path("ZOL_data_game.unreadable2")));
        // What stands in for a lost value, kNoUserId included, has to be in form itself. Otherwise
        // each start would find damage again and no file would ever become the copy.
        EXPECT_TRUE(holdsWalletInForm(entries("ZOL_data_game.backup")));
        EXPECT_EQ(entries("ZOL_data_game.backup")["LoginDayCount"].asString(), "3");
    }
}

TEST_F(SaveDataTest, ADamagedRecordTakesOneRecordOfTheCopyAtMost) {
    // Packs booked in one second differ in the counter of the tag alone.
    const std::string first = "1798286400001,2026-12-24 10:00:00,3,48000";
    const std::string second = "1798286400002,2026-12-24 10:00:00,3,48000";
    const std::string third = "1798286400003,2026-12-24 10:00:00,3,48000";
    // Takes the record by value and spoils one character. Position 12 is the last digit of the
    // 13-digit tag, and position 20 is the second digit of the month.
    const auto damaged = [](std::string record, std::size_t at) { return engine::Value(record.replace(at, 1, "x")); };
    struct Case {
        const char* name;
        ValueVector copy;
        ValueVector file;
        std::vector<std::string> read;
    };
    // With the last digit of its tag gone, a record fits all those in the copy that share its time
    // and amount. The last of them is expected, and that one alone, since restoring the others
    // would book 48000 points again. In the third case the tags are whole, so each record finds
    // its own.
    const Case cases[] = {
        {"the digit that tells two apart, once the first is counted", {first, second}, {damaged(second, 12)}, {second}},
        {"the digit that tells three apart", {first, second, third}, {damaged(third, 12)}, {third}},
        {"two records, each in its time", {first, second}, {damaged(first, 20), damaged(second, 20)}, {first, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        put(kMain, mainDefaults());
        const auto game = [&](const ValueVector& queue) {
            return ValueMap{{"MoneyPurchase", "48000"},
                            {"MoneyLocal", "0"},
                            {"UserId", "17982864000011110"},
                            {"SendMoneyData", queue}};
        };
        put(kGame, game(c.file));
        put("ZOL_data_game.backup", game(c.copy));
        const ValueVector read = GameDM::create()->getSendMoneyDataAll();
        EXPECT_THAT(read, ElementsAreArray(c.read));
        EXPECT_LE(read.size(), c.file.size());
    }
}

TEST_F(SaveDataTest, ASaveTooLargeToBeReadAgainFailsAndLeavesTheFileAsItWas) {
    // A queue of records that the points service has not taken for a long time.
    const auto queue = [](std::size_t bytes) {
        const std::string record = "1800000000001,2027-01-15 08:00:00,1,12000";
        // The tags around each record come on top of the bytes asked for. A queue for half the
        // limit still fits in a file, while one for the full limit ends up above it.
        return ValueVector(bytes / record.size(), record);
    };
    GameDM* save = GameDM::create();
    save->setSendMoneyDataAll(queue(engine::kMaxKeptFileSize / 2));
    save->setMoneyPurchase(12000);
    ASSERT_TRUE(save->saveGameData());
    const std::string written = bytes(kGame);

    save->setSendMoneyDataAll(queue(engine::kMaxKeptFileSize));
    save->setMoneyPurchase(24000);
    // The refusal must come before the old file is touched, and the change stays due.
    EXPECT_FALSE(save->saveGameData());
    EXPECT_TRUE(save->isAnySaveDue());
    EXPECT_EQ(bytes(kGame), written);

    // Cleared so that the last check covers the start alone and not the refused save.
    errors.clear();
    EXPECT_EQ(GameDM::create()->getMoneyPurchase(), 12000);
    EXPECT_FALSE(std::filesystem::exists(folder.path("ZOL_data_game.unreadable")));
    EXPECT_THAT(errors, IsEmpty());
}

/// Saves on a small disk of their own.
class SaveDiskTest : public SaveDataTest {
protected:
    void configure(Backends& backends) override {
        // The saves go to the small disk and not to `folder`, so the inherited bytes() and
        // entries() do not see them.
        backends.writablePath = diskFolder.path();
        backends.messageBox = [this](const std::string& text, const std::string&) { messages.push_back(text); };
    }
    int savedMoney() const {
        return QJUtil::stoi(parsePropertyList(readFile(diskFolder.path(kGame)).bytes).value()["MoneyLocal"].asString());
    }

    TempFolder diskFolder;
    // Needs the path of diskFolder, which is therefore declared first. Members are destroyed in
    // reverse, so the disk goes before the folder it lies on.
    SmallDisk disk{diskFolder.path()};
    std::vector<std::string> messages;
};

TEST_F(SaveDiskTest, AFailedSaveLeavesTheOldFileTellsOnceAndIsMadeUpByTheNextSave) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    GameDM* save = GameDM::create();
    // Filled only after the first start, so that the default files are on the disk and there is an
    // old state to keep.
    disk.fill();

    save->setMoneyLocal(5);
    EXPECT_FALSE(save->saveGameData());
    EXPECT_TRUE(save->isAnySaveDue());
    save->setUnlockMap(2);
    EXPECT_FALSE(save->saveMainData());
    EXPECT_EQ(savedMoney(), 0);
    EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(StartsWith("Data Save:[Faild!!]:"))));
    // Two saves have failed by now, yet the player was told once.
    EXPECT_THAT(messages, ElementsAre(HasSubstr("保存できませんでした")));

    // Any later save writes what is due as well.
    disk.empty();
    // Only the main file is asked for, but the failed save left the game file due, so its 5 points
    // are written too.
    EXPECT_TRUE(save->saveMainData());
    EXPECT_FALSE(save->isAnySaveDue());
    EXPECT_EQ(savedMoney(), 5);

    // A read-only disk makes the save fail in another way, and the player must be told again
    // because a save has succeeded in between.
    disk.setReadOnly(true);
    save->setMoneyLocal(6);
    EXPECT_FALSE(save->saveGameData());
    EXPECT_THAT(messages, SizeIs(2)) << "a failure after a success tells again";
    disk.setReadOnly(false);
    EXPECT_TRUE(save->saveMainData());
    EXPECT_EQ(GameDM::create()->getMoneyLocal(), 6);
}

}  // namespace
}  // namespace zivrel::test
