/*
 * Keeps a second account of the player's points and throws when the balances move in a way it
 * can't explain. A snapshot of the save is compared with the last accepted one: new catches,
 * missions, costumes and skills, and lowered stress, become dues whose sum has to match the gain.
 * Only a settlement that passes replaces the accepted snapshot. Packs and watched videos bring a
 * due of their own, so they have to be reported before the next watch(), and a video's start
 * before its end.
 */
#include "journeys/ShakeLedger.h"

#include <algorithm>
#include <stdexcept>

#include "core/InitScene.h"
#include "core/PresentInterval.h"
#include "core/Rules.h"
#include "core/Skills.h"
#include "core/points/PointRecord.h"
#include "core/save/GameDM.h"
#include "driver/Screen.h"
#include "engine/Engine.h"
#include "menu/missions/Missions.h"
#include "platform/InAppPurchaseConstants.h"
#include "platform/RewardedVideo.h"

namespace zivrel::test {
namespace {

constexpr char kWin[] = "win";

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

std::set<int> idsWhere(bool (GameDM::*isSet)(int) const, int last) {
    std::set<int> ids;
    for (int id = 1; id <= last; ++id) {
        if ((gdm()->*isSet)(id)) ids.insert(id);
    }
    return ids;
}

// Relies on the sets being sorted. From {1, 2} to {1, 2, 5} it returns {5}; without the 2 it would
// throw.
std::vector<int> newIds(const std::set<int>& before, const std::set<int>& now) {
    require(std::ranges::includes(now, before), "a costume, a skill or a mission was lost");
    std::vector<int> ids;
    std::ranges::set_difference(now, before, std::back_inserter(ids));
    return ids;
}

std::vector<int> stressOfCostumes() {
    std::vector<int> stress;
    for (int id = 1; id <= MAX_COSTUME; ++id) stress.push_back(gdm()->getCostumeStress(id));
    return stress;
}

// The highest rate among the equipped skills counts, not their sum, and without one it stays 1.
// Levels start at 1, hence the index one lower.
float bestPointRate() {
    float rate = 1;
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        const int id = gdm()->getEquipSkill(slot);
        if (id == 0) continue;
        const SKILL_INFO skill = ParamLoader::getSkillInfo(id);
        if (skill.type == SKILL_TYPE_POINT_UP) rate = std::max(rate, SKILL_POINT_UP.at(skill.level - 1));
    }
    return rate;
}

}  // namespace

ShakeLedger::ShakeLedger() : books_(read()) {}

// A wait that never began is over. Begun at 100 with 900 to wait, it is over once the clock has
// reached 999.
bool ShakeLedger::Wait::isOver(double seconds) const {
    // The game counts in whole seconds.
    return !since || latest + 1 >= *since + seconds;
}

ShakeLedger::Books ShakeLedger::read() {
    Books books{.free = gdm()->getMoneyLocal(),
                .paid = gdm()->getMoneyPurchase(),
                .missions = idsWhere(&GameDM::isMissionClear, MAX_MISSION),
                .costumes = idsWhere(&GameDM::isGetCostume, MAX_COSTUME),
                .skills = idsWhere(&GameDM::isGetSkill, MAX_SKILL),
                .stress = stressOfCostumes()};
    for (const Value& line : gdm()->getSendMoneyDataAll()) {
        books.reportedPaid += std::stoi(PointRecord::parse(line.asString()).value().points);
    }
    // Men with a count of 0 get an entry too, because addEarnings() looks the old count up with
    // at().
    for (const bool nusi : {false, true}) {
        for (int id = 1; id <= manCount(nusi); ++id) books.catches[{id, nusi}] = catchCount(id, nusi);
    }
    return books;
}

void ShakeLedger::watch() {
    // The latest time never falls, so setting the clock back does not make a wait longer.
    for (Wait* wait : {&presentWait_, &videoWait_, &nextVideoWait_})
        wait->latest = std::max(wait->latest, wallSeconds());
    if (gdm()->getMoneyLocal() != books_.free || gdm()->getMoneyPurchase() != books_.paid) audit();
    // A free cleaning moves no balance, so only the costumes' stress can show it.
    if (cleaningIsFree_ && stressOfCostumes() != books_.stress) audit();
}

void ShakeLedger::audit() {
    settle({});
}

void ShakeLedger::packBought(int pack) {
    settle({{"pack", PURCHASE_ITEM_POINT.at(pack), PURCHASE_ITEM_POINT.at(pack), PURCHASE_ITEM_POINT_PAY.at(pack)}});
}

void ShakeLedger::videoStarted(Video video) {
    video_ = video;
    // Becomes videoWait_ only once the video has paid, so a failed one does not hold up the next.
    nextVideoWait_.restart(wallSeconds());
    const bool givesPointsAway = video == Video::Map || video == Video::Shop;
    require(!givesPointsAway || videoWait_.isOver(SEC_AD_MOVIE_WAIT), "a video for points was offered too soon");
}

void ShakeLedger::videoWatched() {
    // Raised before the early return below, since the points or the cleaning may follow later than
    // the host's answer.
    if (video_ == Video::Present) presentDoubled_ = true;
    if (video_ == Video::Cleaning) cleaningIsFree_ = true;

    // A screen that was left during its video may pay nothing.
    if (read().total() == books_.total()) return audit();
    const auto pay = [this](const char* reason, int points) { settle({{reason, points, points}}); };
    switch (video_) {
        case Video::Map:
            videoWait_ = nextVideoWait_;
            return pay("map's video", bestCatchPoints());
        case Video::Shop:
            videoWait_ = nextVideoWait_;
            return pay("shop's video", ParamLoader::getCostumeInfo(*books_.costumes.rbegin()).cleaningPrice);
        case Video::Battle:
            return pay("doubled win", std::exchange(winToDouble_, 0));
        case Video::Present:
        case Video::Cleaning:
            return audit();
    }
}

void ShakeLedger::settle(std::vector<Due> dues) {
    const Books now = read();
    const int gain = now.total() - books_.total();
    addEarnings(now, dues);
    addPrices(now, dues);
    // A present shows in the snapshot only as points, so it is inferred last: no other due, a
    // gain, and its popup open. present() restarts the wait and must not be called without that.
    if (dues.empty() && gain > 0 && driver::findFront(driver::ofClass("PickupMoneyPop"))) dues.push_back(present());

    Due sum;
    for (const Due& due : dues) {
        ++reasons_[due.reason];
        sum = {sum.reason + "[" + due.reason + "]", sum.least + due.least, sum.most + due.most, sum.paid + due.paid};
        if (due.reason == kWin) winToDouble_ = gain;
    }
    const int room = MAX_MONEY - books_.total();
    // The cap cuts rewards: with room for 50, a win worth 100 to 150 has to bring exactly 50.
    require(gain >= std::min(sum.least, room) && gain <= std::min(sum.most, room),
            format("her {} points changed by {}, where {} to {} were due {}", books_.total(), gain, sum.least, sum.most,
                   sum.reason));

    // Paid points are spent first, and each of their movements is queued for the service.
    const int paidGain = gain < 0 ? std::max(gain, -books_.paid) : std::min(sum.paid, room);
    // With 200 paid points, a loss of 300 takes those 200 and 100 free ones. A gain raises the
    // paid balance only by the paid part of the dues.
    require(
        now.free >= 0 && now.paid - books_.paid == paidGain,
        format("paid points went from {} to {} and free ones to {} {}", books_.paid, now.paid, now.free, sum.reason));
    require(now.reportedPaid - books_.reportedPaid == paidGain, "a paid movement was not queued exactly once");
    books_ = now;
}

void ShakeLedger::addEarnings(const Books& now, std::vector<Due>& dues) {
    for (const auto& [man, count] : now.catches) {
        const int wins = count - books_.catches.at(man);
        if (wins == 0) continue;
        require(wins == 1, format("man {} was won {} times at once", man.first, wins));
        const ENEMY_INFO info = manInfo(man.first, man.second);
        // The lower bound ignores the skills and the upper one takes the best rate: 100 to 200
        // points at a rate of 1.5 allow 100 to 300.
        const float most = static_cast<float>(man.second ? info.points : info.pointsMax) * bestPointRate();
        dues.push_back({kWin, man.second ? info.points : info.pointsMin, static_cast<int>(most)});
    }
    for (const int id : newIds(books_.missions, now.missions)) {
        const MISSION_INFO mission = ParamLoader::getMissionInfo(id);
        require(missionProgress(mission) >= mission.target, format("mission {} paid before it was achieved", id));
        dues.push_back({"mission", mission.rewardPoints, mission.rewardPoints});
    }
}

void ShakeLedger::addPrices(const Books& now, std::vector<Due>& dues) {
    const auto charge = [&](const char* reason, int price) { dues.push_back({reason, -price, -price}); };
    for (const int id : newIds(books_.costumes, now.costumes)) charge("costume", ParamLoader::getCostumeInfo(id).price);
    for (const int id : newIds(books_.skills, now.skills)) charge("skill", ParamLoader::getSkillInfo(id).price);
    for (int id = 1; id <= MAX_COSTUME; ++id) {
        if (now.stress[id - 1] >= books_.stress[id - 1]) continue;
        // The exchange runs first, so one watched video covers at most one cleaning, and the flag
        // is gone even if the total has moved and this one is charged.
        if (std::exchange(cleaningIsFree_, false) && now.total() == books_.total()) {
            charge("free cleaning", 0);
        } else {
            charge("cleaning", ParamLoader::getCostumeInfo(id).cleaningPrice);
        }
    }
}

ShakeLedger::Due ShakeLedger::present() {
    require(presentWait_.isOver(kPresentInterval), "a present was paid before it was ripe");
    presentWait_.restart(wallSeconds());
    // The flag is lowered in either case. With a best catch of 50, a gain of 100 counts as doubled
    // and one of 50 as single. books_ still holds the old total here, since settle() replaces it
    // last.
    const bool doubled = std::exchange(presentDoubled_, false) && read().total() - books_.total() > bestCatchPoints();
    const int worth = bestCatchPoints() * (doubled ? 2 : 1);
    return {doubled ? "doubled present" : "present", worth, worth};
}

}  // namespace zivrel::test
