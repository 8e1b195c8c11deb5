#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// Puts particle files on a layer under a tag, and finds them there again. A null layer or an absent tag is ignored.
class QJParticle {
public:
    QJParticle() = delete;

    /// The effect leaves the layer by itself when its last particle has gone.
    static void showOnce(const std::string& file, Node* layer, Vec2 position, float scale, int z, int tag);
    static void showForever(const std::string& file, Node* layer, Vec2 position, float scale, int z, int tag);

    static void removeParticle(Node* layer, int tag);
    static void removeParticleAll(Node* layer, int tag);
    static void changeParticleMaxCount(Node* layer, int maxCount, int tag);
};

}  // namespace zivrel
