/*
 * Takes one purchase popup through its two states, offer and use-at-once. init stores the id
 * first, because the ownership check, the price and the subclass's initContent depend on it, then
 * builds the window to which the rest is attached. The nodes of the offer are gathered in offer_,
 * so that replaceEquipe can hide them together and reveal the button that was created hidden. A
 * press on buy is checked against the points held here, while the booking is left to whoever hears
 * the purchase event.
 */
#include "equip_shop/shop/ShopItemPopup.h"

#include "core/Game.h"
#include "equip_shop/shop/PriceRows.h"
#include "toolkit/ParticleController.h"

namespace zivrel {
namespace {

enum TagAfterBuy { kTagClose = 1, kTagUse, kTagPanel };
enum Depth { kZEffect = -1, kZPanel = 1, kZButton = 2 };

constexpr float kTitleY = 548;
constexpr float kTitleFontSize = 32;
constexpr float kBuyY = 80;
constexpr float kUseY = 140;
constexpr PriceRows::Layout kPriceLayout{.left = 80, .right = 513, .top = 212};

constexpr float kEffectScale = 2.3f;
constexpr float kCelebrationSeconds = 1;

}  // namespace

bool ShopItemPopup::init() {
    QJBasePopup::init(ModalType::Modal);
    return true;
}

void ShopItemPopup::init(int id) {
    item_.id = id;
    initPopup();
    initMenu();
    initContent();
    // An owned item gets no price block, so heldPoints_ stays null. The listener writes to that
    // label through updateMoney and must not be registered without it.
    if (item_.isOwned()) return;
    initPrice(item_.price());
    initCustomEvent();
}

void ShopItemPopup::initPopup() {
    setBackLayerColor();
    Node* window = setPopup("pop_shop01.png", true, ShowType::Scale);
    offer_.push_back(window->addChild(createCentered("pop_shop02.png", window), kZPanel, variant_.buyTag + kTagPanel));
}

void ShopItemPopup::initMenu() {
    Node* window = getPopup();
    closeButton_ = window->addChild(QJUI::createButtonPopClose(window), kZButton, variant_.buyTag + kTagClose);
    closeButton_->onClick([this] { close(); });

    if (!item_.isOwned()) {
        buyButton_ = QJUI::createButtonPop01(centeredOn(window, kBuyY), "購入する");
        buyButton_->onClick([this] { buy(); });
        offer_.push_back(window->addChild(buyButton_, kZButton, variant_.buyTag));
    }

    useButton_ = QJUI::createButtonPop01(centeredOn(window, kUseY), variant_.useTitle);
    useButton_->onClick([this] { useAtOnce(); });
    window->addChild(useButton_, kZButton, variant_.buyTag + kTagUse)->setVisible(false);
}

void ShopItemPopup::initTitle(const std::string& name, float x) {
    getPopup()->addChild(createHeading(name, {x, kTitleY}, kTitleFontSize), kZText, variant_.titleTag);
}

void ShopItemPopup::initPrice(int price) {
    const PriceRows rows(kPriceLayout, price);
    int tag = variant_.firstPriceTag;
    for (Label* label : {rows.priceCaption, rows.price, rows.heldCaption, rows.held}) {
        offer_.push_back(getPopup()->addChild(label, kZText, tag++));
    }
    heldPoints_ = rows.held;
}

void ShopItemPopup::initCustomEvent() {
    listen(CUSTOM_EVENT_PURCHASE_END_UPDATE, [this] { updatepurchase(); });
}

bool ShopItemPopup::isAffordable() const {
    return getMoM()->checkDeleteMoney(item_.price());
}

void ShopItemPopup::buy() {
    // The points are compared at each press, so those gained while the popup is open count. A
    // refused press returns before anything is locked.
    if (!isAffordable()) {
        gam()->seButton();
        return dispatchEvent(ShopItem::tooDearEvent(item_.kind), item_.id);
    }
    gam()->sePurchase();
    // Until replaceEquipe runs, the buy button is disabled and the close button hidden, so the
    // celebration can be neither bought twice nor closed by button.
    setMenuEnabled(false);
    setCloseMenuVisible(false);
    effectPuchase();
    dispatchEvent(ShopItem::purchaseEvent(item_.kind), item_.id);
    scheduleOnce(&ShopItemPopup::replaceEquipe, kCelebrationSeconds);
}

void ShopItemPopup::effectPuchase() {
    ParticleController::backLight(getPopup(), getPopup()->getContentSize().center(), kZEffect, kEffectScale);
}

void ShopItemPopup::replaceEquipe() {
    for (Node* node : offer_) node->setVisible(false);
    useButton_->setVisible(true);
    dispatchEvent(CUSTOM_EVENT_TOBIRAK02_SHOW);
    setCloseMenuVisible(true);
}

void ShopItemPopup::updatepurchase() {
    if (item_.kind == ShopItem::Kind::Costume) logDebug("ShopCostumePopup::updatepurchase");
    updateMoney();
}

void ShopItemPopup::updateMoney() {
    heldPoints_->setString(pointsText(getMoM()->getMoney()));
}

void ShopItemPopup::close() {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
    startClosePopup();
}

}  // namespace zivrel
