#pragma once

namespace zivrel {

inline constexpr const char* LOCAL_NOTIF_ID_PICKUP_POINT = "PickupPoint";
inline constexpr const char* LOCAL_NOTIF_KEY = "Zivrelquvan";
inline constexpr int LOCAL_NOTIF_TAG = 33333300;

/// The notification that tells the player that the points present can be collected.
class LocalNotificationCustom {
public:
    /// Schedules it for when a wait that starts now is over.
    static void setPickupMoney();
    static float getSecTimerSet();
    static void cancelAll();
};

}  // namespace zivrel
