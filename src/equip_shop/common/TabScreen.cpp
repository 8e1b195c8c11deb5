/*
 * Builds the backdrop, title and tab pair of a tabbed screen and carries a tab press through to
 * the derived screen. A press is dropped while isChangingTab holds; otherwise the button states
 * switch first and changeTab then does the real work.
 */
#include "equip_shop/common/TabScreen.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Depth { kZTitle = 20, kZTab = 100 };

constexpr float kTabOffset = 120;
constexpr float kTabY = 932;

}  // namespace

void TabScreen::initBackLayer() {
    setBackLayer("bg_main.png");
}

void TabScreen::initTitle(const std::string& picture, int tag) {
    addChild(QJUI::createSprite(picture, fromBottomCenter({}), anchor::kBottom), kZTitle, tag);
}

// Both tabs share one height and sit 120 to either side of the centre line. Only the buttons are
// set to the left state here; changeTab is not called, so the derived screen has to put up the
// left tab's content itself.
void TabScreen::initMenu(TabFactory left, TabFactory right, int leftTag) {
    leftTab_ = addChild(left(fromBottomCenter({-kTabOffset, kTabY})), kZTab, leftTag);
    rightTab_ = addChild(right(fromBottomCenter({kTabOffset, kTabY})), kZTab, leftTag + 1);
    leftTab_->onClick([this] { pressTab(true); });
    rightTab_->onClick([this] { pressTab(false); });
    setMenuTabReplace(true);
}

void TabScreen::setMenuTabReplace(bool left) {
    QJUI::buttonSetEnable(leftTab_, !left);
    QJUI::buttonSetEnable(rightTab_, left);
}

void TabScreen::pressTab(bool left) {
    if (isChangingTab()) return;
    gam()->seButton();
    setMenuTabReplace(left);
    changeTab(left);
}

void TabScreen::setMainMenuEnabled(bool enabled) {
    dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, enabled);
}

void TabScreen::checkShowTutorial(int tutorial) {
    if (!gdm()->isTutorialShow(tutorial)) dispatchEvent(CUSTOM_EVENT_CHECK_TUTORIAL, tutorial);
}

}  // namespace zivrel
