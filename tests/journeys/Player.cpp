/*
 * Plays the game one screen at a time: act recognises what is up and calls the one method that
 * deals with it, which does a step and mostly leaves for another screen. The usual round goes from
 * the map to a stage, through casts to a battle, and back to the map or straight into more
 * fishing. The methods share her accounts and her place: purse_ follows each gain and expense and
 * is compared with the screen, and the number of chapters is the newest stage. The map has to come
 * before the first cast, since it opens the first chapter.
 */
#include "journeys/Player.h"

#include <algorithm>

namespace zivrel::test {
namespace {

constexpr double kLookSeconds = 1.2;
constexpr double kReadLineSeconds = 2;
constexpr double kEndingSeconds = 16;
constexpr double kPatience = 30;
constexpr int kStagesPerMap = 4;

const Query kStageCard = withPicture("btn_map_state00.png") && enabled();
const Query kNextMap = withPicture("btn_arrow_right.png") && enabled();
const Query kMapButton = withPicture("btn_menu_map.png");
const Query kToMap = withText("マップに戻る");

/// On the status bar the purse is the left one of two figures.
int shownPurse() {
    const Rect leftPart{0, 0, visibleSize().width / 2 + 100, visibleSize().height};
    return readNumber(ofClass("Label") && within(withPicture("flame_menu01.png")) && inside(leftPart));
}

int shownMap() {
    const auto map = findFront(withPicture("map_area*") && inside(Rect::of(visibleSize())));
    if (!map) throw Complaint("no map is in sight");
    // The hundreds are the map: a picture numbered 203 belongs to map 2.
    return numberIn(*map->picture) / 100;
}

}  // namespace

Player::Player(Stepper& game, std::uint32_t seed, Temperament temperament)
    : temperament_(temperament), person_(game, seed) {}

void Player::act() {
    // Each screen is known by something that shows only when it is ready for her.
    static const std::vector<std::pair<Query, void (Player::*)()>> kScreens{
        {ofClass("TutorialPop"), &Player::readTutorial},
        {ofClass("FishingCleanPop"), &Player::payForCleaning},
        {withPicture("chara_main0*") && within(ofClass("FishingLayer")), &Player::fish},
        {withPicture("bar_hit_arrow.png"), &Player::battle},
        {withPicture("btn_map_config.png") && enabled(), &Player::useMap},
        {withPicture("title_shop.png"), &Player::useShop},
        {withPicture("title_equip.png"), &Player::useShop},
        {withPicture("logo_title_start.png"), &Player::leaveTitle},
        {withPicture("bg_ending.png"), &Player::watchEnding},
    };
    // The first entry that shows wins, so the pop-ups stand before the screens that they can
    // cover.
    auto screen = kScreens.end();
    const auto isKnown = [&] {
        screen = std::ranges::find_if(kScreens, [](const auto& entry) { return sees(entry.first); });
        return screen != kScreens.end();
    };
    // The look that ends the watch also leaves its entry in screen, so what is called fits what
    // was just seen.
    if (!person_.watch(isKnown, kPatience)) throw Complaint("the screen offers her nothing to do");
    (this->*screen->second)();
}

void Player::leaveTitle() {
    person_.ponder(kLookSeconds);
    person_.tap(visibleSize().center());
    person_.awaitGone(ofClass("TitleMenuLayer"));
}

// The map.

void Player::useMap() {
    // One errand for each call: after a reward or a change of screen she returns, and act looks
    // afresh. Rewards come first, so that she decides about shopping with all her points in hand.
    person_.ponder(kLookSeconds);
    checkPurse();
    if (sees(withPicture("badge_map_mail.png"))) return collectMissions();
    if (sees(withPicture("btn_pickup.png") && enabled())) return collectPresent();
    if (wantsToShop()) {
        person_.press(withPicture("btn_menu_shop01.png"));
        return person_.awaitGone(ofClass("MainMapLayer"));
    }
    // This has to come before wantedStage, which counts back from the newest stage, and it leaves
    // the last open map in view for enterStage.
    findNewestStage();
    enterStage(wantedStage());
}

void Player::collectMissions() {
    const int waiting = readNumber(ofClass("Label") && within(withPicture("badge_map_mail.png")));

    // The button blinks until it has been pressed once, and takes no tap while it is dark.
    const Query popup = ofClass("MissonDetailPop");
    const Vec2 button = person_.await(withPicture("btn_map_mail.png")).center();
    // The condition itself taps, so each look of the watch is another try until the pop-up is
    // there.
    const auto opens = [&] {
        person_.tap(button);
        return sees(popup);
    };
    if (!person_.watch(opens, kPatience)) throw Complaint("the missions do not open");
    person_.ponder(kReadLineSeconds);

    // A button that the list's edge cuts off does not count, and she scrolls on until all of it
    // shows.
    const Query get = withPicture("btn_mission_get.png") && whollyInSight();
    for (int i = 0; i < waiting; ++i) {
        if (!person_.scrollUntil(ofClass("ScrollView") && within(popup), [&] { return sees(get); })) {
            throw Complaint("the badge counts more missions than the list pays");
        }
        const Rect getBox = person_.await(get).box;
        // The row is the one whose box holds the middle of this button, so the points read are
        // those that this press will pay.
        const Query isItsRow{"its row", [&](const NodeView& row) { return row.box.contains(getBox.center()); }};
        const Query row = withPicture("flame_mission_todo.png") && isItsRow;
        // Entered in her accounts before the press. The next checkPurse on the map tells whether
        // the game paid the same.
        purse_ += readNumber(withTextContaining(" pt") && within(row));
        person_.press(get);
    }
    person_.press(withPicture("btn_pop_close.png"));
    person_.awaitGone(popup);
}

void Player::collectPresent() {
    const Query popup = ofClass("PickupMoneyPop");
    person_.press(withPicture("btn_pickup.png"));
    person_.ponder(kReadLineSeconds);
    purse_ += readNumber(withTextContaining(" pt") && within(popup));
    person_.press(withText("回収する"));
    person_.awaitGone(popup);
}

void Player::findNewestStage() {
    while (sees(kNextMap)) {
        person_.press(kNextMap);
        person_.ponder(2 * kLookSeconds);
    }
    // The maps before this one count as fully open: two open cards on map 3 make (3 - 1) * 4 + 2 =
    // 10.
    const int newest = (shownMap() - 1) * kStagesPerMap + static_cast<int>(findAll(kStageCard).size());
    if (newest < newestStage()) throw Complaint(format("stage {} is locked again", newestStage()));
    if (newest == newestStage()) return;

    // If several stages opened at once, each gets a chapter with the same start, and the last is
    // the current one. The 1 added is the costume that she wears before she has bought any.
    diary_.chapters.resize(newest, {.startedAt = person_.now(), .costume = shopper_.costumesBought() + 1});
    // A new stage ends any retreat, and she tries it at once.
    stagesBack_ = 0;
}

void Player::enterStage(int stage) {
    // Going left is enough, since findNewestStage stopped at the last open map and the wanted
    // stage is never beyond the newest.
    while (shownMap() > (stage - 1) / kStagesPerMap + 1) {
        person_.press(withPicture("btn_arrow_left.png"));
        person_.ponder(2 * kLookSeconds);
    }
    // Stage 7 is on map (7 - 1) / 4 + 1 = 2, at index 6 % 4 = 2, the third card.
    person_.tap(findAll(kStageCard).at((stage - 1) % kStagesPerMap).center());
    person_.awaitGone(ofClass("MainMapLayer"));
    // Losses in a row belong to one stage; coming back to the same one keeps the count.
    if (std::exchange(stage_, stage) != stage) lossesInARow_ = 0;
}

int Player::wantedStage() const {
    // With stage 5 open and two steps back she wants stage 3; however far she falls back, stage 1
    // is the lowest.
    return std::max(newestStage() - stagesBack_, 1);
}

// The shop.

bool Player::wantsToShop() const {
    // She buys nothing before her first catch, for which castsToFirstCatch stays 0.
    return diary_.castsToFirstCatch > 0 && shopper_.isTempted(purse_);
}

void Player::useShop() {
    checkPurse();
    if (!wantsToShop()) {
        person_.press(kMapButton);
        person_.await(ofClass("MainMapLayer"));
        return person_.awaitGone(withPicture("title_*"));
    }
    if (sees(ofClass("EquipLayer"))) {
        person_.press(withPicture("btn_menu_shop01.png"));
        return person_.awaitGone(ofClass("EquipLayer"));
    }

    const int costumes = shopper_.costumesBought();
    const int spent = shopper_.shop(purse_);
    purse_ -= spent;
    // Having bought anything, she tries the newest stage again with a clean count of losses.
    if (spent > 0) stagesBack_ = lossesInARow_ = 0;
    // A new costume is a fresh one, so the prizes to weigh against its cleaning start from
    // nothing.
    if (shopper_.costumesBought() > costumes) prizesSinceFresh_ = 0;
}

void Player::checkPurse() const {
    const int shown = shownPurse();
    if (shown != purse_) throw Complaint(format("she should have {} points, and has {}", purse_, shown));
}

// The fishing ground.

void Player::fish() {
    checkPurse();
    // Only clearing the newest stage sends her back to the map, where the next one may have
    // opened; on an easier stage she fishes on.
    if (stage_ == newestStage() && Angler::isStageCleared()) {
        person_.press(withPicture("btn_back01.png"));
        return person_.awaitGone(ofClass("FishingLayer"));
    }
    // Counted for the newest stage's chapter, even while she fishes on an easier one.
    ++chapter().casts;
    angler_.cast();
}

void Player::payForCleaning() {
    const Query popup = ofClass("FishingCleanPop");
    person_.ponder(kReadLineSeconds);
    const int price = numberIn(*findAll(withTextContaining(" pt") && within(popup)).at(0).text);
    if (price > purse_) throw Complaint(format("she has {} points for a cleaning of {}", purse_, price));

    person_.press(withText("クリーニング"));
    person_.awaitGone(popup);
    purse_ -= price;
    chapter().cleanings += price;
    // A cleaning of 300 after prizes of 1200 is a share of 0.25. The exchange starts the next
    // count at 0, and the 1 avoids a division by zero when she has won nothing since.
    const double share = static_cast<double>(price) / std::max(std::exchange(prizesSinceFresh_, 0), 1);
    diary_.dearestCleaning = std::max(diary_.dearestCleaning, share);
}

// The battle.

void Player::battle() {
    const bool won = chapter().bouts.emplace_back(fighter_.fight()).won;
    if (won) {
        takePrize();
        lossesInARow_ = 0;
        if (!person_.watch([] { return sees(kToMap) || sees(ofClass("EndingLayer")); }, kPatience)) {
            throw Complaint("a won battle leads nowhere");
        }
        // The ending is up instead of the result's buttons, and the next act deals with it.
        if (!sees(kToMap)) return;
    } else if (++lossesInARow_ >= temperament_.patience && !shopper_.hasEveryCostume()) {
        // With a patience of 3, the third loss in a row on stage 7 makes her want stage 6, and
        // enterStage clears the count on the change. Once she owns every costume, there is none
        // left to come back with, so she stays.
        ++stagesBack_;
    }

    // Shopping and changing stage both go through the map; otherwise she casts again right here.
    if (wantsToShop() || wantedStage() != stage_) {
        person_.press(kToMap);
    } else {
        person_.press(withText(won ? "もっと釣る" : "もう一度釣る"));
    }
    person_.awaitGone(ofClass("BattleLayer"));
}

void Player::takePrize() {
    const int prize = numberIn(*person_.await(withTextContaining("ptゲット")).text);
    purse_ += prize;
    prizesSinceFresh_ += prize;
    chapter().prizes += prize;
    // Still 0 means that this is her first catch; fish has already counted the cast that led to
    // it.
    if (diary_.castsToFirstCatch == 0) diary_.castsToFirstCatch = chapter().casts;
    person_.ponder(kLookSeconds);
}

void Player::watchEnding() {
    person_.wait(kEndingSeconds);
    person_.tap(visibleSize().center());
    person_.await(kStageCard);
    checkPurse();
    // Set last, so that the ending counts only once she is back at the stage cards with the right
    // purse.
    hasSeenEnding_ = true;
}

}  // namespace zivrel::test
