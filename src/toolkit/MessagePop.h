#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// One line of text in a small window that closes on the next touch.
class MessagePop : public Creatable<MessagePop, QJBasePopup> {
public:
    bool init() override;
    void init(const std::string& text);

private:
    void initPopup();
    void initMessage(const std::string& text);
};

}  // namespace zivrel
