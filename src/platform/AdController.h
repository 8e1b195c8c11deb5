#pragma once

#include <string>

namespace zivrel {

/// The game's one door to advertising.
class AdController {
public:
    /// The first step of start-up. No network needs it at present.
    static void initAdPre() {}

    /// Sets the three networks up. The banner exists from then on, hidden.
    static void initAd();

    /// The argument is not used.
    static void showBannerAd(int = 0);
    static void hideBannerAd(int = 0);

    /// The in-feed video box.
    static void showRectangleMovie();
    static void hideRectangleMovie();

    /// Dispatches the event before it returns, with true when a rewarded video is ready.
    static void checkShowMovie(const std::string& eventName);

    /// Plays a rewarded video and then dispatches the event once: with true when it was watched to its end, with false
    /// when it failed or none was ready. One video plays at a time.
    static void showMovie(const std::string& eventName);

private:
    static void initImobileBanner();
    static void showImobileBanner();
    static void hideImobileBanner();

    static void initFiveRectangle();
    static void showFiveRectangle();
    static void hideFiveRectangle();

    static void initAdruriVideo();
    static void checkShowMovieAdruri(const std::string& eventName);
    static void showMovieAdruri(const std::string& eventName);
};

}  // namespace zivrel
