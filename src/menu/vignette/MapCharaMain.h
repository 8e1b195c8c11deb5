#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The heroine of the map's vignette, in the costume she wears. Left alone, she looks around.
class MapCharaMain : public Creatable<MapCharaMain, Layer> {
public:
    using Layer::init;

    /// With nobody to reel in she stands in the middle.
    void init(bool noMenCaught);

    /// The moment at which she has hooked a man.
    void setExtension();
    void runActionPull();
    void stopActionPull();

private:
    void initChara();
    void replaceBody(int pose);
    void replaceFace(int face);
    void faceRight(bool right);
    void startKyoroAction();
    void stopKyoroAction();
    void replecaPullChara();

    int costumeId_ = 1;
    int pullFrame_ = 0;
    bool canLookAround_ = true;
    Vec2 charaPos_;
    Sprite* body_ = nullptr;
    Sprite* face_ = nullptr;
};

}  // namespace zivrel
