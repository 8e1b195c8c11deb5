/*
 * Makes a list cell whose button slides over to the shop, on the costume or the skill tab. The
 * flag given to `init` is stored first, because both the picture and the tab depend on it. Button
 * and grey filter follow, and the cell is enabled once both are in place.
 */
#include "equip_shop/equip/EquipToShopIcon.h"

#include "core/Controls.h"
#include "equip_shop/common/Wardrobe.h"
#include "toolkit/QJButtonOnScrollView.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Depth { kZButton = 1, kZFilter = 10 };

}  // namespace

void EquipToShopIcon::init(bool isCostume, Vec2 position) {
    isCostume_ = isCostume;
    initFlame(position);
    initGrayFilter("flame_equip_costume_off.png", kZFilter);
    setIconEnabled(true);
}

void EquipToShopIcon::initFlame(Vec2 position) {
    const char* picture = isCostume_ ? "flame_equip_costume_shop.png" : "flame_equip_skill_shop.png";
    initButton(QJUI::createButtonOnScrollView(position, PictureSource::Frame, picture), kZButton);
    // The flag is read at the press, through `this`, and not copied when the button is made.
    onPress(button(), [this] { slideToShop(isCostume_ ? kCostumeTab : kSkillTab); });
}

void EquipToShopIcon::setIconEnabled(bool enabled) {
    logDebug("EquipToShopIcon::setIconEnabled [{:d}]", enabled);
    EquipCell::setIconEnabled(enabled);
}

}  // namespace zivrel
