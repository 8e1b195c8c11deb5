#pragma once

#include "equip_shop/common/GridScreen.h"

namespace zivrel {

/// The collection: every man on one tab and every boss man on the other. Those she has won open their profile.
class ListLayer : public Creatable<ListLayer, GridScreen> {
public:
    bool init() override;

    void setReplaceScenePreStart() {}
    void setReplaceSceneDidFinish();

    // A change of tab sets both again.

    void normalScrollViewVisibled(bool visible) { setGridVisible(true, visible); }
    void nusiScrollViewVisibled(bool visible) { setGridVisible(false, visible); }

private:
    void initCustomEvent();
    static Node* initNormalScrollView();
    static Node* initNusiScrollView();

    void chechShowNew();
    void showNewNormal();
    void removeNewNormal();
    void showNewNusi();
    void removeNewNusi();

    void showNormalPopup(const Value& id) { showPopup(id.asInt(), false); }
    void showNusiPopup(const Value& id) { showPopup(id.asInt(), true); }
    void showPopup(int id, bool nusi);
};

}  // namespace zivrel
