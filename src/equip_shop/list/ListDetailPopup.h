#pragma once

#include "core/ParamLoader.h"
#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// The profile of a man she has won, with two buttons that post him. A touch anywhere else closes it.
class ListDetailPopup : public Creatable<ListDetailPopup, QJBasePopup> {
public:
    bool init() override;
    void init(int id, bool nusi);

private:
    void initPopup();
    void initMenu(int id, bool nusi);
    void initProfile(const ENEMY_INFO& man);
};

}  // namespace zivrel
