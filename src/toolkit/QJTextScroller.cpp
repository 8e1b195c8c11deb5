/*
 * Lays the lines out downwards on one block layer and moves that block up at constant speed, so
 * the lines need no actions of their own. An `init` must come before `start`, which needs the
 * block and the measured text height. The start position may be set before or after `init`.
 */
#include "toolkit/QJTextScroller.h"

#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagBlock = 0, kTagBackground = 1, kTagLine = 2 };
enum Depth { kZDebugTint = 1, kZBackground = 10, kZBlock = 20, kZLine = 30 };

constexpr float kTopMargin = 10;
constexpr float kLineSpacing = 15;
constexpr float kSpeed = 75;
constexpr Color kDebugTint{255, 140, 0, 100};

}  // namespace

void QJTextScroller::init(const std::vector<std::string>& lines, float fontSize, const std::string& fontName,
                          Color color) {
    fontSize_ = fontSize;
    fontName_ = fontName;
    textColor_ = color;
    initBaseLayer();
    initText(lines);
}

void QJTextScroller::init(const ValueVector& lines, float fontSize, const std::string& fontName, Color color) {
    std::vector<std::string> texts;
    for (const Value& line : lines) texts.push_back(line.asString());
    init(texts, fontSize, fontName, color);
}

void QJTextScroller::initBaseLayer() {
    block_ = addChild(Layer::create(), kZBlock, kTagBlock);
    block_->setAnchorPoint(anchor::kBottomLeft);
    // Applies a start position that was set while there was no block yet.
    setTextInitialPositionH(startTop_);
}

void QJTextScroller::initText(const std::vector<std::string>& lines) {
    logDebug("テキストルクロール:行数[{}]", lines.size());
    const Size block = block_->getContentSize();
    // Distance from the block's top to the next line's centre: with font size 20 the lines lie at
    // 30, 65 and 100, and three lines leave 135.
    textHeight_ = fontSize_ + kTopMargin;
    for (const std::string& line : lines) {
        const Vec2 center(block.width / 2, block.height - textHeight_);
        block_->addChild(QJUI::createLabel(line, center, fontSize_, fontName_, textColor_), kZLine, kTagLine);
        textHeight_ += fontSize_ + kLineSpacing;
    }
}

void QJTextScroller::setTextInitialPositionH(float top) {
    startTop_ = top;
    // Puts the top of a screen-high block at `top`; 0 hides it just below the screen.
    if (block_) block_->setPositionY(top - visibleSize().height);
}

void QJTextScroller::setBackGroundColor(Color color) {
    addChild(QJUI::createColorLayerFull(color), kZBackground, kTagBackground);
}

void QJTextScroller::setDebugBgColor() {
    addChild(QJUI::createColorLayerFull(kDebugTint), kZDebugTint);
}

void QJTextScroller::start() {
    logDebug("[テキストスクロールスタート]");
    // The duration follows from the distance, which keeps both stretches at the same speed.
    const auto rise = [](float distance) { return moveBy(distance / kSpeed, {0, distance}); };
    const auto notify = [this](const Callback& callback) {
        // Refers to the member itself, so a callback set after the start is still heard.
        return [this, &callback] {
            if (callback) callback(this);
        };
    };
    const float half = visibleSize().height / 2;
    // On a screen 960 high, with a text height of 135 and a start of 0, the first rise is 615 in
    // 8.2 seconds and the second 480 in 6.4.
    block_->runAction(
        sequence(rise(half + textHeight_ - startTop_), notify(centerCallback_), rise(half), notify(endCallback_)));
}

}  // namespace zivrel
