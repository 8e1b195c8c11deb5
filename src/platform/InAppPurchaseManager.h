#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The store's products and their prices, by index. It turns the host's answers into calls of three listeners.
/// An index outside the products reads as empty and is not written.
class InAppPurchaseManager : public Creatable<InAppPurchaseManager, Node> {
public:
    static constexpr int kNoProduct = -1;

    /// The index is `kNoProduct` unless the purchase succeeded.
    using PurchaseListener = std::function<void(Object* sender, int index, int status)>;
    using PriceListener = std::function<void(Object* sender)>;
    using RestoreListener = std::function<void(Object* sender, int status)>;
    using Texts = std::vector<std::string>;

    ~InAppPurchaseManager() override;
    bool init() override;

    // Each replaces the listener of its kind.

    void addRequestPurchaseEndEventListener(PurchaseListener listener) { purchaseEnded_ = std::move(listener); }
    void addRequestPriceEndEventListener(PriceListener listener) { pricesArrived_ = std::move(listener); }
    void addRequestRestoreEndEventListener(RestoreListener listener) { restoreEnded_ = std::move(listener); }

    // Each appends to its list.

    void setItemID(const Texts& ids);
    void initPurchasePrice(const Texts& prices);
    void initPurchaseText(const Texts& texts);

    std::string getPurchasePrice(int index) const;
    void setPurchasePrice(int index, const std::string& price);
    std::string getPurchaseText(int index) const;
    void setPurchaseText(int index, const std::string& text);

    /// The old prices stay readable while the new ones are awaited.
    void requestAppPurchasePrice();
    bool isPriceGetEnd() const { return priceGetEnd_; }

    /// A request that can't be delivered ends as `IAP_RTN_ERROR_PURCHASE`, in the next frame.
    void putAppPurchase(int index);
    void requestAppPurchaseRestore();

    void appPurchasePriceCallbackFromJava(int index, const std::string& price);
    void appPurchaseEndCallbackFromJava(int index, int status);
    void appPurchaseRestoreCallbackFromJava(int status);

private:
    void initAppPurchase();
    void clearPriceGetEndFlag();

    PurchaseListener purchaseEnded_;
    PriceListener pricesArrived_;
    RestoreListener restoreEnded_;
    bool priceGetEnd_ = false;
    Texts itemIds_;
    Texts prices_;
    Texts purchaseTexts_;
    std::vector<bool> priceArrived_;
};

}  // namespace zivrel
