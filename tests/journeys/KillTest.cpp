/*
 * Checks that a save cut short by SIGKILL leaves each file in its old or its new state, not in a
 * mixture. The test forks a saver that writes ever higher numbers into the files in turn, and
 * notes in shared memory which number it has begun and which it has finished. After a first whole
 * round and a random delay the test kills it, reaps it, loads the files and compares them with
 * those notes. The folder and the counters live on from kill to kill.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "core/Limits.h"
#include "core/save/GameDM.h"
#include "core/save/SaveFile.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace zivrel::test {
namespace {

using Clock = std::chrono::steady_clock;

/// One of the files that the game keeps. Each save fills it with a new number from end to end.
struct SavedFile {
    const char* name;
    void (*save)(GameDM&, int number);

    /// The number, from several places of the file.
    std::vector<int> (*read)(GameDM&);
};

/// So that the game file both grows and shrinks.
int queueLength(int number) {
    // From 0 to 300 entries: number 6 gives 300, and 7 gives none.
    return number % 7 * 50;
}

void saveMain(GameDM& save, int number) {
    for (int id = 1; id <= MAX_MENS; ++id) save.setMensGetCount(id, number);
    save.setGetCostumeNewBit(number);
    save.setUnlockStageNewBit(MAX_MAP, number);
    save.saveMainData();
}

std::vector<int> readMain(GameDM& save) {
    return {save.getGetCostumeNewBit(), save.getMensGetCount(MAX_MENS), save.getUnlockStageNewBit(MAX_MAP)};
}

void saveGame(GameDM& save, int number) {
    save.setCostumeStress(1, number);
    save.setMoneyPurchase(number);
    save.setSendMoneyDataAll(ValueVector(queueLength(number), format("{},2027-01-15 08:00:00,1,12000", number)));
    save.setUserId(std::to_string(number));
    save.saveGameData();
}

std::vector<int> readGame(GameDM& save) {
    // The length follows from the number, so a list left over from the save before does not fit
    // the purchase beside it.
    EXPECT_EQ(save.getSendMoneyDataCount(), queueLength(save.getMoneyPurchase()));
    return {save.getCostumeStress(1), save.getMoneyPurchase(), std::stoi(save.getUserId())};
}

void saveTimer(GameDM&, int number) {
    keyValueStore().setInteger("TimeNo1", number);
    keyValueStore().flush();
}

std::vector<int> readTimer(GameDM&) {
    return {static_cast<int>(keyValueStore().getInteger("TimeNo1"))};
}

constexpr std::array<SavedFile, 3> kFiles{{
    {"main", saveMain, readMain},
    {"game", saveGame, readGame},
    {"timer", saveTimer, readTimer},
}};

/// What the saving process tells the test, through memory that they share.
struct Progress {
    std::array<std::atomic<int>, kFiles.size()> begun{};
    std::array<std::atomic<int>, kFiles.size()> finished{};

    /// How long it took to save each file once; 0 until it has.
    std::atomic<Clock::rep> roundTicks = 0;
};

/// Kills a process that does nothing but save, again and again on the same folder, with SIGKILL.
class KillTest : public testing::Test {
protected:
    // The mapping is shared, so the parent sees what the forked child counts. An ordinary member
    // would be copied at the fork, and the parent's copy would stay as it was.
    KillTest()
        : progress_(*std::construct_at(static_cast<Progress*>(
              ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))) {}
    ~KillTest() override { ::munmap(&progress_, sizeof(Progress)); }

    void killWhileSaving(int kills) {
        std::mt19937 random;
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            // Cleared before each fork, or the last saver's time would end the wait below at once.
            // The whole round matters: if save 8 was cut short after 7, the file may hold 8, and a
            // kill during save 9 would find a number that is neither the finished nor the begun
            // one.
            progress_.roundTicks = 0;
            const pid_t saver = ::fork();
            ASSERT_NE(saver, -1);
            if (saver == 0) saveForEver();

            EXPECT_TRUE(eventually([&] { return progress_.roundTicks != 0; }));
            // Anywhere from no delay to one whole round, so that the kill can strike any of the
            // files.
            std::this_thread::sleep_for(Clock::duration(random() % (progress_.roundTicks + 1)));
            ::kill(saver, SIGKILL);
            int status = 0;
            ::waitpid(saver, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            checkFiles();
        }
        std::cout << format("{} kills; {} saves cut short read as the old state, {} as the new\n", kills, old_, new_);
        // The files are saved one after another, so a kill cuts at most one save short.
        EXPECT_GT(old_ + new_, kills / 2) << "the kills missed the saving";
    }

private:
    [[noreturn]] void saveForEver() {
        const Engine engine({.writablePath = folder_.path()});
        GameDM& save = *GameDM::create();
        // It must not outlive a test that was itself killed.
        for (const pid_t test = ::getppid(); ::getppid() == test;) {
            const auto start = Clock::now();
            for (std::size_t file = 0; file < kFiles.size(); ++file) {
                // Counted up before the save and copied to the finished count after it, so that a
                // kill in between leaves the two one apart.
                kFiles[file].save(save, ++progress_.begun[file]);
                progress_.finished[file] = progress_.begun[file].load();
            }
            progress_.roundTicks = (Clock::now() - start).count();
        }
        // Skips the exit handlers and static destructors that the child inherited from the test.
        std::_Exit(0);
    }

    void checkFiles() {
        // Any line logged while the files are loaded and read counts as a failure.
        setLogSink([](LogLevel, std::string_view line) { ADD_FAILURE() << line; });
        const Engine engine({.writablePath = folder_.path()});
        GameDM& save = *GameDM::create();
        for (std::size_t file = 0; file < kFiles.size(); ++file) {
            const int before = progress_.finished[file];
            const int after = progress_.begun[file];
            const std::vector<int> numbers = kFiles[file].read(save);
            // After a kill during save 8, the numbers 7, 7, 7 or 8, 8, 8 pass, and 7, 8, 8 fail.
            EXPECT_THAT(numbers, testing::AnyOf(testing::Each(before), testing::Each(after))) << kFiles[file].name;
            // Equal counts mean that the kill missed this file.
            if (before != after) ++(numbers.front() == before ? old_ : new_);
        }
        for (const char* name : {"ZOL_data_main", "ZOL_data_game"}) {
            const std::string copy = copyPathOf(folder_.path(name));
            EXPECT_TRUE(!std::filesystem::exists(copy) || SaveFile::readCopy(folder_.path(name))) << copy;
        }
        setLogSink(nullptr);
    }

    TempFolder folder_;
    Progress& progress_;
    int old_ = 0;
    int new_ = 0;
};

TEST_F(KillTest, EachFileReadsAsItsOldOrItsNewState) {
    killWhileSaving(40);
}

// By hand; see tests/fuzz/README.md.
TEST_F(KillTest, DISABLED_FiveHundredKills) {
    killWhileSaving(500);
}

}  // namespace
}  // namespace zivrel::test
