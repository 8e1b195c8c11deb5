#pragma once

#include "core/SceneType.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Every change of scene goes through here. Each but `toInitScene` empties the texture cache and saves both files
/// before it builds the new screen; the director makes the switch in its next frame.
class TransScenes : public Creatable<TransScenes, Node> {
public:
    enum class TransType { Push, Replace, Pop };
    enum class EffectType { Fade, SlideInFromRight, SlideInFromLeft, TurnOffTiles };

    ~TransScenes() override;
    bool init() override;

    /// The splash's hand-over to the root scene, before any switcher exists.
    static void toInitScene();

    void initTitleMenuScene();
    void initMainMenuScene(SceneType screen);
    void toMainMenuScene(SceneType screen);
    void toFishingScene();
    void toBattleScene();
    void toEndingScene();
    void toDebugScene();
    void toBattleSimuScene();

    // The general forms. `Pop` builds nothing and fades back to the scene below.

    void transTitleMenuScene(TransType type, EffectType effect, float seconds);
    void transMainMenuScene(TransType type, EffectType effect, float seconds, SceneType screen);
    void transFisingScene(TransType type, EffectType effect, float seconds);
    void transBattleScene(TransType type, EffectType effect, float seconds);
    void transEndingScene(TransType type, EffectType effect, float seconds);
    void transDebugScene(TransType type, float seconds);
    void transBattleSimuScene(TransType type, float seconds);
    void transScene(Scene* scene, TransType type, EffectType effect, float seconds);

    void removeAllCacheData();

private:
    void change(TransType type, EffectType effect, float seconds, const std::function<Node*()>& buildLayer);
};

}  // namespace zivrel
