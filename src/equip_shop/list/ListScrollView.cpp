#include "equip_shop/list/ListScrollView.h"

#include "core/Rules.h"
#include "equip_shop/list/ListIcon.h"
#include "equip_shop/list/ListNusiIcon.h"

namespace zivrel {
namespace {

ListCell* createIcon(bool nusi) {
    if (nusi) return ListNusiIcon::create();
    return ListIcon::create();
}

}  // namespace

void ListScrollView::init(Type listType) {
    const bool nusi = listType == Type::Nusi;
    initGrid(manCount(nusi) / 2 + 1);
    for (int id = 1; id <= manCount(nusi); ++id) {
        content()->addChild(createIcon(nusi))->init(catchCount(id, nusi) > 0, id, cellCenter(id));
    }
}

}  // namespace zivrel
