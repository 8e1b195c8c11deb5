#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "core/Game.h"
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
constexpr char kGarbage[] = "<?xml version=\"1.0\"?><plist><dict><key>MapNow</ke";

class SaveDataTest : public EngineTest {
protected:
    void put(const std::string& file, const ValueMap& entries) { folder.write(file, formatPropertyList(entries)); }
    std::string bytes(const std::string& file) { return readFile(folder.path(file)).bytes; }
    ValueMap entries(const std::string& file) { return parsePropertyList(bytes(file)).value(); }

    /// Empties the folder of saves, copies included.
    void clear() {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    }

    void putWallet() {
        put(kGame, {{"MoneyLocal", "70"},
                    {"MoneyPurchase", "12000"},
                    {"UserId", "17149793290012345"},
                    {"SendMoneyData", ValueVector{"1,time,1,12000"}},
                    {"EquipCostume", "5"}});
    }
};

/// The entries of a new player's main file.
ValueMap mainDefaults() {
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
    const auto quoted = [](const engine::Value& text) { return format("'{}'", text.asString()); };
    std::string lines;
    for (const auto& [key, value] : entries) {
        std::string shown;
        if (value.type() == engine::Value::Type::Vector) {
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
    std::vector<std::string> command{"python3", "-c"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process process(command);
    EXPECT_EQ(process.wait(), 0) << process.errorOutput();
    return process.output();
}

TEST_F(SaveDataTest, FirstStartWritesEveryDefault) {
    GameDM::create();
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
    ASSERT_THAT(bytes(kGame), AllOf(HasSubstr("<integer>250</integer>"), HasSubstr("<array/>")));
    GameDM* save = GameDM::create();
    EXPECT_EQ(save->getMoneyLocal(), 250);
    EXPECT_EQ(save->getSendMoneyDataCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SaveDataTest, ChangesReachOnlyTheirOwnKeyAndOnlyWhenTheirFileIsSaved) {
    GameDM* save = GameDM::create();
    ValueMap main = entries(kMain);
    const std::string gameBefore = bytes(kGame);

    save->setGetStageStar(2, 3, 4, true);
    save->setMensGetCount(12, 3);
    save->setUnlockCostume(1, false);
    save->setGetCostume(0, true);
    save->setGetCostume(32, true);
    save->setBgmOn(false);
    EXPECT_EQ(entries(kMain), main);

    save->saveMainData();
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
        for (int id = 1; id <= MAX_MENS; ++id) ASSERT_EQ(save->isGetMensNew(id), id == marked) << marked << ", " << id;
        save->setGetMensNew(marked, false);
    }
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
        bool setAside;
    };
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
        GameDM* save = GameDM::create();
        EXPECT_EQ(save->getMapNow(), 1);
        EXPECT_EQ(save->getEquipCostume(), 1);
        EXPECT_EQ(entries(kMain)["DBVersion"].asString(), "19");
        EXPECT_EQ(entries(kGame)["MoneyPurchase"].asString(), "12000");
        EXPECT_EQ(entries(kGame)["MoneyLocal"].asString(), "70");
        EXPECT_EQ(entries(kGame)["UserId"].asString(), "17149793290012345");
        EXPECT_THAT(entries(kGame)["SendMoneyData"].asVector(), ElementsAre("1,time,1,12000"));
        EXPECT_EQ(std::filesystem::exists(folder.path("ZOL_data_main.unreadable")), c.setAside);
    }
    EXPECT_EQ(entries(kMain)["Stale"].asString(), "7");

    // Before the player has an id there is nothing that could have been paid for.
    clear();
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
    EXPECT_EQ(bytes("ZOL_data_main.unreadable2"), "?");

    GameDM* save = GameDM::create();
    EXPECT_EQ(save->getMoneyLocal(), 70);
    EXPECT_EQ(save->getMoneyPurchase(), 12000);
    EXPECT_EQ(save->getUserId(), "17149793290012345");
    EXPECT_EQ(save->getSendMoneyDataBegin(), "1,time,1,12000");
    EXPECT_EQ(save->getEquipCostume(), 1) << "she no longer owns the other one";
}

TEST_F(SaveDataTest, AnUnreadableGameFileIsKeptAndCostsNoProgress) {
    put(kMain, {{"DBVersion", "19"}, {"UnlockMap", "4"}});
    folder.write(kGame, kGarbage);
    GameDM::create()->saveDataAll();
    EXPECT_EQ(bytes("ZOL_data_game.unreadable"), kGarbage);
    EXPECT_EQ(entries(kMain)["UnlockMap"].asString(), "4");
    EXPECT_EQ(entries(kGame)["EquipSkill1"].asString(), "1");
}

TEST_F(SaveDataTest, AValueOfTheWrongKindOrOutsideItsTableFallsBackAlone) {
    put(kMain, {{"DBVersion", 19},
                {"MapNow", "7"},
                {"UnlockMap", 3},
                {"UnlockMapNew", "-1"},
                {"UnlockStageEvent", "5"},
                {"GetCostume", "many"},
                {"UnlockStage2", ValueVector{"3"}},
                {"MensGetCount1", "99999999999"}});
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
    EXPECT_EQ(entries(kGame)["SendMoneyData"], engine::Value(ValueVector()));
}

TEST_F(SaveDataTest, ADamagedOrMissingFileIsReadFromItsLastGoodCopy) {
    const auto truncate = [&](const std::string& file) {
        folder.write(file, bytes(file).substr(0, bytes(file).size() / 2));
    };
    const auto replace = [&](const std::function<void(const std::string&)>& damage) {
        return [&, damage](const std::string& file) {
            std::filesystem::remove(folder.path(file));
            damage(folder.path(file));
        };
    };
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"truncated", truncate},
        {"a bit flipped",
         [&](const std::string& file) {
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
        const bool kept = std::filesystem::exists(std::filesystem::symlink_status(folder.path(kGame) + ".unreadable"));
        EXPECT_EQ(kept, std::string_view(name) != "missing");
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
    const Case cases[] = {
        {"99999999999", "99999999999", MAX_MONEY, 0},
        {"100000000", "5", MAX_MONEY, 0},
        {"99999999", "99999999", MAX_MONEY, 0},
        {"99999000", "5000", 99999000, 999},
        {"-5", "-5", 0, 0},
        {"-5", "100000000", 0, MAX_MONEY},
        {"700", "700", 700, 700},
    };
    put(kMain, {{"DBVersion", "19"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(format("{} and {}", c.paid, c.free));
        put(kGame, {{"MoneyPurchase", c.paid}, {"MoneyLocal", c.free}});
        GameDM* save = GameDM::create();
        EXPECT_EQ(save->getMoneyPurchase(), c.paidRead);
        EXPECT_EQ(save->getMoneyLocal(), c.freeRead);
    }
}

/// Saves on a small disk of their own.
class SaveDiskTest : public SaveDataTest {
protected:
    void configure(Backends& backends) override {
        backends.writablePath = diskFolder.path();
        backends.messageBox = [this](const std::string& text, const std::string&) { messages.push_back(text); };
    }
    int savedMoney() const {
        return QJUtil::stoi(parsePropertyList(readFile(diskFolder.path(kGame)).bytes).value()["MoneyLocal"].asString());
    }

    TempFolder diskFolder;
    SmallDisk disk{diskFolder.path()};
    std::vector<std::string> messages;
};

TEST_F(SaveDiskTest, AFailedSaveLeavesTheOldFileTellsOnceAndIsMadeUpByTheNextSave) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    GameDM* save = GameDM::create();
    disk.fill();

    save->setMoneyLocal(5);
    EXPECT_FALSE(save->saveGameData());
    EXPECT_FALSE(save->isGameDataSaved());
    save->setUnlockMap(2);
    EXPECT_FALSE(save->saveMainData());
    EXPECT_EQ(savedMoney(), 0);
    EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(StartsWith("Data Save:[Faild!!]:"))));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("保存できませんでした")));

    // Any later save writes what is due as well.
    disk.empty();
    EXPECT_TRUE(save->saveMainData());
    EXPECT_TRUE(save->isGameDataSaved());
    EXPECT_EQ(savedMoney(), 5);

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
