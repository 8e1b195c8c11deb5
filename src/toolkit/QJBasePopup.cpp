/*
 * Builds, shows and closes popups made of a back layer that holds a window, which may hold a close
 * button. The parts are found by tag, so they must be set in that order. They start hidden;
 * `startShowPopup` reveals them in the way chosen by the show type and ends in `endShowPopup`.
 * Closing either shrinks the window first or takes the popup away at once, and both ways tell the
 * close listener.
 */
#include "toolkit/QJBasePopup.h"

#include <limits>

#include "core/AudioEngineVT.h"
#include "core/InitScene.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagBackLayer = 300, kTagWindow = 301, kTagCloseButton = 302 };
// The shield gets the highest possible depth so that it lies above the popup's other children.
enum Depth { kZBackLayer = 1, kZWindow = 1, kZCloseButton = 100, kZShield = std::numeric_limits<int>::max() };

constexpr float kShrunkScale = 0.1f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kSlideRate = 2;

Vec2 startPosition(QJBasePopup::ShowType showType, float y) {
    const Size screen = visibleSize();
    // A `y` other than 0 overrides the start that belongs to the show type. On a 640 by 960 screen
    // with `y` 0, `Top` starts at (320, 1440), one screen height above the centre.
    if (y != 0) return {screen.width / 2, y};
    if (showType == QJBasePopup::ShowType::Top) return screen.center() + Vec2(0, screen.height);
    if (showType == QJBasePopup::ShowType::Right) return screen.center() + Vec2(screen.width, 0);
    return screen.center();
}

}  // namespace

void QJBasePopup::init(ModalType type) {
    modalType_ = type;
    if (type != ModalType::Modal) return;
    // Claims the touch whatever `touchBegan` does with it, so that it goes no further than a modal
    // popup.
    const auto claim = [this](const Touch& touch) {
        touchBegan(touch);
        return true;
    };
    addTouchListener({.onBegan = claim, .onEnded = [this](const Touch& touch) { touchEnd(touch); }});
}

void QJBasePopup::touchEnd(const Touch&) {
    // Closes at once, without the shrinking and the close sound of `startClosePopup`.
    if (tapClose_) closePopup();
}

template <class T>
T* QJBasePopup::setBackLayer(T* layer) {
    layer->setVisible(false);
    return addChild(layer, kZBackLayer, kTagBackLayer);
}

ColorLayer* QJBasePopup::setBackLayerColor(Color color) {
    return setBackLayer(QJUI::createColorLayerFull(color));
}

Sprite* QJBasePopup::setBackLayerImage(const std::string& picture) {
    Sprite* image = Sprite::create(picture, PictureSource::File);
    image->setAnchorPoint(anchor::kBottomLeft);
    return setBackLayer(image);
}

Node* QJBasePopup::getBackLayer() const {
    return getChildByTag(kTagBackLayer);
}

Sprite* QJBasePopup::setPopup(const std::string& picture, bool fromSpriteFrame, ShowType showType, float y) {
    showType_ = showType;
    Sprite* window = Sprite::create(picture, fromSpriteFrame ? PictureSource::Frame : PictureSource::File);
    window->setPosition(startPosition(showType, y));
    window->setVisible(false);
    // These are the states from which the matching show animation starts.
    if (showType == ShowType::Scale) window->setScale(kShrunkScale);
    if (showType == ShowType::Fade) window->setOpacity(0);
    setWindow(window, kZWindow);
    return window;
}

void QJBasePopup::setWindow(Node* window, int z) {
    // A back layer must have been set before, since the window becomes its child.
    getBackLayer()->addChild(window, z, kTagWindow);
}

Node* QJBasePopup::getPopup() const {
    const Node* back = getBackLayer();
    return back ? back->getChildByTag(kTagWindow) : nullptr;
}

Button* QJBasePopup::setCloseButton(Vec2 position, const std::string& normal, const std::string& pressed) {
    // The button is a child of the window, so without a window none is made and the result is
    // null.
    if (!getPopup()) return nullptr;
    Button* button = QJUI::createButtonClosePopup(position, normal, pressed);
    button->onClick([this] { startClosePopup(); });
    return getPopup()->addChild(button, kZCloseButton, kTagCloseButton);
}

Button* QJBasePopup::getCloseButton() const {
    return getPopup() ? getPopup()->getChildByTag<Button>(kTagCloseButton) : nullptr;
}

// The meaning depends on the show type. `Scale` takes them as two scales reached in turn; `Top`,
// `Right` and `Fade` take the first as seconds and ignore the second; `Normal` uses neither.
void QJBasePopup::setShowPopActionSec(float a, float b) {
    showParamA_ = a;
    showParamB_ = b;
}

void QJBasePopup::startShowPopup() {
    switch (showType_) {
        case ShowType::Scale:
            return startShowPopScale();
        case ShowType::Top:
            return startShowPopTop();
        case ShowType::Right:
            return startShowPopRight();
        case ShowType::Fade:
            return startShowPopFade();
        case ShowType::Normal:
            return startShowPopNormal();
    }
}

void QJBasePopup::startShowPopScale() {
    // With 1.1 and 1, the window grows past its full size and then settles, 0.2 seconds for each
    // part.
    animateShow(sequence(scaleTo(kScaleSeconds, showParamA_), scaleTo(kScaleSeconds, showParamB_)));
}

void QJBasePopup::startShowPopTop() {
    animateShow(easeBounceOut(moveTo(showParamA_, visibleSize().center())));
}

void QJBasePopup::startShowPopRight() {
    animateShow(easeOut(moveTo(showParamA_, visibleSize().center()), kSlideRate));
}

void QJBasePopup::startShowPopFade() {
    animateShow(fadeIn(showParamA_));
}

void QJBasePopup::startShowPopNormal() {
    // There is no animation to wait for, so `endShowPopup` runs within this call.
    setShown(true);
    endShowPopup();
}

void QJBasePopup::animateShow(Action animation) {
    // Without a window nothing is revealed, and `endShowPopup` is not called.
    if (!getPopup()) return;
    setShown(true);
    getPopup()->runAction(sequence(std::move(animation), [this] { endShowPopup(); }));
}

void QJBasePopup::setShown(bool shown) {
    for (Node* part : {getBackLayer(), getPopup()}) {
        if (part) part->setVisible(shown);
    }
}

void QJBasePopup::showPopup() {
    setShown(true);
    // Needed because a window of type `Scale` starts at a tenth of its size, and a close with
    // shrinking leaves it there.
    if (getPopup()) getPopup()->setScale(1);
}

void QJBasePopup::hidePopup() {
    setShown(false);
}

void QJBasePopup::startClosePopup() {
    // An existing shield means that a close is already under way, so a repeated call does nothing.
    if (closingShield_) return;
    if (!closeSoundName_.empty() && gam()) gam()->playSe(closeSoundName_);
    if (!getPopup()) return;

    // Without this a quick second tap on the shrinking window could buy or pay once more.
    closingShield_ = addChild(Node::create(), kZShield);
    // For a modal popup the shield claims each touch. Otherwise it claims only those on the
    // window, and the rest of the screen stays usable.
    closingShield_->addTouchListener({.onBegan = [this](const Touch& touch) {
        return modalType_ == ModalType::Modal || getPopup()->isShownAt(touch.location);
    }});
    getPopup()->runAction(sequence(scaleTo(kScaleSeconds, kShrunkScale), [this] { endClosePopupPre(); }));
}

void QJBasePopup::endClosePopupPre() {
    // Clears the member as the node is taken away, so that no stale pointer is left and a later
    // close can start.
    std::exchange(closingShield_, nullptr)->removeFromParent();
    hideAndTell();
    endClosePopup();
}

void QJBasePopup::closePopup() {
    // The listener is told before the removal, because it receives this popup and the removal may
    // destroy it.
    hideAndTell();
    removeFromParent();
}

void QJBasePopup::hideAndTell() {
    hidePopup();
    // Called after hiding, so the listener finds the popup already invisible.
    if (closeListener_) closeListener_(this);
}

}  // namespace zivrel
