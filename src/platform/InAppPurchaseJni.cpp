/*
 * Links the store manager and the host in both directions. Requests go out as activity calls by
 * method name, and the host's answers come in through free functions that pass them to the one
 * registered manager.
 */
#include "platform/InAppPurchaseJni.h"

#include "platform/Host.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseManager.h"

namespace zivrel {
namespace {

// Not owned. While it is null, answers are dropped.
InAppPurchaseManager* _iapManager = nullptr;

}  // namespace

void InAppPurchaseJni::init(InAppPurchaseManager* manager) {
    _iapManager = manager;
}

void InAppPurchaseJni::forget(const InAppPurchaseManager* manager) {
    // Compares first, so that an old manager destroyed after a new one has registered does not cut
    // the new one off.
    if (_iapManager == manager) _iapManager = nullptr;
}

bool InAppPurchaseJni::requestProduct() {
    return callActivity("requestProduct");
}

bool InAppPurchaseJni::requestPurchasing(int index) {
    return callActivity("requestPurchasing", {index});
}

bool InAppPurchaseJni::requestRestore() {
    return callActivity("requestRestore");
}

void inAppPurchasePriceCallback(int index, const std::string& price) {
    if (_iapManager) _iapManager->appPurchasePriceCallbackFromJava(index, price);
}

void inAppPurchaseCallback(int index, int status) {
    if (_iapManager) _iapManager->appPurchaseEndCallbackFromJava(index, status);
}

void inAppPurchaseRestoreCallback(int status) {
    if (_iapManager) _iapManager->appPurchaseRestoreCallbackFromJava(status);
}

}  // namespace zivrel
