/*
 * Shows two grids of men, told apart by the nusi flag, and opens a detail popup for the id that an
 * event carries. init builds the whole screen with the left tab open. The tab badges are not kept
 * as state here: chechShowNew works them out from the new marks, once at the start and again
 * before a popup opens.
 */
#include "equip_shop/ListLayer.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/list/ListDetailPopup.h"
#include "equip_shop/list/ListScrollView.h"

namespace zivrel {
namespace {

// The two grids take tags 6 and 7, right after the holder's, so the popup comes at 8.
enum Tag { kTagNormalTab = 1, kTagTitle = 4, kTagHolder = 5, kTagPopup = 8 };
constexpr int kZPopup = 500;

constexpr BadgePlace kTabBadge{.position = {140, 71}, .scale = 0.8f, .z = 1, .tag = 10};

Node* createGrid(ListScrollView::Type type) {
    auto* grid = ListScrollView::create();
    grid->init(type);
    return grid;
}

// Ids run from 1 to manCount inclusive. The first new mark ends the search, and a count of 0 gives
// false.
bool anyoneIsNew(bool nusi) {
    for (int id = 1; id <= manCount(nusi); ++id) {
        if (hasNewMark(id, nusi)) return true;
    }
    return false;
}

}  // namespace

bool ListLayer::init() {
    if (!QJBaseLayer::init()) return false;
    initCustomEvent();
    initBackLayer();
    initTitle("title_list.png", kTagTitle);
    initMenu(QJUI::createButtonListNormal, QJUI::createButtonListNusi, kTagNormalTab);
    initScrollView(initNormalScrollView(), initNusiScrollView(), kTagHolder, true);
    // Comes after initMenu, since the badges hang on the tabs.
    chechShowNew();
    return true;
}

void ListLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_LISTPOP_SHOW, [this](const Value& id) { showNormalPopup(id); });
    listen(CUSTOM_EVENT_LISTPOP_SHOW_NUSI, [this](const Value& id) { showNusiPopup(id); });
}

Node* ListLayer::initNormalScrollView() {
    return createGrid(ListScrollView::Type::Normal);
}

Node* ListLayer::initNusiScrollView() {
    return createGrid(ListScrollView::Type::Nusi);
}

void ListLayer::setReplaceSceneDidFinish() {
    gam()->voiceMenuList();
    setMainMenuEnabled(true);
}

void ListLayer::chechShowNew() {
    anyoneIsNew(false) ? showNewNormal() : removeNewNormal();
    anyoneIsNew(true) ? showNewNusi() : removeNewNusi();
}

void ListLayer::showNewNormal() {
    showNewBadge(leftTab(), kTabBadge);
}

void ListLayer::removeNewNormal() {
    removeNewBadge(leftTab(), kTabBadge);
}

void ListLayer::showNewNusi() {
    showNewBadge(rightTab(), kTabBadge);
}

void ListLayer::removeNewNusi() {
    removeNewBadge(rightTab(), kTabBadge);
}

void ListLayer::showPopup(int id, bool nusi) {
    chechShowNew();
    auto* popup = ListDetailPopup::create();
    popup->init(id, nusi);
    openPopup(this, popup, kZPopup, kTagPopup);
}

}  // namespace zivrel
