#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

namespace zivrel::driver {

/// Something that left the game other than through the screen.
struct Event {
    enum class Kind { Sound, Host, Message, Missing };

    Kind kind;

    /// A sound's file, a host's method, a message box's text, or the asset that was not found.
    std::string name;

    /// A sound's loop flag and volume, a method's arguments, or a message box's title.
    engine::ValueVector args;
};

class EventLog {
public:
    void record(Event event) { events_.push_back(std::move(event)); }

    /// What has happened since the last `take`, oldest first.
    const std::vector<Event>& events() const { return events_; }
    std::vector<Event> take() { return std::exchange(events_, {}); }

private:
    std::vector<Event> events_;
};

}  // namespace zivrel::driver
