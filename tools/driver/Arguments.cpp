/*
 * Cuts a command's line into typed pieces. The view rest_ holds what has not been taken yet, and
 * each call shortens it, so calls must come in the order of the words. As it is only a view, the
 * line must outlive the object.
 */
#include "driver/Arguments.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/Log.h"

namespace zivrel::driver {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr double kFarthestPoint = 1e6;

}  // namespace

std::string Arguments::word() {
    const std::size_t start = rest_.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) throw CommandError("too few words");
    const std::size_t stop = std::min(rest_.find_first_of(kBlanks, start), rest_.size());
    // With " 12 7" left, start is 1 and stop is 3: "12" is returned and " 7" remains.
    return std::string(std::exchange(rest_, rest_.substr(stop)).substr(start, stop - start));
}

double Arguments::number(double lowest, double highest) {
    const std::string digits = word();
    const char* last = digits.data() + digits.size();
    double number = 0;
    // A leading plus is skipped, since from_chars does not accept one.
    const auto [stop, error] = std::from_chars(digits.data() + digits.starts_with('+'), last, number);
    // The range test is negated so that NaN, which from_chars can read, fails it too.
    if (error != std::errc() || stop != last || !(number >= lowest && number <= highest)) {
        throw CommandError(engine::format("not a number from {} to {}: {}", lowest, highest, digits));
    }
    return number;
}

engine::Vec2 Arguments::point() {
    const auto coordinate = [this] { return static_cast<float>(number(-kFarthestPoint, kFarthestPoint)); };
    // Braces evaluate from left to right, so x is read before y.
    return {coordinate(), coordinate()};
}

std::string Arguments::text() {
    // Drops just the separating blank; further ones belong to the text.
    if (!rest_.empty()) rest_.remove_prefix(1);
    return std::string(std::exchange(rest_, {}));
}

void Arguments::end() {
    if (rest_.find_first_not_of(kBlanks) != std::string_view::npos) throw CommandError("too many words");
}

}  // namespace zivrel::driver
