#include <cstdlib>
#include <iostream>

#include "journeys/Player.h"
#include "support/GameTest.h"

// A simulated player plays a new game without services. ZIVREL_JOURNEY_SEED picks another player and other luck.

namespace zivrel::test {
namespace {

using namespace testing;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

std::uint32_t chosenSeed() {
    const char* seed = std::getenv("ZIVREL_JOURNEY_SEED");
    return seed ? std::stoul(seed) : 1;
}

class JourneyTest : public GameTest {
protected:
    JourneyTest() {
        // Twelve seeds in a row cover every mix of these.
        const std::uint32_t seed = chosenSeed();
        const Player::Temperament temperament{.usesSkills = seed % 2 == 1, .patience = 3 + static_cast<int>(seed % 3)};
        options.width = seed % 4 < 2 ? 640 : 852;
        options.seed = seed;
        options.services = false;
        start();
        player.emplace(*game, seed, temperament);
    }

    double playedSeconds() const { return game->clock()->steadySeconds(); }

    /// The game is closed or killed, in turn, and at various moments of whatever it is showing.
    void restart(int number) {
        wait(number % 7 * 0.4);
        if (number % 2 == 0) quit();
        start();
    }

    /// Restarts the game after each sitting.
    void playUntil(const std::function<bool()>& isDone, double sitting, double limit) {
        try {
            for (int sittings = 1; !isDone();) {
                if (playedSeconds() > limit) throw Complaint("it takes too long");
                player->act();
                forgetEvents();
                if (playedSeconds() < sittings * sitting || sees(ofClass("EndingLayer"))) continue;
                restart(sittings++);
            }
        } catch (const Complaint& complaint) {
            ADD_FAILURE() << format("In minute {:.1f}: {}; the screen holds:", playedSeconds() / kMinute,
                                    complaint.what())
                          << listScreen();
        }
        std::cout << player->diary() << format("Seed {}: {:.2f} hours.\n", options.seed, playedSeconds() / kHour);
        EXPECT_THAT(errors, IsEmpty());
    }

    std::optional<Player> player;
};

TEST_F(JourneyTest, ANewPlayerSoonCatchesAManAndOpensTheThirdStage) {
    playUntil([&] { return player->newestStage() >= 3; }, 2 * kMinute, 30 * kMinute);
    EXPECT_THAT(player->diary().castsToFirstCatch, AllOf(Ge(1), Le(6)));
}

TEST_F(JourneyTest, SheReachesTheEndingInTwoToFourHours) {
#ifndef NDEBUG
    GTEST_SKIP() << "hours of play need an optimised build";
#endif
    playUntil([&] { return player->hasSeenEnding(); }, 11 * kMinute, 6 * kHour);
    EXPECT_THAT(playedSeconds() / kHour, AllOf(Ge(2), Le(4)));
    EXPECT_LT(player->diary().dearestCleaning, 0.5);
}

}  // namespace
}  // namespace zivrel::test
