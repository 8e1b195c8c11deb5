#pragma once

#include "driver/EventLog.h"
#include "host/stand_in/StandInHost.h"

namespace zivrel::driver {

/// The driver's host. It records every call, and a purchase or a video waits until it is told how to end.
class ScriptedHost : public StandInHost {
public:
    ScriptedHost(EventLog& log, bool hasServices) : StandInHost(hasServices), log_(log) {}

private:
    void onCall(const std::string& method, const std::vector<HostArgument>& arguments) override {
        Event event{Event::Kind::Host, method};
        for (const HostArgument& argument : arguments) {
            std::visit([&](const auto& value) { event.args.emplace_back(value); }, argument);
        }
        log_.record(std::move(event));
    }

    EventLog& log_;
};

}  // namespace zivrel::driver
