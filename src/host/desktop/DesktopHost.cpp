/*
 * Answers the game's calls to its host with what a desktop has. `onCall` turns the arguments into
 * text and picks the action by the method's name, doing nothing for a name it does not list; links
 * and shares pass through `open`. Results of Twitter shares, purchases and videos are posted to
 * the engine instead of being delivered at once, so this host must still exist when the answer to
 * a purchase or video runs.
 */
#include "host/desktop/DesktopHost.h"

#include <cctype>

#include "engine/Engine.h"
#include "host/desktop/StandInDialogs.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseConstants.h"
#include "toolkit/Prelude.h"

namespace zivrel {
namespace {

constexpr const char* kTwitterShare = "https://twitter.com/intent/tweet?text=";
constexpr const char* kLineShare = "https://line.me/R/share?text=";

// The punctuation that may stand as it is in a query's value, and in a whole address.
constexpr std::string_view kPlainInValue = "-._~";
// The percent sign stays plain so that text already encoded, such as %20, does not turn into %2520
// when `open` encodes the whole address.
constexpr std::string_view kPlainInAddress = "-._~:/?#[]@!&()*+,;=%";

std::string percentEncoded(std::string_view text, std::string_view plain) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // Bytes from 0x80 up are encoded whatever the locale calls a letter: あ in UTF-8 becomes
        // %E3%81%82.
        const bool stays = (byte < 0x80 && std::isalnum(byte)) || plain.find(letter) != plain.npos;
        encoded += stays ? std::string(1, letter) : format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

void DesktopHost::onCall(const std::string& method, const std::vector<HostArgument>& arguments) {
    std::vector<std::string> texts;
    for (const HostArgument& argument : arguments) {
        texts.push_back(std::visit([](const auto& value) { return format("{}", value); }, argument));
    }

    if (method == "launchUrl") {
        open(texts.at(0));
    } else if (method == "launchUrlEncording") {
        open(texts.at(0) + percentEncoded(texts.at(1), kPlainInValue));
    } else if (method == "launchTwitter") {
        const bool opened = open(kTwitterShare + percentEncoded(texts.at(0), kPlainInValue));
        // Completion means that the browser opened the page, not that anything was posted.
        Engine::current().post(opened ? onPostTwitterCompleted : onPostTwitterFailed);
    } else if (method == "launchLINE") {
        // The second argument comes first in the message.
        open(kLineShare + percentEncoded(texts.at(1) + texts.at(0), kPlainInValue));
    } else if (method == "setLocalNotification") {
        logDebug("notification {} in {} s: {}", texts.at(2), texts.at(1), texts.at(0));
    }
}

void DesktopHost::onPurchaseRequested(int pack) {
    showPurchaseDialog(PURCHASE_ITEM_POINT.at(pack), priceOf(pack), [this](bool bought) {
        const int status = bought ? IAP_RTN_SUCCESS : IAP_RTN_CANCEL;
        Engine::current().post([this, status] { endPurchase(status); });
    });
}

void DesktopHost::onVideoStarted() {
    showVideoCard([this](bool watched) { Engine::current().post([this, watched] { endVideo(watched); }); });
}

bool DesktopHost::open(const std::string& url) const {
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    const std::string address = percentEncoded(url, kPlainInAddress);
    // Other schemes never reach the browser and count as failures.
    if (isWeb && browser_(address)) return true;
    logError("can't open {}", address);
    return false;
}

}  // namespace zivrel
