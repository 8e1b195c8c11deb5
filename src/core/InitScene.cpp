/*
 * Starts the game behind the title picture and hands out its managers. Entering the scene sets off
 * `loading`, which first readies ads, save data and sound, then loads a sheet per pass;
 * `finishLoading` makes the remaining managers, counts the login day and puts the title into its
 * start state. The free functions at the end reach the same managers through the root scene noted
 * in the engine's shared `Root`.
 */
#include "core/InitScene.h"

#include "core/AudioEngineVT.h"
#include "core/Numbers.h"
#include "core/TransScenes.h"
#include "core/points/HttpConnectCustom.h"
#include "core/points/MoneyManager.h"
#include "core/save/GameDM.h"
#include "core/title/AsyncImageLoad.h"
#include "core/title/TitleLayer.h"
#include "engine/Engine.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "platform/AdController.h"
#include "platform/InAppPurchaseForCustom.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kTitleTag = 10;
constexpr int kTitleZ = 1;

/// The first loading step. Those from 0 on each load a sheet.
constexpr int kBeforeSheets = -1;

/// Does not own the scene, which therefore ends with the other scenes, while the engine's services are still there.
struct Root {
    InitScene* scene = nullptr;
};

// Gives the slot itself, so that `sharedInstance` can fill it and the destructor can clear it.
InitScene*& rootScene() {
    return Engine::current().shared<Root>().scene;
}

template <class Manager>
Manager* ofRoot(Manager* (InitScene::*accessor)() const) {
    // Reads the slot without making a scene: asking for a manager never creates the root, it just
    // gives null.
    const InitScene* root = rootScene();
    return root ? (root->*accessor)() : nullptr;
}

}  // namespace

InitScene* InitScene::sharedInstance() {
    InitScene*& root = rootScene();
    // The slot is filled only once `create` has returned; until then the free functions give null.
    if (!root) root = create();
    return root;
}

InitScene::~InitScene() {
    logDebug("InitScene::~InitScene");
    // Releases the save data first and the points last. Left to the language, the members would go
    // in the opposite order.
    saveData_ = nullptr;
    sound_ = nullptr;
    sceneSwitcher_ = nullptr;
    random_ = nullptr;
    purchases_ = nullptr;
    points_ = nullptr;
    // Another instance may be the registered one, and its slot must survive this destructor.
    if (rootScene() == this) rootScene() = nullptr;
}

bool InitScene::init() {
    startProcTimer();
    addChild(TitleLayer::create(), kTitleZ, kTitleTag)->init(TitleLayer::Type::StartUp);
    return true;
}

GameDM* InitScene::gdm() const {
    return saveData_;
}

TransScenes* InitScene::gts() const {
    return sceneSwitcher_;
}

AudioEngineVT* InitScene::gam() const {
    return sound_;
}

QJRandom* InitScene::grd() const {
    return random_;
}

InAppPurchaseForCustom* InitScene::getIAP() const {
    return purchases_;
}

MoneyManager* InitScene::getMoM() const {
    return points_;
}

void InitScene::onEnterTransitionDidFinish() {
    // The scene can be entered again when those above it are gone; the flag keeps the loading to a
    // single run.
    if (!standup_) splashInit();
}

void InitScene::splashInit() {
    loadingStep_ = kBeforeSheets;
    loading();
}

// Each pass calls the next, so that all of them happen within one frame.
void InitScene::loading() {
    logDebug("[InitScene::loading2]");
    // Cannot hold on the first pass, when the list is still empty: the step is then -1, not 0.
    if (loadingStep_ == std::ssize(sheets_)) return finishLoading();

    if (loadingStep_ == kBeforeSheets) {
        initAdPre();
        loadDB();
        initAudio();
        // The steps after the sheets count as one more sheet.
        percentPerStep_ = 100.0f / (InitLoadTexture() + 1);
    } else {
        loadTexture(loadingStep_);
    }
    // With one sheet a step is worth 100 / 2 = 50: the first pass shows 0, the sheet brings 50,
    // and the final 100 comes from `cmpStandup`.
    const int percent = static_cast<int>(++loadingStep_ * percentPerStep_);
    showProgressPer(percent);
    logDebug("Load[{}]", percent);
    loading();
}

// The order matters at the end: `createUserID` needs the points manager made by
// `initMoneyManeger`, and `checkStandUp` comes last because it declares everything ready.
void InitScene::finishLoading() {
    AsyncImageLoad::expectLoad();
    initTransScenes();
    initRandom();
    initIAP();
    initAd();
    initMoneyManeger();
    checkLoginDay();
    createUserID();
    checkStandUp();
}

// Appends to the list and returns its length, from which the caller works out the percentage. A
// sheet named here is loaded without further changes.
int InitScene::InitLoadTexture() {
    sheets_.emplace_back("tex_ui_top.plist");
    return static_cast<int>(sheets_.size());
}

void InitScene::loadTexture(int index) {
    logDebug("LoadTexture:[{}]:{}", index, sheets_[index]);
    spriteFrameCache().addSpriteFramesWithFile(sheets_[index]);
}

void InitScene::initAdPre() {
    AdController::initAdPre();
}

void InitScene::loadDB() {
    logDebug("LoadDB");
    saveData_ = GameDM::create();
}

void InitScene::initAudio() {
    sound_ = AudioEngineVT::create();
}

void InitScene::initTransScenes() {
    sceneSwitcher_ = TransScenes::create();
}

void InitScene::initRandom() {
    random_ = QJRandom::create();
}

void InitScene::initIAP() {
    purchases_ = InAppPurchaseForCustom::create();
}

void InitScene::initAd() {
    AdController::initAd();
}

void InitScene::initMoneyManeger() {
    points_ = MoneyManager::create();
    HttpConnectCustom::refuseUnsafeAddress();
}

void InitScene::checkLoginDay() {
    const int today = QJUtil::getNowDateInt();
    const int last = saveData_->getLoginDayLast();
    logDebug("-----");
    logDebug("ログイン日チェック 前回[{}] 今回[{}]", last, today);
    // Compares the dates as numbers. With the clock set back nothing is counted until the date
    // passes the stored one.
    if (today <= last) {
        logDebug("ログイン日更新なし");
        return;
    }
    const int days = saveData_->getLoginDayCount();
    // Held at the largest int, so the count cannot wrap to a negative number.
    const int daysNow = saturatingAdd(days, 1);
    logDebug("ログイン日更新あり [{}日]->[{}日]", days, daysNow);
    saveData_->setLoginDayCount(daysNow);
    saveData_->setLoginDayLast(today);
    saveData_->saveGameData();
}

void InitScene::createUserID() {
    // An id already in the save data is kept, so one is asked for only while there is none.
    if (saveData_->getUserId() == kNoUserId) points_->createUserID();
}

void InitScene::checkStandUp() {
    standup_ = true;
    logDebug("[起動準備完了]");
    showProcTime(false, "起動準備完了");
    cmpStandup();
}

void InitScene::cmpStandup() {
    logDebug("[起動完了表示開始]");
    showProgressPer(100);
    showStart();
}

void InitScene::showProgressPer(int percent) {
    titleLayer()->setProgress(percent);
}

void InitScene::showStart() {
    titleLayer()->setStart();
}

TitleLayer* InitScene::titleLayer() const {
    return getChildByTag<TitleLayer>(kTitleTag);
}

void InitScene::startProcTimer() {
    procTimer_ = std::clock();
}

void InitScene::showProcTime(bool restart, const std::string& label) {
    // Logged before a restart, so the figure still covers the time since the previous start.
    logDebug("{}:{:f}", label, static_cast<double>(std::clock() - procTimer_) / CLOCKS_PER_SEC);
    if (restart) startProcTimer();
}

GameDM* gdm() {
    return ofRoot(&InitScene::gdm);
}

TransScenes* gts() {
    return ofRoot(&InitScene::gts);
}

AudioEngineVT* gam() {
    return ofRoot(&InitScene::gam);
}

QJRandom* grd() {
    return ofRoot(&InitScene::grd);
}

InAppPurchaseForCustom* getIAP() {
    return ofRoot(&InitScene::getIAP);
}

MoneyManager* getMoM() {
    return ofRoot(&InitScene::getMoM);
}

}  // namespace zivrel
