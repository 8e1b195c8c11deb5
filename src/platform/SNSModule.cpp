/*
 * Passes posts and links to the host's activity, and turns its reports on Twitter posts into game
 * events.
 */
#include "platform/SNSModule.h"

#include "platform/Host.h"
#include "platform/HostCallbacks.h"
#include "toolkit/Prelude.h"

namespace zivrel {

void SNSModule::launchTwitter(const std::string& text, const std::string& picture) {
    callActivity("launchTwitter", {text, picture});
}

void SNSModule::launchLine(const std::string& text, const std::string& url, bool notify) {
    callActivity("launchLINE", {url, text});
    // Does not depend on an answer from the host.
    if (notify) dispatchEvent(CUSTOM_EVENT_SNS_LINE_COMPLETED);
}

void SNSModule::launchUrl(const std::string& url) {
    callActivity("launchUrl", {url});
}

void SNSModule::launchUrlEncording(const std::string& url, const std::string& text) {
    callActivity("launchUrlEncording", {url, text});
}

// Success and failure dispatch the same event, so one listener can handle both by the payload.
void onPostTwitterCompleted() {
    dispatchEvent(CUSTOM_EVENT_SNS_TWITTER_COMPLETED, true);
}

void onPostTwitterFailed() {
    dispatchEvent(CUSTOM_EVENT_SNS_TWITTER_COMPLETED, false);
}

}  // namespace zivrel
