/*
 * Works in a wider type and then clamps to an int.
 */
#include "core/Numbers.h"

#include <cstdlib>

#include "engine/base/Saturate.h"

namespace zivrel {

int saturatingAdd(int a, int b) {
    return engine::saturate(static_cast<long long>(a) + b);
}

std::optional<int> leadingInteger(const std::string& text) {
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    // Nothing was read, as with "abc"; "12abc" passes and gives 12.
    if (end == text.c_str()) return std::nullopt;
    return engine::saturate(number);
}

}  // namespace zivrel
