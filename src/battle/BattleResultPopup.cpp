/*
 * Gives the result popups a window at a common height, a list of hidden buttons and the ways out
 * of the battle. setResultWindow comes before addMenuButton, which adds to getPopup(). Both exits
 * hide the ad box first and then go through leaveBattle, which may replace the chosen screen with
 * the simulator.
 */
#include "battle/BattleResultPopup.h"

#include "battle/BattleShared.h"
#include "core/Controls.h"
#include "core/Game.h"
#include "platform/AdController.h"

namespace zivrel {
namespace {

enum { kZButton = 1 };

constexpr float kWindowY = 690;

}  // namespace

void BattleResultPopup::setResultWindow(const std::string& picture, ShowType showType) {
    setBackLayerColor();
    setPopup(picture, true, showType, kWindowY);
}

Button* BattleResultPopup::addMenuButton(Button* button, int tag, std::function<void()> action) {
    button->setVisible(false);
    onPress(button, std::move(action));
    // Kept here as well, so that showMenu can find it again.
    buttons_.push_back(button);
    return getPopup()->addChild(button, kZButton, tag);
}

void BattleResultPopup::showMenu() {
    for (Button* button : buttons_) button->setVisible(true);
}

void BattleResultPopup::showFiveAd() {
    AdController::showRectangleMovie();
}

void BattleResultPopup::hideFiveAd() {
    AdController::hideRectangleMovie();
}

void BattleResultPopup::leaveForFishing() {
    hideFiveAd();
    leaveBattle([] { gts()->toFishingScene(); });
}

void BattleResultPopup::leaveForMenu(SceneType screen) {
    hideFiveAd();
    leaveBattle([screen] { gts()->toMainMenuScene(screen); });
}

}  // namespace zivrel
