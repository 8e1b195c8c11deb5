#pragma once

#include <limits>

#include "journeys/Fighter.h"
#include "journeys/Person.h"

namespace zivrel::test {

/// Does the shopping: each costume as soon as she can pay for it and, if she cares for skills, those that are cheap
/// beside the next costume. She knows a price only once she has seen it.
class Shopper {
public:
    Shopper(Person& person, bool buysSkills) : person_(person), skillPrice_(buysSkills ? 0 : kSoldOut) {}

    bool hasEveryCostume() const { return costumePrice_ == kSoldOut; }
    bool isTempted(int purse) const { return wantsCostume(purse) || wantsSkill(purse); }

    /// On the shop's screen, buys one thing and puts it to use, or only notes the prices. Gives the points spent.
    int shop(int purse);

    int costumesBought() const { return costumesBought_; }

private:
    static constexpr int kSoldOut = std::numeric_limits<int>::max();

    bool wantsCostume(int purse) const { return costumePrice_ <= purse; }
    bool wantsSkill(int purse) const;

    int shopForCostume(int purse);
    int shopForSkill(int purse);

    /// Opens the tab, scrolls to the one thing that is on sale, and reads its price.
    int findOffer(const std::string& tab);
    void buyOffer();
    void setNewestSkill(SkillSlot slot);

    Person& person_;
    int costumePrice_ = 0;
    int skillPrice_;
    int costumesBought_ = 0;
};

}  // namespace zivrel::test
