#pragma once

#include <string>

namespace zivrel {

/// The host's notification class. It knows a notification by its tag alone; id and key are not passed on.
class LocalNotificationModule {
public:
    static void setLocalNotification(int seconds, const std::string& message, const std::string& id,
                                     const std::string& key, int tag);
    static void cancelLocalNotification(const std::string& id, const std::string& key, int tag);

    /// The host has no such operation.
    static void cancelLocalNotificationAll() {}
};

}  // namespace zivrel
