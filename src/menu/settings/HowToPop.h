#pragma once

#include "menu/MapPopup.h"

namespace zivrel {

/// The help: a button for each tutorial, which the menu frame replays over it.
class HowToPop : public Creatable<HowToPop, MapPopup> {
public:
    bool init() override;

private:
    void initMenu();
    static void showTutorial(int id);
};

}  // namespace zivrel
