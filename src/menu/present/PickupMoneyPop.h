#pragma once

#include "menu/MapPopup.h"

namespace engine {
class Label;
}

namespace zivrel {

/// Collects the ripe present, doubled if a video is watched first. The points are booked when the amount has counted
/// down to nothing; closing the popup before that leaves the present where it is.
class PickupMoneyPop : public Creatable<PickupMoneyPop, MapPopup> {
public:
    bool init() override;

private:
    void initMenu();
    void initMoney();
    void initContents();
    void setMenuEnabled(bool enabled);
    static void setMainMenuEnabled(bool enabled);
    void setMoney(int amount);
    int total() const { return isMoneyDouble_ ? 2 * pickupMoney_ : pickupMoney_; }

    void requestMovie();
    void movieEnabledCallback(bool ready);
    void movieCompleteCallback(bool watched);
    void setMoneyDouble();
    void stopMoneyDoubleAction();

    void startCountDown();
    void effectPickup();
    void setMoneyDown();
    void updateDBMoney();

    int pickupMoney_ = 0;
    int countDownStep_ = 0;
    int countDownRest_ = 0;
    bool isMoneyDouble_ = false;
    Button* closeButton_ = nullptr;
    Button* movieButton_ = nullptr;
    Button* collectButton_ = nullptr;
    Label* amountLabel_ = nullptr;
};

}  // namespace zivrel
