/*
 * Builds the whole result window in advance, with speech, points and bonus lines hidden, and
 * reveals them by timers once the window has faded in. The buttons that leave or start a video
 * share one lock, buttonsEnabled_, so that a second press can't begin another choice. A video
 * watched to its end pays the shown points again and takes its button away. After the last man the
 * timers lead to the ending instead of the menu.
 */
#include "battle/BattleGetPopup.h"

#include "battle/BattleRewards.h"
#include "core/Controls.h"
#include "core/Game.h"
#include "platform/RewardedVideo.h"
#include "platform/SNSCustom.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum {
    kTagName = 1,
    kTagPoints = 3,
    kTagBonusBefore,
    kTagBonusAfter,
    kTagSpeech,
    kTagMovie,
    kTagFishAgain,
    kTagMap,
    kTagLine,
    kTagTwitter,
    kTagBubble,
};
enum { kZBubble = 2, kZText = 10 };

constexpr int kOutlineWidth = 4;
constexpr float kPointsX = 422;
constexpr float kButtonsX = 405;
constexpr float kSharingX = 594;

// From the end of the fade-in.
constexpr float kSpeechAt = 0.5f;
constexpr float kPointsAt = 1;
constexpr float kMenuAt = 1.5f;
// Late enough for the points to zoom in and be read before the scene changes.
constexpr float kEndingAt = 3.5f;

constexpr float kPointsZoom = 10;
constexpr float kPointsZoomSeconds = 0.5f;

void setAllVisible(const std::vector<Node*>& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

}  // namespace

bool BattleGetPopup::init() {
    QJBasePopup::init(ModalType::PassThrough);
    return true;
}

void BattleGetPopup::init(int manId, bool /*starNew*/, int points, float rate, bool nusi, bool last) {
    manId_ = manId;
    nusi_ = nusi;
    last_ = last;
    const ENEMY_INFO man = manInfo(manId, nusi);

    // The window has to exist before anything is hung on it, and initGetMoney() must set
    // shownPoints_ before initPointUp() shows it. A nusi gets no speech, so speech_ stays empty.
    initPopup();
    initMenu();
    initTitle(man.name);
    initGetMoney(points, rate);
    if (!nusi) initFukidashi(man.speechText);
    initPointUp(points, rate);
}

void BattleGetPopup::initPopup() {
    setResultWindow("pop_battle_get.png", ShowType::Fade);
    // Lets the fade-in take the labels and bubble along with the window.
    getPopup()->setCascadeOpacityEnabled(true);
}

// Video, fishing and map go through exclusive(). The two sharing buttons don't, so they neither
// take the lock nor wait for it.
void BattleGetPopup::initMenu() {
    movieButton_ = addMenuButton(QJUI::createButtonPopSmall01({kButtonsX, 333}, "動画を見てﾎﾟｲﾝﾄ2倍！"), kTagMovie,
                                 exclusive([this] { requestMovie(); }));
    addMenuButton(QJUI::createButtonPopSmall01({kButtonsX, 256}, "もっと釣る"), kTagFishAgain,
                  exclusive(leaveForFishing));
    addMenuButton(QJUI::createButtonPopSmall03({kButtonsX, 179}, "マップに戻る"), kTagMap,
                  exclusive([] { leaveForMenu(SceneType::MainMap); }));
    addMenuButton(QJUI::createButtonListLine({kSharingX, 333}), kTagLine,
                  [this] { SNSCustom::postLINE(manId_, nusi_); });
    addMenuButton(QJUI::createButtonListTwitter({kSharingX, 243}), kTagTwitter,
                  [this] { SNSCustom::postTwitter(manId_, nusi_); });
}

void BattleGetPopup::initTitle(const std::string& name) {
    addOutlinedLabel(name, {412, 520}, 25, color::kBlack, kTagName);
}

void BattleGetPopup::initGetMoney(int points, float rate) {
    // Kept for later: the same boosted amount is paid again after a video.
    shownPoints_ = boostedPoints(points, rate);
    pointsLabel_ =
        addOutlinedLabel(pointsText(shownPoints_) + "ゲット！", {kPointsX, 444}, 30, color::kRed, kTagPoints);
    pointsLabel_->setVisible(false);
}

void BattleGetPopup::initFukidashi(const std::string& speech) {
    Node* window = getPopup();
    const Vec2 centre = window->getContentSize().center();
    auto* text = QJUI::createLabel(speech, {centre.x, 77}, 25, ORG_FONT, color::kBlack, anchor::kCenter, {550, 80},
                                   HAlign::Left);
    speech_ = {window->addChild(QJUI::createSprite("pop_battle_get2.png", centre), kZBubble, kTagBubble),
               window->addChild(text, kZText, kTagSpeech)};
    setAllVisible(speech_, false);
}

void BattleGetPopup::initPointUp(int points, float rate) {
    // Without a boost bonusLines_ stays empty, and showPointUp() then has nothing to reveal.
    if (rate <= 1) return;
    logDebug("ポイントUP [{}]->[{}]", points, shownPoints_);
    bonusLines_ = {
        addOutlinedLabel("必殺技効果 " + pointsText(points), {kPointsX, 407}, 18, color::kBlue, kTagBonusBefore),
        addOutlinedLabel("     → " + pointsText(shownPoints_), {kPointsX, 383}, 18, color::kBlue, kTagBonusAfter),
    };
    setAllVisible(bonusLines_, false);
}

Label* BattleGetPopup::addOutlinedLabel(const std::string& text, Vec2 at, float size, Color color, int tag) {
    auto* label = QJUI::createLabelTTFOutline(text, at, size, ORG_FONT, color, color::kWhite, kOutlineWidth);
    return getPopup()->addChild(label, kZText, tag);
}

void BattleGetPopup::endShowPopup() {
    showFiveAd();
    scheduleOnce(&BattleGetPopup::showFukidashi, kSpeechAt);
    scheduleOnce(&BattleGetPopup::startGetMoneyAction, kPointsAt);
    if (last_) {
        scheduleOnce(&BattleGetPopup::transEndingDelay, kEndingAt);
    } else {
        scheduleOnce(&BattleGetPopup::showMenuDelay, kMenuAt);
    }
}

void BattleGetPopup::showFukidashi() {
    setAllVisible(speech_, true);
}

void BattleGetPopup::startGetMoneyAction() {
    // Scaled up before it is shown, so it never appears at its final size first.
    pointsLabel_->setScale(kPointsZoom);
    pointsLabel_->setVisible(true);
    pointsLabel_->runAction(sequence(easeOut(scaleTo(kPointsZoomSeconds, 1), 3), [this] { showPointUp(); }));
}

void BattleGetPopup::showPointUp() {
    setAllVisible(bonusLines_, true);
}

void BattleGetPopup::transEndingDelay() {
    hideFiveAd();
    gts()->toEndingScene();
}

std::function<void()> BattleGetPopup::exclusive(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // Reads the lock and closes it in one step: the first press gets true and acts, a second
        // gets false and does nothing. Leaving never opens it again; the video's callbacks do.
        if (std::exchange(buttonsEnabled_, false)) action();
    };
}

// The press has already closed the lock. It opens again when no video is available or when one
// ends, but stays closed while it plays.
void BattleGetPopup::requestMovie() {
    RewardedVideo::request(this, RewardedVideo::Place::Battle,
                           {.onUnavailable = [this] { movieEnabledCallback(false); },
                            .onStart = [this] { movieEnabledCallback(true); },
                            .onEnd = [this](bool watched) { movieCompleteCallback(watched); }});
}

void BattleGetPopup::movieEnabledCallback(bool ready) {
    if (ready) {
        hideFiveAd();
    } else {
        buttonsEnabled_ = true;
    }
}

void BattleGetPopup::movieCompleteCallback(bool watched) {
    buttonsEnabled_ = true;
    // A video broken off pays nothing and leaves its button, so it can be tried again.
    if (!watched) return;
    // The first payment was made before the popup opened. With 300 shown this adds another 300,
    // making 600 in all.
    getMoM()->addMoneyLocal(shownPoints_);
    getMoM()->saveMoneyDB();
    setMoneyDouble();
}

void BattleGetPopup::setMoneyDouble() {
    // Also keeps the extra payment to one, since the button was the way to ask for it.
    movieButton_->setVisible(false);
    pointsLabel_->setString(pointsLabel_->getString() + " x2倍");
    pointsLabel_->runAction(repeatForever(jumpBy(1, {}, 10, 2)));
}

}  // namespace zivrel
