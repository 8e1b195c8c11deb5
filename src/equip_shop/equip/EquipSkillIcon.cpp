/*
 * Turns touches on an owned skill into events: a click asks for its description, a drag for a tile
 * to carry. Whether the cell is usable follows from the skill slots in the save data, which are
 * searched again on each updateEnabled.
 */
#include "equip_shop/equip/EquipSkillIcon.h"

#include "core/Game.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/equip/SkillCustomButton.h"

namespace zivrel {
namespace {

constexpr int kTagEquipped = 40;
enum Depth { kZButton = 10, kZFilter = 20, kZEquipped = 30 };

bool isInASlot(int skill) {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        if (gdm()->getEquipSkill(slot) == skill) return true;
    }
    return false;
}

}  // namespace

// The fields are set first because initFlame reads them, and updateEnabled comes last because it
// needs the button and its filter.
void EquipSkillIcon::init(int skill, int cellIndex, Vec2 position) {
    skillId_ = skill;
    cellIndex_ = cellIndex;
    iconPos_ = position;
    initFlame();
    initGrayFilter("flame_equip_skill_off.png", kZFilter);
    updateEnabled();
}

void EquipSkillIcon::initFlame() {
    auto* tile = SkillCustomButton::create();
    tile->loadTextureNormal(skillPicture(skillId_));
    tile->setPosition(iconPos_);
    tile->onClick([this] { dispatchEvent(CUSTOM_EVENT_EQUIP_SKILL_INFO_SHOW, skillId_); });
    // The cell's index goes along so that the drag layer can work out where the tile starts.
    tile->addDragEventListener([this](Widget*, const Touch&) {
        dispatchEvent(CUSTOM_EVENT_EQUIP_SKILL_DRAG, ValueVector{skillId_, cellIndex_});
    });
    initButton(tile, kZButton);
}

void EquipSkillIcon::updateEnabled() {
    const bool equipped = isInASlot(skillId_);
    setIconEnabled(!equipped);
    setIconEquiped(equipped);
}

void EquipSkillIcon::setIconEquiped(bool equipped) {
    setEquippedMark("flame_equip_skill_now.png", kZEquipped, kTagEquipped, equipped);
}

}  // namespace zivrel
