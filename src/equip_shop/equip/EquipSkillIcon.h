#pragma once

#include "equip_shop/equip/EquipCell.h"

namespace zivrel {

/// An owned skill in the list. A touch shows what it does and a pull upwards drags it; neither works while it is in a
/// slot.
class EquipSkillIcon : public Creatable<EquipSkillIcon, EquipCell> {
public:
    using EquipCell::init;

    /// `cellIndex` is its place in the list, from 1.
    void init(int skill, int cellIndex, Vec2 position);

    /// After a change of the slots.
    void updateEnabled();
    void setIconEquiped(bool equipped);

private:
    void initFlame();

    Vec2 iconPos_;
    int cellIndex_ = 0;
    int skillId_ = 0;
};

}  // namespace zivrel
