/*
 * Schedules the points reminder to fire one present interval after the call, under a fixed id, key
 * and tag.
 */
#include "platform/LocalNotificationCustom.h"

#include "core/PresentInterval.h"
#include "platform/LocalNotificationModule.h"

namespace zivrel {

void LocalNotificationCustom::setPickupMoney() {
    // Cancelling first keeps repeated calls from piling up reminders.
    cancelAll();
    // The cast drops any fraction of a second.
    LocalNotificationModule::setLocalNotification(static_cast<int>(getSecTimerSet()),
                                                  "ポイントが貯まったよ！今すぐゲット！", LOCAL_NOTIF_ID_PICKUP_POINT,
                                                  LOCAL_NOTIF_KEY, LOCAL_NOTIF_TAG);
}

float LocalNotificationCustom::getSecTimerSet() {
    return kPresentInterval;
}

void LocalNotificationCustom::cancelAll() {
    LocalNotificationModule::cancelLocalNotificationAll();
}

}  // namespace zivrel
