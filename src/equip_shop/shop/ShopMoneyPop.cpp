/*
 * Shows that the points fall short and offers three ways on: close, buy points or watch a video.
 * The price and the video reward are worked out in init and kept for the listener and the payout.
 * takesTouches_ is the lock they share: buying points or requesting a video takes it, and while it
 * is taken the buttons and the automatic close do nothing.
 */
#include "equip_shop/shop/ShopMoneyPop.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/shop/PriceRows.h"
#include "equip_shop/shop/ShopItem.h"
#include "platform/RewardedVideo.h"

namespace zivrel {
namespace {

enum Tag { kTagClose, kTagBuyPoints, kTagVideo, kTagTitle, kTagPrice, kTagHeld };
enum Depth { kZText = 1, kZButton = 2 };

constexpr float kTitleY = 466;
constexpr float kBuyPointsY = 230;
constexpr float kVideoY = 124;
constexpr PriceRows::Layout kPriceLayout{.left = 60, .right = 450, .top = 392};

}  // namespace

bool ShopMoneyPop::init() {
    QJBasePopup::init(ModalType::Modal);
    return true;
}

void ShopMoneyPop::init(bool isCostume, int id) {
    // initMoney has to run before initMenu, whose video caption prints reward_, and
    // checkMovieButtonVisible after it, since the button is created there.
    initPopup();
    initMoney();
    initMenu();
    initTitle();
    initPrice(isCostume, id);
    initCustomEvent();
    checkMovieButtonVisible();
}

void ShopMoneyPop::initPopup() {
    setBackLayerColor();
    Node* window = setPopup("pop_m.png", true, ShowType::Scale);
    window->addChild(createCentered("pop_shop_money02.png", window));
}

void ShopMoneyPop::initMoney() {
    // A video is worth one cleaning of her best costume, so that it keeps pace with the prices.
    int best = MAX_COSTUME;
    while (best > 1 && !gdm()->isGetCostume(best)) --best;
    // The search runs down from the highest costume and stops at 1 even if that one is not owned.
    // With costumes 1 to 3 owned, best is 3.
    reward_ = ParamLoader::getCostumeInfo(best).cleaningPrice;
}

void ShopMoneyPop::initMenu() {
    Node* window = getPopup();
    window->addChild(QJUI::createButtonPopClose(window), kZButton, kTagClose)->onClick([this] {
        if (takesTouches_) startClosePopup();
    });

    Button* buy = QJUI::createButtonPop01(centeredOn(window, kBuyPointsY), "ポイントを購入する");
    onPress(window->addChild(buy, kZButton, kTagBuyPoints), [this] { buyPoints(); });

    movieButton_ =
        QJUI::createButtonPop03(centeredOn(window, kVideoY), "動画を観てポイントゲット\n" + pointsText(reward_));
    onPress(window->addChild(movieButton_, kZButton, kTagVideo), [this] { watchVideo(); });
}

void ShopMoneyPop::initTitle() {
    getPopup()->addChild(createText("ポイントが足りません！", centeredOn(getPopup(), kTitleY), 35), kZText, kTagTitle);
}

void ShopMoneyPop::checkMovieButtonVisible() {
    movieButton_->setVisible(RewardedVideo::isWaitOver());
}

void ShopMoneyPop::initPrice(bool isCostume, int id) {
    const ShopItem item{isCostume ? ShopItem::Kind::Costume : ShopItem::Kind::Skill, id};
    price_ = item.price();
    const PriceRows rows(kPriceLayout, price_);
    getPopup()->addChild(rows.priceCaption, kZText);
    getPopup()->addChild(rows.price, kZText, kTagPrice);
    getPopup()->addChild(rows.heldCaption);
    getPopup()->addChild(rows.held, kZText, kTagHeld);
}

void ShopMoneyPop::initCustomEvent() {
    // A payment that the store settles while this popup is open. Once it covers the price there is nothing left to
    // tell, and the purchase beneath can go ahead; a video under way still has its reward to pay, and closes then.
    listen(CUSTOM_EVENT_PURCHASE_END_UPDATE, [this] {
        getPopup()->getChildByTag<Label>(kTagHeld)->setString(pointsText(getMoM()->getMoney()));
        if (takesTouches_ && getMoM()->checkDeleteMoney(price_)) endClosePopup();
    });
}

void ShopMoneyPop::buyPoints() {
    if (!std::exchange(takesTouches_, false)) return;
    dispatchEvent(CUSTOM_EVENT_MAINMENU_SHOW_PURCHASE_POP);
    endClosePopup();
}

void ShopMoneyPop::watchVideo() {
    if (!std::exchange(takesTouches_, false)) return;
    // An unavailable video gives the lock back, so the popup stays usable. An ended one keeps it,
    // because the popup then closes whether the video was watched or not.
    RewardedVideo::request(this, RewardedVideo::Place::Shop,
                           {.onUnavailable = [this] { takesTouches_ = true; },
                            .onEnd = [this](bool watched) { movieCompleteCallback(watched); }});
}

void ShopMoneyPop::movieCompleteCallback(bool watched) {
    if (watched) {
        // The reward is added and saved before the events, so that listeners read the new amount.
        // This popup listens too, but with the lock taken it just refreshes its label, and the
        // close is left to the end of this method.
        getMoM()->addMoneyLocal(reward_);
        getMoM()->saveMoneyDB();
        dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
        dispatchEvent(CUSTOM_EVENT_PURCHASE_END_UPDATE);
        if (rewardListener_) rewardListener_(reward_);
    }
    endClosePopup();
}

}  // namespace zivrel
