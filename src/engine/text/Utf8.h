#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is no part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// What is no Unicode scalar value becomes U+FFFD.
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
