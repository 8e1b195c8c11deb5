#pragma once

#include "battle/BattleResultPopup.h"

namespace zivrel {

/// Opens when the man has got away, and leads back to fishing, to the shop or to the map.
class BattleNGPopup : public Creatable<BattleNGPopup, BattleResultPopup> {
public:
    bool init() override;

    /// Puts a snapshot of the defeat in the middle of the window.
    void initChara();

protected:
    void endShowPopup() override;

private:
    void initPopup();
    void initMenu();
};

}  // namespace zivrel
