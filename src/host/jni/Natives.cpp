// The static native methods of the host's activity class. They are registered when the library is loaded, since the
// class's name is a build setting. README.md in this folder describes them.

#include <jni.h>

#include <array>

#include "core/AppDelegate.h"
#include "core/BuildSettings.h"
#include "engine/backend/DeviceError.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "host/jni/JavaStrings.h"
#include "host/jni/JniGame.h"
#include "platform/HostCallbacks.h"

namespace zivrel {
namespace {

using namespace engine;

// The numbers the Java side passes: 0 is down, 1 is up and 2 is move.
enum TouchPhase { kDown, kUp, kMove };

/// From the start hook until a launch succeeds.
std::unique_ptr<Application> application;

// Set by a successful launch and emptied by nativeEnd. Hooks that need a running game test it
// first, as the host may call them at other times.
std::unique_ptr<JniGame> game;

// An application that was never launched is replaced by a fresh one, while a running game is left
// as it is.
void nativeStart(JNIEnv*, jclass) {
    logDebug("main: the host has started the library");
    application = std::make_unique<AppDelegate>();
}

// Needs nativeStart before it. Success moves the application into the game, so a launch after
// nativeEnd needs another nativeStart. A failure over the data folder or the context keeps the
// application, and the host may simply try again.
jboolean nativeLaunch(JNIEnv* env, jclass, jstring dataDir, jint width, jint height, jboolean hasContext) {
    // Each refusal says why in one line, as a device that fails does below.
    if (game) {
        logError("the game is running already: nativeEnd ends it before another launch");
        return false;
    }
    if (!application) {
        logError("there is no game to launch: nativeStart creates one");
        return false;
    }
    JavaVM* machine = nullptr;
    if (const jint status = env->GetJavaVM(&machine); status != JNI_OK) {
        logError("the Java virtual machine can't be reached (GetJavaVM returned {})", status);
        return false;
    }
    try {
        const Size screen{static_cast<float>(width), static_cast<float>(height)};
        // If the constructor throws, the assignment never happens and the pointer stays null,
        // which is what the result below reports.
        game = std::make_unique<JniGame>(*machine, application,
                                         JniGame::Settings{toUtf8(*env, dataDir), screen, hasContext != JNI_FALSE});
    } catch (const DeviceError& error) {
        logError("{}", error.what());
    }
    return game != nullptr;
}

// False both without a game and once the game has asked to end. The game is not destroyed here;
// that is left to nativeEnd.
jboolean nativeFrame(JNIEnv*, jclass) {
    return game && game->runFrame();
}

void nativeTouch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    if (!game) return;
    const Vec2 point = game->toPoints({x, y});
    switch (phase) {
        case kDown:
            return touches().down(point);
        case kUp:
            return touches().up(point);
        case kMove:
            return touches().move(point);
        // Other phases, such as 3, drop the touch instead of ending it as a press.
        default:
            return touches().cancel();
    }
}

// The game hears of this key only as a release, with no press before it.
void nativeBack(JNIEnv*, jclass) {
    if (game) director().releaseKey(Key::Back);
}

void nativePause(JNIEnv*, jclass) {
    if (game) Engine::current().enterBackground();
}

void nativeResume(JNIEnv*, jclass) {
    if (game) Engine::current().enterForeground();
}

// The engine goes to the background before it is destroyed. Without a game both steps do nothing,
// and an application that still waits for its launch is kept.
void nativeEnd(JNIEnv* env, jclass activity) {
    nativePause(env, activity);
    game.reset();
}

// A null price arrives as an empty text.
void priceCallback(JNIEnv* env, jclass, jint index, jstring price) {
    inAppPurchasePriceCallback(index, toUtf8(*env, price));
}

void purchaseCallback(JNIEnv*, jclass, jint index, jint status) {
    inAppPurchaseCallback(index, status);
}

void restoreCallback(JNIEnv*, jclass, jint status) {
    inAppPurchaseRestoreCallback(status);
}

void postCompleted(JNIEnv*, jclass) {
    if (game) onPostTwitterCompleted();
}

void postFailed(JNIEnv*, jclass) {
    if (game) onPostTwitterFailed();
}

// The casts drop const because some versions of jni.h declare these fields as plain char pointers.
// The function's type is lost as well, so the compiler can't check it against the signature.
template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

// Each signature must match its function's parameters after the environment and the class:
// "(IFF)V" is an int and two floats with no result, as in nativeTouch. Registration fails if the
// class declares no native method of that name and signature.
bool registerNatives(JNIEnv& env) {
    const std::array methods{
        native("nativeStart", "()V", nativeStart),
        native("nativeLaunch", "(Ljava/lang/String;IIZ)Z", nativeLaunch),
        native("nativeFrame", "()Z", nativeFrame),
        native("nativeTouch", "(IFF)V", nativeTouch),
        native("nativeBack", "()V", nativeBack),
        native("nativePause", "()V", nativePause),
        native("nativeResume", "()V", nativeResume),
        native("nativeEnd", "()V", nativeEnd),
        native("inAppPurchasePriceCallback", "(ILjava/lang/String;)V", priceCallback),
        native("inAppPurchaseCallback", "(II)V", purchaseCallback),
        native("inAppPurchaseRestoreCallback", "(I)V", restoreCallback),
        native("onPostTwitterCompleted", "()V", postCompleted),
        native("onPostTwitterFailed", "()V", postFailed),
    };
    // While JNI_OnLoad runs, FindClass uses the loader of the class that loads the library, which
    // is how it can find an application's own class.
    const jclass activity = env.FindClass(HOST_ACTIVITY_CLASS);
    return activity && env.RegisterNatives(activity, methods.data(), methods.size()) == JNI_OK;
}

}  // namespace
}  // namespace zivrel

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // A phone's system log takes every line and leaves the choice to its reader.
    engine::setLogLevel(engine::LogLevel::Debug);
    void* env = nullptr;
    // The environment is used only if GetEnv succeeded, since the right side is skipped otherwise.
    const bool ready =
        machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK && zivrel::registerNatives(*static_cast<JNIEnv*>(env));
    // JNI_ERR makes the load itself fail, so a wrong class name or signature shows at once and not
    // at the first native call.
    return ready ? JNI_VERSION_1_4 : JNI_ERR;
}
