#pragma once

#include "toolkit/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace zivrel {

class QJTimeRecovery;

/// The points present on the main map. From the first catch on it ripens in real time, also while the game is closed;
/// its button shows the time left, and then the amount. A press asks the map for the collection popup.
class MapTimeGetMoney : public Creatable<MapTimeGetMoney, Layer> {
public:
    bool init() override;

    /// A present that is not ripe stays disabled, and one that ripens while the menus are locked waits for them.
    void setMenuEnabledPublic(bool enabled);

    /// Lets a drag that starts on the button move the view behind it.
    void passDragsTo(const Node* view);

    static float getSecTimerSet();
    static int getMoney();

private:
    void initMenu();
    void initMoneyLabel();
    void initTimerLabel();
    Label* addLabel(int tag);
    void initMoney();
    void initTimer();
    void initCustomEvent();

    void setMenuEnabled(bool enabled);
    void setMenuVisible(bool visible);
    bool isMenuVisible() const;
    void setMoney();
    void setMoneyLabelVisible(bool visible);
    void setTimerLabelVisible(bool visible);
    void updateTimerLabel(int seconds);
    void resetTimerLabel();

    void setTimer();

    /// Counts down the stored wait, and has the host tell when it is over.
    void startWait();
    void resumeTimer();
    void timerCountCallback(int remainingSeconds);
    void timerEventCallback();
    void setPickUpTimer();
    void setPickupReady(bool ready);

    Ref<QJTimeRecovery> timeRecovery_;
    bool isPickupReady_ = false;
    int pickupMoney_ = 0;
    bool menuEnabled_ = true;
    Button* button_ = nullptr;
    Label* moneyLabel_ = nullptr;
    Label* timerLabel_ = nullptr;
};

}  // namespace zivrel
