/*
 * Packs each request into one call on the host's notification class. The argument list puts the
 * message before the seconds, the reverse of the C++ parameters, so the two must not be swapped.
 */
#include "platform/LocalNotificationModule.h"

#include "core/BuildSettings.h"
#include "platform/Host.h"

namespace zivrel {

void LocalNotificationModule::setLocalNotification(int seconds, const std::string& message, const std::string&,
                                                   const std::string&, int tag) {
    host().call({HOST_NOTIFICATION_CLASS, "setLocalNotification", {message, seconds, tag}});
}

void LocalNotificationModule::cancelLocalNotification(const std::string&, const std::string&, int tag) {
    host().call({HOST_NOTIFICATION_CLASS, "cancelLocalNotification", {tag}});
}

}  // namespace zivrel
