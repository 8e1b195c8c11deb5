#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zivrel::test {

/// Books of its own for the player's points. Every change of a balance must have a reason, of exactly that worth: a
/// win, a mission, a ripe present, a video or a pack that the host confirmed, a purchase or a cleaning. Nothing may be
/// had without its price either. It outlives a relaunch, so it also notices what a kill loses. A breach throws.
class ShakeLedger {
public:
    /// Where a video was asked for, which decides its reward.
    enum class Video { Map, Present, Shop, Cleaning, Battle };

    /// Opens the books on the running game.
    ShakeLedger();

    /// For after every frame and every event; cheap while the balances stand still.
    void watch();

    /// Compares everything, whether or not a balance has moved.
    void audit();

    void videoStarted(Video video);

    // For right after the host's answer.
    void packBought(int pack);
    void videoWatched();

    /// How often each reason was met.
    const std::map<std::string, int>& reasons() const { return reasons_; }

private:
    struct Books {
        int free = 0;
        int paid = 0;
        int reportedPaid = 0;
        std::map<std::pair<int, bool>, int> catches;
        std::set<int> missions;
        std::set<int> costumes;
        std::set<int> skills;
        std::vector<int> stress;

        int total() const { return free + paid; }
    };

    /// What the balances' sum may gain; a price is negative.
    struct Due {
        std::string reason;
        int least = 0;
        int most = 0;
        int paid = 0;
    };

    /// A reward that comes again only after a wait. The clock may have been there and been set back since.
    struct Wait {
        std::optional<double> since;
        double latest = 0;

        bool isOver(double seconds) const;
        void restart(double time) { *this = {time, time}; }
    };

    static Books read();
    void settle(std::vector<Due> dues);
    void addEarnings(const Books& now, std::vector<Due>& dues);
    void addPrices(const Books& now, std::vector<Due>& dues);
    Due present();

    Books books_;
    std::map<std::string, int> reasons_;
    Wait presentWait_;

    /// From the start of the last video that gave points away, and from the start of the one that is playing.
    Wait videoWait_;
    Wait nextVideoWait_;

    Video video_ = Video::Map;
    bool presentDoubled_ = false;
    bool cleaningIsFree_ = false;

    /// What a video may still add to the last win.
    int winToDouble_ = 0;
};

}  // namespace zivrel::test
