#pragma once

#include <optional>

#include "platform/Host.h"

namespace zivrel {

/// A phone's services on a machine that has none: a store with five yen prices, a rewarded video that is always
/// ready, and a banner and an in-feed box that keep their state and draw nothing. A subclass says how a purchase and
/// a video end. Without services no price comes, no video is ready and a purchase fails as offline.
class StandInHost : public Host {
public:
    explicit StandInHost(bool hasServices);
    ~StandInHost() override;

    bool call(const HostCall& call) override;
    BannerNetwork& bannerNetwork() override;
    FiveAd& inFeedNetwork() override;
    ADFMovieReward& movieNetwork() override;

    // Each gives the game its answer at once; false when the game waits for none. A purchase answered
    // `IAP_RTN_PURCHASING` is still pending afterwards, as a payment that the store has yet to settle.

    bool endPurchase(int status);
    bool endVideo(bool watched);

    bool isBannerVisible() const { return bannerVisible_; }
    bool isInFeedAdPlaced() const { return inFeedAdPlaced_; }

protected:
    /// As the store would write it.
    static std::string priceOf(int pack);

    /// Hears every host method that is called, and every operation of an ad network that changes something.
    virtual void onCall(const std::string& method, const std::vector<HostArgument>& arguments) = 0;

    /// The game now waits for `endPurchase`, or for `endVideo`.
    virtual void onPurchaseRequested(int /*pack*/) {}
    virtual void onVideoStarted() {}

private:
    class Banners;
    class InFeedAd;
    class InFeedAds;
    class Movies;

    void requestPurchasing(int pack);

    bool hasServices_;
    std::optional<int> pendingPack_;
    bool bannerVisible_ = false;
    bool inFeedAdPlaced_ = false;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<InFeedAds> inFeedAds_;
    std::unique_ptr<Movies> movies_;
};

}  // namespace zivrel
