/*
 * Keeps a stack of scenes and brings its top one on stage. Push, replace and pop change the stack
 * at once but only record a transition, which a later `advance` begins. Until that transition
 * finishes, both scenes are on stage and the transition draws them. Scenes taken off the stack go
 * through `keepForFrame` first, so they outlive the call that drops them.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

Director::Director() : visibleSize_(Engine::current().backends().screenSize), overlay_(Node::create()) {
    overlay_->enterStage();
}

void Director::setDesignHeight(float height) {
    const Size screen = Engine::current().backends().screenSize;
    // The width follows the screen's proportions: a height of 640 on a screen of 1920 by 1080
    // gives 1137.8, rounded to 1138.
    visibleSize_ = {std::round(height * screen.width / screen.height), height};
}

void Director::pushScene(Scene* scene, Transition transition) {
    stack_.emplace_back(scene);
    request(transition);
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (!stack_.empty()) {
        keepForFrame(stack_.back());
        stack_.pop_back();
    }
    pushScene(scene, transition);
}

void Director::popAndReplace(Transition transition) {
    // With two scenes or more, the stack still holds one after the pop, which `beginChange` relies
    // on.
    if (!getPreviousScene()) return;
    keepForFrame(stack_.back());
    stack_.pop_back();
    request(transition);
}

Scene* Director::getPreviousScene() const {
    return stack_.size() >= 2 ? stack_[stack_.size() - 2].get() : nullptr;
}

void Director::request(Transition transition) {
    // A second request before the change begins replaces the first one's transition; the change
    // then goes to whichever scene is on top.
    requested_ = transition;
    if (running_) touches().cancelWithin(*running_);
}

void Director::releaseKey(Key key) {
    if (!running_ || !animating_) return;
    Node& front = overlay().getChildren().empty() ? *running_ : *overlay().getChildren().back();
    // Gathered before any is called, since a listener may change the tree and so invalidate the
    // draw order. The references keep the nodes alive meanwhile.
    std::vector<Ref<Node>> listeners;
    for (const auto& entry : DrawOrder(front, {}, DrawOrder::Hidden::Include)) {
        if (entry.node->keyListener_) listeners.emplace_back(entry.node);
    }
    for (Node* node : listeners) {
        // The copy lets a listener replace itself while it runs, and a node that an earlier
        // listener took off stage is skipped.
        if (const auto listener = node->keyListener_; listener && node->isRunning()) listener(key);
    }
}

void Director::advance(double seconds) {
    if (outgoing_) {
        transitionElapsed_ += seconds;
        if (transitionElapsed_ >= transition_.seconds - kTimeTolerance) finishChange();
    } else if (requested_) {
        beginChange();
    }
}

void Director::beginChange() {
    transition_ = *std::exchange(requested_, std::nullopt);
    transitionElapsed_ = 0;
    // A push that is undone before the next frame leaves the same scene on top, so there is
    // nothing to change.
    if (running_ == stack_.back()) return;

    outgoing_ = std::exchange(running_, stack_.back());
    running_->enterStage();
    // Finishing at once when the duration is 0 also keeps `draw` from dividing by it.
    if (!outgoing_ || transition_.effect == Transition::Effect::None || transition_.seconds <= 0) finishChange();
}

void Director::finishChange() {
    if (outgoing_) dismiss(*outgoing_);
    outgoing_ = nullptr;
    // Nothing of the outgoing scene may be left when the incoming one hears that it has the stage to itself.
    releaseFrameObjects();
    running_->finishEntering();
}

void Director::dismiss(Scene& scene) {
    scene.leaveStage();
    // A scene still on the stack, such as one under a pushed scene, keeps its actions and timers
    // for its return.
    if (std::ranges::find(stack_, &scene, &Ref<Scene>::get) == stack_.end()) scene.cleanUp();
}

void Director::draw(DrawList& list) {
    if (outgoing_) {
        transition_.draw(*outgoing_, *running_, static_cast<float>(transitionElapsed_ / transition_.seconds), list);
    } else if (running_) {
        drawTree(*running_, list.screen(), list);
    }
    drawTree(*overlay_, list.screen(), list);
}

void Director::clear() {
    overlay_->removeAllChildren();
    // The scenes hear that they leave the stage while the stack still holds its references.
    if (outgoing_) outgoing_->leaveStage();
    if (running_) running_->leaveStage();
    outgoing_ = nullptr;
    running_ = nullptr;
    requested_.reset();
    // From the top down: a scene may count on those below it for as long as it lives.
    for (releaseFrameObjects(); !stack_.empty(); releaseFrameObjects()) {
        keepForFrame(stack_.back());
        stack_.pop_back();
    }
}

Director& director() {
    return Engine::current().shared<Director>();
}

}  // namespace engine
