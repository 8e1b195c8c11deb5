/*
 * Answers questions about shop items of both kinds and carries out their purchase. Each kind has a
 * constant table of its count, price lookup, save-data flags and event names, and the methods work
 * on whichever table `chainOf` picks. The state lives in the save data and not in the item, so two
 * items with the same kind and id give the same answers. Buying one item is also what puts the
 * next on sale.
 */
#include "equip_shop/shop/ShopItem.h"

#include "core/Game.h"

namespace zivrel {
namespace {

/// One bit for each item in the save data.
struct Flag {
    // Pointers to members let one type serve every getter and setter pair; `gdm()` is called
    // afresh for each access.
    bool (GameDM::*getter)(int) const;
    void (GameDM::*setter)(int, bool);

    bool get(int id) const { return (gdm()->*getter)(id); }
    void set(int id, bool on) const { (gdm()->*setter)(id, on); }
};

struct Chain {
    int count;
    // A plain function pointer, which the tables can fill with lambdas because those capture
    // nothing.
    int (*price)(int id);
    Flag onSale;
    Flag owned;
    Flag isNew;
    const char* showEvent;
    const char* purchaseEvent;
    const char* tooDearEvent;
};

constexpr Chain kCostumes{
    .count = MAX_COSTUME,
    .price = [](int id) { return ParamLoader::getCostumeInfo(id).price; },
    .onSale = {&GameDM::isUnlockCostume, &GameDM::setUnlockCostume},
    .owned = {&GameDM::isGetCostume, &GameDM::setGetCostume},
    .isNew = {&GameDM::isUnlockCostumeNew, &GameDM::setUnlockCostumeNew},
    .showEvent = CUSTOM_EVENT_SHOP_COSTUMEPOP_SHOW,
    .purchaseEvent = CUSTOM_EVENT_SHOP_COSTUME_PURCHASED,
    .tooDearEvent = CUSTOM_EVENT_SHOP_COSMONEYPOP_SHOW,
};

constexpr Chain kSkills{
    .count = MAX_SKILL,
    .price = [](int id) { return ParamLoader::getSkillInfo(id).price; },
    .onSale = {&GameDM::isUnlockSkill, &GameDM::setUnlockSkill},
    .owned = {&GameDM::isGetSkill, &GameDM::setGetSkill},
    .isNew = {&GameDM::isUnlockSkillNew, &GameDM::setUnlockSkillNew},
    .showEvent = CUSTOM_EVENT_SHOP_SKILLPOP_SHOW,
    .purchaseEvent = CUSTOM_EVENT_SHOP_SKILL_PURCHASED,
    .tooDearEvent = CUSTOM_EVENT_SHOP_SKILLMONEYPOP_SHOW,
};

const Chain& chainOf(ShopItem::Kind kind) {
    // Whatever is not a costume counts as a skill, so a third kind would need a branch here.
    return kind == ShopItem::Kind::Costume ? kCostumes : kSkills;
}

void traceSkillPurchase(const ShopItem& skill, bool possible) {
    logDebug("[スキル購入]:ShopLayer::DB更新 スキル=[{}]", skill.id);
    logDebug("[スキル購入]:Get状況[{:d}]", skill.isOwned());
    logDebug("[スキル購入]:購入金額=[{}] 所持金=[{}]", skill.price(), getMoM()->getMoney());
    logDebug("[スキル購入]:{}", possible ? "DB更新開始" : "できない");
}

}  // namespace

int ShopItem::count(Kind kind) {
    return chainOf(kind).count;
}

bool ShopItem::anyIsNew(Kind kind) {
    for (int id = 1; id <= count(kind); ++id) {
        if (chainOf(kind).isNew.get(id)) return true;
    }
    return false;
}

int ShopItem::price() const {
    return chainOf(kind).price(id);
}

bool ShopItem::isOnSale() const {
    return chainOf(kind).onSale.get(id);
}

bool ShopItem::isOwned() const {
    return chainOf(kind).owned.get(id);
}

bool ShopItem::isNew() const {
    return chainOf(kind).isNew.get(id);
}

void ShopItem::markSeen() const {
    // An item already seen returns here, which spares a write of the save file on each further
    // touch.
    if (!isNew()) return;
    chainOf(kind).isNew.set(id, false);
    gdm()->saveMainData();
}

void ShopItem::purchase() const {
    // Ownership is tested first, so an owned item is turned down without the money being checked.
    const bool possible = !isOwned() && getMoM()->checkDeleteMoney(price());
    // Traced before anything changes, so the log shows ownership and money as they were before the
    // sale.
    if (kind == Kind::Skill) traceSkillPurchase(*this, possible);
    if (!possible) return;

    const Chain& chain = chainOf(kind);
    chain.owned.set(id, true);
    // With a count of 10, buying item 3 puts 4 on sale and marks it NEW, while buying 10 unlocks
    // nothing, as there is no 11.
    if (id < chain.count) {
        chain.onSale.set(id + 1, true);
        chain.isNew.set(id + 1, true);
    }
    // Spending paid points saves at once. The item reaches its file first, so that a crash cannot leave her with
    // neither.
    gdm()->saveMainData();
    getMoM()->deleteMoney(price());
    // The save above ran before the deduction, so the new balance needs this one.
    getMoM()->saveMoneyDB();
}

const char* ShopItem::showEvent(Kind kind) {
    return chainOf(kind).showEvent;
}

const char* ShopItem::purchaseEvent(Kind kind) {
    return chainOf(kind).purchaseEvent;
}

const char* ShopItem::tooDearEvent(Kind kind) {
    return chainOf(kind).tooDearEvent;
}

}  // namespace zivrel
