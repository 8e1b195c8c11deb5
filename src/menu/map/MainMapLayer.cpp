/*
 * Runs the map screen: a page for each open map, arrows to turn them, and a column of buttons.
 * init builds it with the controls disabled; setReplaceSceneDidFinish adds the rest once the
 * screen is in view and starts whatever events are pending. These form a chain, first new stars,
 * then an opened map or else an opened stage, and the controls come back at its end. mapNow_
 * counts from 1 and picks the page, the arrows and the stage data, while menuEnabled_ keeps the
 * state for controls created later.
 */
#include "menu/map/MainMapLayer.h"

#include <algorithm>

#include "core/Controls.h"
#include "core/Game.h"
#include "menu/Guide.h"
#include "menu/TutorialPop.h"
#include "menu/map/MapLayer.h"
#include "menu/map/StageStars.h"
#include "menu/missions/Missions.h"
#include "menu/missions/MissonDetailPop.h"
#include "menu/present/MapTimeGetMoney.h"
#include "menu/present/PickupMoneyPop.h"
#include "menu/settings/ConfigPop.h"
#include "menu/vignette/MainMapAnime.h"
#include "platform/AdController.h"
#include "platform/RewardedVideo.h"
#include "toolkit/IconNew.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJPageView.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag {
    kTagPageView = 2,
    kTagPrevArrow = 3,
    kTagNextArrow = 4,
    kTagConfig = 5,
    kTagMissions = 6,
    kTagMovie = 7,
    kTagMovieCaption = 9,
    kTagVignette = 10,
    kTagMapNew = 11,
    kTagPage = 12,
    kTagPresent = 13,
    kTagBadge = 14,
    kTagBadgeNumber = 15,
};
// The present lies between the vignette's frame and the vignette, and popups lie above them all.
// kZGlow and kZChild order children inside other nodes, with -1 placing the glow behind its arrow.
enum Depth {
    kZGlow = -1,
    kZChild = 1,
    kZPageView = 20,
    kZVignetteFrame = 40,
    kZPresent = 50,
    kZVignette = 60,
    kZButton = 100,
    kZPopup = 200,
};

// Places on the screen, with x counted from its centre.
constexpr Vec2 kPrevArrowAt{-426, 743};
constexpr Vec2 kNextArrowAt{426, 743};
constexpr Vec2 kConfigAt{280, 1000};
constexpr Vec2 kMissionsAt{280, 940};
constexpr Vec2 kMovieAt{280, 880};
constexpr Vec2 kMovieCaptionAt{280, 845};
constexpr Vec2 kVignetteFrameAt{0, 349};

constexpr float kPageTurnDistance = 160;
constexpr Vec2 kMapNewAt{60, 100};
constexpr float kMapNewScale = 0.8f;

constexpr float kArrowPause = 1.0f;
constexpr float kArrowStretch = 1.3f;
constexpr float kArrowStretchSeconds = 0.3f;
constexpr float kArrowSettleSeconds = 0.1f;
constexpr Vec2 kArrowGlowAt{52, 38};
constexpr float kArrowGlowScale = 0.4f;

constexpr Vec2 kBadgeNumberAt{29, 62};
constexpr float kBadgeFontSize = 12;

constexpr float kCaptionFontSize = 10;
constexpr float kCaptionLineHeight = 12;
constexpr int kCaptionOutline = 3;

void logProcTime(const char* label) {
    InitScene::sharedInstance()->showProcTime(false, label);
}

/// A newly opened map has its page before the player has first turned to it.
int pageCount() {
    // With map 2 open and map 3 newly opened this gives 3, if MAX_MAP allows it. The lower limit
    // keeps one page even when both values are 0.
    return std::clamp(std::max(gdm()->getUnlockMap(), gdm()->getUnlockMapNew()), 1, MAX_MAP);
}

}  // namespace

bool MainMapLayer::init() {
    InitScene::sharedInstance()->startProcTimer();
    initCustomEvent();
    // A stored map without a page is pulled back into range, since mapNow_ - 1 serves as an index.
    mapNow_ = std::clamp(gdm()->getMapNow(), 1, pageCount());
    initBackLayer();
    initPageView();
    initMenu();
    // Needs the page view and the buttons, so it comes after both. It also disables the status
    // bar, by event.
    setAllMenuEnabled(false);
    gam()->bgmMain();
    AdController::showBannerAd(0);
    logProcTime("Map:Init終わり");
    return true;
}

// The order counts: initTimeGetMoney and checkTurorialGuide may create controls that start in the
// current, still disabled state, and checkUnlockEvent may then enable everything, these included.
void MainMapLayer::setReplaceSceneDidFinish() {
    logProcTime("Map:表示終わり");
    initMapAnime();
    initTimeGetMoney();
    chechShowMapNew();
    updateMissionBadge();
    checkTurorialGuide();
    checkUnlockEvent();
    logProcTime("Map:checkUnlock終わり");
    checkMovieButtonVisible();
    checkUploadMoneyData();
}

void MainMapLayer::checkUploadMoneyData() {
    getMoM()->checkUploadData();
}

void MainMapLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_MAP_STAR_NEW_EVENT_END, [this] { endStarNewEvent(); });
    listen(CUSTOM_EVENT_MAP_STAGE_NEW_EVENT_END, [this] { endStageNewEvent(); });
    listen(CUSTOM_EVENT_MAP_MENU_ENABLED, [this](const Value& enabled) { setAllMenuEnabledEvent(enabled); });
    listen(CUSTOM_EVENT_PICKUP_MONEYPOP_SHOW, [this] { showPickupMoneyPop(); });
    listen(CUSTOM_EVENT_MISSION_BADGE_UPDATE, [this] { updateMissionBadge(); });
}

void MainMapLayer::initBackLayer() {
    setBackLayer("bg_main.png");
}

void MainMapLayer::initPageView() {
    pageView_ = addChild(QJPageView::create(), kZPageView, kTagPageView);
    pageView_->setDirectionQJCustom(PageView::Direction::Horizontal);
    pageView_->setContentSize(visibleSize());
    pageView_->setCustomScrollThreshold(kPageTurnDistance);
    // pages_ and the page view are filled in the same order, so map 3 is at index 2 in both.
    for (int map = 1; map <= pageCount(); ++map) {
        Layout* holder = Layout::create(visibleSize());
        holder->setClippingEnabled(true);  // A map is wider than a narrow screen and would cover its neighbour.
        pages_.push_back(holder->addChild(MapLayer::create(), kZChild, kTagPage));
        pages_.back()->init(map);
        pageView_->addPage(holder);
    }
    pageView_->setCurrentPageIndex(mapNow_ - 1);
    pageView_->addEventListener([this] { pageviewCallBackEnd(); });
}

void MainMapLayer::initMenu() {
    prevArrow_ = addChild(QJUI::createButtonArrowPrev(fromBottomCenter(kPrevArrowAt)), kZButton, kTagPrevArrow);
    prevArrow_->setAnchorPoint(anchor::kLeft);
    onPress(prevArrow_, [this] { scrollToMap(mapNow_ - 1); });

    nextArrow_ = addChild(QJUI::createButtonArrowNext(fromBottomCenter(kNextArrowAt)), kZButton, kTagNextArrow);
    nextArrow_->setAnchorPoint(anchor::kRight);
    onPress(nextArrow_, [this] { scrollToMap(mapNow_ + 1); });

    configButton_ = addChild(QJUI::createButtonMapConfig(fromBottomCenter(kConfigAt)), kZButton, kTagConfig);
    onPress(configButton_, [this] {
        showConfigPop();
        gam()->voiceMenuConfig();
    });

    missionButton_ = addChild(QJUI::createButtonMapMail(fromBottomCenter(kMissionsAt)), kZButton, kTagMissions);
    onPress(missionButton_, [this] { showMissionDetailPop(); });

    movieButton_ = addChild(QJUI::createButtonMapMovie(fromBottomCenter(kMovieAt)), kZButton, kTagMovie);
    movieButton_->setVisible(false);
    onPress(movieButton_, [this] { requestMovie(); });

    for (Button* button : {prevArrow_, nextArrow_, configButton_, missionButton_, movieButton_}) {
        // A drag that starts on a button is handed on, so it can still turn the page.
        button->passDragsTo(pageView_);
    }
    updateArrowVisible();
}

void MainMapLayer::initMapAnime() {
    addChild(QJUI::createSprite("flame_map_anime.png", fromBottomCenter(kVignetteFrameAt)), kZVignetteFrame);
    addChild(MainMapAnime::create(), kZVignette, kTagVignette);
}

void MainMapLayer::initTimeGetMoney() {
    present_ = addChild(MapTimeGetMoney::create(), kZPresent, kTagPresent);
    present_->passDragsTo(pageView_);
    // setAllMenuEnabled ran in init before present_ existed, so the present catches up with the
    // state here.
    setTimeGetMoneyEnabled(menuEnabled_);
}

void MainMapLayer::showConfigPop() {
    openPopup(this, ConfigPop::create(), kZPopup);
}

void MainMapLayer::showPickupMoneyPop() {
    openPopup(this, PickupMoneyPop::create(), kZPopup);
}

// Checks no range itself. It relies on updateArrowVisible, which hides the previous arrow on map 1
// and disables the next arrow where no open map follows.
void MainMapLayer::scrollToMap(int map) {
    pageView_->scrollToPage(map - 1);
}

void MainMapLayer::pageviewCallBackEnd() {
    // Page index 1 is map 2. This comes first because the calls below read mapNow_.
    mapNow_ = pageView_->getCurrentPageIndex() + 1;
    logDebug("マップ変更[{}]", mapNow_);
    gdm()->setMapNow(mapNow_);
    updateArrowVisible();
    chechShowMapNew();
}

void MainMapLayer::updateArrowVisible() {
    const bool unlockPending = gdm()->getUnlockMapEvent() != 0;
    // Until the unlock animation has run, the new map has its page but the arrow does not lead
    // there. With getUnlockMap at 2 and a new map 3, standing on map 2 gives 2 < 2 and the arrow
    // is off; once the event is cleared it is 2 < 3 and on.
    const int unlocked = unlockPending ? gdm()->getUnlockMap() : pageCount();
    nextArrowEnabled_ = mapNow_ < std::min(unlocked, MAX_MAP);
    nextArrow_->setVisible(mapNow_ < MAX_MAP);
    prevArrow_->setVisible(mapNow_ > 1);
    setMenuEnabled(menuEnabled_);
}

// Before the player reaches a new map, the next arrow carries a mark. On arrival the map becomes
// an ordinary unlocked one: for new map 3, getUnlockMap becomes 3 and the new value 0, so
// pageCount stays 3.
void MainMapLayer::chechShowMapNew() {
    const int newMap = gdm()->getUnlockMapNew();
    if (newMap < 1) return;
    if (mapNow_ < newMap) return showMapNew();

    removeMapNew();
    gdm()->setUnlockMapNew(0);
    gdm()->setUnlockMap(newMap);
    gdm()->saveMainData();
}

void MainMapLayer::showMapNew() {
    // Turning to another page short of the new map leads here again, so an existing mark is kept.
    if (mapNewMark_) return;
    mapNewMark_ = nextArrow_->addChild(IconNew::create(), kZChild, kTagMapNew);
    mapNewMark_->show(kMapNewAt, kMapNewScale);
}

void MainMapLayer::removeMapNew() {
    if (mapNewMark_) std::exchange(mapNewMark_, nullptr)->remove();
}

void MainMapLayer::setAllMenuEnabled(bool enabled) {
    setMainMenuEnabled(enabled);
    setMenuEnabled(enabled);
    setPageViewEnabled(enabled);
    setStageInfoEnabled(enabled);
    setTimeGetMoneyEnabled(enabled);
}

void MainMapLayer::setMainMenuEnabled(bool enabled) {
    dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, enabled);
}

void MainMapLayer::setPageViewEnabled(bool enabled) {
    pageView_->setEnabled(enabled);
}

void MainMapLayer::setStageInfoEnabled(bool enabled) {
    logDebug("MapInfoのEnable操作 Map=[{}]", pages_.size());
    for (MapLayer* page : pages_) page->setStageInfoEnabled(enabled);
}

void MainMapLayer::setTimeGetMoneyEnabled(bool enabled) {
    if (present_) present_->setMenuEnabledPublic(enabled);
}

// The next arrow needs two things: an enabled menu and an open map to its right. The other buttons
// follow the menu alone.
void MainMapLayer::setMenuEnabled(bool enabled) {
    menuEnabled_ = enabled;
    for (Button* button : {configButton_, missionButton_, movieButton_, prevArrow_}) button->setEnabled(enabled);
    nextArrow_->setEnabled(enabled && nextArrowEnabled_);
    if (guideTarget_) guideTarget_->setEnabled(enabled);
}

// Starts the first pending event and returns, leaving the controls as they are; the end of that
// event carries the chain on. With nothing pending, the controls are enabled at once.
void MainMapLayer::checkUnlockEvent() {
    if (const int stage = checkStarNew()) return currentPage()->setStarNewEvent(stage);
    if (gdm()->getUnlockMapEvent() >= 1) return startUnlockMapEvent();
    if (const int stage = gdm()->getUnlockStageEvent(); stage >= 1) return startUnlockStageEvent(stage);
    setAllMenuEnabled(true);
    checkShowTutorial();
}

// Walks down from the map's last stage to the first with new stars, so it returns the highest such
// stage, or 0 if there is none. With new stars on stages 2 and 4 the result is 4.
int MainMapLayer::checkStarNew() const {
    int stage = MAX_STAGES.at(mapNow_ - 1);
    while (stage > 0 && StageStars::countNew(mapNow_, stage) == 0) --stage;
    return stage;
}

void MainMapLayer::endStarNewEvent() {
    logDebug("[StarNewイベント終わり]");
    if (gdm()->getUnlockMapEvent() >= 1) {
        logDebug("[マップアンロックあり]");
        startUnlockMapEvent();
    } else if (const int stage = gdm()->getUnlockStageEvent(); stage >= 1) {
        logDebug("[ステージアンロックあり]");
        startUnlockStageEvent(stage);
    } else {
        endChain();
        checkShowTutorial();
    }
}

void MainMapLayer::startUnlockStageEvent(int stage) {
    currentPage()->setUnlockStageEvent(stage);
}

// The arrow waits 1 second, glows, stretches for 0.3 seconds and settles for 0.1, so the closing
// step runs about 1.4 seconds after the start.
void MainMapLayer::startUnlockMapEvent() {
    const auto glow = [this] { ParticleController::backLight(nextArrow_, kArrowGlowAt, kZGlow, kArrowGlowScale); };
    nextArrow_->runAction(sequence(delay(kArrowPause), show(), glow, scaleTo(kArrowStretchSeconds, 1, kArrowStretch),
                                   scaleTo(kArrowSettleSeconds, 1), [this] {
                                       // The event flag must be cleared before endChain saves, or
                                       // the saved data would still ask for this animation. It
                                       // also recomputes the next arrow before endChain enables
                                       // the controls.
                                       updateDBUnlockMapEvent();
                                       endChain();
                                   }));
}

void MainMapLayer::updateDBUnlockMapEvent() {
    gdm()->setUnlockMapEvent(0);
    updateArrowVisible();
}

void MainMapLayer::endChain() {
    gdm()->saveMainData();
    setAllMenuEnabled(true);
}

// Asks for one tutorial at a time, the first not yet seen, so kMenus waits until kGame has been
// finished. Returns whether one was asked for.
bool MainMapLayer::checkShowTutorial() {
    for (const int id : {tutorial::kGame, tutorial::kMenus}) {
        if (gdm()->isTutorialShow(id)) continue;
        dispatchEvent(CUSTOM_EVENT_CHECK_TUTORIAL, id);
        return true;
    }
    return false;
}

void MainMapLayer::checkTurorialGuide() {
    if (!gdm()->isTutorialGuide(guide::kMissions)) showTurorialGuideMission();
}

void MainMapLayer::showTurorialGuideMission() {
    guide::startBlinking(missionButton_);

    // A hidden button takes no touch, so most taps would fall into a blink. This takes them in its place.
    guideTarget_ = addChild(Widget::create(), kZButton);
    guideTarget_->setPosition(missionButton_->getPosition());
    guideTarget_->setContentSize(missionButton_->getContentSize());
    // The menu may still be disabled when the guide appears; from here on setMenuEnabled switches
    // this widget along with the button.
    guideTarget_->setEnabled(menuEnabled_);
    guideTarget_->passDragsTo(pageView_);
    onPress(guideTarget_, [this] { showMissionDetailPop(); });
}

void MainMapLayer::showMissionDetailPop() {
    saveTurorialGuideMission();
    openPopup(this, MissonDetailPop::create(), kZPopup);
}

void MainMapLayer::saveTurorialGuideMission() {
    if (gdm()->isTutorialGuide(guide::kMissions)) return;
    gdm()->setTutorialGuide(guide::kMissions, true);
    hideTurorialGuideMission();
}

void MainMapLayer::hideTurorialGuideMission() {
    guide::stopBlinking(missionButton_);
    // Clearing guideTarget_ keeps setMenuEnabled from touching a widget that has left the screen.
    if (guideTarget_) std::exchange(guideTarget_, nullptr)->removeFromParent();
}

// The badge is made at the first count above 0 and then reused. A later count of 0 hides it
// together with its number, which is its child.
void MainMapLayer::updateMissionBadge() {
    const int count = getMissionClearCount();
    if (count > 0 && !badge_) {
        const Vec2 middle = missionButton_->getContentSize().center();
        badge_ = missionButton_->addChild(QJUI::createSprite("badge_map_mail.png", middle), kZChild, kTagBadge);
        badgeNumber_ = badge_->addChild(QJUI::createLabel("", kBadgeNumberAt, kBadgeFontSize, ORG_FONT, color::kBlack),
                                        kZChild, kTagBadgeNumber);
    }
    if (!badge_) return;
    badge_->setVisible(count > 0);
    badgeNumber_->setString(std::to_string(count));
}

void MainMapLayer::checkMovieButtonVisible() {
    if (gdm()->isTutorialShow(tutorial::kMenus) && RewardedVideo::isWaitOver()) setMovieButtonVisible(true);
}

void MainMapLayer::setMovieButtonVisible(bool visible) {
    // The caption is a sibling of the button, not its child, so the two must be shown and hidden
    // together.
    if (!movieCaption_) {
        movieCaption_ =
            QJUI::createLabelTTFOutline("動画を見て\nポイントゲット", fromBottomCenter(kMovieCaptionAt),
                                        kCaptionFontSize, ORG_FONT, color::kBlack, color::kWhite, kCaptionOutline);
        addChild(movieCaption_, kZButton, kTagMovieCaption)->setLineHeight(kCaptionLineHeight);
    }
    movieButton_->setVisible(visible);
    movieCaption_->setVisible(visible);
}

void MainMapLayer::requestMovie() {
    // Hidden before the request, so that a second one cannot be started meanwhile. An unavailable
    // video brings the button back; after one that has started, the callbacks leave it hidden.
    setMovieButtonVisible(false);
    RewardedVideo::request(this, RewardedVideo::Place::Main,
                           {.onUnavailable = [this] { movieEnabledCallback(false); },
                            .onStart = [this] { movieEnabledCallback(true); },
                            .onEnd = [this](bool watched) { movieCompleteCallback(watched); }});
}

void MainMapLayer::movieEnabledCallback(bool ready) {
    if (ready) {
        setAllMenuEnabled(false);
    } else {
        setMovieButtonVisible(true);
    }
}

void MainMapLayer::movieCompleteCallback(bool watched) {
    // Comes before the check, so that a video broken off early also gives the controls back.
    setAllMenuEnabled(true);
    if (!watched) return;

    const int reward = bestCatchPoints();
    logDebug("動画インセンティブ取得 [{} pt]", reward);
    getMoM()->addMoneyLocal(reward);
    getMoM()->saveMoneyDB();
    // The status bar reads the balance afresh on this event, so it must follow addMoneyLocal.
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
    showEndMoviePop(reward);
}

void MainMapLayer::showEndMoviePop(int reward) {
    RewardedVideo::thank(this, reward, kZPopup);
}

}  // namespace zivrel
