#pragma once

#include <jni.h>

#include "platform/Host.h"

namespace zivrel {

/// Calls the static methods of a Java host. A class or method that is missing, or one that throws, is a call that was
/// not delivered; no exception and no local reference is left behind. No ad network is linked in, so none has anything
/// to show.
class JniHost : public Host {
public:
    explicit JniHost(JavaVM& machine) : machine_(machine) {}

    bool call(const HostCall& call) override;

private:
    JavaVM& machine_;
};

}  // namespace zivrel
