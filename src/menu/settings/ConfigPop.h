#pragma once

#include "menu/MapPopup.h"

namespace zivrel {

/// The settings: the music switch, the help, the legal notice and the points breakdown. The guide photo rises with it.
class ConfigPop : public Creatable<ConfigPop, MapPopup> {
public:
    bool init() override;

    /// The legal notice inside the game. The button opens it in the browser instead.
    void showLawWebPop(int page);

private:
    void initMenu();
    void initBGMMenu(Vec2 at);
    void showHowToPop();
    void showMoneyDetail();
};

}  // namespace zivrel
