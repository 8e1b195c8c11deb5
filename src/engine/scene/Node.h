#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Agenda;
class DrawList;
class Value;
struct EventListener;
struct Placement;
struct TouchListener;

enum class Key { Back = 6, Other };

/// What a node shows, for tools that look at the screen.
struct NodeDescription {
    std::optional<std::string> picture;
    std::optional<std::string> text;
    std::optional<bool> enabled;
};

/// An element of the scene graph. It owns its children, and its actions, timers and listeners end with it, so a
/// callback may capture `this`. A removed node lives to the end of the frame, so a callback may remove its own node.
class Node : public Creatable<Node, Object> {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Place and look.

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    /// The point of its own box, from (0, 0) to (1, 1), that stands at the position and about which it turns and
    /// scales.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }

    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// From 0 to 255.
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity);

    /// The tint; its opacity is ignored.
    Color getColor() const { return color_.withAlpha(255); }
    void setColor(Color tint) { color_ = tint.withAlpha(color_.a); }

    /// Opacity and tint reach the children only where switched on.
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }

    /// Children show, and widgets among them take touches, only inside this node's box.
    void setClippingEnabled(bool enabled) { clipsChildren_ = enabled; }

    Transform getTransform() const;
    Transform getWorldTransform() const;

    /// The upright box around the node, in its parent's coordinates.
    Rect getBoundingBox() const { return getTransform().bounds(Rect::of(size_)); }
    Vec2 convertToWorldSpace(Vec2 point) const { return getWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getWorldTransform().inverse().apply(point); }

    /// Whether the node's box is seen at that point of the screen: neither hidden, under a hidden ancestor nor
    /// clipped away.
    bool isShownAt(Vec2 point) const;

    // The tree.

    /// Adds a node that has no parent, and gives it back. Children draw by z, then by order of arrival; a negative z
    /// is behind the parent. Tags may repeat.
    template <class T>
    T* addChild(T* child, int z, int tag) {
        adopt(child, z, tag);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        return addChild(child, z, static_cast<Node*>(child)->tag_);
    }
    template <class T>
    T* addChild(T* child) {
        return addChild(child, static_cast<Node*>(child)->z_);
    }

    /// The first child in drawing order with that tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// In drawing order. Copy it before a loop that adds, removes or reorders.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }
    bool isDescendantOf(const Node& ancestor) const;

    /// Removing ends the actions, timers and named listeners of the node and of all below it.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);

    /// Lifts this one node, not its children, above everything of the scene with a lower global z.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // The stage.

    bool isRunning() const { return running_; }

    /// Puts the node and all below it on stage, or takes them off. The tree does this by itself; only a node that has
    /// no parent and wants its timers to run calls it.
    void enterStage();
    void leaveStage();

    // Actions and timers. They run only while the node is on stage.

    void runAction(Action action);
    void stopAction(const Action& action);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    /// Calls a member function, which takes the seconds waited or nothing, every `interval` seconds (0: every frame).
    /// Scheduling it again starts its wait anew.
    template <class Method, class Self>
    void schedule(Method Self::*method, float interval = 0) {
        scheduleMethod(method, interval, true);
    }
    template <class Method, class Self>
    void scheduleOnce(Method Self::*method, float delay) {
        scheduleMethod(method, delay, false);
    }
    template <class Method, class Self>
    void unschedule(Method Self::*method) {
        stopTimers(isKey(method));
    }
    template <class Method, class Self>
    bool isScheduled(Method Self::*method) const {
        return hasTimer(isKey(method));
    }
    void unscheduleAllCallbacks();

    // Listeners.

    /// Hears the named event, on stage or not, in place of this node's earlier listener of that name. The handler
    /// takes the payload (`const Value&`) or nothing.
    template <class Handler>
    void listen(const std::string& event, Handler handler) {
        if constexpr (std::invocable<Handler>) {
            addEventListener(event, [handler = std::move(handler)](const Value&) { handler(); });
        } else {
            addEventListener(event, std::move(handler));
        }
    }
    void stopListening(const std::string& event);

    /// Hears touches while the node is on stage, hidden or not. The reference stays valid until the listener is
    /// removed.
    TouchListener& addTouchListener(TouchListener listener);
    void removeTouchListeners();

    /// Hears released keys while the node is on stage; an empty function stops that.
    void setKeyListener(std::function<void(Key)> listener) { keyListener_ = std::move(listener); }

    // For subclasses and tools.

    /// Adds the node's own quads; its children are not its concern.
    virtual void draw(DrawList&, const Placement&) {}
    virtual NodeDescription describe() const { return {}; }

protected:
    // Notices that need no call to the base class. Children hear the first two before their parent.

    virtual void onEnter() {}

    /// The scene's entering transition is over; a node added after that hears it at once.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    /// Makes the position that of the bottom left corner, whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;
    friend class DrawOrder;
    friend class Scheduler;
    friend class TouchDispatcher;

    using KeyTest = std::function<bool(const std::any&)>;

    template <class Pointer>
    static KeyTest isKey(Pointer method) {
        return [method](const std::any& key) {
            const auto* stored = std::any_cast<Pointer>(&key);
            return stored && *stored == method;
        };
    }

    template <class Method, class Self>
    void scheduleMethod(Method Self::*method, float interval, bool repeats) {
        unschedule(method);
        addTimer(method, interval, repeats, [self = static_cast<Self*>(this), method]([[maybe_unused]] float waited) {
            if constexpr (std::invocable<decltype(method), Self*>) {
                (self->*method)();
            } else {
                (self->*method)(waited);
            }
        });
    }

    void adopt(Node* child, int z, int tag);
    void insertByZ(Ref<Node> child);
    Node* findChild(int tag) const;
    void finishEntering();
    void cleanUp();
    Agenda& busyAgenda();
    void addTimer(std::any key, float interval, bool repeats, std::function<void(float)> fire);
    void stopTimers(const KeyTest& isMeant);
    bool hasTimer(const KeyTest& isMeant) const;
    void addEventListener(const std::string& event, std::function<void(const Value&)> handler);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool clipsChildren_ = false;
    bool placedByCorner_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool enrolled_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Agenda> agenda_;
    std::vector<std::shared_ptr<EventListener>> eventListeners_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::function<void(Key)> keyListener_;
};

}  // namespace engine
