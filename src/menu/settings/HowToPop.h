#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// The help: a button for each tutorial, which the menu frame replays over it.
class HowToPop : public Creatable<HowToPop, QJBasePopup> {
public:
    bool init() override;

private:
    void initPopup();
    void initMenu();
    static void showTutorial(int id);
};

}  // namespace zivrel
