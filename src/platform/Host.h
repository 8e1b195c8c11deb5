#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/AdNetworks.h"

namespace zivrel {

using HostArgument = std::variant<int, std::string>;

/// A call of a static method of one of the host's classes. Such methods give no result.
struct HostCall {
    std::string className;
    std::string method;
    std::vector<HostArgument> arguments;

    /// When set, each step of the method's lookup that fails is logged under this tag.
    std::string logTag;

    /// In the virtual machine's notation, such as "(Ljava/lang/String;II)V".
    std::string signature() const;
};

/// The application around the game, and the only way out of it. Calls return at once; the host answers on the main
/// thread through platform/HostCallbacks.h. This base is a host that offers nothing.
class Host {
public:
    virtual ~Host() = default;

    /// False when the call could not be delivered.
    virtual bool call(const HostCall&) { return false; }

    virtual BannerNetwork& bannerNetwork() { return noBanners_; }
    virtual FiveAd& inFeedNetwork() { return noInFeedAds_; }
    virtual ADFMovieReward& movieNetwork() { return noMovies_; }

private:
    BannerNetwork noBanners_;
    FiveAd noInFeedAds_;
    ADFMovieReward noMovies_;
};

/// Gives the running engine its host. Call it once, before the application is launched.
void installHost(std::shared_ptr<Host> host);

Host& host();

/// Calls a method of the host's activity class.
bool callActivity(std::string method, std::vector<HostArgument> arguments = {});

}  // namespace zivrel
