/*
 * Plays the game with random input drawn from one seed, until a check throws or the wanted number
 * of inputs is reached. Each step surveys the scene, picks a move by weight and may let some
 * frames pass. Touches, frames and the host's answers are followed by observe(), where the ledger
 * checks the balances and new requests for packs and videos are noticed. Only look() renews the
 * survey, so a move may act on a scene that has changed since.
 */
#include "journeys/Shaker.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "battle/BattleHitBar.h"
#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "driver/Screen.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "platform/InAppPurchaseConstants.h"
#include "toolkit/QJUI.h"

namespace zivrel::test {
namespace {

using driver::Event;
using Video = ShakeLedger::Video;

constexpr int kSecond = 60;
constexpr std::size_t kTrailLength = 60;

/// Random play leaves any screen within a few hundred inputs.
constexpr int kMostInputsOnOneScreen = 4000;

/// Longer than any animation during which the menus are locked.
constexpr int kRestFrames = 15 * kSecond;

constexpr std::array kPurchaseFailures{IAP_RTN_PURCHASING,     IAP_RTN_RESTORE,       IAP_RTN_CANCEL,
                                       IAP_RTN_ERROR_PURCHASE, IAP_RTN_ERROR_OFFLINE, IAP_RTN_ERROR_PURCHASE_LOCK,
                                       IAP_RTN_ERROR_PRODUCT};

/// Around the video's wait, the present's, a day and a year.
constexpr std::array kClockJumps{1, 60, 899, 901, 5990, 6001, 6001, 86'400, 31'536'000};

/// A clock that was never set, and one beyond what 32 bits hold.
constexpr std::array kWildTimes{1e3, 2.2e9};

std::string placeText(Vec2 point) {
    return format("({:.0f}, {:.0f})", point.x, point.y);
}

// Not by the foremost popup: a message may have opened over the button that the finger was holding.
Video videoJustAskedFor() {
    const auto shows = [](const char* popup) { return driver::findFront(driver::ofClass(popup)).has_value(); };
    if (shows("PickupMoneyPop")) return Video::Present;
    if (shows("ShopMoneyPop")) return Video::Shop;
    if (shows("FishingCleanPop")) return Video::Cleaning;
    return shows("BattleGetPopup") ? Video::Battle : Video::Map;
}

long usableButtons(const ShakeSurvey& survey) {
    return std::ranges::count_if(survey.targets, [](const auto& target) { return target.enabled && target.inFront; });
}

bool isMenu(const std::string& screen) {
    return screen == "MainMapLayer" || screen == "EquipLayer" || screen == "ShopLayer" || screen == "ListLayer";
}

}  // namespace

// chance() draws from random_, which therefore has to be initialised before storeSuccess_. In
// about half of the rounds no purchase succeeds.
Shaker::Shaker(driver::HeadlessGame& game, std::uint32_t seed, std::function<void()> relaunch)
    : game_(game),
      relaunch_(std::move(relaunch)),
      random_(seed),
      storeSuccess_(chance(0.5) ? 0.3 : 0),
      draws_(seed % 8 == 0) {}

// Both ends are included. A remainder of the generator's value is the same with any standard
// library, which the std distributions do not promise, so a seed can repeat its round.
int Shaker::between(int low, int high) {
    return low + static_cast<int>(random_() % (high - low + 1));
}

// 0 never holds, and 1 holds for every draw but the generator's largest.
bool Shaker::chance(double probability) {
    return static_cast<double>(random_()) < probability * std::mt19937::max();
}

template <class Choices>
auto Shaker::oneOf(const Choices& choices) {
    return choices[random_() % choices.size()];
}

Vec2 Shaker::anyPoint() {
    // A mouse can be dragged out of the window.
    constexpr int kBeyond = 20;
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // so one seed could give different points.
    const int x = between(-kBeyond, static_cast<int>(visibleSize().width) + kBeyond);
    return Vec2(x, between(-kBeyond, static_cast<int>(visibleSize().height) + kBeyond));
}

Vec2 Shaker::anyButton() {
    std::vector<ShakeSurvey::Target> targets = survey_.targets;
    // One time in five, disabled and covered widgets stay in the choice, so they get touched as
    // well.
    if (chance(0.8)) std::erase_if(targets, [](const auto& target) { return !target.enabled || !target.inFront; });
    if (targets.empty()) return anyPoint();

    // Each size of button is as likely as the next, so that a list of many does not crowd out the one way out.
    std::vector<float> widths;
    for (const auto& target : targets) {
        if (!std::ranges::count(widths, target.width)) widths.push_back(target.width);
    }
    // Of 30 rows of width 500 and one button of width 80, the button is picked half of the time,
    // not once in 31.
    std::erase_if(targets, [width = oneOf(widths)](const auto& target) { return target.width != width; });
    return oneOf(targets).box.center();
}

void Shaker::run(int inputs) {
    while (inputs_ < inputs) step();
    // Relaunches once more, so that the ledger can compare the save with all that was earned up to
    // the last input.
    kill();
}

Shaker::Counts Shaker::counts() const {
    Counts counts = counts_;
    for (const auto& [reason, count] : ledger_.reasons()) counts["points: " + reason] = count;
    counts["inputs"] = inputs_;
    counts["seconds of play"] = static_cast<int>(frames_ / kSecond);
    return counts;
}

std::string Shaker::trail() const {
    std::string text;
    for (const std::string& line : trail_) text += "\n  " + line;
    return text;
}

void Shaker::step() {
    look();
    if (inputsOnScreen_ > kMostInputsOnOneScreen) throw std::runtime_error("no input leads off " + survey_.screen);

    const bool fishing = survey_.screen == "FishingLayer" && survey_.popup.empty() && !survey_.men.empty();
    const bool fighting = survey_.hitBar && survey_.popup.empty();
    // skill_ is the chance of playing on purpose here; otherwise the general mix below applies.
    if (fishing && chance(skill_)) return makeOneOf({{5, &Shaker::cast}, {1, &Shaker::carryGirl}});
    if (fighting && chance(skill_)) return makeOneOf({{5, &Shaker::stopArrowOnBit}, {1, &Shaker::tapButton}});
    // Without drawing or a pending request the weights add up to about 82, so tapButton() gets
    // some 36 % of the steps. A pending request lifts answerHost() from 0.5 to 60, or about 42 %.
    makeOneOf({
        {30, &Shaker::tapButton},
        {10, &Shaker::tapInBurst},
        {4, &Shaker::holdButton},
        {10, &Shaker::tapAnywhere},
        {10, &Shaker::dragAnywhere},
        {4, &Shaker::endTouch},
        {2, &Shaker::jumpClock},
        {2, &Shaker::visitBackground},
        {pendingPack_ || pendingVideo_ ? 60 : 0.5, &Shaker::answerHost},
        {0.3, &Shaker::pressBack},
        {1, &Shaker::stutter},
        {8, &Shaker::linger},
        {draws_ ? 5.0 : 0.0, &Shaker::draw},
        {0.5, &Shaker::rest},
        {0.02, &Shaker::kill},
    });
    // Three times in eight no frame passes, so that the next input can fall into the same frame.
    runFrames(oneOf(std::array{0, 0, 0, 1, 1, 2, 5, 13}));
}

// Weights of 5 and 1 give the first move a chance of 5/6 and the second, if it comes to that, 1/1
// of what remains. Each move thus gets its share of the total.
void Shaker::makeOneOf(std::initializer_list<Move> moves) {
    double remaining = 0;
    for (const Move& move : moves) remaining += move.weight;
    for (const Move& move : moves) {
        if (chance(move.weight / remaining)) return (this->*move.make)();
        remaining -= move.weight;
    }
}

void Shaker::tapButton() {
    const Vec2 point = anyButton();
    tap(point, between(0, 2));
}

// All aimed at the screen as it was before the first: a finger is on its way before the eye has seen the change.
void Shaker::tapInBurst() {
    Vec2 point = anyButton();
    for (int taps = between(2, 4); taps > 0; --taps) {
        tap(point, between(0, 1));
        runFrames(oneOf(std::array{0, 0, 1, 2, 6, 11}));
        if (chance(0.6)) point = anyButton();
    }
}

// Other things happen under the finger, until a later move lifts it.
void Shaker::holdButton() {
    finger_ = anyButton();
    note("input: hold", placeText(finger_));
    touches().down(finger_);
    observe();
    makeOneOf({{3, &Shaker::linger}, {1, &Shaker::answerHost}, {1, &Shaker::jumpClock}});
    if (chance(0.8)) lift();
}

void Shaker::tapAnywhere() {
    const Vec2 point = anyPoint();
    tap(point, between(0, 2));
}

void Shaker::dragAnywhere() {
    const Vec2 from = chance(0.7) ? anyButton() : anyPoint();
    const Vec2 to = chance(0.4) ? anyButton() : anyPoint();
    drag(from, to, between(0, 8));
    if (chance(0.7)) lift();
}

void Shaker::endTouch() {
    if (chance(0.3)) {
        note("input: lift");
        return lift();
    }
    note("input: cancel");
    touches().cancel();
    observe();
}

void Shaker::jumpClock() {
    const double now = wallSeconds();
    const double usual = driver::HeadlessGame::Options().clock;
    double seconds = oneOf(kClockJumps);
    if (chance(0.3)) seconds = -seconds;
    if (chance(0.01)) seconds = oneOf(kWildTimes) - now;
    // Overrides the choices above once the clock is more than a fifth off its usual time, so that
    // jumps do not pile up without end.
    if (std::abs(now - usual) > usual / 5) seconds = usual - now;
    note("input: clock jump", format("{:+.0f} s", seconds));
    game_.clock()->shiftWall(seconds);
    observe();
}

void Shaker::visitBackground() {
    note("input: background");
    game_.engine().enterBackground();
    observe();
    for (int events = between(0, 2); events > 0; --events) {
        makeOneOf({{2, &Shaker::answerHost}, {2, &Shaker::jumpClock}, {1, &Shaker::tapButton}, {1, &Shaker::stutter}});
    }
    note("foreground");
    game_.engine().enterForeground();
    observe();
}

void Shaker::answerHost() {
    // A pending video is answered first. With nothing pending the host speaks unasked, half of the
    // time about a video and otherwise about a purchase.
    if (pendingVideo_ || (!pendingPack_ && chance(0.5))) return answerVideo(chance(0.7));
    answerPurchase(chance(storeSuccess_) ? IAP_RTN_SUCCESS : oneOf(kPurchaseFailures));
}

void Shaker::pressBack() {
    note("input: back key");
    director().releaseKey(Key::Back);
    if (director().hasEnded()) kill();
    observe();
}

void Shaker::stutter() {
    note("long frame");
    game_.clock()->advance(between(1, 30) / 100.0);
    runFrames(1);
}

void Shaker::linger() {
    runFrames(between(kSecond / 6, kSecond));
}

void Shaker::draw() {
    note("drawn frame");
    game_.drawCalls();
}

void Shaker::kill() {
    note("kill");
    // Settles the last movements before the relaunch, so that a difference found after it comes
    // from what the save did not keep.
    ledger_.audit();
    // Nothing of the old game is carried over: neither its node nor its requests, which the new
    // one never made.
    survey_.hitBar = nullptr;
    pendingPack_.reset();
    pendingVideo_ = false;
    relaunch_();
    ledger_.audit();
}

void Shaker::cast() {
    constexpr float kLaunchPadTop = 150;
    constexpr int kFlickFrames = 6;
    const Vec2 heroine = survey_.heroine.at(0);
    if (heroine.y > kLaunchPadTop) return chance(0.3) ? tap(fromBottomCenter({0, 75}), 1) : linger();

    // She flies 30 points, and one more for every 5 points a second of the flick.
    const Vec2 flight = oneOf(survey_.men) - fromBottomCenter({0, 40});
    // For a man 230 points away this is (230 - 30) * 5 = 1000 points a second, so the drag covers
    // 1000 * 6 / 60 = 100 points.
    const float speed = (flight.length() - 30) * 5;
    drag(heroine, heroine + flight / flight.length() * (speed * kFlickFrames / kSecond), kFlickFrames);
    lift();
    runFrames(between(0, kSecond));
}

void Shaker::carryGirl() {
    if (survey_.girls.empty()) return;
    const Vec2 girl = oneOf(survey_.girls);
    const Vec2 to = chance(0.5) ? oneOf(survey_.men) : anyPoint();
    drag(girl, to, between(0, 10));
    if (chance(0.7)) lift();
}

void Shaker::stopArrowOnBit() {
    const auto& bar = static_cast<const BattleHitBar&>(*survey_.hitBar);
    // Waits at most a second for the arrow to be on a bit. If the bar stops first, nothing is
    // tapped.
    for (int frame = 0; frame < kSecond && bar.isRunning(); ++frame) {
        if (bar.checkBitHit() != BattleHitBar::kNoBit) {
            tap(fromBottomCenter({0, 700}), 1);
            return runFrames(between(0, kSecond / 3));
        }
        runFrames(1);
    }
}

// With the finger up and the host's answers given, any screen must soon offer a way on, and be in order.
void Shaker::rest() {
    note("rest");
    touches().cancel();
    if (pendingVideo_) answerVideo(true);
    if (pendingPack_) answerPurchase(IAP_RTN_CANCEL);

    // An empty text means that all is in order. Screens other than the menus and the fishing
    // ground are judged only under a popup, and a battle only by its usable buttons.
    const auto fault = [this]() -> std::string {
        const bool inMenu = isMenu(survey_.screen);
        if (!inMenu && survey_.screen != "FishingLayer" && survey_.popup.empty()) return "";
        if (usableButtons(survey_) == 0) return "no button takes a touch";
        if (survey_.screen == "BattleLayer") return "";
        if (gdm()->isBgmOn() && game_.music().empty()) return "the music has stopped";
        if (game_.host().isInFeedAdPlaced()) return "the battle's ad is still up";
        const auto statusBar = driver::enabled() && driver::within(driver::ofClass("MenuLayer"));
        if (inMenu && survey_.popup.empty() && driver::findAll(statusBar).size() != 4)
            return "the status bar is locked";
        return "";
    };
    // Up to 30 looks, half a second apart; the first one without a fault ends the rest.
    for (int frames = 0; frames < kRestFrames; frames += kSecond / 2) {
        runFrames(kSecond / 2);
        look();
        if (fault().empty()) return;
        if (!survey_.popup.empty() && usableButtons(survey_) == 0) tap(visibleSize().center(), 1);  // May close it.
    }
    throw std::runtime_error(format("at rest on {} {}, {}", survey_.screen, survey_.popup, fault()));
}

void Shaker::tap(Vec2 point, int framesDown) {
    note("input: tap", placeText(point));
    touches().down(finger_ = point);
    observe();
    runFrames(framesDown);
    lift();
}

void Shaker::drag(Vec2 from, Vec2 to, int frames) {
    note("input: drag", placeText(from) + " to " + placeText(to));
    touches().down(from);
    observe();
    // Four frames put the finger at 1/4, 2/4, 3/4 and the end. With 0 frames the loop and its
    // division are skipped and the finger jumps. It stays down until the caller lifts it.
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames(1);
        touches().move(from + (to - from) * (static_cast<float>(frame) / frames));
    }
    touches().move(finger_ = to);
    observe();
}

void Shaker::lift() {
    touches().up(finger_);
    observe();
}

void Shaker::answerPurchase(int status) {
    note("input: store's answer", std::to_string(status));
    // Copied before the reset, as the ledger needs it below. If the game accepts a success for a
    // pack it never asked for, value() throws.
    const auto pack = pendingPack_;
    if (status != IAP_RTN_PURCHASING) pendingPack_.reset();  // The store still owes an answer.
    // The ledger has to hear of the pack before observe(), whose watch() would otherwise find
    // points without a reason.
    if (game_.host().endPurchase(status) && status == IAP_RTN_SUCCESS) ledger_.packBought(pack.value());
    observe();
}

void Shaker::answerVideo(bool watched) {
    note("input: video's end", watched ? "watched" : "failed");
    pendingVideo_ = false;
    if (game_.host().endVideo(watched) && watched) ledger_.videoWatched();
    observe();
}

void Shaker::runFrames(int frames) {
    // Observing after each frame lets the ledger settle changes one by one; two wins over the same
    // man in one snapshot would throw.
    for (frames_ += frames; frames > 0; --frames) {
        game_.runFrame();
        observe();
    }
}

void Shaker::look() {
    const std::string before = survey_.screen;
    survey_ = ShakeSurvey();
    if (survey_.screen == before) return;
    // Goods had for nothing move no balance, so watch() can miss them; a change of screen is when
    // they come to light.
    ledger_.audit();
    inputsOnScreen_ = 0;
    skill_ = oneOf(std::array{0.2, 0.7, 0.97, 0.97});
}

void Shaker::observe() {
    // Has to come first, as it brings up to date the latest time by which videoStarted() judges
    // the wait.
    ledger_.watch();
    for (const Event& event : game_.log().take()) {
        if (event.kind != Event::Kind::Host) continue;
        if (event.name == "requestPurchasing") pendingPack_ = event.args.at(0).asInt();
        if (event.name != "play") continue;
        pendingVideo_ = true;
        ledger_.videoStarted(videoJustAskedFor());
    }
}

void Shaker::note(const std::string& kind, const std::string& detail) {
    ++counts_[kind];
    if (kind.starts_with("input")) {
        ++inputs_;
        ++inputsOnScreen_;
        // An input counts under one name only, the popup's if there is one and else the screen's,
        // as of the last look().
        ++counts_["on " + (survey_.popup.empty() ? survey_.screen : survey_.popup)];
    }
    trail_.push_back(format("frame {} {} {}: {} {}", frames_, survey_.screen, survey_.popup, kind, detail));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

}  // namespace zivrel::test
