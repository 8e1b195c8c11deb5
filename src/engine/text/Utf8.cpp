/*
 * Converts between UTF-8 and code points, putting U+FFFD for whatever is invalid. Both directions
 * share one table of the smallest character for each length: decoding uses it to refuse overlong
 * forms, encoding to choose the length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// By the length of the encoding: the first character that needs it.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool isScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

/// Takes a well-formed character off the front of the text, or leaves the text as it is.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, 2 to 4 for longer forms. A single one
    // marks a continuation byte, which cannot start a character.
    const std::size_t marks = std::countl_one(lead);
    if (marks == 1 || marks > 4 || marks > text.size()) return std::nullopt;

    const std::size_t length = marks == 0 ? 1 : marks;
    // E3 81 82 starts with 3, becomes 0xC1 with the second byte and 0x3042 with the third.
    char32_t character = lead & (0x7F >> marks);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < kFirstOfLength[length] || !isScalarValue(character)) return std::nullopt;
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        // Only one byte is dropped, so a valid character right after a broken one is still found.
        if (!character) text.remove_prefix(1);
        characters += character.value_or(kReplacement);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isScalarValue(character)) character = kReplacement;
        int length = 4;
        while (character < kFirstOfLength[length]) --length;

        // For length 3 this is 0x1FE0, of which the cast to char keeps E0.
        const unsigned marks = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(marks | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

}  // namespace engine
