#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

enum class FishingCharaStatus {
    Idle = 0,
    Walking = 1,
    Talking = 2,  ///< With a neighbour; for a man, also hooking the heroine.
    Lifted = 3,   ///< Held by the finger, or not yet over being dropped.
    Flying = 5,   ///< The heroine after a cast or a recall, until her landing has played.
    Standby = 6,  ///< The heroine at her casting spot.
};

enum class FishingCharaKind { Main, Mob, Enemy };

inline constexpr int kNoCharaIndex = -1;
inline constexpr int kMainCharaIndex = 100;

/// The answer to a question about who is where. Unless `found` is set the other fields mean nothing.
struct _FishingCharaInfo {
    bool found = false;
    FishingCharaKind kind = FishingCharaKind::Main;
    int charaIndex = kNoCharaIndex;
    Vec2 tilePos = {};
    FishingCharaStatus status = FishingCharaStatus::Idle;
    bool directionRight = false;
};

}  // namespace zivrel
