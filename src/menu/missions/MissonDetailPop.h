#pragma once

#include "menu/MapPopup.h"
#include "menu/missions/MissionScroll.h"

namespace zivrel {

/// The missions, on two tabs: those that are done and those still to do. It opens on the second.
class MissonDetailPop : public Creatable<MissonDetailPop, MapPopup> {
public:
    bool init() override;

private:
    struct Tab {
        MissionScroll::ListMode listMode;
        Button* selected = nullptr;
        Button* unselected = nullptr;
        MissionScroll* list = nullptr;
    };

    void initMenu();
    void initTab();
    void initScrollView();
    void selectTab(MissionScroll::ListMode shown);
    void replaceTabButton(MissionScroll::ListMode shown);
    void replaceTab(MissionScroll::ListMode shown);

    Sprite* tabFrame_ = nullptr;
    Tab done_{MissionScroll::ListMode::Done};
    Tab toDo_{MissionScroll::ListMode::ToDo};
};

}  // namespace zivrel
