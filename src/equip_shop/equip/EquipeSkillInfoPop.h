#pragma once

#include <string>

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// A skill's name, type and effect in a small window that closes on the next touch.
class EquipeSkillInfoPop : public Creatable<EquipeSkillInfoPop, QJBasePopup> {
public:
    bool init() override;
    void init(int skillId);

private:
    void initPopup();
    void initTitle(const std::string& name);
    void initItem(int type);
    void initEffectComment(const std::string& comment);
};

}  // namespace zivrel
