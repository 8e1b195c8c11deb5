/*
 * Answers the game in place of a store and three ad networks. Store requests come in through call,
 * which posts the answers it can give itself; a purchase with services waits in pendingPack_ until
 * endPurchase. The nested networks refer back to the host, report their operations through onCall
 * and keep the banner and in-feed flags on it. A video likewise waits from play until endVideo.
 */
#include "host/stand_in/StandInHost.h"

#include <array>
#include <utility>

#include "engine/Engine.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseConstants.h"

namespace zivrel {
namespace {

// Indexed by pack. If MAX_IAP_ITEM grew without a new price here, this would still compile and
// leave a null pointer at the end.
constexpr std::array<const char*, MAX_IAP_ITEM> kPrices{"¥120", "¥360", "¥600", "¥1,080", "¥2,400"};
constexpr int kBannerViewId = 1;

// Posted to the engine, so that the game isn't called back from inside its own request. An engine
// must be current by then.
void answerLater(std::function<void()> answer) {
    engine::Engine::current().post(std::move(answer));
}

void sendPrices() {
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) inAppPurchasePriceCallback(pack, kPrices[pack]);
}

}  // namespace

class StandInHost::Banners : public BannerNetwork {
public:
    explicit Banners(StandInHost& host) : host_(host) {}

    void registerSpotInline(const std::string& publisherId, const std::string& mediaId,
                            const std::string& spotId) override {
        host_.onCall("registerSpotInline", {publisherId, mediaId, spotId});
    }

    int show(const std::string& spotId, int adType, int horizontalAlignment, int verticalAlignment) override {
        host_.onCall("show", {spotId, adType, horizontalAlignment, verticalAlignment});
        // Every spot shares one view id and one flag, so showing a second spot is the same banner
        // again.
        host_.bannerVisible_ = true;
        return kBannerViewId;
    }

    void setVisibility(int viewId, bool visible) override {
        host_.onCall("setVisibility", {viewId, visible});
        // An unknown id is still reported, but changes nothing.
        if (viewId == kBannerViewId) host_.bannerVisible_ = visible;
    }

private:
    StandInHost& host_;
};

// Loading is settled within loadAd itself. Without services the ad stays not loaded and its
// listener hears nothing.
class StandInHost::InFeedAd : public FiveAdW320H180 {
public:
    InFeedAd(StandInHost& host, int width) : FiveAdW320H180(width), host_(host) {}

    void loadAd() override {
        host_.onCall("loadAd", {getWidth()});
        // Set before the listener is told, so that getState already answers loaded inside the
        // callback.
        loaded_ = host_.hasServices_;
        if (loaded_ && listener()) listener()->onFiveAdLoad();
    }

    int getState() const override { return loaded_ ? kStateLoaded : kStateNotLoaded; }

    void add(int x, int y) override {
        host_.onCall("add", {x, y});
        // The flag belongs to the host and not to this ad: with several ads, the last add or
        // remove decides it.
        host_.inFeedAdPlaced_ = true;
    }

    void remove() override {
        host_.onCall("remove", {});
        host_.inFeedAdPlaced_ = false;
    }

private:
    StandInHost& host_;
    bool loaded_ = false;
};

class StandInHost::InFeedAds : public FiveAd {
public:
    explicit InFeedAds(StandInHost& host) : host_(host) {}

    void initialize(const FiveAdConfig& config) override { host_.onCall("initialize", {config.appId}); }

    // The caller owns the ad, which refers to the host and so must not be used after the host is
    // gone.
    std::unique_ptr<FiveAdW320H180> createAd(const std::string&, int width) override {
        return std::make_unique<InFeedAd>(host_, width);
    }

private:
    StandInHost& host_;
};

class StandInHost::Movies : public ADFMovieReward {
public:
    explicit Movies(StandInHost& host) : host_(host) {}

    void initializeWithAppID(const std::string& appId) override { host_.onCall("initializeWithAppID", {appId}); }
    bool isPrepared(const std::string&) override { return host_.hasServices_; }

    void play(const std::string& appId) override {
        host_.onCall("play", {appId});
        // Set before anyone is told, so that a subclass may end the video from within
        // onVideoStarted.
        playing_ = appId;
        if (delegate()) delegate()->startPlaying(appId, "stand-in");
        host_.onVideoStarted();
    }

    // Tells the delegate the outcome first and the closing second. A second call finds no video
    // and returns false.
    bool end(bool watched) {
        // Emptied before the delegate is called: a video that it starts in reply then stays
        // pending and isn't wiped out.
        const auto appId = std::exchange(playing_, std::nullopt);
        if (appId && delegate()) {
            watched ? delegate()->finishedPlaying(*appId) : delegate()->failedPlaying(*appId);
            delegate()->adClose(*appId);
        }
        return appId.has_value();
    }

private:
    StandInHost& host_;
    std::optional<std::string> playing_;
};

// The networks only store the reference while the host is still being built.
StandInHost::StandInHost(bool hasServices)
    : hasServices_(hasServices),
      banners_(std::make_unique<Banners>(*this)),
      inFeedAds_(std::make_unique<InFeedAds>(*this)),
      movies_(std::make_unique<Movies>(*this)) {}

// Defined here because the unique pointers need the complete nested classes to delete them.
StandInHost::~StandInHost() = default;

// The result says that the call was delivered, not that it succeeded, so even a method with no
// branch here gives true. Without services a product request gets no answer at all.
bool StandInHost::call(const HostCall& call) {
    onCall(call.method, call.arguments);
    if (call.method == "requestProduct" && hasServices_) {
        answerLater(sendPrices);
    } else if (call.method == "requestPurchasing") {
        requestPurchasing(std::get<int>(call.arguments.at(0)));
    } else if (call.method == "requestRestore") {
        // Packs are used up when bought, so there is never anything to bring back.
        answerLater(
            std::bind_front(inAppPurchaseRestoreCallback, hasServices_ ? IAP_RTN_SUCCESS : IAP_RTN_ERROR_OFFLINE));
    }
    return true;
}

BannerNetwork& StandInHost::bannerNetwork() {
    return *banners_;
}

FiveAd& StandInHost::inFeedNetwork() {
    return *inFeedAds_;
}

ADFMovieReward& StandInHost::movieNetwork() {
    return *movies_;
}

// The pending pack is cleared before the callback, so the game may ask for another purchase from
// inside it. If pack 2 is answered with IAP_RTN_PURCHASING it stays pending, a success then clears
// it, and a further call returns false.
bool StandInHost::endPurchase(int status) {
    const auto pack = pendingPack_;
    // A payment that is still under way stays open at the store, and a later answer ends it.
    if (status != IAP_RTN_PURCHASING) pendingPack_.reset();
    if (pack) inAppPurchaseCallback(*pack, status);
    return pack.has_value();
}

bool StandInHost::endVideo(bool watched) {
    return movies_->end(watched);
}

// A pack outside the table throws std::out_of_range.
std::string StandInHost::priceOf(int pack) {
    return kPrices.at(pack);
}

// An offline request never becomes pending, so endPurchase has nothing to answer. Otherwise the
// pack is stored before the subclass hears of it, which lets the subclass answer at once; a new
// request replaces an older one.
void StandInHost::requestPurchasing(int pack) {
    if (!hasServices_) return answerLater([pack] { inAppPurchaseCallback(pack, IAP_RTN_ERROR_OFFLINE); });
    pendingPack_ = pack;
    onPurchaseRequested(pack);
}

}  // namespace zivrel
