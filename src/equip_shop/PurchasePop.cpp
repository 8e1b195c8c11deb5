/*
 * Lists the point packs in a popup and hands a chosen one to the in-app purchase object. rows_ and
 * prices_ are indexed by pack, while buttons_ also holds the close button, so switching them all
 * off locks the popup. startAppPurchase sets that lock and the purchase event lifts it, without
 * looking at the outcome; the price event fills in the labels. initMenu must come before
 * initContents, which hangs its texts on the rows made there.
 */
#include "equip_shop/PurchasePop.h"

#include "core/Game.h"
#include "engine/ui/MessageBox.h"
#include "equip_shop/common/Pieces.h"
#include "platform/InAppPurchaseForCustom.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

// A pack's row has the pack's index for its tag.
enum Tag { kTagBuy = 5, kTagClose = 6, kTagPoints = 8, kTagBonus = 9, kTagPrice = 11, kTagOverlay = 12 };
enum Depth { kZContent = 1, kZOverlay = 100 };

constexpr float kWindowY = 650;
constexpr float kTopRowY = 529;
constexpr float kRowPitch = 111;
constexpr Color kOverlayColor = color::kBlack.withAlpha(150);

constexpr float kFontSize = 25;
constexpr float kBonusFontSize = 12;

constexpr char TXT_ERROR_IAP_PRICE[] = "通信エラー";

// The two labels read as one bracketed note: the first opens the bracket, and the second, lower
// and aligned on its right edge, closes it.
void addBonusLines(Node* row, int index) {
    const std::string paid = format("(購入分{}", pointsText(PURCHASE_ITEM_POINT_PAY[index]));
    const std::string bonus = format("＋ 無料配布分 {})", pointsText(PURCHASE_ITEM_POINT_FREE[index]));
    row->addChild(createText(paid, {100, 49}, kBonusFontSize, color::kBlack, anchor::kLeft), kZContent, kTagBonus);
    row->addChild(createText(bonus, {278, 34}, kBonusFontSize, color::kBlack, anchor::kRight), kZContent, kTagBonus);
}

}  // namespace

bool PurchasePop::init() {
    QJBasePopup::init(ModalType::Modal);
    initPopup();
    initMenu();
    initContents();
    initCustomEvent();  // Before the prices are asked for: the store may answer at once.
    checkGetItemPrice();
    return true;
}

void PurchasePop::initPopup() {
    setBackLayerColor();
    setPopup("pop_l.png", true, ShowType::Scale, kWindowY)->addChild(createOverlay("pop_l_purchase.png"));
}

void PurchasePop::initMenu() {
    Node* window = getPopup();
    buttons_.push_back(window->addChild(QJUI::createButtonPopClose(window), kZContent, kTagClose));
    buttons_.back()->onClick([this] { startClosePopup(); });

    for (int index = 0; index < MAX_IAP_ITEM; ++index) {
        // Rows go down from 529 in steps of 111, so the pack with index 2 sits at 529 - 222 = 307.
        Node* row = QJUI::createSprite("flame_pop_purchase.png", centeredOn(window, kTopRowY - kRowPitch * index));
        rows_.push_back(window->addChild(row, kZContent, index));
        buttons_.push_back(row->addChild(QJUI::createButtonIapPopPurchase({363, 38}), kZContent, kTagBuy));
        buttons_.back()->onClick([this, index] { startAppPurchase(index); });
    }
}

void PurchasePop::initContents() {
    for (int index = 0; index < MAX_IAP_ITEM; ++index) {
        Node* row = rows_[index];
        const std::string points = pointsText(PURCHASE_ITEM_POINT[index]);
        row->addChild(createText(points, {100, 71}, kFontSize, color::kBlue, anchor::kLeft), kZContent, kTagPoints);
        Label* price = createText("", {305, 71}, kFontSize, color::kBlack, anchor::kLeft);
        prices_.push_back(row->addChild(price, kZContent, kTagPrice));
        if (PURCHASE_ITEM_POINT_FREE[index] > 0) addBonusLines(row, index);
    }
}

void PurchasePop::initCustomEvent() {
    listen(CALLBACK_IAP_PRICE_FOR_POP, [this] { callbackIapEndRequestPrice(); });
    listen(CALLBACK_IAP_FOR_POP, [this] { callbackIapEndPurchase(); });
}

void PurchasePop::checkGetItemPrice() {
    if (getIAP()->isPriceGetEnd()) return updatePrice();
    // The error text doubles as the placeholder while the store is being asked. It has to be set
    // before the request, or it would overwrite the prices of an immediate answer.
    updatePriceError();
    getIAP()->requestAppPurchasePrice();
}

void PurchasePop::updatePrice() {
    for (int index = 0; index < MAX_IAP_ITEM; ++index) {
        std::string price = getIAP()->getPurchasePrice(index);
        // Only the half-width yen sign is swapped, for the full-width one; prices in other
        // currencies pass through unchanged.
        prices_[index]->setString(QJUtil::replaceWordInString(price, "¥", "￥"));
    }
}

void PurchasePop::updatePriceError() {
    for (Label* price : prices_) price->setString(TXT_ERROR_IAP_PRICE);
}

bool PurchasePop::checkItemMax(int index) {
    if (getMoM()->checkAddMoney(PURCHASE_ITEM_POINT[index])) return true;
    showMessageBox("ポイントをこれ以上購入できません", "");
    return false;
}

void PurchasePop::startAppPurchase(int index) {
    // The cap is checked before anything is locked, because a refused pack starts no purchase
    // whose end would unlock the popup again.
    if (!checkItemMax(index)) return;
    setEffectInIAP();
    setMenuEnabled(false);
    getIAP()->putAppPurchase(index);
}

void PurchasePop::callbackIapEndPurchase() {
    hideEffectInIAP();
    setMenuEnabled(true);
}

void PurchasePop::setMenuEnabled(bool enabled) {
    for (Button* button : buttons_) QJUI::buttonSetEnable(button, enabled);
}

void PurchasePop::setEffectInIAP() {
    // Made at the first purchase and reused for later ones.
    if (!overlay_) overlay_ = addChild(QJUI::createColorLayerFull(kOverlayColor), kZOverlay, kTagOverlay);
    overlay_->setVisible(true);
}

void PurchasePop::hideEffectInIAP() {
    if (overlay_) overlay_->setVisible(false);
}

}  // namespace zivrel
