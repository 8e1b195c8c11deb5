#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Error;
std::mutex sinkMutex;
LogSink currentSink;

}  // namespace

void setLogLevel(LogLevel level) {
    threshold = level;
}

bool isLogged(LogLevel level) {
    return level >= threshold;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, fmt::string_view text, fmt::format_args args) {
    const std::string line = fmt::vformat(text, args);
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
    }
}

}  // namespace engine
