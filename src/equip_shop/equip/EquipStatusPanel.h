#pragma once

#include "engine/text/Label.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// The card beside the heroine: a costume's name, charm, remaining stress and type. Call `setStatus` first.
class EquipStatusPanel : public Creatable<EquipStatusPanel, Sprite> {
public:
    EquipStatusPanel();

    void setStatus(int costume);

    /// Reads the stress of the costume shown anew.
    void updateStress();

private:
    int costumeId_ = 0;
    Label* name_;
    Label* charm_;
    Label* stress_;
    Sprite* type_;
};

}  // namespace zivrel
