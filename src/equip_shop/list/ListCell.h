#pragma once

#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of the collection's cells. A man who has been won shows his figure and name, and a touch clears his NEW mark
/// and asks for his profile; any other is a locked frame.
class ListCell : public Layer {
public:
    using Layer::init;
    void init(bool caught, int id, Vec2 iconPos);

protected:
    struct Variant {
        bool nusi;
        const char* caughtFrame;
        const char* lockedFrame;
        const char* event;
    };

    explicit ListCell(const Variant& variant) : variant_(variant) {}

private:
    void initFlame();
    void initStaticFlame();
    void initChara();
    void initName(const std::string& name);

    void chechShowNew();
    void showNew();
    void endShowNew();
    void removeNew();

    Variant variant_;
    int mensId_ = 0;
    Vec2 iconPos_;
    Node* frame_ = nullptr;
};

}  // namespace zivrel
