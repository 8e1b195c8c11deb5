#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

/// What each target defines, and what libFuzzer or Replay.cpp calls with one input after another.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace zivrel::fuzz {

/// The input as text. The readers' complaints about it are dropped from here on.
inline std::string_view beginInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    return {reinterpret_cast<const char*>(data), size};
}

/// Crashes when a reader breaks its promise, so that the input is kept.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "not so: %s\n", promise);
    std::abort();
}

}  // namespace zivrel::fuzz
