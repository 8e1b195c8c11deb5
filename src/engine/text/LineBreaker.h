#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// Splits a text at its line ends and, unless `maxWidth` is 0, wherever a line would grow wider than that. Latin
/// words stay whole and Japanese breaks between any two characters, but no line starts with closing punctuation or
/// ends with an opening bracket. An empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advance);

}  // namespace engine
