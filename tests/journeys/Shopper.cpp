#include "journeys/Shopper.h"

namespace zivrel::test {
namespace {

constexpr double kBrowseSeconds = 1.5;
constexpr double kReadOfferSeconds = 4;

/// A skill is worth this share of the next costume's price to her, as long as it leaves her the smaller share for a
/// cleaning: unlike a costume, it does not come fresh.
constexpr double kSkillWorth = 0.5;
constexpr double kCleaningReserve = 0.15;

/// The shop's picture of a skill's kind counts from 1, in the order of her slots; she has no slot for the fourth.
constexpr int kSlots = 3;

const Query kOffer = withPicture("flame_shop01.png") && enabled() && whollyInSight();

}  // namespace

bool Shopper::wantsSkill(int purse) const {
    if (hasEveryCostume()) return false;
    return skillPrice_ <= purse - costumePrice_ * kCleaningReserve && skillPrice_ <= costumePrice_ * kSkillWorth;
}

int Shopper::shop(int purse) {
    person_.ponder(kBrowseSeconds);
    return wantsCostume(purse) ? shopForCostume(purse) : shopForSkill(purse);
}

int Shopper::shopForCostume(int purse) {
    const std::string tab = "btn_shop_costume.png";
    const int price = costumePrice_ = findOffer(tab);
    if (!wantsCostume(purse)) return 0;

    buyOffer();
    person_.press(withText("すぐに装備しますか？"));
    person_.awaitGone(ofClass("ShopCostumePopup"));
    ++costumesBought_;
    costumePrice_ = findOffer(tab);
    return price;
}

int Shopper::shopForSkill(int purse) {
    const int price = skillPrice_ = findOffer("btn_shop_skill.png");
    if (!wantsSkill(purse)) return 0;

    const Query kindPicture = withPicture("icon_shop_skill_type*") && inside(person_.await(kOffer).box);
    const int kind = numberIn(*person_.await(kindPicture).picture);
    buyOffer();
    if (kind <= kSlots) {
        person_.press(withText("すぐに必殺技をセットしますか？"));
        setNewestSkill(static_cast<SkillSlot>(kind - 1));
    } else {
        person_.press(withPicture("btn_pop_close.png"));
        person_.awaitGone(ofClass("ShopSkillPopup"));
    }
    skillPrice_ = 0;  // She is curious about the next one.
    return price;
}

int Shopper::findOffer(const std::string& tab) {
    if (sees(withPicture(tab) && enabled())) {
        person_.press(withPicture(tab));
        person_.ponder(kBrowseSeconds);
    }
    if (!person_.scrollUntil(ofClass("ScrollView"), [] { return sees(kOffer); })) return kSoldOut;
    return readNumber(withTextContaining(" pt") && inside(person_.await(kOffer).box));
}

void Shopper::buyOffer() {
    person_.press(kOffer);
    person_.ponder(kReadOfferSeconds);
    person_.press(withText("購入する"));
}

void Shopper::setNewestSkill(SkillSlot slot) {
    person_.await(withPicture("icon_guide_skill.png"));
    person_.ponder(kBrowseSeconds);
    person_.readTutorial();

    const NodeView tile = person_.await(withPicture("icon_skil_name*") && enabled());
    const NodeView frame = findAll(withPicture("flame_skill_set01.png")).at(static_cast<int>(slot));

    // A skill drops into the first slot that it touches, so she comes at hers from below.
    const Vec2 below(frame.center().x, frame.box.y - frame.box.height);
    person_.drag({tile.center(), tile.center() + Vec2(0, tile.box.height / 2), below, frame.center()});
    if (!sees(withPicture(*tile.picture) && inside(frame.box))) throw Complaint("the skill did not drop into its slot");
}

}  // namespace zivrel::test
