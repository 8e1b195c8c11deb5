#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };

/// A node that can be pressed, anchored at its centre. It takes no touch while it is disabled, hidden, under a hidden
/// ancestor or clipped away. A press ends as cancelled when the finger lifts outside or the widget was disabled.
class Widget : public Creatable<Widget, Node> {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    Widget();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// A widget that is not bright looks disabled but still takes touches.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    /// The pressed look. A press sets it, and clears it before it reports its end.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    /// On at first. When off, what lies behind the widget is offered its touches too.
    void setSwallowTouches(bool swallows) { touchListener_.swallows = swallows; }

    /// For a widget that stands still over a scroll or page view: a drag that starts on it gives up the press and
    /// moves that view.
    void passDragsTo(const Node* view) { touchListener_.floatsOver = view; }

    /// Replaces the widget's one listener.
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

    /// Replaces it with one that hears only `Ended`.
    void onClick(std::function<void()> callback);

    NodeDescription describe() const override { return {.enabled = enabled_}; }

protected:
    /// Called for every touch that is offered; true claims it.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    bool takesTouchAt(Vec2 location) const { return enabled_ && isShownAt(location); }

    /// Makes this a view that scrolls; see `TouchListener::scrolls`.
    void followTouchesOfChildren() { touchListener_.scrolls = true; }

    void onExit() override;

private:
    void endPress(TouchEventType how);
    void report(TouchEventType type);

    TouchListener& touchListener_;
    TouchCallback callback_;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
};

}  // namespace engine
