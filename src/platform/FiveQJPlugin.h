#pragma once

namespace zivrel {

/// The in-feed video box at the bottom of the screen. There is at most one, and every show builds it anew.
class FiveQJPlugin {
public:
    static void initRectangleMovie();

    /// An ad that is not ready right after loading is not shown.
    static void showRectangleMovie();
    static void removeRectangleMovie();
};

}  // namespace zivrel
