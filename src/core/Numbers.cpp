#include "core/Numbers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace zivrel {
namespace {

int saturated(long long number) {
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

}  // namespace

int saturatingAdd(int a, int b) {
    return saturated(static_cast<long long>(a) + b);
}

std::optional<int> leadingInteger(const std::string& text) {
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return std::nullopt;
    return saturated(number);
}

}  // namespace zivrel
