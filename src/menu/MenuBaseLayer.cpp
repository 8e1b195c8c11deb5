/*
 * Shows one menu screen at a time under a status bar and slides between them by moving the layer
 * that holds them. Each new screen is placed beside the last, at placement_, and the layer moves
 * by the opposite amount to bring it into view. During a slide the old screen is current_ and the
 * new one incoming_; endSlide drops the old one and promotes the new. Custom events raise and
 * lower the guide photo and open the purchase and tutorial popups.
 */
#include "menu/MenuBaseLayer.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "equip_shop/EquipLayer.h"
#include "equip_shop/ListLayer.h"
#include "equip_shop/PurchasePop.h"
#include "equip_shop/ShopLayer.h"
#include "menu/MenuLayer.h"
#include "menu/TutorialPop.h"
#include "menu/map/MainMapLayer.h"
#include "platform/AdController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagStatusBar = 10, kTagBase = 20, kTagScreen = 30, kTagPhoto = 40, kTagSparePhoto = 45, kTagTutorial = 50 };
// The first two order the screens inside the base layer, the others this layer's own children. The
// photo is above the popups, since it is shown together with them.
enum Depth {
    kZIncoming = 5,
    kZCurrent = 10,
    kZBase = 10,
    kZSlideShield = 50,
    kZStatusBar = 100,
    kZPopup = 200,
    kZPhoto = 300
};

constexpr float kSlideSeconds = 0.4f;
// Above 1, so the slide starts fast and slows towards its end.
constexpr float kSlideRate = 2;

constexpr float kPhotoSeconds = 0.2f;
constexpr float kPhotoHiddenY = -550;
constexpr float kPhotoHighY = 0;
constexpr float kPhotoLowY = -120;
constexpr float kSparePhotoY = -350;

/// From the screen in view to the one that slides in.
Vec2 stepTo(MenuBaseLayer::SlideType slide) {
    using enum MenuBaseLayer::SlideType;
    const Size screen = visibleSize();
    switch (slide) {
        case FromLeft:
            return {-screen.width, 0};
        case FromRight:
            return {screen.width, 0};
        case FromBelow:
            return {0, -screen.height};
        case FromAbove:
            return {0, screen.height};
        case InPlace:
            break;
    }
    return {};
}

}  // namespace

// The photos and the status bar are made before the first screen, because the listeners are active
// by then and an event could arrive while that screen is being built.
void MenuBaseLayer::init(SceneType screen) {
    initCustomEvent();
    initMainMenu(screen);
    initBaseLayer();
    initTobirak();
    sceneType_ = screen;
    current_ = createSubLayer(screen, SlideType::InPlace, kFirstTab);
    current_.layer->setLocalZOrder(kZCurrent);
    playBgmInit(screen);
}

// Only the first screen is finished here; later ones get the same call at the end of their slide.
void MenuBaseLayer::onEnterTransitionDidFinish() {
    current_.didFinish();
}

void MenuBaseLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_MAINMENU_SHOW_PURCHASE_POP, [this] { showPurchasePopup(); });
    listen(CUSTOM_EVENT_TOBIRAK01_SHOW, [this] { showTobirak01(); });
    listen(CUSTOM_EVENT_TOBIRAK02_SHOW, [this] { showTobirak02(); });
    listen(CUSTOM_EVENT_TOBIRAK01_HIDE, [this] { hideTobirak01(); });
    listen(CUSTOM_EVENT_TOBIRAK02_HIDE, [this] { hideTobirak02(); });
    listen(CUSTOM_EVENT_CHECK_TUTORIAL, [this](const Value& id) { checkShowTutorial(id.asInt()); });
    listen(CUSTOM_EVENT_CHECK_TUTORIAL_FREE, [this](const Value& id) { checkShowTutorialFree(id.asInt()); });
}

void MenuBaseLayer::initMainMenu(SceneType screen) {
    statusBar_ = addChild(MenuLayer::create(), kZStatusBar, kTagStatusBar);
    statusBar_->init(this, screen);
}

void MenuBaseLayer::initBaseLayer() {
    baseLayer_ = addChild(Layer::create(), kZBase, kTagBase);
}

void MenuBaseLayer::initTobirak() {
    const auto addPhoto = [this](const char* picture, float y, Tag tag) {
        Sprite* photo = addChild(QJUI::createSprite(picture, fromBottomCenter({0, y}), anchor::kBottom), kZPhoto, tag);
        photo->setVisible(false);
        return photo;
    };
    photo_ = addPhoto("photo_tobirak01.png", kPhotoHiddenY, kTagPhoto);
    sparePhoto_ = addPhoto("photo_tobirak02.png", kSparePhotoY, kTagSparePhoto);
}

MenuBaseLayer::SubScreen MenuBaseLayer::createMainMap() {
    return MainMapLayer::create();
}

MenuBaseLayer::SubScreen MenuBaseLayer::createEquip(int tab) {
    EquipLayer* screen = EquipLayer::create();
    screen->init(tab);
    return screen;
}

MenuBaseLayer::SubScreen MenuBaseLayer::createShop(int tab) {
    ShopLayer* screen = ShopLayer::create();
    screen->init(tab);
    return screen;
}

MenuBaseLayer::SubScreen MenuBaseLayer::createList() {
    return ListLayer::create();
}

// Scene types other than the three named here give the map.
MenuBaseLayer::SubScreen MenuBaseLayer::createScreen(SceneType screen, int tab) {
    if (screen == SceneType::Equip) return createEquip(tab);
    if (screen == SceneType::Shop) return createShop(tab);
    if (screen == SceneType::List) return createList();
    return createMainMap();
}

// Placements add up and are never reset: on a screen 640 wide, starting from zero, two slides from
// the right put the screens at 640 and 1280, and the base layer ends at -1280.
MenuBaseLayer::SubScreen MenuBaseLayer::createSubLayer(SceneType screen, SlideType slide, int tab) {
    SubScreen made = createScreen(screen, tab);
    placement_ += stepTo(slide);
    made.layer->setPosition(placement_);
    made.layer->setClippingEnabled(true);  // Its pictures are wider than a narrow screen and would cover its neighbour.
    // Added below the screen in view, which stays in front until the slide is over.
    baseLayer_->addChild(made.layer, kZIncoming, kTagScreen);
    return made;
}

void MenuBaseLayer::replaceSlide(SceneType screen, SlideType slide, int tab) {
    // A request during a slide is dropped, not queued, so there are never more than two screens.
    const bool sliding = incoming_.layer != nullptr;
    if (sliding || screen == sceneType_) return;

    // A video begun on the screen that leaves would end with nobody there to pay for it or to resume the music.
    slideShield_ = addChild(Node::create(), kZSlideShield);
    // Returning true claims the touch. The shield lies above both screens and below the status
    // bar.
    slideShield_->addTouchListener({.onBegan = [](const Touch&) { return true; }});

    current_.preStart();
    // Needs the scene type that is being left, so it comes before the assignment.
    playBgmSlide(sceneType_, screen);
    sceneType_ = screen;
    incoming_ = createSubLayer(screen, slide, tab);
    // The negative of the new screen's place puts that screen at the origin of the view.
    baseLayer_->runAction(sequence(easeOut(moveTo(kSlideSeconds, -placement_), kSlideRate), [this] { endSlide(); }));
    setMenuSceneType(screen);
}

void MenuBaseLayer::setMenuSceneType(SceneType screen) {
    statusBar_->setSceneType(screen);
}

void MenuBaseLayer::endSlide() {
    current_.layer->removeFromParent();
    std::exchange(slideShield_, nullptr)->removeFromParent();
    hideTobirakNow();  // A popup of the old screen could still raise it during the slide.
    // Emptying incoming_ is what allows the next slide. It happens before the new screen's
    // didFinish, which may therefore ask for one.
    current_ = std::exchange(incoming_, {});
    current_.layer->setLocalZOrder(kZCurrent);
    gdm()->saveDataAll();
    setReplaceDidFinish();
}

// The map's voice belongs to arriving by a slide; a map that is the first screen gets only its
// didFinish.
void MenuBaseLayer::setReplaceDidFinish() {
    current_.didFinish();
    if (sceneType_ == SceneType::MainMap) gam()->voiceMenuMap();
}

void MenuBaseLayer::playBgmInit(SceneType screen) {
    if (screen == SceneType::MainMap) {
        gam()->bgmMain();
    } else {
        gam()->bgmShop();
    }
}

// The screens other than the map share one piece of music, so going from the shop to the equipment
// lets it play on without a restart.
void MenuBaseLayer::playBgmSlide(SceneType from, SceneType to) {
    if (from == SceneType::MainMap || to == SceneType::MainMap) playBgmInit(to);
}

void MenuBaseLayer::showTobirak01() {
    raisePhoto(kPhotoHighY);
}

void MenuBaseLayer::showTobirak02() {
    raisePhoto(kPhotoLowY);
}

// Begins from below the screen whatever the photo was doing. Stopping its actions matters when it
// was on its way down: the hide at the end of that move would otherwise make the raised photo
// vanish.
void MenuBaseLayer::raisePhoto(float restingY) {
    photo_->stopAllActions();
    photo_->setPositionY(kPhotoHiddenY);
    photo_->setVisible(true);
    photo_->runAction(moveTo(kPhotoSeconds, fromBottomCenter({0, restingY})));
}

// The photo stays visible until the move down has ended, so a second call meanwhile restarts the
// move from wherever the photo is.
void MenuBaseLayer::hideTobirak01() {
    if (!photo_->isVisible()) return;
    photo_->stopAllActions();
    photo_->runAction(sequence(moveTo(kPhotoSeconds, fromBottomCenter({0, kPhotoHiddenY})), hide()));
}

// Leaves the photos where they stand, which does no harm to the first one, as raisePhoto sets its
// height anew.
void MenuBaseLayer::hideTobirakNow() {
    for (Sprite* photo : {photo_, sparePhoto_}) {
        photo->stopAllActions();
        photo->setVisible(false);
    }
}

void MenuBaseLayer::showPurchasePopup() {
    hideTobirak01();  // It stands in front of every popup and would cover the lowest packs.
    openPopup(this, PurchasePop::create(), kZPopup);
}

// Ids outside the range from kGame to kShop and tutorials already shown are ignored. The one about
// the menus also waits until someone has been caught; nothing is recorded when it is held back, so
// a later check can still open it.
void MenuBaseLayer::checkShowTutorial(int id) {
    if (id < tutorial::kGame || id > tutorial::kShop || gdm()->isTutorialShow(id)) return;
    if (id == tutorial::kMenus && !hasCaughtAnyone()) return;
    showTutorial(id, false);
}

void MenuBaseLayer::showTutorial(int id, bool replay) {
    TutorialPop* popup = TutorialPop::create();
    // The banner is hidden while the tutorial is open, and this listener is what brings it back.
    popup->addCloseEventListener([](QJBasePopup*) { closeTutorial(); });
    popup->init(id, replay);
    openPopup(this, popup, kZPopup, kTagTutorial);
    AdController::hideBannerAd(0);
}

void MenuBaseLayer::closeTutorial() {
    AdController::showBannerAd(0);
}

}  // namespace zivrel
