/*
 * Holds the product lists and carries each store request to its listener. It registers itself for
 * the host's answers in init and withdraws in its destructor. The ids must be set before prices
 * are requested, because their number decides how many prices are awaited; the price list needs
 * its entries by then too, or arriving prices have nowhere to go.
 */
#include "platform/InAppPurchaseManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseConstants.h"
#include "platform/InAppPurchaseJni.h"

namespace zivrel {
namespace {

bool hasIndex(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

void append(InAppPurchaseManager::Texts& list, const InAppPurchaseManager::Texts& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

InAppPurchaseManager::~InAppPurchaseManager() {
    InAppPurchaseJni::forget(this);
}

bool InAppPurchaseManager::init() {
    initAppPurchase();
    return true;
}

void InAppPurchaseManager::initAppPurchase() {
    InAppPurchaseJni::init(this);
}

void InAppPurchaseManager::setItemID(const Texts& ids) {
    // Appends, so a second call with the same ids would double the number of prices awaited.
    append(itemIds_, ids);
}

void InAppPurchaseManager::initPurchasePrice(const Texts& prices) {
    append(prices_, prices);
}

void InAppPurchaseManager::initPurchaseText(const Texts& texts) {
    append(purchaseTexts_, texts);
}

std::string InAppPurchaseManager::getPurchasePrice(int index) const {
    return hasIndex(prices_, index) ? prices_[index] : "";
}

void InAppPurchaseManager::setPurchasePrice(int index, const std::string& price) {
    if (hasIndex(prices_, index)) prices_[index] = price;
}

std::string InAppPurchaseManager::getPurchaseText(int index) const {
    return hasIndex(purchaseTexts_, index) ? purchaseTexts_[index] : "";
}

void InAppPurchaseManager::setPurchaseText(int index, const std::string& text) {
    if (hasIndex(purchaseTexts_, index)) purchaseTexts_[index] = text;
}

void InAppPurchaseManager::requestAppPurchasePrice() {
    clearPriceGetEndFlag();
    priceGetEnd_ = false;
    // Sent after both resets, so that arrivals are counted from zero. If the call can't be
    // delivered, isPriceGetEnd stays false.
    InAppPurchaseJni::requestProduct();
}

void InAppPurchaseManager::clearPriceGetEndFlag() {
    // One flag for each product id; with no ids the list is empty and every price answer is turned
    // away.
    priceArrived_.assign(itemIds_.size(), false);
}

void InAppPurchaseManager::putAppPurchase(int index) {
    // The index is checked first, so an unknown product never reaches the host.
    if (hasIndex(itemIds_, index) && InAppPurchaseJni::requestPurchasing(index)) return;
    // Late like a real answer, so that the caller has begun to wait for it.
    Engine::current().post([index] { inAppPurchaseCallback(index, IAP_RTN_ERROR_PURCHASE); });
}

void InAppPurchaseManager::requestAppPurchaseRestore() {
    InAppPurchaseJni::requestRestore();
}

void InAppPurchaseManager::appPurchasePriceCallbackFromJava(int index, const std::string& price) {
    if (!hasIndex(priceArrived_, index)) return;
    setPurchasePrice(index, price);
    priceArrived_[index] = true;
    // Flags are counted, not answers: with five products, index 0 arriving twice and then 1, 2 and
    // 3 still leaves index 4 open. Once all are in, a repeated price passes here and calls the
    // listener again.
    if (std::count(priceArrived_.begin(), priceArrived_.end(), false) > 0) return;

    priceGetEnd_ = true;
    if (pricesArrived_) pricesArrived_(this);
}

void InAppPurchaseManager::appPurchaseEndCallbackFromJava(int index, int status) {
    // The listener may use the index of a success to look up the pack, so a success for an unknown
    // product is turned into an error.
    if (status == IAP_RTN_SUCCESS && !hasIndex(itemIds_, index)) status = IAP_RTN_ERROR_PURCHASE;
    // A cancel (3) for product 2, for example, is passed on as kNoProduct with status 3.
    if (purchaseEnded_) purchaseEnded_(this, status == IAP_RTN_SUCCESS ? index : kNoProduct, status);
}

void InAppPurchaseManager::appPurchaseRestoreCallbackFromJava(int status) {
    if (restoreEnded_) restoreEnded_(this, status);
}

}  // namespace zivrel
