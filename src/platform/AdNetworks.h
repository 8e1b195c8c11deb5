#pragma once

#include <memory>
#include <set>
#include <string>

// What the game uses of its three ad networks. Each base class is a network that never has anything to show; a host
// overrides what it offers. Everything happens on the main thread.

namespace zivrel {

class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;

    virtual void registerSpotInline(const std::string& /*publisherId*/, const std::string& /*mediaId*/,
                                    const std::string& /*spotId*/) {}

    /// Creates and shows a banner, and gives its view id.
    virtual int show(const std::string& /*spotId*/, int /*adType*/, int /*horizontalAlignment*/,
                     int /*verticalAlignment*/) {
        return 0;
    }
    virtual void setVisibility(int /*viewId*/, bool /*visible*/) {}
};

struct FiveAdConfig {
    std::string appId;
    std::set<int> formats;
    bool isTest = false;
};

/// Hears what happens to an in-feed ad.
class FiveAdListener {
public:
    virtual ~FiveAdListener() = default;

    virtual void onFiveAdLoad() = 0;
    virtual void onFiveAdError(int code) = 0;
    virtual void onFiveAdClick() = 0;
    virtual void onFiveAdClose() = 0;
    virtual void onFiveAdStart() = 0;
    virtual void onFiveAdPause() = 0;
    virtual void onFiveAdResume() = 0;
    virtual void onFiveAdViewThrough() = 0;
    virtual void onFiveAdReplay() = 0;
};

/// One in-feed video box of 16:9. Sizes and places are in the screen's pixels, from its top left.
class FiveAdW320H180 {
public:
    static constexpr int kStateNotLoaded = 1;
    static constexpr int kStateLoaded = 3;

    explicit FiveAdW320H180(int width) : width_(width) {}
    virtual ~FiveAdW320H180() = default;

    void setListener(std::unique_ptr<FiveAdListener> listener) { listener_ = std::move(listener); }
    int getWidth() const { return width_; }
    int getHeight() const { return width_ * 9 / 16; }

    virtual void loadAd() {}
    virtual int getState() const { return kStateNotLoaded; }
    virtual void add(int /*x*/, int /*y*/) {}
    virtual void remove() {}

protected:
    FiveAdListener* listener() const { return listener_.get(); }

private:
    int width_;
    std::unique_ptr<FiveAdListener> listener_;
};

/// The in-feed video network.
class FiveAd {
public:
    virtual ~FiveAd() = default;

    virtual void initialize(const FiveAdConfig&) {}
    virtual void enableSound(bool) {}
    virtual void enableLoading(bool) {}
    virtual std::unique_ptr<FiveAdW320H180> createAd(const std::string& /*slotId*/, int width) {
        return std::make_unique<FiveAdW320H180>(width);
    }
};

/// Hears what happens to rewarded videos.
class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;

    virtual void prepareSuccess(const std::string& appId) = 0;
    virtual void startPlaying(const std::string& appId, const std::string& key) = 0;
    virtual void finishedPlaying(const std::string& appId) = 0;
    virtual void failedPlaying(const std::string& appId) = 0;
    virtual void adClose(const std::string& appId) = 0;
};

/// The rewarded-video network. The game has one application id there, and so one delegate.
class ADFMovieReward {
public:
    virtual ~ADFMovieReward() = default;

    virtual void initializeWithAppID(const std::string& /*appId*/) {}
    void setDelegate(const std::string& /*appId*/, ADFMovieRewardDelegate* delegate) { delegate_ = delegate; }
    void detachDelegate(const std::string& /*appId*/) { delegate_ = nullptr; }

    /// Whether a video can be played now.
    virtual bool isPrepared(const std::string& /*appId*/) { return false; }

    /// Later the delegate hears exactly one of `finishedPlaying` and `failedPlaying`.
    virtual void play(const std::string& /*appId*/) {}

protected:
    ADFMovieRewardDelegate* delegate() const { return delegate_; }

private:
    ADFMovieRewardDelegate* delegate_ = nullptr;
};

}  // namespace zivrel
