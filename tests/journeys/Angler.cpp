#include "journeys/Angler.h"

#include <algorithm>
#include <cmath>

namespace zivrel::test {
namespace {

constexpr double kAimSeconds = 1.2;
constexpr double kFlickSeconds = 0.1;
constexpr double kAngleScatter = 4 * kRadiansPerDegree;
constexpr double kStrengthScatter = 0.12;

/// How long she hopes for a bite before she tries another spot.
constexpr double kShortestHope = 5;
constexpr double kLongestHope = 9;

// What a few casts teach: a flick of five points a second carries her one point, and men bite from the side.
constexpr double kSpeedPerPoint = 5;
constexpr float kBesideHim = 64;

Vec2 feetOf(const NodeView& body) {
    return {body.box.center().x, body.box.y};
}

/// The boss man first, then those whom the panel still shows in grey, then the rest.
int appealOf(const NodeView& man) {
    if (man.picture->find("nusi") != std::string::npos) return 2;
    const int id = numberIn(*man.picture) / 100;
    return sees(withPicture(format("fishing_get_chara{:02}_off.png", id))) ? 1 : 0;
}

}  // namespace

bool Angler::isStageCleared() {
    return sees(withPicture("fishing_get_chara*_on.png")) && !sees(withPicture("fishing_get_chara*_off.png"));
}

bool Angler::cast() {
    person_.ponder(kAimSeconds);
    flingTo(chooseSpot());

    const Query recall = withPicture("btn_cast_reset.png");
    const Query back = withPicture("btn_back01.png") && enabled();
    const auto isInBattle = [] { return sees(ofClass("BattleLayer")); };
    person_.watch(isInBattle, person_.between(kShortestHope, kLongestHope));
    if (const auto button = findFront(recall)) person_.tap(button->center());

    // He may bite while her finger is on its way.
    if (!person_.watch([&] { return isInBattle() || sees(back); }, kLongestHope)) {
        throw Complaint("she is neither hooked nor back from her cast");
    }
    return isInBattle();
}

Vec2 Angler::chooseSpot() {
    const Query anyMan = withPicture("chara_enemy_*body*");
    person_.await(anyMan);

    Vec2 feet;
    double best = -1;
    for (const NodeView& man : findAll(anyMan)) {
        const double appeal = appealOf(man) + person_.between(0, 1);
        if (appeal < best) continue;
        best = appeal;
        feet = feetOf(man);
    }
    return feet + Vec2(person_.between(-1, 1) < 0 ? -kBesideHim : kBesideHim, 0);
}

void Angler::flingTo(Vec2 spot) {
    const NodeView heroine = person_.await(withPicture("chara_main0*"));
    const Vec2 way = spot - feetOf(heroine);
    const double angle = std::atan2(way.y, way.x) + person_.scatter(kAngleScatter);
    const double speed = way.length() * kSpeedPerPoint * (1 + person_.scatter(kStrengthScatter));
    const Vec2 stroke = Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(speed * kFlickSeconds);
    person_.flick(heroine.center(), heroine.center() + stroke, kFlickSeconds);
}

}  // namespace zivrel::test
