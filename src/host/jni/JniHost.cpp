/*
 * Delivers a call to a static Java method by looking up its class and method by name each time,
 * converting the arguments and clearing whatever exception a step raises. Each step that fails
 * ends the call with false.
 */
#include "host/jni/JniHost.h"

#include "engine/base/Log.h"
#include "host/jni/JavaStrings.h"

namespace zivrel {
namespace {

/// Releases the local references that were made while it lived.
class LocalFrame {
public:
    // A frame that could not be pushed must not be popped, hence the flag. The failure leaves an
    // exception pending, which the caller checks for.
    LocalFrame(JNIEnv& env, std::size_t capacity)
        : env_(env), isOpen_(env.PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (isOpen_) env_.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& env_;
    bool isOpen_;
};

void logFailure(const HostCall& call, const std::string& line) {
    if (!call.logTag.empty()) engine::logDebug("{}: {}", call.logTag, line);
}

JNIEnv* environmentFor(JavaVM& machine, const HostCall& call) {
    void* env = nullptr;
    if (machine.GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        logFailure(call, "Failed to get the environment using GetEnv()");
    }
    // This runs even when GetEnv succeeded: for a thread that is attached already it merely yields
    // the same environment. Only a failure here ends the call.
    if (machine.AttachCurrentThread(&env, nullptr) != JNI_OK) {
        logFailure(call, "Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

/// Clears the pending exception; false when there was none.
bool caught(JNIEnv& env) {
    // Few JNI functions may be called while an exception is pending, so each step clears its own
    // before the next one.
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

}  // namespace

bool JniHost::call(const HostCall& call) {
    JNIEnv* env = environmentFor(machine_, call);
    if (!env) return false;
    // One reference is for the class and up to one for each argument: a call with two strings
    // reserves three.
    const LocalFrame frame(*env, call.arguments.size() + 1);
    if (caught(*env)) return false;

    const jclass owner = env->FindClass(call.className.c_str());
    if (caught(*env)) {
        logFailure(call, "Failed to find class of " + call.className);
        return false;
    }
    const jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
    if (caught(*env)) {
        logFailure(call, "Failed to find static method id of " + call.method);
        return false;
    }

    std::vector<jvalue> values;
    for (const HostArgument& argument : call.arguments) {
        const int* number = std::get_if<int>(&argument);
        // The union carries no type, so the member that is set has to agree with the method's
        // signature.
        values.push_back(number ? jvalue{.i = *number}
                                : jvalue{.l = toJavaString(*env, std::get<std::string>(argument))});
        if (caught(*env)) return false;
    }
    env->CallStaticVoidMethodA(owner, method, values.data());
    if (!caught(*env)) return true;
    engine::logError("the host's {} threw an exception", call.method);
    return false;
}

}  // namespace zivrel
