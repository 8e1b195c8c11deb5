/*
 * Fills a grid with one cell for each man of the chosen kind, in order of id. The flags of who has
 * been caught are gathered first, and their number decides both the size of the grid and how many
 * cells are made.
 */
#include "equip_shop/list/ListScrollView.h"

#include "core/Rules.h"
#include "equip_shop/list/ListIcon.h"
#include "equip_shop/list/ListNusiIcon.h"

namespace zivrel {
namespace {

std::vector<bool> caughtFlags(bool nusi) {
    std::vector<bool> caught;
    // One catch is enough; the count itself is not kept.
    for (int id = 1; id <= manCount(nusi); ++id) caught.push_back(catchCount(id, nusi) > 0);
    return caught;
}

}  // namespace

std::vector<bool> ListScrollView::getEnableMens() {
    return caughtFlags(false);
}

std::vector<bool> ListScrollView::getEnableMensNusi() {
    return caughtFlags(true);
}

void ListScrollView::init(Type listType) {
    listType_ = listType;
    initScroll();
}

void ListScrollView::initScroll() {
    const std::vector<bool> caught = listType_ == Type::Normal ? getEnableMens() : getEnableMensNusi();
    const int count = static_cast<int>(caught.size());
    // Integer division: 7 men give 4, 8 give 5, and an empty list still gives 1.
    initGrid(count / 2 + 1);
    for (int id = 1; id <= count; ++id) content()->addChild(createIcon(caught[id - 1], id, cellCenter(id)));
}

ListCell* ListScrollView::createIcon(bool caught, int id, Vec2 position) const {
    ListCell* cell = listType_ == Type::Normal ? createNormalIcon() : createNusiIcon();
    cell->init(caught, id, position);
    return cell;
}

ListCell* ListScrollView::createNormalIcon() {
    return ListIcon::create();
}

ListCell* ListScrollView::createNusiIcon() {
    return ListNusiIcon::create();
}

}  // namespace zivrel
