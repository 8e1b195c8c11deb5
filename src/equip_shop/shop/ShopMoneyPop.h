#pragma once

#include <functional>

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// Tells the player that an item costs more than she has, and offers a point pack or, now and then, a rewarded video.
class ShopMoneyPop : public Creatable<ShopMoneyPop, QJBasePopup> {
public:
    using RewardListener = std::function<void(int points)>;

    bool init() override;
    void init(bool isCostume, int id);

    /// Called when a video has paid out. The popup is gone right after, so thanking her is the listener's business.
    void addRewardListener(RewardListener listener) { rewardListener_ = std::move(listener); }

private:
    void initPopup();
    void initMoney();
    void initMenu();
    void initTitle();
    void initPrice(bool isCostume, int id);
    void initCustomEvent();
    void checkMovieButtonVisible();

    void buyPoints();
    void watchVideo();
    void movieCompleteCallback(bool watched);

    bool takesTouches_ = true;
    int reward_ = 0;
    int price_ = 0;
    RewardListener rewardListener_;
    Button* movieButton_ = nullptr;
};

}  // namespace zivrel
