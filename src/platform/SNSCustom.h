#pragma once

#include <string>

namespace zivrel {

/// Posts a caught man or boss man, or with id 0 the game itself. Nothing waits for the result.
class SNSCustom {
public:
    static SNSCustom* sharedModule();

    static void postTwitter(int id, bool isNusi);
    static void postLINE(int id, bool isNusi);

    /// A text for LINE has neither link nor hashtags.
    static std::string makeText(int id, bool isNusi, bool forLine);
};

}  // namespace zivrel
