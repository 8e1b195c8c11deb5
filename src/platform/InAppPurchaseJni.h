#pragma once

namespace zivrel {

class InAppPurchaseManager;

/// The store's calls into the host. Each gives false when it could not be delivered.
class InAppPurchaseJni {
public:
    /// Makes this the manager that hears the host's answers, until it is forgotten.
    static void init(InAppPurchaseManager* manager);
    static void forget(const InAppPurchaseManager* manager);

    static bool requestProduct();
    static bool requestPurchasing(int index);
    static bool requestRestore();
};

}  // namespace zivrel
