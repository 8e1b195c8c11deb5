#include "equip_shop/ShopLayer.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/common/Wardrobe.h"
#include "equip_shop/shop/ShopCostumePopup.h"
#include "equip_shop/shop/ShopMoneyPop.h"
#include "equip_shop/shop/ShopScrollView.h"
#include "equip_shop/shop/ShopSkillPopup.h"
#include "toolkit/MessagePop.h"

namespace zivrel {
namespace {

using Kind = ShopItem::Kind;

enum Tag { kTagCostumeTab = 1, kTagTitle = 4, kTagHolder = 7, kTagCostumePopup = 10, kTagSkillPopup, kTagMoneyPopup };
enum Depth { kZPopup = 500, kZThanks = 600 };

constexpr BadgePlace kTabBadge{.position = {188, 59}, .scale = 0.65f, .z = 1, .tag = 13};
constexpr int kTutorial = 6;
constexpr float kThanksDelay = 0.5f;

ShopScrollView* createGrid(Kind kind) {
    auto* grid = ShopScrollView::create();
    grid->init(kind);
    return grid;
}

}  // namespace

void ShopLayer::init(int tab) {
    initCustomEvent();
    initBackLayer();
    initTitle("title_shop.png", kTagTitle);
    initMenu(QJUI::createButtonShopCostume, QJUI::createButtonShopSkill, kTagCostumeTab);
    costumeGrid_ = createGrid(Kind::Costume);
    skillGrid_ = createGrid(Kind::Skill);
    initScrollView(costumeGrid_, skillGrid_, kTagHolder, tab == kCostumeTab);
}

void ShopLayer::initCustomEvent() {
    for (const Kind kind : {Kind::Costume, Kind::Skill}) {
        listen(ShopItem::showEvent(kind), [this, kind](const Value& id) { showItemPopup({kind, id.asInt()}); });
        listen(ShopItem::purchaseEvent(kind), [this, kind](const Value& id) { setPurchase({kind, id.asInt()}); });
        listen(ShopItem::tooDearEvent(kind), [this, kind](const Value& id) { showMoneyPopup({kind, id.asInt()}); });
    }
}

void ShopLayer::setReplaceScenePreStart() {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
}

void ShopLayer::setReplaceSceneDidFinish() {
    gam()->voiceMenuShop();
    setMainMenuEnabled(true);
    checkShowTutorial(kTutorial);
}

void ShopLayer::chechShowNew() {
    setNewBadge(tabButton(true), kTabBadge, ShopItem::anyIsNew(Kind::Costume));
    setNewBadge(tabButton(false), kTabBadge, ShopItem::anyIsNew(Kind::Skill));
}

void ShopLayer::showItemPopup(ShopItem item) {
    chechShowNew();
    const bool isCostume = item.kind == Kind::Costume;
    ShopItemPopup* popup =
        isCostume ? static_cast<ShopItemPopup*>(ShopCostumePopup::create()) : ShopSkillPopup::create();
    popup->init(item.id);
    openPopup(this, popup, kZPopup, isCostume ? kTagCostumePopup : kTagSkillPopup);
}

void ShopLayer::showMoneyPopup(ShopItem item) {
    auto* popup = ShopMoneyPop::create();
    popup->init(item.kind == Kind::Costume, item.id);
    popup->addRewardListener(
        [this](int reward) { runAction(sequence(delay(kThanksDelay), [this, reward] { showVideoThanks(reward); })); });
    openPopup(this, popup, kZPopup, kTagMoneyPopup);
}

void ShopLayer::showVideoThanks(int reward) {
    auto* message = MessagePop::create();
    message->init(format("動画視聴ありがとうございます\n{}ゲットしました！", pointsText(reward)));
    openPopup(this, message, kZThanks);
}

void ShopLayer::setPurchase(ShopItem item) {
    item.purchase();
    ShopScrollView* grid = item.kind == Kind::Costume ? costumeGrid_ : skillGrid_;
    grid->setPuchased(item.id);
    grid->setUnlock(item.id + 1);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
}

}  // namespace zivrel
