#pragma once

#include "engine/scene/ColorLayer.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of the full-screen layers: a background, and touches routed to four handlers that a screen overrides.
class QJBaseLayer : public Creatable<QJBaseLayer, Layer> {
public:
    /// The tag that screens give their back picture or colour.
    static constexpr int kTagBack = 1901;

    /// True adds a touch listener that swallows; false does nothing.
    void setTouchEnabled(bool enabled);
    void initTouch();

    /// Adds the background that screens without one of their own share.
    void setBaseBack();

    /// Adds a picture, centred across, `offsetY` in from the bottom edge or the top one.
    Sprite* setBackLayer(const std::string& picture, int tag = kTagBack, int z = 0, bool alignTop = false,
                         bool fromSpriteFrame = false, float offsetY = 0);
    ColorLayer* setBackLayerColor(Color color, bool unused = false, int tag = kTagBack, int z = 1);

    static void loadTexure(const std::string& plist);

    /// Removes that one frame, not its sheet.
    static void removeTexure(const std::string& frameName);

    /// Sets look and state of the parent's widget with that tag, if there is one.
    static void setButtonEnabled(Node* parent, int tag, bool enabled);
    static void setButtonEnabledManual(Node*, int, bool) {}

    /// From now on the Back key ends the application.
    void setAndroidkeyControll();

protected:
    /// True claims the touch, and keeps it from what lies below.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

}  // namespace zivrel
