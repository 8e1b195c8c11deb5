/*
 * Starts the game on a scene holding the splash layer and reacts when the system moves it to the
 * background and back. Both reactions switch the animation first, then stop there unless
 * InitScene's getStandup() is true. Past that check, going away saves and pauses the music, and
 * coming back resumes it.
 */
#include "core/AppDelegate.h"

#include "core/AudioEngineVT.h"
#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "core/title/SplashLayer.h"
#include "engine/scene/Director.h"

namespace zivrel {

DisplaySettings AppDelegate::displaySettings() const {
    return {
        .viewName = "Zivrel",
        .contextBits = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8},
        .frameInterval = 1.0 / 60,
        .designResolution = {852, 1136},
    };
}

bool AppDelegate::applicationDidFinishLaunching() {
    Scene* scene = Scene::create();
    scene->addChild(SplashLayer::create());
    director().runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    if (!InitScene::sharedInstance()->getStandup()) return;
    gdm()->saveGameData();
    gam()->pauseBgm();
}

void AppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
    if (!InitScene::sharedInstance()->getStandup()) return;
    // The player may have freed space meanwhile, as the full-disk message asks.
    gdm()->saveDue();
    gam()->resumeBgm();
    // The day may have changed while the game was away.
    InitScene::sharedInstance()->checkLoginDay();
}

}  // namespace zivrel
