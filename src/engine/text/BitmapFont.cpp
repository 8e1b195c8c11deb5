/*
 * Builds glyph tables, either from a font description read line by line or by cutting a picture
 * into a grid. Both ways fill the same map from character code to region, offset and advance.
 * Parsing reads each field by its key, so the order of fields in a line doesn't matter.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/graphics/Pictures.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// The value of `key=value` or `key="value"` in a line; empty when it is not there.
std::string_view field(std::string_view line, const std::string& key) {
    // The space and the equals sign make the key match whole, so `x` isn't found in `xoffset`.
    const std::string marker = " " + key + "=";
    const std::size_t start = line.find(marker);
    if (start == line.npos) return {};
    line.remove_prefix(start + marker.size());
    // The carriage return ends the last value of a line in files with Windows line ends.
    if (!line.starts_with('"')) return line.substr(0, line.find_first_of(" \r"));
    line.remove_prefix(1);
    return line.substr(0, line.find('"'));
}

float number(std::string_view line, const std::string& key) {
    const std::string_view digits = field(line, key);
    int value = 0;
    // A missing or unreadable number leaves the 0, and reading stops at the first character that
    // is no digit: "12.5" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return static_cast<float>(value);
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    constexpr float kLastCharacter = 0x10FFFF;
    BitmapFont font;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            font.lineHeight = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            if (!font.picture.empty()) return std::nullopt;
            font.picture = field(line, "file");
        } else if (line.starts_with("char ")) {
            // Clamped before the cast, as converting a negative float to an unsigned type is
            // undefined; an id of -1 lands on 0. A repeated code replaces the earlier glyph.
            font.glyphs[static_cast<char32_t>(std::clamp(number(line, "id"), 0.0f, kLastCharacter))] = {
                .region = {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                .offset = {number(line, "xoffset"), number(line, "yoffset")},
                .advance = number(line, "xadvance"),
            };
        }
    }
    if (font.picture.empty() || font.lineHeight <= 0 || font.glyphs.empty()) return std::nullopt;
    return font;
}

BitmapFont BitmapFont::load(const std::string& file) {
    const auto text = readAsset(file);
    const auto font = text ? parse(*text) : std::nullopt;
    if (text && !font) logError("malformed bitmap font: {}", file);
    return font.value_or(BitmapFont());
}

BitmapFont BitmapFont::characterMap(const std::string& picture, Size cell, char32_t first) {
    BitmapFont font{.picture = picture, .lineHeight = cell.height};
    // A cell without width or height would keep the loops below from moving on.
    if (Rect::of(cell).isEmpty()) return font;

    const Size whole = findPicture(picture, PictureSource::File)->size();
    // Only whole cells count, row by row from the top: a picture 100 wide with cells of 30 gives
    // three columns and leaves 10 pixels unused.
    for (float y = 0; y + cell.height <= whole.height; y += cell.height) {
        for (float x = 0; x + cell.width <= whole.width; x += cell.width) {
            font.glyphs[first++] = {.region = Rect::of(cell, {x, y}), .advance = cell.width};
        }
    }
    return font;
}

}  // namespace engine
