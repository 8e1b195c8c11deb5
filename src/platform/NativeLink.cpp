/*
 * Turns each link or analytics request into one call on the host's activity class, all through one
 * helper that adds the log tag.
 */
#include "platform/NativeLink.h"

#include "platform/Host.h"

namespace zivrel {
namespace {

// Takes both parameters by value so that temporaries can be moved into the call record.
void callLogged(std::string method, std::vector<HostArgument> arguments) {
    host().call({HOST_ACTIVITY_CLASS, std::move(method), std::move(arguments), "NativeLink"});
}

}  // namespace

void NativeLink::launchUrl(const std::string& url) {
    callLogged("launchUrl", {url});
}

void NativeLink::launchUrlEncording(const std::string& url, const std::string& text) {
    callLogged("launchUrlEncording", {url, text});
}

void NativeLink::GATrackView(const std::string& name) {
    callLogged("GATrackView", {name});
}

void NativeLink::GATrackEvent(const std::string& category, const std::string& action, const std::string& label,
                              int value) {
    callLogged("GATrackEvent", {category, action, label, value});
}

}  // namespace zivrel
