#pragma once

#include "toolkit/QJBaseChara.h"

namespace zivrel {

/// A man standing still, for the collection's cells and profiles. A boss man has his flame behind him.
class ListChara : public Creatable<ListChara, QJBaseChara> {
public:
    using QJBaseChara::init;
    void init(int id, Vec2 feet, bool small, bool nusi);

private:
    void initChara(int id, Vec2 feet);
    void initFire(Vec2 feet);
    float figureScale() const;

    bool isSmall_ = false;
    bool isNusi_ = false;
};

}  // namespace zivrel
