/*
 * Turns the host's finger events into calls on touch listeners. `down` offers the touch front to
 * back and records a claim for each listener that accepts it; moves and ends then go to those
 * claims alone. The calls that end a touch with word to its listeners pass through `endWhere`,
 * which takes a claim out before telling it, so none hears two ends. Handlers may call back into
 * the dispatcher, so loops over `claims_` run on a copy.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"

namespace engine {
namespace {

bool everyone(const Node&, const TouchListener&) {
    return true;
}

bool belongsTo(const Node& view, const Node& node, const TouchListener& listener) {
    return node.isDescendantOf(view) || listener.floatsOver == &view;
}

}  // namespace

std::vector<TouchDispatcher::Claim> TouchDispatcher::listenersFrontToBack() {
    std::vector<Claim> listeners;
    const auto collect = [&](Node& root) {
        for (const auto& entry : DrawOrder(root, {}, DrawOrder::Hidden::Include)) {
            for (const auto& listener : entry.node->touchListeners_) listeners.push_back({entry.node, listener});
        }
    };
    // Collected in drawing order, scene before overlay, so the reversal below puts the overlay in
    // front. While scenes change, the overlay alone is offered the touch.
    if (Scene* scene = director().getRunningScene(); scene && !director().isChangingScene()) collect(*scene);
    collect(director().overlay());
    std::ranges::reverse(listeners);
    return listeners;
}

void TouchDispatcher::down(Vec2 location) {
    cancel();
    if (!director().isAnimating()) return;
    // The location is set before `follow` moves it into `previous`, so the first delta is zero.
    touch_ = {.location = location, .start = location};
    follow(location);

    const bool wasChanging = director().isChangingScene();
    Ref<Node> swallower;
    std::shared_ptr<TouchListener> swallowing;
    for (const Claim& offer : listenersFrontToBack()) {
        const auto listener = offer.listener.lock();
        // An earlier `onBegan` may have removed this listener or its node.
        if (!listener || !offer.node->isRunning()) continue;
        // Once a button in a list has swallowed the touch, the list behind it is still offered it
        // if it scrolls, but another button further back is not.
        if (swallower && !(listener->scrolls && belongsTo(*offer.node, *swallower, *swallowing))) continue;
        if (listener->onBegan(touch_)) {
            claims_.push_back(std::make_shared<Claim>(offer));
            if (listener->swallows && !swallower) {
                swallower = offer.node;
                swallowing = listener;
            }
        }
        // A listener that starts a scene change ends the touch for everyone, itself included. A
        // change that was already under way does not count, or the overlay could not be used
        // during it.
        if (!wasChanging && director().isChangingScene()) return cancel();
    }
}

void TouchDispatcher::move(Vec2 location) {
    follow(location);
    for (const auto& claim : std::vector(claims_)) {
        // The handler of an earlier claim may have ended this one, for example through `takeOver`.
        if (std::ranges::count(claims_, claim)) tell(*claim, &TouchListener::onMoved);
    }
}

void TouchDispatcher::up(Vec2 location) {
    follow(location);
    endWhere(&TouchListener::onEnded, everyone);
}

void TouchDispatcher::cancel() {
    endWhere(&TouchListener::onCancelled, everyone);
}

void TouchDispatcher::cancelPresses() {
    endWhere(&TouchListener::onCancelled, [](const Node&, const TouchListener& listener) { return !listener.scrolls; });
}

void TouchDispatcher::takeOver(const Node& view) {
    endWhere(&TouchListener::onCancelled, [&](const Node& node, const TouchListener& listener) {
        return listener.swallows && belongsTo(view, node, listener);
    });
}

void TouchDispatcher::cancelWithin(const Node& root) {
    endWhere(&TouchListener::onCancelled,
             [&](const Node& node, const TouchListener&) { return &node == &root || node.isDescendantOf(root); });
}

void TouchDispatcher::forget() {
    claims_.clear();
}

void TouchDispatcher::follow(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    touch_.time = Engine::current().backends().clock->steadySeconds();
}

void TouchDispatcher::tell(const Claim& claim, Handler handler) const {
    const auto listener = claim.listener.lock();
    // The node may have stopped running since the claim was made, and every handler but `onBegan`
    // may be unset.
    if (listener && claim.node->isRunning() && (*listener).*handler) ((*listener).*handler)(touch_);
}

void TouchDispatcher::endWhere(Handler handler, const ClaimTest& isMeant) {
    for (const auto& claim : std::vector(claims_)) {
        const auto listener = claim->listener.lock();
        const bool gone = !listener || !claim->node->isRunning();
        // An earlier handler may have ended this claim already.
        if ((gone || isMeant(*claim->node, *listener)) && std::erase(claims_, claim)) tell(*claim, handler);
    }
}

TouchDispatcher& touches() {
    return Engine::current().shared<TouchDispatcher>();
}

}  // namespace engine
