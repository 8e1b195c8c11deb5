#pragma once

#include <functional>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Seconds between two videos on the buttons that give points away.
inline constexpr int SEC_AD_MOVIE_WAIT = 900;

/// The exchange behind every video button. It asks whether a video is ready, tells the player when none is, keeps the
/// music paused and the status bar locked while one plays, and notes the start of those that give points away (`Main`
/// and `Shop`).
class RewardedVideo {
public:
    enum class Place { Main, Pickup, Shop, Cleaning, Battle };

    /// Either `onUnavailable` is called, or `onStart` and later `onEnd`. Any may be left empty.
    struct Handlers {
        std::function<void()> onUnavailable = {};
        std::function<void()> onStart = {};
        std::function<void(bool watched)> onEnd = {};
    };

    RewardedVideo() = delete;

    /// The screen stops taking touches first. It hears the answers, so nothing is called once it has been removed.
    static void request(Node* screen, Place place, Handlers handlers);

    /// A moment later, opens a message on the screen that names the points given away.
    static void thank(Node* screen, int points, int z);

    /// Whether the buttons that give points away may be offered again.
    static bool isWaitOver();
};

}  // namespace zivrel
