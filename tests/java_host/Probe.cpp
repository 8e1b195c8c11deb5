// Linked with the game into a second library, so that the Java host can set off bridges that no screen reaches.

#include <jni.h>

#include <thread>

#include "core/InitScene.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "host/jni/JavaStrings.h"
#include "platform/AdController.h"
#include "platform/Host.h"
#include "platform/InAppPurchaseForCustom.h"
#include "platform/LocalNotificationCustom.h"
#include "platform/LocalNotificationModule.h"
#include "platform/NativeLink.h"
#include "platform/SNSModule.h"

namespace zivrel::test {
namespace {

// JNI looks classes up by names with slashes instead of dots.
constexpr const char* kMain = "com/example/zivrel/Main";

void report(const std::string& line) {
    host().call({kMain, "report", {line}});
}

/// The paid and free points in the game's save file as it is on disk now.
std::string pointsOnDisk() {
    // A save that does not parse counts as an empty one, and a missing key as 0, so the result is
    // then `0|0` and not an error.
    const auto saved = parsePropertyList(readFile(writablePath("ZOL_data_game")).bytes).value_or(ValueMap{});
    const auto points = [&](const char* key) { return saved.contains(key) ? saved.at(key).asInt() : 0; };
    return format("{}|{}", points("MoneyPurchase"), points("MoneyLocal"));
}

// Has to run before the calls whose events are to be reported, as `callWhatIsMissing` does.
void listen() {
    Node* ear = director().overlay().addChild(Node::create());
    for (const std::string event : {CALLBACK_IAP_RESTORE_FOR_POP, CUSTOM_EVENT_SNS_TWITTER_COMPLETED, "video"}) {
        // The name is captured by value, because the listener outlives the loop variable.
        ear->listen(event, [event](const Value& payload) { report(format("{}|{}", event, payload.asInt())); });
    }
    ear->listen(CALLBACK_IAP_FOR_POP, [](const Value& payload) {
        // The file is read while the event is being delivered. Points that were saved only
        // afterwards would show up here as the old amounts.
        report(format("{}|{}|{}", CALLBACK_IAP_FOR_POP, payload.asInt(), pointsOnDisk()));
    });
    ear->listen(CALLBACK_IAP_PRICE_FOR_POP, [] { report("price|" + getIAP()->getPurchasePrice(0)); });
    ear->addTouchListener({
        .onBegan = [](const Touch&) { return true; },
        .onEnded = [](const Touch& touch) { report(format("tap|{:.0f}|{:.0f}", touch.location.x, touch.location.y)); },
    });
}

// The order and the arguments are repeated in the list that JniTest.cpp expects, so a change here
// needs one there.
void callEveryMethod() {
    getIAP()->putAppPurchase(3);
    getIAP()->requestRestore();
    SNSModule::launchTwitter("熱愛が発覚⁉︎𠮷", "sns_007");
    SNSModule::launchLine("本文", "https://a.example/", false);
    SNSModule::launchUrl("https://b.example/");
    SNSModule::launchUrlEncording("https://c.example/?q=", "");
    NativeLink::launchUrl("https://d.example/");
    NativeLink::launchUrlEncording("https://e.example/?q=", "釣り");
    NativeLink::GATrackView("地図");
    NativeLink::GATrackEvent("category", "action", "label", -7);
    LocalNotificationCustom::setPickupMoney();
    LocalNotificationModule::cancelLocalNotification("id", "key", 5);
}

void callWhatIsMissing() {
    listen();
    // Gives the class names `no/such/ClassNativeLink` and `no/such/Class`, and the method names
    // likewise. The tag is part of the name so that the log tells the two rounds apart.
    for (const char* tag : {"NativeLink", ""}) {
        host().call({format("no/such/Class{}", tag), "launchUrl", {"x"}, tag});
        host().call({HOST_ACTIVITY_CLASS, format("noSuchMethod{}", tag), {"x"}, tag});
    }
    AdController::showMovie("video");
    getIAP()->putAppPurchase(4);
}

void watchAReference() {
    // Both calls are made within one native method, whose own references would last to its end.
    host().call({kMain, "watch", {"text"}});
    // Has to follow the `watch` call, and in the same native method: a reference left over from
    // that call would still be alive here.
    host().call({kMain, "reportWatched"});
}

void callFromAnotherThread(JNIEnv& env) {
    JavaVM* machine = nullptr;
    env.GetJavaVM(&machine);
    // The temporary `jthread` joins at the end of this statement, so the thread is finished before
    // the function returns. It gets the JavaVM because a JNIEnv is valid only on its own thread.
    std::jthread([machine] {
        NativeLink::launchUrl("https://thread.example/");
        // A thread that was attached to the machine must detach before it ends.
        machine->DetachCurrentThread();
    });
}

}  // namespace

// C linkage keeps the plain symbol name by which Java finds the method, even inside a namespace. A
// name that matches no piece does nothing.
extern "C" JNIEXPORT void Java_com_example_zivrel_Main_probe(JNIEnv* env, jclass, jstring name) {
    const std::string piece = toUtf8(*env, name);
    if (piece == "listen") listen();
    if (piece == "calls") callEveryMethod();
    if (piece == "missing") callWhatIsMissing();
    if (piece == "references") watchAReference();
    if (piece == "thread") callFromAnotherThread(*env);
}

}  // namespace zivrel::test
