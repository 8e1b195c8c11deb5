/*
 * Shows a costume grid and a skill grid and turns custom events into popups and purchases. An item
 * event opens the item's popup, a money event the money popup, and a purchased event books the
 * item and then updates the grid and the main menu. The grids are also kept here by their own
 * type, because GridScreen holds them as plain nodes, without the calls that mark and unlock
 * cells. init(int) has to run before a purchase arrives.
 */
#include "equip_shop/ShopLayer.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/common/Wardrobe.h"
#include "equip_shop/shop/ShopCostumePopup.h"
#include "equip_shop/shop/ShopMoneyPop.h"
#include "equip_shop/shop/ShopScrollView.h"
#include "equip_shop/shop/ShopSkillPopup.h"
#include "menu/TutorialPop.h"
#include "platform/RewardedVideo.h"

namespace zivrel {
namespace {

using Kind = ShopItem::Kind;

// The grids take 8 and 9 after the holder's 7, and the popups follow with 10, 11 and 12.
enum Tag { kTagCostumeTab = 1, kTagTitle = 4, kTagHolder = 7, kTagCostumePopup = 10, kTagSkillPopup, kTagMoneyPopup };
// The thanks for a reward lie above the popups, so they show over the money popup that reported
// it.
enum Depth { kZPopup = 500, kZThanks = 600 };

constexpr BadgePlace kTabBadge{.position = {188, 59}, .scale = 0.65f, .z = 1, .tag = 13};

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

    // Unlike the equipment screen, a value that is neither tab opens the skills here.
    const bool isCostumeTab = tab == kCostumeTab;
    costumeGrid_ = createGrid(Kind::Costume);
    skillGrid_ = createGrid(Kind::Skill);
    initScrollView(costumeGrid_, skillGrid_, kTagHolder, isCostumeTab);
}

void ShopLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_SHOP_COSTUMEPOP_SHOW, [this](const Value& id) { showCostumePopup(id); });
    listen(CUSTOM_EVENT_SHOP_SKILLPOP_SHOW, [this](const Value& id) { showSkillPopup(id); });
    listen(CUSTOM_EVENT_SHOP_COSTUME_PURCHASED, [this](const Value& id) { setPurchaseCostume(id); });
    listen(CUSTOM_EVENT_SHOP_SKILL_PURCHASED, [this](const Value& id) { setPurchaseSkill(id); });
    listen(CUSTOM_EVENT_SHOP_COSMONEYPOP_SHOW, [this](const Value& id) { showCostumeMoneyPopup(id); });
    listen(CUSTOM_EVENT_SHOP_SKILLMONEYPOP_SHOW, [this](const Value& id) { showSkillMoneyPopup(id); });
}

void ShopLayer::setReplaceScenePreStart() {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
}

void ShopLayer::setReplaceSceneDidFinish() {
    gam()->voiceMenuShop();
    setMainMenuEnabled(true);
    checkShowTutorial(tutorial::kShop);
}

// Both badges are worked out afresh, so a repeated call changes nothing unless a new mark has come
// or gone.
void ShopLayer::chechShowNew() {
    ShopItem::anyIsNew(Kind::Costume) ? showNewConstume() : removeNewConstume();
    ShopItem::anyIsNew(Kind::Skill) ? showNewSkill() : removeNewSkill();
}

void ShopLayer::showNewConstume() {
    showNewBadge(leftTab(), kTabBadge);
}

void ShopLayer::removeNewConstume() {
    removeNewBadge(leftTab(), kTabBadge);
}

void ShopLayer::showNewSkill() {
    showNewBadge(rightTab(), kTabBadge);
}

void ShopLayer::removeNewSkill() {
    removeNewBadge(rightTab(), kTabBadge);
}

void ShopLayer::showCostumePopup(const Value& id) {
    showItemPopup(ShopCostumePopup::create(), id.asInt(), kTagCostumePopup);
}

void ShopLayer::showSkillPopup(const Value& id) {
    showItemPopup(ShopSkillPopup::create(), id.asInt(), kTagSkillPopup);
}

void ShopLayer::showItemPopup(ShopItemPopup* popup, int id, int tag) {
    chechShowNew();
    popup->init(id);
    openPopup(this, popup, kZPopup, tag);
}

void ShopLayer::showMoneyPopup(bool isCostume, int id) {
    auto* popup = ShopMoneyPop::create();
    popup->init(isCostume, id);
    popup->addRewardListener([this](int reward) { RewardedVideo::thank(this, reward, kZThanks); });
    openPopup(this, popup, kZPopup, kTagMoneyPopup);
}

void ShopLayer::setPurchaseCostume(const Value& id) {
    setPuchaseCostumeUpdateDB(id.asInt());
    showPurchased(costumeGrid_, id.asInt());
}

void ShopLayer::setPurchaseSkill(const Value& id) {
    setPuchaseSkillUpdateDB(id.asInt());
    showPurchased(skillGrid_, id.asInt());
}

// Runs after the item is booked, so the money event goes out with the purchase already done. Items
// unlock in order of id: buying item 4 marks cell 4 as bought and unlocks cell 5.
void ShopLayer::showPurchased(ShopScrollView* grid, int id) {
    grid->setPuchased(id);
    grid->setUnlock(id + 1);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
}

}  // namespace zivrel
