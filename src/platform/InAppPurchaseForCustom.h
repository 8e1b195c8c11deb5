#pragma once

#include "platform/InAppPurchaseConstants.h"
#include "toolkit/Prelude.h"

namespace zivrel {

class InAppPurchaseManager;

/// The game's side of the store: it books a bought pack, tells every screen that shows the balance, shows the errors
/// and tells the waiting popup by the `CALLBACK_IAP_...` events. Creating it asks for the prices.
class InAppPurchaseForCustom : public Creatable<InAppPurchaseForCustom, Node> {
public:
    bool init() override;

    void requestAppPurchasePrice();

    /// Whether all prices have arrived since they were last asked for.
    bool isPriceGetEnd() const;

    /// As the store sent it; empty until known.
    std::string getPurchasePrice(int index) const;

    /// Starts buying a pack, unless its booking could not be saved now. Every request ends in `CALLBACK_IAP_FOR_POP`.
    void putAppPurchase(int index);
    void requestRestore();

private:
    void initIAP();
    void requestPurchaseEndCallback(Object* sender, int index, int status);
    void requestPriceEndCallback(Object* sender);
    void requestRestoreEndCallback(Object* sender, int status);
    void setDB(int index);
    void showBalance();

    Ref<InAppPurchaseManager> manager_;
};

}  // namespace zivrel
