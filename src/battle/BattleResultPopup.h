#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SceneType.h"
#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// What the won and the lost popup share: the window's place, buttons that appear only after a while, and the in-feed
/// video box, which must be gone before the scene changes.
class BattleResultPopup : public QJBasePopup {
protected:
    void setResultWindow(const std::string& picture, ShowType showType);

    /// Adds the button to the window, hidden until `showMenu`. A press plays the button sound before the action.
    Button* addMenuButton(Button* button, int tag, std::function<void()> action);
    void showMenuDelay() { showMenu(); }
    void showMenu();

    static void showFiveAd();
    static void hideFiveAd();

    static void leaveForFishing();
    static void leaveForMenu(SceneType screen);

private:
    std::vector<Button*> buttons_;
};

}  // namespace zivrel
