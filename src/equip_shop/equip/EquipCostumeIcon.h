#pragma once

#include <string>

#include "equip_shop/equip/EquipCell.h"

namespace zivrel {

/// An owned costume in the list. A touch puts it on; when it is worn out it also carries a cleaning button.
class EquipCostumeIcon : public Creatable<EquipCostumeIcon, EquipCell> {
public:
    using EquipCell::init;
    void init(int costume, int place, Vec2 position);

    /// The costume being worn stays disabled, and marked. The cleaning button works regardless.
    void setIconEnabled(bool enabled) override;

    /// After a cleaning of this costume or another.
    void updateCleaning();

private:
    void initFlame();
    void initItem();
    void initName(const std::string& name);
    void initType(int type);
    void initParam(int charm);
    void checkCleaning();
    void setCleaningButton(bool shown);
    void updateStress();
    void updateFilterPos();
    bool isEquipped() const;

    int costumeId_ = 0;
    Vec2 cellPos_;
    bool isStressFull_ = false;
    Label* stress_ = nullptr;
    Button* cleaningButton_ = nullptr;
};

}  // namespace zivrel
