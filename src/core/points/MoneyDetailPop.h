#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// Shows the paid and the free balance as they were when it was made. A touch anywhere closes it.
class MoneyDetailPop : public Creatable<MoneyDetailPop, QJBasePopup> {
public:
    bool init() override;

private:
    void initPopup();
    void initTitle();
    void initContents();
    void addBalanceRow(const std::string& caption, int points, float y);
};

}  // namespace zivrel
