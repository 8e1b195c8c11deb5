#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace zivrel {

class BattleLayer;

/// The three equipped skills, as a row of buttons that slides in from the right. It starts disabled, and a press
/// disables it again.
class BattleSkillMenu : public Creatable<BattleSkillMenu, Layer> {
public:
    using Layer::init;

    /// The battle hears which slot was pressed.
    void init(BattleLayer* battleLayer);

    void showSlide() { startShowSlide(); }

    /// Slides the row in a few seconds from now.
    void setDelay();
    void setSkillEnabled(bool enabled);

private:
    void initMenu();
    static Button* createSkillButton(Vec2 position, int skillId);
    void startShowSlide();
    void setSkill(int slot);

    BattleLayer* battleLayer_ = nullptr;
    Layer* row_ = nullptr;
    std::vector<Button*> buttons_;
};

}  // namespace zivrel
