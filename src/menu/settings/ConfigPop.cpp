/*
 * Stacks four rows at an even distance: a plate with the music switch, then three buttons. The
 * switch changes the stored setting and the sound together. The help and the points breakdown open
 * as popups above this one, while the legal row hands its address to the platform.
 */
#include "menu/settings/ConfigPop.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "core/points/MoneyDetailPop.h"
#include "menu/settings/HowToPop.h"
#include "menu/settings/LawWebPop.h"
#include "platform/NativeLink.h"
#include "toolkit/QJToggleButton.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagBgm = 0, kTagHowTo = 2, kTagLaw = 3, kTagMoneyDetail = 5, kTagClose = 6 };
enum Depth { kZRow = 1, kZClose = 2, kZPopup = 50 };

constexpr float kFirstRowY = 452;
constexpr float kRowPitch = 117;
constexpr Vec2 kBgmLabelAt{155, 40};
constexpr Vec2 kBgmSwitchAt{221.5f, 48.5f};
constexpr float kBgmFontSize = 22;

void switchBgm(bool on) {
    // The stored value is what sets the switch when the popup is next opened.
    gdm()->setBgmOn(on);
    if (on) {
        gam()->bgmMain();
    } else {
        gam()->stopBgm();
    }
}

}  // namespace

bool ConfigPop::init() {
    initPopup(Window::Medium);
    initMenu();
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_SHOW);
    return true;
}

void ConfigPop::initMenu() {
    Node* window = getPopup();
    addCloseButton(kZClose, kTagClose);

    Vec2 at = centered(kFirstRowY);
    initBGMMenu(at);
    const auto addRow = [&](const char* title, Tag tag) {
        // The lambda moves the shared position down before it places a button, so the first row
        // stays with the music switch. The rows lie at 452, 335, 218 and 101, and the order of the
        // calls below is the order on screen.
        at.y -= kRowPitch;
        return window->addChild(QJUI::createButtonPop01(at, title), kZRow, tag);
    };
    onPress(addRow("遊び方", kTagHowTo), [this] { showHowToPop(); });
    onPress(addRow("特定商取引法・資金決済法", kTagLaw), [] { NativeLink::launchUrl(URL_TOKUSHOKESSAIHO); });
    onPress(addRow("ポイント詳細", kTagMoneyDetail), [this] { showMoneyDetail(); });
}

void ConfigPop::initBGMMenu(Vec2 at) {
    Sprite* plate = getPopup()->addChild(QJUI::createSprite("btn_pop03.png", at), kZRow, kTagBgm);
    plate->addChild(QJUI::createLabel("BGM", kBgmLabelAt, kBgmFontSize, ORG_FONT, color::kWhite));
    QJToggleButton* toggle = plate->addChild(QJUI::createToggleButtonPop(kBgmSwitchAt));
    toggle->addTouchEventListener([](QJToggleButton*, bool on) { switchBgm(on); });
    // Brings the new switch in line with the stored setting.
    toggle->setForceOnOff(gdm()->isBgmOn());
}

void ConfigPop::showHowToPop() {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
    openPopup(this, HowToPop::create(), kZPopup);
    gam()->voiceMenuConfigHowto();
}

void ConfigPop::showMoneyDetail() {
    openPopup(this, MoneyDetailPop::create(), kZPopup);
    gam()->voiceMenuConfigPoint();
}

void ConfigPop::showLawWebPop(int page) {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);  // The photo would cover the last lines of the page.
    // The second call is required: the window and the web view are built by init(page), while
    // init() without arguments only sets up the modal base.
    addChild(LawWebPop::create(), kZPopup)->init(page);
}

}  // namespace zivrel
