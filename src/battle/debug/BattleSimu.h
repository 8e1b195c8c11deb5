#pragma once

#include <string>
#include <vector>

#include "engine/ui/EditBox.h"
#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// A developer's screen that starts a battle against a normal man with chosen numbers. Such a battle books no win,
/// and every way out of it leads back here.
class BattleSimu : public Creatable<BattleSimu, QJBaseLayer> {
public:
    bool init() override;

private:
    void initMenu();
    static void setParamInitialize();
    void initContents();
    void setLabel(const std::string& text, Vec2 position);
    void setEditBox(Vec2 position, int tag, const std::string& text);

    /// Stores the typed values and switches the simulation on; false, with a message, when one is out of range.
    bool setParam();

    std::vector<EditBox*> boxes_;  ///< From the top.
};

}  // namespace zivrel
