#include "equip_shop/shop/ShopItemPopup.h"

#include "core/Game.h"
#include "equip_shop/shop/PriceRows.h"
#include "toolkit/ParticleController.h"

namespace zivrel {
namespace {

enum TagAfterBuy { kTagClose = 1, kTagUse, kTagPanel };
enum Depth { kZEffect = -1, kZPanel = 1, kZButton = 2 };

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
    setBackLayerColor();
    Node* window = setPopup("pop_shop01.png", true, ShowType::Scale);
    offer_.push_back(window->addChild(createOverlay("pop_shop02.png"), kZPanel, variant_.buyTag + kTagPanel));
    initMenu();
    initItem(id, window);
    if (!item_.isOwned()) initOffer();
}

void ShopItemPopup::initMenu() {
    Node* window = getPopup();
    closeButton_ = window->addChild(QJUI::createButtonPopClose(window), kZButton, variant_.buyTag + kTagClose);
    closeButton_->onClick([this] { close(); });

    useButton_ = QJUI::createButtonPop01({window->getContentSize().width / 2, kUseY}, variant_.useTitle);
    useButton_->onClick([this] { useAtOnce(item_.id); });
    window->addChild(useButton_, kZButton, variant_.buyTag + kTagUse)->setVisible(false);
}

void ShopItemPopup::initOffer() {
    Node* window = getPopup();
    buyButton_ = QJUI::createButtonPop01({window->getContentSize().width / 2, kBuyY}, "購入する");
    buyButton_->onClick([this] { buy(); });
    offer_.push_back(window->addChild(buyButton_, kZButton, variant_.buyTag));

    const PriceRows rows(kPriceLayout, item_.price());
    int tag = variant_.firstPriceTag;
    for (Label* label : {rows.priceCaption, rows.price, rows.heldCaption, rows.held}) {
        offer_.push_back(window->addChild(label, kZText, tag++));
    }
    heldPoints_ = rows.held;
    listen(CUSTOM_EVENT_PURCHASE_END_UPDATE, [this] { updatepurchase(); });
}

void ShopItemPopup::buy() {
    if (!getMoM()->checkDeleteMoney(item_.price())) {
        gam()->seButton();
        return dispatchEvent(ShopItem::tooDearEvent(item_.kind), item_.id);
    }
    gam()->sePurchase();
    QJUI::buttonSetEnable(buyButton_, false);
    closeButton_->setVisible(false);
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
    closeButton_->setVisible(true);
}

void ShopItemPopup::updatepurchase() {
    if (item_.kind == ShopItem::Kind::Costume) logDebug("ShopCostumePopup::updatepurchase");
    heldPoints_->setString(pointsText(getMoM()->getMoney()));
}

void ShopItemPopup::close() {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
    startClosePopup();
}

}  // namespace zivrel
