#pragma once

#include <string>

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
    void initTitle(const std::string& name);
    void initChara(int id);
    void initMoney(int points);
    void initComment(const std::string& comment);
    void initType(int type);

    bool isNusi_ = false;
};

}  // namespace zivrel
