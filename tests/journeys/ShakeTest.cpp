#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/InitScene.h"
#include "core/Rules.h"
#include "core/save/GameDM.h"
#include "journeys/Shaker.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

constexpr int kInputsInARound = 5000;

/// What the long run must have met, by the names in its report. The rest of the game's popups have no way in.
constexpr std::array kScreensAndPopups{
    "TitleLayer",      "TitleMenuLayer",     "MainMapLayer",    "EquipLayer",       "ShopLayer",
    "ListLayer",       "FishingLayer",       "BattleLayer",     "EndingLayer",      "TutorialPop",
    "ConfigPop",       "HowToPop",           "MoneyDetailPop",  "MissonDetailPop",  "PickupMoneyPop",
    "MessagePop",      "PurchasePop",        "ShopMoneyPop",    "ShopCostumePopup", "ShopSkillPopup",
    "ListDetailPopup", "EquipeSkillInfoPop", "FishingCleanPop", "BattleGetPopup",   "BattleNGPopup"};
constexpr std::array kReasonsForPoints{"win",         "doubled win",  "mission",      "present", "doubled present",
                                       "map's video", "pack",         "shop's video", "costume", "skill",
                                       "cleaning",    "free cleaning"};

/// She has won every man of the maps before this one, and owns that many costumes and skills.
void advanceTo(GameDM& save, int lastMap, int items) {
    save.setUnlockMap(lastMap);
    save.setMapNow(lastMap);
    for (const STAGE_INFO& stage : ParamLoader::getStageInfoAll()) {
        if (stage.map >= lastMap) continue;
        save.setUnlockStage(stage.map, stage.stage, true);
        for (int star = 1; star <= MAX_STAGE_MENS; ++star) {
            save.setGetStageStar(stage.map, stage.stage, star, true);
            countCatch(stage.menIds[star - 1], false);
        }
    }
    for (int id = 1; id <= items; ++id) {
        save.setGetCostume(id, true);
        save.setUnlockCostume(std::min(id + 1, MAX_COSTUME), true);
        save.setGetSkill(std::min(id, MAX_SKILL), true);
        save.setUnlockSkill(std::min(id + 1, MAX_SKILL), true);
        // Every other costume is worn out, and the rest nearly.
        save.setCostumeStress(id, ParamLoader::getCostumeInfo(id).stressMax - id % 2);
    }
    save.setEquipCostume(items);
    save.setShowNusiFlag(true);
}

struct Start {
    int map;
    int items;
    int freePoints;
    int paidPoints;
};

/// A new player; a penniless one; one in mid-game; one before the last man; and one at the cap of her points.
constexpr std::array<Start, 5> kStarts{{
    {1, 0, 0, 0},
    {2, 4, 0, 0},
    {4, 11, 90'000, 20'000},
    {MAX_MAP, MAX_COSTUME - 1, 400'000, 0},
    {MAX_MAP, MAX_COSTUME, MAX_MONEY - 1'000'000, 300'000},
}};

int setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

class ShakeTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// One round on a fresh save. Its number decides everything: the save, the screen's width, and all chance.
    void shake(int round) {
        game.reset();
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path())) std::filesystem::remove(file);
        options.seed = round;
        options.width = round % 3 == 2 ? 852 : 640;
        options.services = round % 7 != 6;

        start();
        if (const Start& from = kStarts[round % kStarts.size()]; from.items > 0) {
            skipTutorials(*gdm());
            advanceTo(*gdm(), from.map, from.items);
            gdm()->setMoneyLocal(from.freePoints);
            gdm()->setMoneyPurchase(from.paidPoints);
            gdm()->saveDataAll();
        }

        Shaker shaker(*game, round, [this] { start(); });
        try {
            shaker.run(kInputsInARound);
        } catch (const std::exception& breach) {
            ADD_FAILURE() << "round " << round << ": " << breach.what() << ", after" << shaker.trail();
        }
        EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty()) << "round " << round;
        for (const auto& [name, count] : shaker.counts()) counts[name] += count;
    }

    Shaker::Counts counts;
};

TEST_P(ShakeTest, RandomInputBreaksNothing) {
    shake(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, ShakeTest, testing::Range(0, static_cast<int>(kStarts.size())));

using LongShakeTest = ShakeTest;

/// The long run is 200 rounds from round 0, and only a run that holds all of them must meet every screen, popup and
/// reason for points: a replay of one round, or a slice of a run split over processes, fails only for what its own
/// rounds break. Every run prints the count of each name it must meet, 0 where its rounds met none, so that the
/// reports of a split run add up, name by name, to the whole run's.
constexpr int kRoundsOfTheWholeRun = 200;

std::vector<std::string> namesToMeet() {
    std::vector<std::string> names;
    for (const std::string name : kScreensAndPopups) names.push_back("on " + name);
    for (const std::string name : kReasonsForPoints) names.push_back("points: " + name);
    return names;
}

// By hand; see tests/fuzz/README.md.
TEST_F(LongShakeTest, DISABLED_AMillionInputsReachEverythingAndBreakNothing) {
    const int first = setting("ZIVREL_SHAKE_FIRST", 0);
    const int end = first + setting("ZIVREL_SHAKE_ROUNDS", kRoundsOfTheWholeRun);
    for (int round = first; round < end; ++round) {
        std::cout << "round " << round << std::endl;
        shake(round);
    }
    for (const std::string& name : namesToMeet()) counts.try_emplace(name, 0);
    for (const auto& [name, count] : counts) std::cout << format("{:>9}  {}\n", count, name);

    if (first != 0 || end < kRoundsOfTheWholeRun) {
        std::cout << format("Rounds {} to {} are not the whole run: what they never met is no failure.\n", first,
                            end - 1);
        return;
    }
    for (const std::string& name : namesToMeet()) EXPECT_GT(counts[name], 0) << "never met: " << name;
}

}  // namespace
}  // namespace zivrel::test
