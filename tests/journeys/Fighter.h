#pragma once

#include "journeys/Person.h"

namespace zivrel::test {

/// The slot in which she keeps her best skill of each kind, from the left.
enum class SkillSlot { WiderZones, SlowerArrow, MorePoints };

/// One battle, as it looked when the arrow set off, and its end.
struct Bout {
    int zones = 0;
    float zoneWidth = 0;
    float arrowSpeed = 0;
    int chances = 0;
    bool usedSkill = false;
    bool won = false;
};

/// Plays the hit-bar: follows the arrow, picks a moment at which it will cross a zone, and taps a little off it.
class Fighter {
public:
    /// The standard deviation of her timing, in seconds.
    static constexpr double kScatter = 0.05;

    Fighter(Person& person, bool usesSkills) : person_(person), usesSkills_(usesSkills) {}

    /// From the start of a battle until its last tap has told.
    Bout fight();

private:
    /// Where the arrow is, and its speed to the right.
    struct Motion {
        float x;
        float velocity;
    };

    /// Waits until the arrow runs; nothing when the battle is over instead.
    std::optional<Motion> followArrow();
    bool useSkill(const Bout& bout);
    void strike(Motion arrow);

    Person& person_;
    bool usesSkills_;
};

}  // namespace zivrel::test
