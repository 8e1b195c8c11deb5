#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

double SystemClock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm SystemClock::calendar() const {
    const auto now = static_cast<std::time_t>(wallSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::tm ManualClock::calendar() const {
    const auto now = static_cast<std::time_t>(wallSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc;
}

}  // namespace engine
