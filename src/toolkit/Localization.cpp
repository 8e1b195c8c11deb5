/*
 * Maps the engine's locale to a language number, and that number to a file name suffix. The
 * general query uses the Android rule; the iOS rule returns the same numbers by another way of
 * matching.
 */
#include "toolkit/Localization.h"

#include "engine/Engine.h"

namespace zivrel {
namespace {

enum Language { kJapanese, kEnglish, kSimplifiedChinese, kTraditionalChinese, kKorean };

// Indexed by `Language`, so the entries must keep the order of the enum.
constexpr const char* kSuffixes[] = {"_jp", "_en", "_zh-Hans", "_zh-Hant", "_kr"};

const std::string& deviceLocale() {
    return engine::Engine::current().backends().locale;
}

}  // namespace

std::string getLocalizedFileName(const std::string& baseName) {
    return baseName + kSuffixes[getLocaLizedLanguage()];
}

int getLocaLizedLanguage() {
    return getLocaLizedLanguage_android();
}

int getLocaLizedLanguage_android() {
    const std::string& locale = deviceLocale();
    // "ko-KR" gives "ko". A locale without a hyphen is taken whole.
    const std::string language = locale.substr(0, locale.find('-'));
    // "zh-CN" is simplified, while "zh-TW" and a plain "zh" count as traditional.
    if (language == "zh") return locale.ends_with("-CN") ? kSimplifiedChinese : kTraditionalChinese;
    if (language == "ja") return kJapanese;
    return language == "ko" ? kKorean : kEnglish;
}

int getLocaLizedLanguage_ios() {
    constexpr std::pair<const char*, Language> kMarks[] = {{"en", kEnglish},
                                                           {"zh-Hans", kSimplifiedChinese},
                                                           {"zh-Hant", kTraditionalChinese},
                                                           {"zh-HK", kTraditionalChinese},
                                                           {"ja", kJapanese},
                                                           {"ko", kKorean}};
    // The first mark found wins. A plain "zh" contains none of them and ends as English.
    for (const auto& [mark, language] : kMarks) {
        if (deviceLocale().find(mark) != std::string::npos) return language;
    }
    return kEnglish;
}

}  // namespace zivrel
