#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of the collection's cells. A man who has been won shows his figure and name, and a touch clears his NEW mark
/// and asks for his profile; any other is a locked frame.
class ListCell : public Layer {
public:
    using Layer::init;
    void init(bool caught, int id, Vec2 position);

protected:
    struct Variant {
        bool nusi;
        const char* caughtFrame;
        const char* lockedFrame;
        const char* event;
    };

    explicit ListCell(const Variant& variant) : variant_(variant) {}

private:
    void initFlame(Vec2 position);
    void initChara();
    void initName(const std::string& name);
    void chechShowNew();
    void endShowNew();

    Variant variant_;
    int mensId_ = 0;
    Node* frame_ = nullptr;
};

}  // namespace zivrel
