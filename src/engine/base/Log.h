#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

using fmt::format;

enum class LogLevel { Debug, Error };

/// Takes one line, without its line end. Called on the thread that logs, one call at a time.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Lines below this level are not even formatted. The default is `Error`.
void setLogLevel(LogLevel level);
bool isLogged(LogLevel level);

/// An empty sink restores standard error.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, fmt::string_view text, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<const Args&...> text, const Args&... args) {
    if (isLogged(LogLevel::Debug)) writeLog(LogLevel::Debug, text, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<const Args&...> text, const Args&... args) {
    writeLog(LogLevel::Error, text, fmt::make_format_args(args...));
}

}  // namespace engine
