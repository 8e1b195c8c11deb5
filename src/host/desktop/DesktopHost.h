#pragma once

#include <functional>

#include "host/stand_in/StandInHost.h"

namespace zivrel {

/// The phone's services as a desktop offers them: a purchase is a dialog that costs nothing, a video is a short card,
/// links and posts open in the browser, and the notification is logged. Answers reach the game in a later frame.
class DesktopHost : public StandInHost {
public:
    /// Is only ever given a percent-encoded http or https address; false when it could not open it.
    using Browser = std::function<bool(const std::string& url)>;

    DesktopHost(bool hasServices, Browser browser) : StandInHost(hasServices), browser_(std::move(browser)) {}

private:
    void onCall(const std::string& method, const std::vector<HostArgument>& arguments) override;
    void onPurchaseRequested(int pack) override;
    void onVideoStarted() override;
    bool open(const std::string& url) const;

    Browser browser_;
};

}  // namespace zivrel
