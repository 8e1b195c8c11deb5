#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The game's named particle effects. Each is added to the given layer under a fixed tag, by which its stop operation
/// finds it again. An effect whose file has an end leaves by itself when it has played.
class ParticleController {
public:
    ParticleController() = delete;

    static void startBattleMain(Node* layer, int number, Vec2 position, int z);
    static void stopBattleMain(Node* layer);

    static void startBattleBack(Node* layer, int number, Vec2 position, int z);
    static void startWhiteCercle(Node* layer, Vec2 position, int z);

    /// Ends either of the two above.
    static void stopBattleBack(Node* layer);

    /// Every skill has the same effect, whatever its number.
    static void startSkill(Node* layer, int number, Vec2 position, int z);
    static void stopSkill(Node* layer);

    static void changeCostume(Node* layer, Vec2 position, int z);
    static void backLight(Node* layer, Vec2 position, int z, float scale);
    static void cleaning(Node* layer, Vec2 position, int z, float scale);
    static void hitbar01(Node* layer, Vec2 position, int z, float scale);
    static void skillBitWidthUp(Node* layer, Vec2 position, int z);
    static void skillSpeedDown(Node* layer, Vec2 position, int z);
};

}  // namespace zivrel
