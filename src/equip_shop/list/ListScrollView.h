#pragma once

#include <vector>

#include "equip_shop/common/CellGrid.h"

namespace zivrel {

class ListCell;

/// One tab of the collection: a cell for every man, or for every boss man.
class ListScrollView : public Creatable<ListScrollView, CellGrid> {
public:
    enum class Type { Normal = 1, Nusi = 2 };

    using CellGrid::init;
    void init(Type listType);

    // Whether each has been won, at index id - 1.

    static std::vector<bool> getEnableMens();
    static std::vector<bool> getEnableMensNusi();

private:
    void initScroll();
    ListCell* createIcon(bool caught, int id, Vec2 position) const;
    static ListCell* createNormalIcon();
    static ListCell* createNusiIcon();

    Type listType_ = Type::Normal;
};

}  // namespace zivrel
