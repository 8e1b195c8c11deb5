#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// Routes the one finger to the listeners of the overlay and of the running scene.
class TouchDispatcher {
public:
    // For the host. A second `down` cancels the first touch; a `move` or `up` without a touch is ignored.

    void down(Vec2 location);
    void move(Vec2 location);
    void up(Vec2 location);
    void cancel();

    // For listeners.

    /// Ends the touch as cancelled for everyone who follows it, except the views that scroll.
    void cancelPresses();

    /// A view has begun to scroll: a node inside it that swallowed the touch gives up its press. Those that let the
    /// touch through decide for themselves.
    void takeOver(const Node& view);

    // For the engine.

    void cancelWithin(const Node& root);

    /// Drops the touch without telling anyone.
    void forget();

private:
    struct Claim {
        Ref<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;
    using ClaimTest = std::function<bool(const Node&, const TouchListener&)>;

    static std::vector<Claim> listenersFrontToBack();
    void follow(Vec2 location);
    void tell(const Claim& claim, Handler handler) const;
    void endWhere(Handler handler, const ClaimTest& isMeant);

    Touch touch_;
    std::vector<std::shared_ptr<Claim>> claims_;
};

TouchDispatcher& touches();

}  // namespace engine
