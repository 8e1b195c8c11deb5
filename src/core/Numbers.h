#pragma once

#include <optional>
#include <string>

namespace zivrel {

/// The sum, held at the limits of an int.
int saturatingAdd(int a, int b);

/// The decimal integer that the text starts with, after any white space and held at the limits of an int. Unlike
/// `QJUtil::stoi` it tells no number from 0.
std::optional<int> leadingInteger(const std::string& text);

}  // namespace zivrel
