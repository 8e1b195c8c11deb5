#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/HeadlessGame.h"
#include "driver/Screen.h"
#include "support/TempFolder.h"
#include "toolkit/Prelude.h"

namespace engine {
class Label;
}

namespace zivrel {
class GameDM;
}

namespace zivrel::test {

using namespace driver;

/// The whole game, played by touch, on a data folder of its own:
///
///     seed([](GameDM& save) { skipTutorials(save); save.setBgmOn(false); });
///     startAtMap();
///     tap(withPicture("btn_ok.png"));
///     waitUntilGone(ofClass("MessagePop"));
///     EXPECT_THAT(sounds(), Contains("se_btn.mp3"));
///
/// A step that can't be taken (nothing to tap, a wait in vain) ends the test with a list of what is on the screen.
/// A test also fails when an asset was missing and it did not ask `missingAssets`, or when an object outlives the game.
class GameTest : public testing::Test {
protected:
    /// How long a wait goes on, in the game's seconds, unless told otherwise.
    static constexpr double kPatience = 15;

    GameTest();
    void TearDown() override;

    // Starting and stopping.

    /// Changes the saves before the game starts, through the accessors; a new player's are made if there are none.
    void seed(const std::function<void(GameDM&)>& change);

    /// Marks every tutorial and guide as shown.
    static void skipTutorials(GameDM& save);

    /// Launches the game and runs it until it has loaded, so that `gdm()` and its kin work. A game that is still
    /// running is killed first, without a chance to save.
    void start();

    /// Goes on to the title menu and waits until it is ready for the touch that starts the game.
    void startAtTitle();

    /// Gives that touch and waits for the map's transition to end.
    void startAtMap();

    /// A short cut to any screen: from the title menu, runs `changeScene` and waits for its transition to end.
    void startAt(const std::function<void()>& changeScene);

    /// Ends the game as closing its window does.
    void quit() { game->quit(); }

    // Time.

    void runFrame() { game->runFrame(); }
    void wait(double seconds) { game->wait(seconds); }

    /// Runs frames until the condition holds, and gives the seconds that took.
    double waitUntil(const std::function<bool()>& condition, const std::string& wording = "the condition",
                     double patience = kPatience);
    NodeView waitFor(const Query& query, double patience = kPatience);
    void waitUntilGone(const Query& query, double patience = kPatience);

    /// Waits until no change of scene is under way.
    void settle();

    // The finger.

    void tap(Vec2 point) { game->tap(point); }

    /// Taps the middle of the foremost match, as things stand.
    void tap(const Query& query) { tap(find(query).center()); }

    /// Waits until there is a match that is not disabled and stands still in a scene that takes touches; then taps it.
    void tapWhenReady(const Query& query, double patience = kPatience);

    /// Leaves the finger down, for `lift`.
    void drag(Vec2 from, Vec2 to, double seconds = 0.2) { game->drag(from, to, seconds); }
    void lift(Vec2 point);
    void swipe(Vec2 from, Vec2 to, double seconds = 0.2) { game->swipe(from, to, seconds); }

    // The screen; see also `findAll`.

    static testing::AssertionResult shows(const Query& query);

    /// The foremost match, which must exist.
    static NodeView find(const Query& query);

    /// The foremost node of that class, which must exist.
    template <class T>
    static T& findNode() {
        const auto isT = [](const NodeView& view) { return dynamic_cast<T*>(view.node) != nullptr; };
        return *dynamic_cast<T*>(find({typeid(T).name(), isT}).node);
    }

    /// The texts and the pictures that are in sight, back to front: all, or those of the matching nodes.
    static std::vector<std::string> texts(const Query& query = anyNode());
    static std::vector<std::string> pictures(const Query& query = anyNode());

    /// The first label in the overlay, where the game draws its message boxes, whose text begins so; null when none.
    static const Label* overlayLabel(const std::string& start);

    // What has left the game since the start or since `forgetEvents`, oldest first.

    std::vector<std::string> sounds() const { return namesOf(Event::Kind::Sound); }
    std::vector<std::string> messages() const { return namesOf(Event::Kind::Message); }
    std::vector<std::string> hostCalls() const { return namesOf(Event::Kind::Host); }

    /// The arguments of each call of that method.
    std::vector<ValueVector> hostCalls(const std::string& method) const;
    std::vector<std::string> missingAssets();
    void forgetEvents();

    /// The file of the music that would be heard now; empty in silence.
    std::string music() const { return game->music(); }

    /// An entry as it stands on disk, in whichever save file has it; null when neither does.
    Value saved(const std::string& key) const;

    TempFolder dataFolder;

    /// May be changed until the game is first seeded or started.
    HeadlessGame::Options options;
    std::unique_ptr<HeadlessGame> game;

    /// The log's errors.
    std::vector<std::string> errors;

private:
    std::vector<std::string> namesOf(Event::Kind kind) const;

    bool expectsMissingAssets_ = false;
};

}  // namespace zivrel::test
