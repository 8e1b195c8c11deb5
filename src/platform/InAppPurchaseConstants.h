#pragma once

#include <array>
#include <string>

#include "core/BuildSettings.h"

namespace zivrel {

// The point packs, by the index that game and host share.

inline constexpr int MAX_IAP_ITEM = 5;
inline constexpr std::array<int, MAX_IAP_ITEM> PURCHASE_ITEM_POINT_PAY{12000, 36000, 60000, 108000, 240000};
inline constexpr std::array<int, MAX_IAP_ITEM> PURCHASE_ITEM_POINT_FREE{0, 24000, 72000, 180000, 360000};

/// The paid and the free part together.
inline constexpr std::array<int, MAX_IAP_ITEM> PURCHASE_ITEM_POINT = [] {
    auto points = PURCHASE_ITEM_POINT_PAY;
    for (int index = 0; index < MAX_IAP_ITEM; ++index) points[index] += PURCHASE_ITEM_POINT_FREE[index];
    return points;
}();

inline const std::array<std::string, MAX_IAP_ITEM> IN_APP_PURCHASE_IDS{
    PACKAGE_NAME + std::string("item01"), PACKAGE_NAME + std::string("item02"), PACKAGE_NAME + std::string("item03"),
    PACKAGE_NAME + std::string("item04"), PACKAGE_NAME + std::string("item05"),
};

// Results of a purchase or a restore. Every negative value is an error.

inline constexpr int IAP_RTN_SUCCESS = 0;
inline constexpr int IAP_RTN_PURCHASING = 1;
inline constexpr int IAP_RTN_RESTORE = 2;
inline constexpr int IAP_RTN_CANCEL = 3;
inline constexpr int IAP_RTN_ERROR_PURCHASE = -1;
inline constexpr int IAP_RTN_ERROR_PURCHASE_LOCK = -2;
inline constexpr int IAP_RTN_ERROR_OFFLINE = -3;
inline constexpr int IAP_RTN_ERROR_PRODUCT = -5;

inline constexpr const char* TXT_PURCHASE_ERROR01 = "端末の設定によりアプリ内課金が制限されています";
inline constexpr const char* TXT_PURCHASE_ERROR02 = "ネットワーク接続にてエラーが発生しました";
inline constexpr const char* TXT_PURCHASE_ERROR03 = "正常に購入処理を完了できませんでした";
inline constexpr const char* TXT_PURCHASE_ERROR05 = "リストア処理中にエラーが発生しました";
inline constexpr const char* TXT_PURCHASE_INFO01 = "リストアが完了しました";

/// All five prices are known. No payload.
inline constexpr const char* CALLBACK_IAP_PRICE_FOR_POP = "IAPPriceEndCallbackForPop";

/// A purchase has ended, and a bought pack is booked and saved. The payload is the result.
inline constexpr const char* CALLBACK_IAP_FOR_POP = "IAPEndCallbackForPop";

/// A restore has ended. The payload is the result.
inline constexpr const char* CALLBACK_IAP_RESTORE_FOR_POP = "IAPRestoreEndCallbackForPop";

}  // namespace zivrel
