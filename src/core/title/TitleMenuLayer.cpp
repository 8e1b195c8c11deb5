/*
 * Runs the title menu: after the scene's transition the logo, photo, figures and buttons move in
 * while the sheets load, and the loading sign follows half a second later. A touch counts only
 * once the sign has been put up and the last sheet is in. Either may come first, so showLoading
 * and endLoadTexture each check for the other, and the later one calls showTapGuide. That arms
 * touchToStart_, and the touch that uses it up clears the screen and leaves for the map.
 */
#include "core/title/TitleMenuLayer.h"

#include "core/AudioEngineVT.h"
#include "core/BuildSettings.h"
#include "core/Controls.h"
#include "core/InitScene.h"
#include "core/TransScenes.h"
#include "core/title/AsyncImageLoad.h"
#include "core/title/TitleMenuChara.h"
#include "core/title/TitleMenuCharaPem.h"
#include "engine/graphics/Texture.h"
#include "platform/NativeLink.h"
#include "platform/SNSCustom.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagFrame = 10, kTagStart = 20, kTagLoading = 30, kTagButtons = 40, kTagHeroine = 50, kTagMan = 60 };
enum Depth { kZGlow = 10, kZPhoto = 20, kZLogo = 30, kZFigures = 40, kZFrame = 50, kZWords = 60, kZButtons = 70 };

constexpr Color kBackColor{255, 82, 167, 255};
constexpr float kGlowY = 600;
constexpr float kLogoFromY = 800;
constexpr float kPhotoFromY = -1000;
constexpr float kFrameHiddenY = -300;
constexpr float kButtonY = 84;
constexpr float kButtonSpacing = 180;
constexpr Vec2 kButtonsHidden{0, -500};

constexpr float kBounceSeconds = 0.2f;
constexpr float kLoadingDelay = 0.5f;
constexpr float kButtonsRiseSeconds = 1.0f;
constexpr float kLeaveSeconds = 0.2f;

constexpr char kLogo[] = "logo_title.png";

}  // namespace

// The end listener holds a bare pointer to this layer, so it is emptied here; otherwise the last
// sheet would call endLoadTexture on a destroyed object.
TitleMenuLayer::~TitleMenuLayer() {
    stopBackParticle();
    // A sheet in flight keeps the preloader alive beyond its parent.
    if (preloader_) preloader_->addEndEventListener({});
}

bool TitleMenuLayer::init() {
    setTouchEnabled(true);
    initBackLayer();
    startBackParticle();
    gam()->bgmStart();
    return true;
}

// No later screen draws from the logo's sheet.
void TitleMenuLayer::onExit() {
    // Looked up by file name, since bounceIn gives its pictures no tag.
    findPicture(kLogo)->texture()->unload();
}

void TitleMenuLayer::initBackLayer() {
    setBackLayerColor(kBackColor);
}

void TitleMenuLayer::startBackParticle() {
    ParticleController::startWhiteCercle(this, {visibleSize().width / 2, kGlowY}, kZGlow);
}

void TitleMenuLayer::stopBackParticle() {
    ParticleController::stopBattleBack(this);
}

void TitleMenuLayer::onEnterTransitionDidFinish() {
    showTitleLogo();
    showPhoto();
    startCharaAction();
    runAction(sequence(delay(kLoadingDelay), [this] { showLoading(); }));
    gam()->voiceStart02();
    startLoadTexture();
    showMenu();
}

void TitleMenuLayer::showTitleLogo() {
    bounceIn(kLogo, kLogoFromY, kZLogo);
}

void TitleMenuLayer::showPhoto() {
    bounceIn("potho_title.png", kPhotoFromY, kZPhoto);
}

void TitleMenuLayer::bounceIn(const std::string& picture, float fromY, int z) {
    // fromY is an offset from the middle, not a height: in a view 1136 high the logo's 800 starts
    // it at y 1368, and the photo's -1000 at -432.
    const Vec2 center = visibleSize().center();
    addChild(QJUI::createSprite(picture, center + Vec2(0, fromY)), z)
        ->runAction(easeBounceOut(moveTo(kBounceSeconds, center)));
}

void TitleMenuLayer::startCharaAction() {
    addChild(TitleMenuCharaPem::create(), kZFigures, kTagMan)->startAction();
    addChild(TitleMenuChara::create(), kZFigures, kTagHeroine)->startAction();
}

void TitleMenuLayer::showMenu() {
    Layer* row = addChild(Layer::create(), kZButtons, kTagButtons);
    // The action is a plain function pointer, so only lambdas without captures fit, and none of
    // them can depend on this layer.
    const auto addButton = [row](Button* button, void (*act)()) { onPress(row->addChild(button), act); };
    const float x = visibleSize().width / 2;
    addButton(QJUI::createButtonTitleTwitter({x - kButtonSpacing, kButtonY}),
              [] { SNSCustom::postTwitter(SNSCustom::kTheGameItself, false); });
    addButton(QJUI::createButtonTitleLine({x, kButtonY}),
              [] { SNSCustom::postLINE(SNSCustom::kTheGameItself, false); });
    addButton(QJUI::createButtonLinkKestrovan({x + kButtonSpacing, kButtonY}),
              [] { NativeLink::launchUrl(URL_MAKER); });

    // The buttons already have their final places within the row. Only the row moves, from 500
    // below up to the origin, and hideMenu sends it back the same way.
    row->setPosition(kButtonsHidden);
    row->runAction(moveTo(kButtonsRiseSeconds, {0, 0}));
}

// "Start" takes the place of "loading", so it waits for that as well as for the sheets.
void TitleMenuLayer::showLoading() {
    addAtBottom("flame_title_start.png", kZFrame, kTagFrame);
    addAtBottom("logo_title_loading.png", kZWords, kTagLoading);
    if (texturesLoaded_) showTapGuide();
}

void TitleMenuLayer::startLoadTexture() {
    InitScene::sharedInstance()->showProcTime(false, "Texture非同期Load開始");
    preloader_ = addChild(AsyncImageLoad::create());
    // Set before startLoad, so that the end of loading can't pass unheard.
    preloader_->addEndEventListener([this](Object*) { endLoadTexture(); });
    preloader_->startLoad();
}

void TitleMenuLayer::endLoadTexture() {
    texturesLoaded_ = true;
    // Without the sign the entrance is not that far yet; showLoading will then find
    // texturesLoaded_ set and show the guide itself.
    if (getChildByTag(kTagLoading)) showTapGuide();
    InitScene::sharedInstance()->showProcTime(false, "Texture非同期Load終了");
}

void TitleMenuLayer::showTapGuide() {
    // The sign must exist, as it is used unchecked; both callers see to that. It is hidden, not
    // removed.
    getChildByTag(kTagLoading)->setVisible(false);
    addAtBottom("logo_title_start.png", kZWords, kTagStart);
    touchToStart_ = true;
}

void TitleMenuLayer::addAtBottom(const std::string& picture, int z, int tag) {
    addChild(QJUI::createSprite(picture, {visibleSize().width / 2, 0}, anchor::kBottom), z, tag);
}

bool TitleMenuLayer::onTouchBegan(const Touch&) {
    // Reading the flag also clears it, so a touch before the guide is up, or a second one during
    // the departure, is turned down and can't start another change of scene.
    if (!std::exchange(touchToStart_, false)) return false;
    transSene();
    return true;
}

void TitleMenuLayer::transSene() {
    hideTapGuide();
    hideMenu();
    hideChara();
    gam()->voiceStart01();
    // Waits as long as the frame and the buttons take to slide out.
    runAction(sequence(delay(kLeaveSeconds), [] { gts()->toMainMenuScene(SceneType::MainMap); }));
}

void TitleMenuLayer::hideTapGuide() {
    // The guide and the frame are both there, since touchToStart_ is set only after they were
    // added.
    getChildByTag(kTagStart)->setVisible(false);
    getChildByTag(kTagFrame)->runAction(moveTo(kLeaveSeconds, {visibleSize().width / 2, kFrameHiddenY}));
}

void TitleMenuLayer::hideMenu() {
    Node* row = getChildByTag(kTagButtons);
    // Left running, the rise would compete with the move below for the row's position.
    row->stopAllActions();  // It may still be on its way up.
    row->runAction(moveTo(kLeaveSeconds, kButtonsHidden));
}

void TitleMenuLayer::hideChara() {
    for (const int tag : {kTagHeroine, kTagMan}) getChildByTag<TitleFigure>(tag)->hide();
}

}  // namespace zivrel
