#pragma once

#include "core/Controls.h"
#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// Base of the popups over the main map: a modal window that grows out of the dimmed screen, and takes the guide photo
/// down with it when it closes.
class MapPopup : public QJBasePopup {
protected:
    enum class Window { Medium, Large };

    void initPopup(Window window);
    Button* addCloseButton(int z, int tag = kNoTag);
    void close();

    /// The point of the window's centre line at that height.
    Vec2 centered(float y) const { return centeredOn(getPopup(), y); }
};

}  // namespace zivrel
