#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// Sells the point packs at the store's prices. It cannot be closed while a purchase is under way, and stays open after
/// one. The purchase chain books the points, tells the screens to show the new total and reports errors.
class PurchasePop : public Creatable<PurchasePop, QJBasePopup> {
public:
    bool init() override;

    /// `index` is the pack, from 0.
    void startAppPurchase(int index);
    void setMenuEnabled(bool enabled);

private:
    void initPopup();
    void initMenu();
    void initContents();
    void initCustomEvent();
    void checkGetItemPrice();
    void updatePrice();
    void updatePriceError();
    void callbackIapEndRequestPrice() { updatePrice(); }

    /// False, with a message, when the pack would not fit under the cap.
    static bool checkItemMax(int index);
    void setEffectInIAP();
    void hideEffectInIAP();
    void callbackIapEndPurchase();

    std::vector<Button*> buttons_;
    std::vector<Node*> rows_;
    std::vector<Label*> prices_;
    Node* overlay_ = nullptr;
};

}  // namespace zivrel
