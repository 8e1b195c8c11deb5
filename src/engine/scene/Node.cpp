/*
 * Links nodes into a tree, computes their transforms and carries stage notices through it. A
 * parent owns its children, while a child only points back. A child added to a node on stage
 * catches up with its parent's state at once; a removed one leaves the stage and is then cleaned
 * up. Actions and timers live in an agenda that is made on first use, when the node also enrolls
 * with the scheduler.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Engine.h"
#include "engine/input/EventBus.h"
#include "engine/input/Touch.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    if (enrolled_) Engine::current().shared<Scheduler>().withdraw(*this);
    // A child may outlive its parent through another reference, and must not point to a dead node.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would turn 300 into 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::getTransform() const {
    const Vec2 pivot(anchor_.x * size_.width, anchor_.y * size_.height);
    Transform transform = Transform::scaling(scale_.x, scale_.y);
    if (rotation_ != 0) transform = Transform::rotation(rotation_) * transform;
    // Shifts the node so that its pivot stays put under scale and rotation. With size 100 by 50, a
    // centred anchor, scale 2 and position (200, 100), the pivot (50, 25) maps to (100, 50), so
    // the origin is (100, 50). Placed by its corner, the node gets (150, 75) instead.
    const Vec2 origin = position_ + (placedByCorner_ ? pivot : Vec2()) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getWorldTransform() const {
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

bool Node::isShownAt(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
        // The point must lie within the node itself, but within an ancestor only if that one clips
        // its children.
        const bool bounds = node == this || node->clipsChildren_;
        if (bounds && !Rect::of(node->size_).contains(node->convertToNodeSpace(point))) return false;
    }
    return true;
}

void Node::adopt(Node* child, int z, int tag) {
    assert(child && !child->parent_);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    insertByZ(child);
    // Notices come last, when the child is fully linked, since their handlers may use or change
    // the tree.
    if (running_) child->enterStage();
    if (entered_) child->finishEntering();
}

void Node::insertByZ(Ref<Node> child) {
    // The upper bound puts a child after its siblings of equal z, so the one added last is drawn
    // on top.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const Node* node) { return node->z_; });
    children_.insert(place, std::move(child));
}

Node* Node::findChild(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Erasing may drop the last reference to this node, which still has to leave the stage and
    // clean up.
    keepForFrame(this);
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    leaveStage();
    cleanUp();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

// The list is looked at afresh each time, so children that a notice adds meanwhile are removed
// too.
void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    // The parent's list may hold the only reference, and erasing would then destroy the node
    // before it is inserted again.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertByZ(self);
}

// The three walks below go over copies, since a notice may add or remove nodes.

void Node::enterStage() {
    // Set before the walk, so that a child added by a notice enters through `adopt`; the copy
    // doesn't contain it.
    if (std::exchange(running_, true)) return;
    for (Node* child : std::vector(children_)) {
        // An earlier notice may have removed this child or moved it to another parent.
        if (child->parent_ == this) child->enterStage();
    }
    onEnter();
}

void Node::finishEntering() {
    // The check for `running_` also covers children that a notice has removed since the copy was
    // made.
    if (!running_ || std::exchange(entered_, true)) return;
    for (Node* child : std::vector(children_)) child->finishEntering();
    onEnterTransitionDidFinish();
}

void Node::leaveStage() {
    if (!std::exchange(running_, false)) return;
    entered_ = false;
    // Leaving goes from parent to children, the reverse of entering, so `onExit` runs while the
    // children are still on stage.
    onExit();
    for (Node* child : std::vector(children_)) child->leaveStage();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventListeners_.clear();
    for (Node* child : children_) child->cleanUp();
}

Agenda& Node::busyAgenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>();
    Scheduler& scheduler = Engine::current().shared<Scheduler>();
    scheduler.enroll(*this);
    // Stamps what is added next with the current frame, so that it first runs in the following
    // one. The stamp has to be renewed before each addition.
    agenda_->startAfter(scheduler.frame());
    return *agenda_;
}

void Node::runAction(Action action) {
    busyAgenda().addAction(*this, std::move(action));
}

void Node::stopAction(const Action& action) {
    if (agenda_) agenda_->stopAction(action);
}

void Node::stopAllActions() {
    if (agenda_) agenda_->stopAllActions();
}

int Node::getNumberOfRunningActions() const {
    return agenda_ ? agenda_->actionCount() : 0;
}

void Node::addTimer(std::any key, float interval, bool repeats, std::function<void(float)> fire) {
    busyAgenda().addTimer(std::move(key), interval, repeats, std::move(fire));
}

void Node::stopTimers(const KeyTest& isMeant) {
    if (agenda_) agenda_->stopTimers(isMeant);
}

bool Node::hasTimer(const KeyTest& isMeant) const {
    return agenda_ && agenda_->hasTimer(isMeant);
}

void Node::unscheduleAllCallbacks() {
    stopTimers([](const std::any&) { return true; });
}

void Node::addEventListener(const std::string& event, std::function<void(const Value&)> handler) {
    // A node has one handler per event: a new one replaces the old.
    stopListening(event);
    eventListeners_.push_back(std::make_shared<EventListener>(EventListener{event, this, std::move(handler)}));
    Engine::current().shared<EventBus>().add(eventListeners_.back());
}

void Node::stopListening(const std::string& event) {
    std::erase_if(eventListeners_, [&](const auto& listener) { return listener->event == event; });
}

TouchListener& Node::addTouchListener(TouchListener listener) {
    // Each listener is allocated on its own, so the returned reference stays valid when the vector
    // grows, until the listeners are removed.
    return *touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::removeTouchListeners() {
    touchListeners_.clear();
}

}  // namespace engine
