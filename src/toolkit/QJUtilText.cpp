// QJUtil's numbers, texts and times.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/base/Saturate.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

// Bad input does not throw, unlike the std functions of similar names: "12abc" gives 12, text
// without a leading number gives 0, and a value out of range gives the type's nearest limit.
template <class Number>
Number readNumber(const std::string& text) {
    Number number = 0;
    std::istringstream(text) >> number;
    return number;
}

}  // namespace

std::string QJUtil::convertCommaSeparatedNumber(int value, int groupSize) {
    return convertCommaSeparatedNumberLongLong(value, groupSize);
}

// Commas go in from the right, so the positions still to come do not shift: "-1234567" in groups
// of 3 gets them at 5 and then 2, giving "-1,234,567". Stopping at the first digit keeps a comma
// from following the minus sign. A group size of zero or less adds none.
std::string QJUtil::convertCommaSeparatedNumberLongLong(long long value, int groupSize) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - groupSize; groupSize > 0 && at > firstDigit; at -= groupSize) {
        text.insert(at, ",");
    }
    return text;
}

std::string QJUtil::formatMoneyYenText(long long value, bool withYen) {
    constexpr std::pair<long long, const char*> kUnits[] = {
        {10'000'000'000'000'000, "京"}, {1'000'000'000'000, "兆"}, {100'000'000, "億"}, {10'000, "万"}};

    std::string text;
    long long rest = value;
    // Each unit takes its share and leaves the remainder to the next: 123456789 becomes
    // 1億2345万6789. A unit with no share is left out, so 100000005 becomes 1億5.
    for (const auto& [unit, name] : kUnits) {
        if (value <= unit) continue;
        if (rest >= unit) text += format("{}{}", rest / unit, name);
        rest %= unit;
    }
    if (rest > 0 || value == 0) text += std::to_string(rest);
    return withYen ? text + "円" : text;
}

// The first byte of a UTF-8 character tells its length: below 0x80 one byte, from 0xE0 three, from
// 0xF0 four. The loop steps by the size of the piece just cut.
std::vector<std::string> QJUtil::separateString(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size(); at += characters.back().size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        characters.push_back(text.substr(at, 1 + (lead >= 0x80) + (lead >= 0xE0) + (lead >= 0xF0)));
    }
    return characters;
}

int QJUtil::getStringLength(const std::string& text) {
    return static_cast<int>(separateString(text).size());
}

int QJUtil::stoi(const std::string& text) {
    return readNumber<int>(text);
}

long QJUtil::stol(const std::string& text) {
    return readNumber<long>(text);
}

long long QJUtil::stoll(const std::string& text) {
    return readNumber<long long>(text);
}

float QJUtil::stof(const std::string& text) {
    return readNumber<float>(text);
}

// Changes the caller's text as well as returning it. The search starts from the front each time,
// so a replacement that contains the word is found again; the cap on passes, the text's first
// length, makes the loop end.
std::string QJUtil::replaceWordInString(std::string& text, const std::string& word, const std::string& replacement) {
    for (std::size_t passes = text.size(); passes > 0; --passes) {
        const std::size_t at = text.find(word);
        if (at == std::string::npos) break;
        text.replace(at, word.size(), replacement);
    }
    return text;
}

float QJUtil::round_d(float value, int decimals) {
    const auto factor = static_cast<float>(std::pow(10.0, decimals));
    return std::round(value * factor) / factor;
}

// Digits names the place that is kept: 1250 with 3 digits has a unit of 100, and (1250 + 50) / 100
// gives 13, so 1300. One digit or less changes nothing. The cap keeps the power small, and a unit
// that large already rounds any int to 0.
int QJUtil::round_n(int value, int digits) {
    constexpr int kBeyondAnyInt = 12;
    if (digits <= 1) return value;
    const double unit = std::pow(10.0, std::min(digits, kBeyondAnyInt) - 1);
    return saturate(std::trunc((value + unit / 2) / unit) * unit);
}

// Hours are neither padded nor limited: 3725 gives "1:02:05". Negative input counts as zero.
std::string QJUtil::formatTime01(int seconds) {
    seconds = std::max(seconds, 0);
    return format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::tm QJUtil::getNowTime() {
    return calendar();
}

long long QJUtil::getNowTimeSec() {
    return saturate<long long>(wallSeconds());
}

// Seconds, despite the name: the same reading as getNowTimeSec before it becomes a whole number.
double QJUtil::getNowTimeMicroSec() {
    return wallSeconds();
}

// Year, month and day side by side: tm counts years from 1900 and months from 0, so 100, 0 and 1
// give 20000101. The 1900.0 makes the sum a double, which cannot overflow before it is saturated.
int QJUtil::getNowDateInt() {
    const std::tm now = getNowTime();
    return saturate((now.tm_year + 1900.0) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday);
}

}  // namespace zivrel
