#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// Rolls lines of text up across the screen, like end credits.
class QJTextScroller : public Creatable<QJTextScroller, Layer> {
public:
    using Callback = std::function<void(QJTextScroller*)>;

    void init(const std::vector<std::string>& lines, float fontSize, const std::string& fontName, Color color);
    void init(const ValueVector& lines, float fontSize, const std::string& fontName, Color color);

    /// Called when the last line has passed the middle of the screen.
    void setCenterCallback(Callback callback) { centerCallback_ = std::move(callback); }
    void setEndCallback(Callback callback) { endCallback_ = std::move(callback); }

    /// How far above the bottom of the screen the text starts.
    void setTextInitialPositionH(float top);
    void setBackGroundColor(Color color);
    void setDebugBgColor();

    void start();

    /// Freezes the roll; no callback follows.
    void stop() { block_->stopAllActions(); }

private:
    void initBaseLayer();
    void initText(const std::vector<std::string>& lines);

    Callback endCallback_;
    Callback centerCallback_;
    float fontSize_ = 0;
    std::string fontName_;
    Color textColor_;
    float textHeight_ = 0;
    float startTop_ = 0;
    Layer* block_ = nullptr;
};

}  // namespace zivrel
