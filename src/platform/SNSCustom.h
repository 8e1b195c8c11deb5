#pragma once

#include <string>

namespace zivrel {

/// Posts a caught man or boss man, or the game itself. Nothing waits for the result.
class SNSCustom {
public:
    /// In place of a man's id.
    static constexpr int kTheGameItself = 0;

    static SNSCustom* sharedModule();

    static void postTwitter(int id, bool isNusi);
    static void postLINE(int id, bool isNusi);

    /// A text for LINE has neither link nor hashtags.
    static std::string makeText(int id, bool isNusi, bool forLine);
};

}  // namespace zivrel
