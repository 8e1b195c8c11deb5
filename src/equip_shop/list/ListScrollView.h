#pragma once

#include "equip_shop/common/CellGrid.h"

namespace zivrel {

/// One tab of the collection: a cell for every man, or for every boss man.
class ListScrollView : public Creatable<ListScrollView, CellGrid> {
public:
    enum class Type { Normal = 1, Nusi = 2 };

    using CellGrid::init;
    void init(Type listType);
};

}  // namespace zivrel
