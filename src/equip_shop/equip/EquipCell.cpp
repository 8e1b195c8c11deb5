/*
 * Gives a list cell its button and hangs the grey filter and the in-use mark on that button, so
 * both move with it.
 */
#include "equip_shop/equip/EquipCell.h"

#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

enum Tag { kTagButton = 20, kTagFilter = 30 };

}  // namespace

void EquipCell::initButton(Button* button, int z) {
    button_ = addChild(button, z, kTagButton);
}

// Call initButton first: the filter becomes a child of the button, and setIconEnabled needs both.
void EquipCell::initGrayFilter(const std::string& picture, int z) {
    filter_ = button_->addChild(createGrayFilter(picture), z, kTagFilter);
}

void EquipCell::setIconEnabled(bool enabled) {
    QJUI::buttonSetEnable(button_, enabled);
    setGrayFilterVisible(!enabled);
}

// Hiding a mark that was never shown creates nothing.
void EquipCell::setEquippedMark(const std::string& picture, int z, int tag, bool shown) {
    if (shown && !equippedMark_) equippedMark_ = button_->addChild(createOverlay(picture), z, tag);
    if (equippedMark_) equippedMark_->setVisible(shown);
}

}  // namespace zivrel
