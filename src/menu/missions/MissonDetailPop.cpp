/*
 * Shows the missions popup with two tabs, one for collected missions and one for those still to
 * do, and opens on the second. Each tab holds a selected button, an unselected button and a list.
 * Both lists are built once at the start, and changing tabs only changes what is visible. A reward
 * collected in one list therefore does not add a row to the other while the popup is open.
 */
#include "menu/missions/MissonDetailPop.h"

#include "core/Controls.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagClose, kTagDoneOn, kTagDoneOff, kTagToDoOn, kTagToDoOff, kTagTabFrame, kTagDoneList, kTagToDoList };
enum Depth { kZTabFrame = 1, kZList = 1, kZDoneOn = 1, kZTab = 2, kZClose = 3 };

constexpr float kTabY = 618.22f;
constexpr Vec2 kDoneTabOffset{-132, 0};
constexpr Vec2 kToDoTabOffset{133.5f, 0};

}  // namespace

// Each step uses the one before: the tabs are placed in the popup's window, the lists inside the
// tab frame, and selectTab() touches the buttons and lists of both tabs.
bool MissonDetailPop::init() {
    initPopup(Window::Large);
    initMenu();
    initTab();
    initScrollView();
    selectTab(MissionScroll::ListMode::ToDo);
    return true;
}

void MissonDetailPop::initMenu() {
    addCloseButton(kZClose, kTagClose);
}

void MissonDetailPop::initTab() {
    Node* window = getPopup();
    tabFrame_ = window->addChild(QJUI::createSprite("flame_mission_tab.png", {}, anchor::kBottomLeft), kZTabFrame,
                                 kTagTabFrame);

    const Vec2 doneAt = centered(kTabY) + kDoneTabOffset;
    const Vec2 toDoAt = centered(kTabY) + kToDoTabOffset;
    done_.selected = window->addChild(QJUI::createButtonMissionTab01On(doneAt), kZDoneOn, kTagDoneOn);
    done_.unselected = window->addChild(QJUI::createButtonMissionTab01Off(doneAt), kZTab, kTagDoneOff);
    toDo_.selected = window->addChild(QJUI::createButtonMissionTab02On(toDoAt), kZTab, kTagToDoOn);
    toDo_.unselected = window->addChild(QJUI::createButtonMissionTab02Off(toDoAt), kZTab, kTagToDoOff);
    // Only the unselected buttons react, so pressing the tab that is already shown does nothing.
    // The captured pointer leads to a member of this popup, not to the loop's temporary list.
    for (Tab* tab : {&done_, &toDo_}) onPress(tab->unselected, [this, tab] { selectTab(tab->listMode); });
}

void MissonDetailPop::initScrollView() {
    done_.list = tabFrame_->addChild(MissionScroll::create(), kZList, kTagDoneList);
    toDo_.list = tabFrame_->addChild(MissionScroll::create(), kZList, kTagToDoList);
    for (Tab* tab : {&done_, &toDo_}) tab->list->init(tab->listMode);
}

void MissonDetailPop::selectTab(MissionScroll::ListMode shown) {
    replaceTabButton(shown);
    replaceTab(shown);
}

// Both buttons of a tab share one position, so exactly one of them may be visible at a time.
void MissonDetailPop::replaceTabButton(MissionScroll::ListMode shown) {
    for (Tab* tab : {&done_, &toDo_}) {
        const bool isShown = tab->listMode == shown;
        tab->selected->setVisible(isShown);
        tab->unselected->setVisible(!isShown);
    }
}

void MissonDetailPop::replaceTab(MissionScroll::ListMode shown) {
    for (Tab* tab : {&done_, &toDo_}) tab->list->setVisible(tab->listMode == shown);
}

}  // namespace zivrel
