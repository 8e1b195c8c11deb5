#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

/// The stack of scenes. A change takes effect in the next frame, or when the running transition is over; from the
/// request to the end of its transition the scenes get no touch. A scene under a pushed one is paused.
class Director {
public:
    Director();

    void setDesignHeight(float height);
    Size getVisibleSize() const { return visibleSize_; }

    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene, Transition transition = {});
    void replaceScene(Scene* scene, Transition transition = {});

    /// Drops the top scene and goes back to the one below it. Does nothing when there is none.
    void popAndReplace(Transition transition = {});

    /// The scene on stage; during a transition, the incoming one. Null before the first frame.
    Scene* getRunningScene() const { return running_; }

    /// The scene below the top of the stack, or null.
    Scene* getPreviousScene() const;
    bool isChangingScene() const { return requested_ || outgoing_; }

    /// A node that is always on stage, drawn above the scenes and offered touches before them: the place of dialogs
    /// that belong to the system rather than to the game.
    Node& overlay() const { return *overlay_; }

    /// While the animation is stopped no frame runs and no input is delivered.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the host to end the application.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// For the host: a key was released. It goes to the foremost dialog or, without one, to the running scene.
    void releaseKey(Key key);

    // For the engine.

    void advance(double seconds);
    void draw(DrawList& list);
    void clear();

private:
    void request(Transition transition);
    void beginChange();
    void finishChange();
    void dismiss(Scene& scene);

    Size visibleSize_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    Ref<Node> overlay_;
    std::optional<Transition> requested_;
    Transition transition_;
    double transitionElapsed_ = 0;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
