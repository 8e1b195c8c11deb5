/*
 * Supplies the frames and the event for an ordinary man, and leaves the building of the cell to
 * `ListCell`.
 */
#pragma once

#include "core/CustomEvents.h"
#include "equip_shop/list/ListCell.h"

namespace zivrel {

/// A man's cell in the collection.
class ListIcon : public Creatable<ListIcon, ListCell> {
public:
    // `Creatable` hands the variant on to the constructor of `ListCell`.
    ListIcon()
        : Creatable(Variant{.nusi = false,
                            .caughtFrame = "flame_list_normal01.png",
                            .lockedFrame = "flame_list_normal02.png",
                            .event = CUSTOM_EVENT_LISTPOP_SHOW}) {}
};

}  // namespace zivrel
