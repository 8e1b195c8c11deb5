/*
 * Sells one cleaning of a costume, either for points or for a watched video. Both ways meet in one
 * animation of 1.5 s, after which the stress is reset, the points are taken if it was a paid run,
 * the screen below is told and the data is saved. Whether the points suffice is worked out when
 * the menu is built and again after a purchase, and that one stored answer decides both the
 * caption and the effect of the main button. The buttons stay locked while a video or a cleaning
 * is under way.
 */
#include "fishing/FishingCleanPop.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "platform/RewardedVideo.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag {
    kTagMainButton,
    kTagMovieButton,
    kTagChangeButton,
    kTagCloseButton,
    kTagTitle,
    kTagCostCaption,
    kTagCost,
    kTagMoneyCaption,
    kTagMoney,
};
enum Depth { kZContent = 1, kZBubbles = 10 };

constexpr float kTitleY = 468;
constexpr float kCostY = 392;
constexpr float kMoneyY = 346;
constexpr float kMainButtonY = 270;
constexpr float kMovieButtonY = 172;
constexpr float kChangeButtonY = 74;
constexpr float kRowLeft = 66;
constexpr float kRowRight = 447;
constexpr float kTitleFontSize = 24;
constexpr float kRowFontSize = 22;

constexpr float kBubblesY = 317;
constexpr float kBubblesScale = 2;
constexpr float kCleaningSeconds = 1.5f;

/// The events by which the popup reaches the screen below it.
struct ScreenEvents {
    const char* showPurchasePop;
    const char* updateStress;
    const char* updateMoney;
    const char* cleaned;
};

ScreenEvents screenEvents(bool fromFishing) {
    if (fromFishing) {
        // The last entry differs in purpose: for the fishing scene a finished cleaning switches
        // the tap on the characters back on, for the equipment screen it refreshes the cleaning
        // list.
        return {CUSTOM_EVENT_MAINMENU_F_SHOW_PURCHASE_POP, CUSTOM_EVENT_MAINMENU_F_UPDATE_STRESS,
                CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY, CUSTOM_EVENT_FISHING_TAP_ON};
    }
    return {CUSTOM_EVENT_MAINMENU_SHOW_PURCHASE_POP, CUSTOM_EVENT_MAINMENU_UPDATE_STRESS,
            CUSTOM_EVENT_MAINMENU_UPDATE_MONEY, CUSTOM_EVENT_EQUIP_UPDATE_CLEANING_SCROLL};
}

}  // namespace

bool FishingCleanPop::init() {
    QJBasePopup::init(ModalType::Modal);
    return true;
}

void FishingCleanPop::init(int costumeId, bool fromFishing) {
    costumeId_ = costumeId;
    fromFishing_ = fromFishing;
    // The price has to be known before the menu is built, since updateMenu compares it with the
    // player's points.
    cleaningCost_ = ParamLoader::getCostumeInfo(costumeId).cleaningPrice;
    initPopup();
    initMenu();
    initTitle();
    initMoney();
    initCustomEvent();
}

void FishingCleanPop::initPopup() {
    setBackLayerColor();
    setPopup("pop_m.png", true, ShowType::Scale);
    getPopup()->addChild(QJUI::createSprite("pop_cleaning02.png", {}, anchor::kBottomLeft));
}

void FishingCleanPop::initMenu() {
    Node* window = getPopup();
    Button* close = window->addChild(QJUI::createButtonPopClose(window), kZContent, kTagCloseButton);
    close->onClick([this] { startClosePopup(); });
    // buttons_ holds what setMenuEnabled locks, so the close button, which does not go through
    // addButton, is entered by hand.
    buttons_.push_back(close);

    // The caption is left empty because updateMenu fills it in at the end, once mainButton_ is
    // set.
    mainButton_ = addButton(QJUI::createButtonPop01(centeredOn(window, kMainButtonY), ""), kTagMainButton,
                            &FishingCleanPop::pressMain);
    addButton(QJUI::createButtonPop02(centeredOn(window, kMovieButtonY), "動画を見てクリーニング"), kTagMovieButton,
              &FishingCleanPop::pressMovie);
    if (fromFishing_) {
        addButton(QJUI::createButtonPop03(centeredOn(window, kChangeButtonY), "別の服に着替える"), kTagChangeButton,
                  &FishingCleanPop::pressChangeClothes);
    }
    updateMenu();
}

Button* FishingCleanPop::addButton(Button* button, int tag, void (FishingCleanPop::*press)()) {
    // Binding this to the member pointer gives a callable without arguments, as the press handler
    // needs.
    onPress(button, std::bind_front(press, this));
    return buttons_.emplace_back(getPopup()->addChild(button, kZContent, tag));
}

void FishingCleanPop::initTitle() {
    Label* title = QJUI::createLabel("服がボロボロ！\nクリーニングに出すか\n違う服に着替えましょう",
                                     centeredOn(getPopup(), kTitleY), kTitleFontSize, ORG_FONT, color::kBlack);
    getPopup()->addChild(title, kZContent, kTagTitle);
}

void FishingCleanPop::initMoney() {
    addAmountRow("クリーニング代", cleaningCost_, kCostY, color::kRed, kTagCostCaption, kTagCost);
    // This label is kept because the balance can change while the popup is open; the price stays
    // as it was read at the start.
    moneyLabel_ = addAmountRow("所持金", getMoM()->getMoney(), kMoneyY, color::kBlack, kTagMoneyCaption, kTagMoney);
}

Label* FishingCleanPop::addAmountRow(const std::string& caption, int amount, float y, Color color, int captionTag,
                                     int amountTag) {
    // The caption hangs from its left edge at 66 and the amount from its right edge at 447, so a
    // longer number grows inwards and the right edges of both rows stay aligned.
    const auto add = [&](const std::string& text, float x, Vec2 anchor, int tag) {
        return getPopup()->addChild(QJUI::createLabel(text, {x, y}, kRowFontSize, ORG_FONT, color, anchor), kZContent,
                                    tag);
    };
    add(caption, kRowLeft, anchor::kLeft, captionTag);
    return add(pointsText(amount), kRowRight, anchor::kRight, amountTag);
}

void FishingCleanPop::initCustomEvent() {
    listen(CUSTOM_EVENT_PURCHASE_END_UPDATE, [this] { updatepurchase(); });
}

void FishingCleanPop::setMenuEnabled(bool enabled) {
    for (Button* button : buttons_) button->setEnabled(enabled);
}

void FishingCleanPop::setMainMenuEnabled(bool enabled) const {
    if (!fromFishing_) dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, enabled);
}

void FishingCleanPop::updateMenu() {
    // The answer is stored, not asked for again at the press, so the button does what its caption
    // says. With a price of 300 and 200 points it offers the purchase; after buying 500 points it
    // offers the cleaning.
    enoughPoints_ = getMoM()->checkDeleteMoney(cleaningCost_);
    mainButton_->setTitleText(enoughPoints_ ? "クリーニング" : "ポイントを購入");
}

void FishingCleanPop::updateMoney() {
    moneyLabel_->setString(pointsText(getMoM()->getMoney()));
}

void FishingCleanPop::updatepurchase() {
    updateMoney();
    updateMenu();
}

void FishingCleanPop::pressMain() {
    if (enoughPoints_) {
        cleaning(true);
    } else {
        // The popup stays open beneath the point packs and brings its balance and caption up to
        // date when the purchase event arrives.
        dispatchEvent(screenEvents(fromFishing_).showPurchasePop);
    }
}

void FishingCleanPop::pressMovie() {
    if (!movieEnabled_) return;
    // Locks the other buttons too, so that no paid cleaning can start and the popup cannot be
    // closed by its button while the video is awaited.
    setMovieEnabled(false);
    RewardedVideo::request(this, RewardedVideo::Place::Cleaning,
                           {.onUnavailable = [this] { movieEnabledCallback(false); },
                            .onStart = [this] { movieEnabledCallback(true); },
                            .onEnd = [this](bool watched) { movieCompleteCallback(watched); }});
}

void FishingCleanPop::movieEnabledCallback(bool ready) {
    // A video that starts changes nothing here: the lock stays until the video ends. An
    // unavailable one gives the buttons back.
    if (!ready) setMovieEnabled(true);
}

void FishingCleanPop::setMovieEnabled(bool enabled) {
    movieEnabled_ = enabled;
    setMenuEnabled(enabled);
}

void FishingCleanPop::movieCompleteCallback(bool watched) {
    if (watched) {
        // The lock is kept on this path, because the cleaning ends by closing the popup.
        cleaning(false);
    } else {
        setMovieEnabled(true);
    }
}

void FishingCleanPop::pressChangeClothes() {
    setMenuEnabled(false);
    gts()->toMainMenuScene(SceneType::Equip);
}

void FishingCleanPop::cleaning(bool paid) {
    gam()->seCleaning();
    ParticleController::cleaning(getPopup(), centeredOn(getPopup(), kBubblesY), kZBubbles, kBubblesScale);
    // A second press during the 1.5 s would start another cleaning and, if paid, charge twice.
    setMenuEnabled(false);
    setMainMenuEnabled(false);
    runAction(sequence(delay(kCleaningSeconds), [this, paid] { endCleaning(paid); }));
}

void FishingCleanPop::endCleaning(bool paid) {
    // Spending paid points saves at once, so the costume is cleaned first and both reach the file together.
    gdm()->setCostumeStress(costumeId_, 0);
    if (paid) getMoM()->deleteMoney(cleaningCost_);

    const ScreenEvents events = screenEvents(fromFishing_);
    // Sent after stress and points have both changed, so that listeners which read them get the
    // new values.
    for (const char* event : {events.updateStress, events.updateMoney, events.cleaned}) dispatchEvent(event);
    // A cleaning by video spends no points and so does not pass through the save that comes with
    // spending; this call stores it.
    gdm()->saveDataAll();
    // Undoes the lock set in cleaning; the status bar would otherwise stay dead after the popup
    // has gone.
    setMainMenuEnabled(true);
    startClosePopup();
}

}  // namespace zivrel
