/*
 * Declares a node that is both the asking side and the listening side of rewarded videos: a
 * request comes in with an event name, and the network answers through the delegate overrides.
 */
#pragma once

#include "platform/AdNetworks.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Turns the rewarded-video network's notifications into the named event of the screen that asked.
class ADFMovieRewardPlugIn : public Creatable<ADFMovieRewardPlugIn, Node>, public ADFMovieRewardDelegate {
public:
    static ADFMovieRewardPlugIn* sharedInstance();

    ADFMovieRewardPlugIn();
    ~ADFMovieRewardPlugIn() override;

    void initMovie();
    static void checkShowMovie(const std::string& eventName);
    static void showMovie(const std::string& eventName);

    void prepareSuccess(const std::string& appId) override;
    void startPlaying(const std::string& appId, const std::string& key) override;
    void finishedPlaying(const std::string& appId) override;
    void failedPlaying(const std::string& appId) override;
    void adClose(const std::string& appId) override;

private:
    void complete(bool watched);

    // Bound once in the constructor; a reference can't be pointed at another network afterwards.
    ADFMovieReward& network_;
    // One name for the whole object, so only one request can be remembered at a time.
    std::string completionEvent_;
};

}  // namespace zivrel
