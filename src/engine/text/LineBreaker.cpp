/*
 * Breaks text into lines in two stages: first at line ends, then, within each paragraph, greedily
 * by measured width. Each line takes as many characters as fit and then backs up to the nearest
 * place where a break is allowed. Widths come from the caller's `advance`, in the same unit as
 * `maxWidth`.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！‼⁉…‥ー〜～ゝゞ々）」』】〕〉》］｝”’％♪☆★♡♥"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡､｣ｰ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛“‘｢([{";

/// Lets a line of n full-width characters fit a box of exactly n ems.
constexpr float kTolerance = 0.01f;

bool isLatin(char32_t character) {
    // Digits and ASCII punctuation count too, but the blank does not, which is what lets words
    // part at it.
    return character > U' ' && character < 0x250;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return !isLatin(before) || !isLatin(after);
}

/// How many characters of the paragraph go on its first line: at least one, however narrow the line.
std::size_t firstLineLength(std::u32string_view paragraph, float maxWidth,
                            const std::function<float(char32_t)>& advance) {
    // The paragraph must not be empty. Counting from one makes sure that the caller's loop moves
    // on.
    std::size_t fitting = 1;
    for (float width = advance(paragraph[0]); fitting < paragraph.size(); ++fitting) {
        width += advance(paragraph[fitting]);
        if (width > maxWidth + kTolerance) break;
    }
    if (fitting == paragraph.size()) return fitting;

    // With room for four characters of "ab cd", it backs up from "ab c" to "ab ", since 'c' and
    // 'd' may not part.
    for (std::size_t length = fitting; length > 0; --length) {
        if (mayBreakBetween(paragraph[length - 1], paragraph[length])) return length;
    }
    // No break is allowed anywhere, as in a long word, so it is cut where the room ends.
    return fitting;
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advance) {
    std::vector<TextLine> lines;
    const auto addLine = [&](std::u32string_view characters) {
        TextLine& line = lines.emplace_back(TextLine{std::u32string(characters)});
        for (const char32_t character : characters) line.width += advance(character);
    };

    // `start` may equal the size once, so that a text ending in a line end gets a last, empty
    // line.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = text.substr(start, end - start);
        start = end + 1;
        if (rest.ends_with(U'\r')) rest.remove_suffix(1);
        if (rest.empty() || maxWidth <= 0) {
            addLine(rest);
            continue;
        }
        while (!rest.empty()) {
            std::u32string_view line = rest.substr(0, firstLineLength(rest, maxWidth, advance));
            rest.remove_prefix(line.size());
            // The blanks at a break belong to neither line.
            while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
            while (rest.starts_with(U' ')) rest.remove_prefix(1);
            // Measured after the blanks are gone, so they do not shift centred or right-aligned
            // text.
            addLine(line);
        }
    }
    return lines;
}

}  // namespace engine
