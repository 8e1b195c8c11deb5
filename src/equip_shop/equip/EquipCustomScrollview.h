#pragma once

#include "engine/ui/ScrollView.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// A list that lets its touches through to the screen behind it.
class EquipCustomScrollview : public Creatable<EquipCustomScrollview, ScrollView> {
public:
    EquipCustomScrollview() { setSwallowTouches(false); }
};

}  // namespace zivrel
