#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// A skill's name, type and effect in a small window that closes on the next touch.
class EquipeSkillInfoPop : public Creatable<EquipeSkillInfoPop, QJBasePopup> {
public:
    bool init() override;
    void init(int skillId);
};

}  // namespace zivrel
