#pragma once

#include "equip_shop/common/GridScreen.h"

namespace zivrel {

/// The collection: every man on one tab and every boss man on the other. Those she has won open their profile.
class ListLayer : public Creatable<ListLayer, GridScreen> {
public:
    bool init() override;

    void setReplaceScenePreStart() {}
    void setReplaceSceneDidFinish();

private:
    void initCustomEvent();
    void chechShowNew();
    void showPopup(int id, bool nusi);
};

}  // namespace zivrel
