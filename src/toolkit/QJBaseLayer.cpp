/*
 * Gives full-screen layers their shared parts: touch routing, backgrounds, sprite frames, button
 * states and the Back key. Touches pass through small lambdas to virtual handlers, so a derived
 * screen receives them by overriding. Backgrounds become children of the layer under a tag, by
 * which they can be found later.
 */
#include "toolkit/QJBaseLayer.h"

#include "core/AndroidKeyController.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr int kTagBaseBack = 1900;
constexpr int kZBaseBack = -100;
constexpr int kTagKeyController = 997;
constexpr int kZKeyController = 1000;

}  // namespace

void QJBaseLayer::setTouchEnabled(bool enabled) {
    if (enabled) initTouch();
}

void QJBaseLayer::initTouch() {
    // The answer of `onTouchBegan` is returned to the listener, because it decides whether the
    // touch is claimed.
    addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
                      .onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

void QJBaseLayer::setBaseBack() {
    // Its depth of -100 keeps it behind a picture at the default depth of 0, and its tag differs
    // from `kTagBack`, so both can be present.
    setBackLayer("bg_base.png", kTagBaseBack, kZBaseBack, false, true);
}

Sprite* QJBaseLayer::setBackLayer(const std::string& picture, int tag, int z, bool alignTop, bool fromSpriteFrame,
                                  float offsetY) {
    Sprite* sprite = Sprite::create(picture, fromSpriteFrame ? PictureSource::Frame : PictureSource::File);
    sprite->setAnchorPoint(alignTop ? anchor::kTop : anchor::kBottom);
    // On a screen 960 high, an offset of 20 puts the picture's top edge at 940 when aligned to the
    // top, or its bottom edge at 20 otherwise.
    sprite->setPosition(visibleSize().width / 2, alignTop ? visibleSize().height - offsetY : offsetY);
    return addChild(sprite, z, tag);
}

ColorLayer* QJBaseLayer::setBackLayerColor(Color color, bool, int tag, int z) {
    return addChild(QJUI::createColorLayerFull(color), z, tag);
}

void QJBaseLayer::loadTexure(const std::string& plist) {
    spriteFrameCache().addSpriteFramesWithFile(plist);
}

void QJBaseLayer::removeTexure(const std::string& frameName) {
    spriteFrameCache().removeSpriteFrameByName(frameName);
}

void QJBaseLayer::setButtonEnabled(Node* parent, int tag, bool enabled) {
    if (auto* widget = parent->getChildByTag<Widget>(tag)) QJUI::buttonSetEnable(widget, enabled);
}

void QJBaseLayer::setAndroidkeyControll() {
    addChild(AndroidKeyController::create(), kZKeyController, kTagKeyController);
}

}  // namespace zivrel
