#pragma once

#include <string>

// Languages are numbered 0 Japanese, 1 English (also the fallback), 2 simplified Chinese, 3 traditional Chinese,
// 4 Korean.

namespace zivrel {

/// The name with the suffix of the device's language at its very end: "help.png_jp".
std::string getLocalizedFileName(const std::string& baseName);

int getLocaLizedLanguage();

/// Goes by the device's language and, for Chinese, its region.
int getLocaLizedLanguage_android();

/// Goes by what the device's language name contains.
int getLocaLizedLanguage_ios();

}  // namespace zivrel
