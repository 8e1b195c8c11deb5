#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// Base of the three sub-screens with a heading and two tabs. The selected tab is the one whose button is disabled.
class TabScreen : public QJBaseLayer {
protected:
    using TabFactory = Button* (*)(Vec2 position);

    void initBackLayer();
    void initTitle(const std::string& picture, int tag);

    /// The right tab's tag follows the left one's. The left tab starts selected.
    void initMenu(TabFactory left, TabFactory right, int leftTag);

    void setMenuTabReplace(bool left);
    Button* leftTab() const { return leftTab_; }
    Button* rightTab() const { return rightTab_; }

    /// Tab presses are ignored while this is true.
    virtual bool isChangingTab() const = 0;
    virtual void changeTab(bool left) = 0;

    static void setMainMenuEnabled(bool enabled);

    /// Asks the menu frame for the tutorial, unless it has been seen.
    static void checkShowTutorial(int tutorial);

private:
    void pressTab(bool left);

    Button* leftTab_ = nullptr;
    Button* rightTab_ = nullptr;
};

}  // namespace zivrel
