#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "driver/HeadlessGame.h"
#include "journeys/ShakeLedger.h"
#include "journeys/ShakeSurvey.h"

namespace zivrel::test {

/// Gives a running game random input: touches, mostly on real buttons and often within a frame of each other, drags,
/// cancels, jumps of the clock, trips to the background, the host's answers, and now and then a kill. It fishes and
/// fights well enough to get everywhere. It throws when the ledger does, when a screen at rest offers no way on, and
/// when the game has not left a screen for far too long. The same seed and saves give the same run.
class Shaker {
public:
    using Counts = std::map<std::string, int>;

    /// `relaunch` kills the game and brings it up again until it has loaded.
    Shaker(driver::HeadlessGame& game, std::uint32_t seed, std::function<void()> relaunch);

    /// Goes on for at least that many inputs.
    void run(int inputs);

    /// The inputs by kind, the inputs given on each screen and popup, and the ledger's reasons.
    Counts counts() const;

    /// The latest inputs, a line each.
    std::string trail() const;

private:
    struct Move {
        double weight;
        void (Shaker::*make)();
    };

    void step();
    void makeOneOf(std::initializer_list<Move> moves);

    // Moves.
    void tapButton();
    void tapInBurst();
    void holdButton();
    void tapAnywhere();
    void dragAnywhere();
    void endTouch();
    void jumpClock();
    void visitBackground();
    void answerHost();
    void pressBack();
    void stutter();
    void linger();
    void draw();
    void kill();
    void cast();
    void carryGirl();
    void stopArrowOnBit();
    void rest();

    // What they are made of.
    void tap(Vec2 point, int framesDown);
    void drag(Vec2 from, Vec2 to, int frames);
    void lift();
    void answerPurchase(int status);
    void answerVideo(bool watched);
    void runFrames(int frames);
    void look();
    void observe();
    void note(const std::string& kind, const std::string& detail = "");

    // Chance.
    int between(int low, int high);
    bool chance(double probability);
    template <class Choices>
    auto oneOf(const Choices& choices);
    Vec2 anyPoint();
    Vec2 anyButton();

    driver::HeadlessGame& game_;
    std::function<void()> relaunch_;
    std::mt19937 random_;
    ShakeLedger ledger_;
    ShakeSurvey survey_;

    Counts counts_;
    std::deque<std::string> trail_;
    int inputs_ = 0;
    long frames_ = 0;
    Vec2 finger_;

    /// How readily the store says yes; often never, so that she also runs short of points.
    double storeSuccess_;

    /// Uploading the pictures is slow, so only some runs draw.
    bool draws_;

    /// How much of her play on this screen is aimed; drawn afresh for each.
    double skill_ = 1;
    int inputsOnScreen_ = 0;

    std::optional<int> pendingPack_;
    bool pendingVideo_ = false;
};

}  // namespace zivrel::test
