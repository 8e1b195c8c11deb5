/*
 * Turns a request for a screen into a scene change on the director. The named shortcuts fix a
 * type, an effect and a duration, and the general forms add a function that builds the layer. All
 * of these meet in `change`, which clears and saves, builds the layer, wraps it in a new scene and
 * passes that to `transScene`. Only `toInitScene` goes straight to the director.
 */
#include "core/TransScenes.h"

#include "battle/BattleLayer.h"
#include "battle/debug/BattleSimu.h"
#include "battle/debug/DebugLayer.h"
#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "core/title/TitleMenuLayer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "fishing/FishingLayer.h"
#include "menu/EndingLayer.h"
#include "menu/MenuBaseLayer.h"

namespace zivrel {
namespace {

using enum TransScenes::TransType;
using enum TransScenes::EffectType;

constexpr float kTitleMenuSeconds = 0.5f;
constexpr float kPushedMainMenuSeconds = 0.3f;
constexpr float kMainMenuSeconds = 0.1f;
constexpr float kFishingSeconds = 0.3f;
constexpr float kBattleSeconds = 0.5f;
constexpr float kEndingSeconds = 3.0f;
constexpr float kDebugSeconds = 0.5f;

// `Fade` leaves the switch and shares the final return with values outside the enumeration.
// Without a `default`, a compiler can warn when a new effect has no case.
Transition::Effect engineEffect(TransScenes::EffectType effect) {
    switch (effect) {
        case Fade:
            break;
        case SlideInFromRight:
            return Transition::Effect::SlideInFromRight;
        case SlideInFromLeft:
            return Transition::Effect::SlideInFromLeft;
        case TurnOffTiles:
            return Transition::Effect::TurnOffTiles;
    }
    return Transition::Effect::Fade;
}

}  // namespace

TransScenes::~TransScenes() {
    leaveStage();
}

bool TransScenes::init() {
    enterStage();
    return true;
}

void TransScenes::toInitScene() {
    director().replaceScene(InitScene::sharedInstance());
}

void TransScenes::initTitleMenuScene() {
    transTitleMenuScene(Push, Fade, kTitleMenuSeconds);
}

// Pushes, so the scene below stays on the stack for a later `Pop`; `toMainMenuScene` opens the
// same frame by replacing the current scene, which leaves the stack no deeper.
void TransScenes::initMainMenuScene(SceneType screen) {
    transMainMenuScene(Push, Fade, kPushedMainMenuSeconds, screen);
}

void TransScenes::toMainMenuScene(SceneType screen) {
    transMainMenuScene(Replace, Fade, kMainMenuSeconds, screen);
}

void TransScenes::toFishingScene() {
    transFisingScene(Replace, Fade, kFishingSeconds);
}

void TransScenes::toBattleScene() {
    transBattleScene(Replace, Fade, kBattleSeconds);
}

void TransScenes::toEndingScene() {
    transEndingScene(Replace, Fade, kEndingSeconds);
}

void TransScenes::toDebugScene() {
    transDebugScene(Replace, kDebugSeconds);
}

void TransScenes::toBattleSimuScene() {
    transBattleSimuScene(Replace, kDebugSeconds);
}

void TransScenes::transTitleMenuScene(TransType type, EffectType effect, float seconds) {
    change(type, effect, seconds, [] { return TitleMenuLayer::create(); });
}

void TransScenes::transMainMenuScene(TransType type, EffectType effect, float seconds, SceneType screen) {
    // Built in two steps because the frame needs to know which sub-screen to open, and `create` is
    // given no arguments.
    change(type, effect, seconds, [screen] {
        auto* frame = MenuBaseLayer::create();
        frame->init(screen);
        return frame;
    });
}

void TransScenes::transFisingScene(TransType type, EffectType effect, float seconds) {
    change(type, effect, seconds, [] { return FishingLayer::create(); });
}

void TransScenes::transBattleScene(TransType type, EffectType effect, float seconds) {
    change(type, effect, seconds, [] { return BattleLayer::create(); });
}

void TransScenes::transEndingScene(TransType type, EffectType effect, float seconds) {
    change(type, effect, seconds, [] { return EndingLayer::create(); });
}

void TransScenes::transDebugScene(TransType type, float seconds) {
    change(type, Fade, seconds, [] { return DebugLayer::create(); });
}

void TransScenes::transBattleSimuScene(TransType type, float seconds) {
    change(type, Fade, seconds, [] { return BattleSimu::create(); });
}

// The order matters: the cache is emptied before `buildLayer` runs, so textures the new layer
// loads are not thrown out again. `buildLayer` is called at most once, and not at all for `Pop`.
void TransScenes::change(TransType type, EffectType effect, float seconds, const std::function<Node*()>& buildLayer) {
    removeAllCacheData();
    // The requested effect is ignored here; only the duration carries over to the fade.
    if (type == Pop) {
        director().popAndReplace({Transition::Effect::Fade, seconds});
        return;
    }
    Node* layer = buildLayer();
    // Checked before a scene is created, so a failed build never puts an empty one on the stack.
    // The way back replaces the current scene even if a push was asked for, and passes through
    // `change` again, clearing and saving a second time.
    if (!layer) {
        logError("a screen could not be built; going back to the map");
        toMainMenuScene(SceneType::MainMap);
        return;
    }
    Scene* scene = Scene::create();
    scene->addChild(layer);
    transScene(scene, type, effect, seconds);
}

// Expects a finished scene and neither clears nor saves, which `change` has done by then. `Pop`
// matches neither test, so nothing happens for it here.
void TransScenes::transScene(Scene* scene, TransType type, EffectType effect, float seconds) {
    const Transition transition{engineEffect(effect), seconds};
    if (type == Push) director().pushScene(scene, transition);
    if (type == Replace) director().replaceScene(scene, transition);
}

void TransScenes::removeAllCacheData() {
    textureCache().removeAllTextures();
    gdm()->saveGameData();
    gdm()->saveMainData();
}

}  // namespace zivrel
