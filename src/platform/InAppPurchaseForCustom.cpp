#include "platform/InAppPurchaseForCustom.h"

#include <algorithm>
#include <functional>

#include "core/CustomEvents.h"
#include "core/InitScene.h"
#include "core/Limits.h"
#include "core/points/MoneyManager.h"
#include "core/save/GameDM.h"
#include "engine/ui/MessageBox.h"
#include "platform/InAppPurchaseManager.h"
#include "platform/NativeLink.h"

namespace zivrel {
namespace {

/// More than a booking adds to the game file: the longest point record and the two balances' longest digits.
constexpr std::size_t kBookingGrowth = 256;

void showError(const char* text) {
    showMessageBox(text, "Error");
}

}  // namespace

bool InAppPurchaseForCustom::init() {
    initIAP();
    return true;
}

void InAppPurchaseForCustom::initIAP() {
    using Self = InAppPurchaseForCustom;
    manager_ = InAppPurchaseManager::create();
    manager_->addRequestPurchaseEndEventListener(std::bind_front(&Self::requestPurchaseEndCallback, this));
    manager_->addRequestPriceEndEventListener(std::bind_front(&Self::requestPriceEndCallback, this));
    manager_->addRequestRestoreEndEventListener(std::bind_front(&Self::requestRestoreEndCallback, this));

    const InAppPurchaseManager::Texts unknown(MAX_IAP_ITEM);
    manager_->setItemID({IN_APP_PURCHASE_IDS.begin(), IN_APP_PURCHASE_IDS.end()});
    manager_->initPurchasePrice(unknown);
    manager_->initPurchaseText(unknown);
    requestAppPurchasePrice();
}

void InAppPurchaseForCustom::requestAppPurchasePrice() {
    manager_->requestAppPurchasePrice();
}

bool InAppPurchaseForCustom::isPriceGetEnd() const {
    return manager_->isPriceGetEnd();
}

std::string InAppPurchaseForCustom::getPurchasePrice(int index) const {
    return manager_->getPurchasePrice(index);
}

void InAppPurchaseForCustom::putAppPurchase(int index) {
    // A pack that is paid for and can't be booked on disk is lost with the run, so it is not sold.
    if (!InitScene::sharedInstance()->gdm()->checkSaveRoom(kBookingGrowth)) {
        return dispatchEvent(CALLBACK_IAP_FOR_POP, IAP_RTN_ERROR_PURCHASE);
    }
    if (!NativeLink::getNetworkReachability()) {
        return requestPurchaseEndCallback(nullptr, InAppPurchaseManager::kNoProduct, IAP_RTN_ERROR_OFFLINE);
    }
    manager_->putAppPurchase(index);
}

void InAppPurchaseForCustom::requestRestore() {
    if (!NativeLink::getNetworkReachability()) return requestRestoreEndCallback(nullptr, IAP_RTN_ERROR_OFFLINE);
    manager_->requestAppPurchaseRestore();
}

void InAppPurchaseForCustom::requestPurchaseEndCallback(Object*, int index, int status) {
    if (status == IAP_RTN_SUCCESS) {
        setDB(index);
        showBalance();
    } else if (status == IAP_RTN_ERROR_PURCHASE_LOCK) {
        showError(TXT_PURCHASE_ERROR01);
    } else if (status == IAP_RTN_ERROR_OFFLINE) {
        showError(TXT_PURCHASE_ERROR02);
    } else if (status < 0) {
        showError(TXT_PURCHASE_ERROR03);
    }
    dispatchEvent(CALLBACK_IAP_FOR_POP, status);
}

void InAppPurchaseForCustom::requestPriceEndCallback(Object*) {
    dispatchEvent(CALLBACK_IAP_PRICE_FOR_POP);
}

void InAppPurchaseForCustom::requestRestoreEndCallback(Object*, int status) {
    if (status == IAP_RTN_SUCCESS) {
        showMessageBox(TXT_PURCHASE_INFO01, "");
    } else {
        showError(status == IAP_RTN_ERROR_OFFLINE ? TXT_PURCHASE_ERROR02 : TXT_PURCHASE_ERROR05);
    }
    dispatchEvent(CALLBACK_IAP_RESTORE_FOR_POP, status);
}

void InAppPurchaseForCustom::showBalance() {
    // A payment may be settled long after its popup has gone, so whatever shows the balance hears of it from here.
    dispatchEvent(CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
    dispatchEvent(CUSTOM_EVENT_PURCHASE_END_UPDATE);
}

void InAppPurchaseForCustom::setDB(int index) {
    MoneyManager& money = *InitScene::sharedInstance()->getMoM();
    // Booking paid points saves at once, so the bonus goes first and both reach the file together. Under the cap the
    // paid points still come first.
    const int paid = PURCHASE_ITEM_POINT_PAY[index];
    money.addMoneyLocal(std::clamp(MAX_MONEY - paid - money.getMoney(), 0, PURCHASE_ITEM_POINT_FREE[index]));
    money.addMoneyPurchase(paid, index + 1);
    money.saveMoneyDB();
}

}  // namespace zivrel
