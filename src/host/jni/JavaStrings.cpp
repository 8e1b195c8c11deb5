/*
 * Converts text between the UTF-8 of the C++ side and the UTF-16 of Java strings, in both
 * directions by way of whole code points.
 */
#include "host/jni/JavaStrings.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace zivrel {
namespace {

// A character from here on is a pair of surrogates, with ten bits in each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kTenBits = 0x3FF;

}  // namespace

jstring toJavaString(JNIEnv& env, const std::string& utf8) {
    std::vector<jchar> units;
    for (const char32_t character : engine::decodeUtf8(utf8)) {
        if (character < kFirstPaired) {
            units.push_back(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00. The low half needs no subtraction, since the low ten bits of
            // 0x10000 are zero.
            units.push_back(kHighSurrogate | (character - kFirstPaired) >> 10);
            units.push_back(kLowSurrogate | (character & kTenBits));
        }
    }
    // The data pointer of an empty vector may be null, so an empty text takes the other call.
    return units.empty() ? env.NewStringUTF("") : env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string toUtf8(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (const char32_t unit : units) {
        const bool follows = !characters.empty() && (characters.back() & ~kTenBits) == kHighSurrogate;
        // A surrogate without its partner is kept as a character of its own.
        if (follows && (unit & ~kTenBits) == kLowSurrogate) {
            characters.back() = kFirstPaired + ((characters.back() & kTenBits) << 10 | (unit & kTenBits));
        } else {
            characters += unit;
        }
    }
    return engine::encodeUtf8(characters);
}

}  // namespace zivrel
