/*
 * Builds the popup for a lost battle: one of two window pictures, then three buttons placed by
 * that window's width. The window must exist before initMenu, since the buttons are measured from
 * it and added to it. They stay hidden until one second after endShowPopup, which schedules the
 * base class's showMenuDelay and shows the ad box at once.
 */
#include "battle/BattleNGPopup.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum { kTagFishAgain = 1, kTagMap = 2, kTagShop = 3 };

constexpr int kPictureVariants = 2;
constexpr float kMenuDelay = 1;

// Picks between the files ending in 01 and 02, so a family needs both pictures.
std::string anyPictureOf(std::string_view family) {
    return format("{}{:02}.png", family, grd()->randomIntAtOnce(1, kPictureVariants));
}

}  // namespace

bool BattleNGPopup::init() {
    QJBasePopup::init(ModalType::PassThrough);
    initPopup();
    initMenu();
    return true;
}

void BattleNGPopup::initPopup() {
    setResultWindow(anyPictureOf("pop_battle_faild"), ShowType::Scale);
}

void BattleNGPopup::initMenu() {
    const float x = getPopup()->getContentSize().width / 2;
    addMenuButton(QJUI::createButtonPopSmall01({x, 500}, "もう一度釣る"), kTagFishAgain, leaveForFishing);
    addMenuButton(QJUI::createButtonPopSmall01({x, 410}, "SHOPで服を購入"), kTagShop,
                  [] { leaveForMenu(SceneType::Shop); });
    addMenuButton(QJUI::createButtonPopSmall03({x, 320}, "マップに戻る"), kTagMap,
                  [] { leaveForMenu(SceneType::MainMap); });
}

void BattleNGPopup::initChara() {
    Node* window = getPopup();
    window->addChild(QJUI::createSprite(anyPictureOf("photo_battle_failed"), window->getContentSize().center()));
}

void BattleNGPopup::endShowPopup() {
    scheduleOnce(&BattleNGPopup::showMenuDelay, kMenuDelay);
    showFiveAd();
}

}  // namespace zivrel
