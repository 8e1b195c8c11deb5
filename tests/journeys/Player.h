#pragma once

#include "journeys/Angler.h"
#include "journeys/Diary.h"
#include "journeys/Fighter.h"
#include "journeys/Person.h"
#include "journeys/Shopper.h"

namespace zivrel::test {

/// A simulated player who wants to see the ending and neither pays nor watches a video. She fishes on the newest
/// stage, falls back on an easier one after a run of losses, and tries again in the next costume.
///
/// She keeps her own accounts, and complains when the status bar differs from them or an open stage is locked again.
class Player {
public:
    struct Temperament {
        bool usesSkills = true;

        /// The losses in a row after which she gives a stage up for now.
        int patience = 3;
    };

    Player(Stepper& game, std::uint32_t seed, Temperament temperament);

    /// Does the next thing on whatever screen is up. The game may be restarted between two calls.
    void act();

    bool hasSeenEnding() const { return hasSeenEnding_; }

    /// The newest stage that she has seen open, counted through all maps from 1.
    int newestStage() const { return static_cast<int>(diary_.chapters.size()); }

    const Diary& diary() const { return diary_; }

private:
    void leaveTitle();
    void readTutorial() { person_.readTutorial(); }
    void useMap();
    void collectMissions();
    void collectPresent();
    void findNewestStage();
    void enterStage(int stage);
    void useShop();
    void fish();
    void payForCleaning();
    void battle();
    void takePrize();
    void watchEnding();

    void checkPurse() const;
    bool wantsToShop() const;
    int wantedStage() const;
    Diary::Chapter& chapter() { return diary_.chapters.back(); }

    Temperament temperament_;
    Person person_;
    Angler angler_{person_};
    Fighter fighter_{person_, temperament_.usesSkills};
    Shopper shopper_{person_, temperament_.usesSkills};
    Diary diary_;

    int purse_ = 0;
    int prizesSinceFresh_ = 0;
    int stage_ = 0;
    int stagesBack_ = 0;
    int lossesInARow_ = 0;
    bool hasSeenEnding_ = false;
};

}  // namespace zivrel::test
