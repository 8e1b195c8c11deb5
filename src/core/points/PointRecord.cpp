#include "core/points/PointRecord.h"

#include <algorithm>
#include <charconv>

#include "core/ParamLoader.h"

namespace zivrel {
namespace {

/// Where a record's time has a digit, a '0'; elsewhere the character itself.
constexpr std::string_view kTimeShape = "0000-00-00 00:00:00";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

bool isTime(std::string_view text) {
    return text.size() == kTimeShape.size() && std::ranges::equal(text, kTimeShape, [](char c, char shape) {
               return shape == '0' ? isDigit(c) : c == shape;
           });
}

/// As the game writes them: an optional minus and digits that fit an int.
bool isInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Each field goes into the request as it stands, so only those of their own shape may pass.
std::optional<PointRecord> PointRecord::parse(std::string_view line) {
    const auto fields = ParamLoader::splitText(line, ',');
    if (fields.size() < 4 || !isDigits(fields[0]) || !isTime(fields[1]) || !isInteger(fields[2]) ||
        !isInteger(fields[3])) {
        return std::nullopt;
    }
    return PointRecord{fields[0], fields[1], fields[2], fields[3]};
}

std::string PointRecord::line() const {
    return format("{},{},{},{}", tag, time, packNumber, points);
}

}  // namespace zivrel
