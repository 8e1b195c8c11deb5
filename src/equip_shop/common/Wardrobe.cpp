/*
 * Writes a change of costume to the save data and tells the status bar, and sends the slide
 * requests between shop and equipment screen.
 */
#include "equip_shop/common/Wardrobe.h"

#include "core/Game.h"

namespace zivrel {
namespace {

// The event's values go by position: target screen, 1 for a slide from the right or 0, then the
// tab.
void slideTo(SceneType screen, bool fromRight, int tab) {
    dispatchEvent(CUSTOM_EVENT_MAINMENU_REPLACE_SLIDE, ValueVector{static_cast<int>(screen), fromRight ? 1 : 0, tab});
}

}  // namespace

void wearCostume(int costume) {
    gdm()->setEquipCostume(costume);
    gdm()->saveGameData();
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_STRESS);
}

void slideToShop(int tab) {
    slideTo(SceneType::Shop, true, tab);
}

void slideToEquipment(int tab) {
    slideTo(SceneType::Equip, false, tab);
}

}  // namespace zivrel
