/*
 * Keys are heard from init until removeKeyPad sets an empty listener; keys other than Back are
 * ignored, and Back ends the director.
 */
#include "core/AndroidKeyController.h"

#include "engine/scene/Director.h"

namespace zivrel {

bool AndroidKeyController::init() {
    initKeyPad();
    return true;
}

void AndroidKeyController::initKeyPad() {
    setKeyListener([this](Key key) {
        if (key == Key::Back) callbackExitApp();
    });
}

void AndroidKeyController::removeKeyPad() {
    setKeyListener({});
}

void AndroidKeyController::callbackExitApp() {
    director().end();
}

}  // namespace zivrel
