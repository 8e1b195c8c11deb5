#pragma once

#include <string>

// The host's answers. Each runs its whole path before it returns, so the host calls them on the main thread.
// The store's answers are ignored while the purchase chain is not set up.

namespace zivrel {

void inAppPurchasePriceCallback(int index, const std::string& price);
void inAppPurchaseCallback(int index, int status);
void inAppPurchaseRestoreCallback(int status);

void onPostTwitterCompleted();
void onPostTwitterFailed();

}  // namespace zivrel
