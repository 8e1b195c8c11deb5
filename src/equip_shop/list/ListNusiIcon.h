/*
 * Supplies the frames and the event for a boss man's cell.
 */
#pragma once

#include "core/CustomEvents.h"
#include "equip_shop/list/ListCell.h"

namespace zivrel {

/// A boss man's cell in the collection.
class ListNusiIcon : public Creatable<ListNusiIcon, ListCell> {
public:
    // The flag goes with the id into the lookups of name, figure and NEW mark, which tells him
    // from an ordinary man.
    ListNusiIcon()
        : Creatable(Variant{.nusi = true,
                            .caughtFrame = "flame_list_nusi01.png",
                            .lockedFrame = "flame_list_nusi02.png",
                            .event = CUSTOM_EVENT_LISTPOP_SHOW_NUSI}) {}
};

}  // namespace zivrel
