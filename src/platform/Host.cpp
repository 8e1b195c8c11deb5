/*
 * Keeps the current engine's host and sends activity calls through it. The slot starts with the
 * base host, so host() has an object to return even before installHost has run.
 */
#include "platform/Host.h"

#include "core/BuildSettings.h"
#include "engine/Engine.h"

namespace zivrel {
namespace {

struct InstalledHost {
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

}  // namespace

std::string HostCall::signature() const {
    std::string types;
    for (const HostArgument& argument : arguments) {
        // Anything that isn't an int is a string; a string followed by an int gives
        // "(Ljava/lang/String;I)V".
        types += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    }
    return "(" + types + ")V";
}

void installHost(std::shared_ptr<Host> host) {
    engine::Engine::current().shared<InstalledHost>().host = std::move(host);
}

Host& host() {
    return *engine::Engine::current().shared<InstalledHost>().host;
}

bool callActivity(std::string method, std::vector<HostArgument> arguments) {
    return host().call({HOST_ACTIVITY_CLASS, std::move(method), std::move(arguments)});
}

}  // namespace zivrel
