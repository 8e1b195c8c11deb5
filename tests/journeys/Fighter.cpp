#include "journeys/Fighter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zivrel::test {
namespace {

constexpr double kFrame = 1 / Stepper::kFramesPerSecond;
constexpr double kPatience = 20;
constexpr double kCutInSeconds = 1;

/// She needs at least this long to get the arrow's rhythm, and often lets it pass once.
constexpr double kShortestLead = 0.5;
constexpr double kLongestLead = 1.8;

/// The arrow turns this far from the middle of the bar.
constexpr float kHalfTrack = 280;
constexpr float kSlowestArrow = 300;

/// A zone that the arrow takes this long to cross is an easy one.
constexpr float kEasySeconds = 0.105f;

const Query kArrow = withPicture("bar_hit_arrow.png");
const Query kZone = withPicture("bar_hit_mark_flat.png");

float arrowX() {
    const auto arrow = findFront(kArrow);
    return arrow ? arrow->box.center().x : 0;
}

bool isOver() {
    return !sees(kZone) || sees(ofClass("BattleNGPopup"));
}

/// The skill buttons stand in the thirds of the row.
std::optional<NodeView> skillButton(SkillSlot slot) {
    constexpr float kThird = 200;
    const float left = visibleSize().width / 2 + (static_cast<float>(slot) - 1.5f) * kThird;
    return findFront(withPicture("icon_skil??.png") && enabled() && inside({left, 0, kThird, visibleSize().height}));
}

}  // namespace

Bout Fighter::fight() {
    person_.await(kArrow);
    std::optional<Motion> arrow = followArrow();
    if (!arrow) throw Complaint("the battle ended before her first tap");

    const std::vector<NodeView> zones = findAll(kZone);
    Bout bout{.zones = static_cast<int>(zones.size()),
              .zoneWidth = zones.front().box.width,
              .arrowSpeed = std::round(std::abs(arrow->velocity)),
              .chances = sees(withPicture("flame_fukai04.png")) ? 4 : 3};
    bout.usedSkill = usesSkills_ && useSkill(bout);
    if (bout.usedSkill) arrow = followArrow();

    for (; arrow; arrow = followArrow()) strike(*arrow);
    bout.won = !sees(kZone) && !sees(ofClass("BattleNGPopup"));
    return bout;
}

std::optional<Fighter::Motion> Fighter::followArrow() {
    // Two equal steps in a row: it runs, and did not turn in between.
    constexpr float kSameStep = 0.01f;
    for (const double end = person_.now() + kPatience; person_.now() < end; person_.wait(Person::kGlanceSeconds)) {
        if (isOver()) return std::nullopt;
        std::array<float, 3> x{arrowX()};
        for (const int frame : {1, 2}) {
            person_.wait(kFrame);
            x[frame] = arrowX();
        }
        const float step = x[2] - x[1];
        if (std::abs(step) > 1 && std::abs(step - (x[1] - x[0])) < kSameStep) return Motion(x[2], step / kFrame);
    }
    throw Complaint("the arrow does not run");
}

bool Fighter::useSkill(const Bout& bout) {
    using enum SkillSlot;
    const SkillSlot best = bout.zoneWidth / bout.arrowSpeed >= kEasySeconds ? MorePoints
                           : bout.arrowSpeed > kSlowestArrow                ? SlowerArrow
                                                                            : WiderZones;
    auto button = skillButton(best);
    if (!button && best != MorePoints) button = skillButton(WiderZones);
    if (!button) return false;
    person_.tap(button->center());
    person_.wait(kCutInSeconds);
    return true;
}

void Fighter::strike(Motion arrow) {
    // Unfolded, the way there and back is a circle on which the arrow only goes forward and meets each zone twice.
    constexpr double kCircle = 4 * kHalfTrack;
    const NodeView bar = person_.await(withPicture("bar_hit_flame.png"));
    const double left = bar.box.center().x - kHalfTrack;
    const double speed = std::abs(arrow.velocity);
    const double lead = person_.between(kShortestLead, kLongestLead);
    const double afterLead = std::copysign(arrow.x - left, arrow.velocity) + lead * speed;

    double nearest = std::numeric_limits<double>::max();
    for (const NodeView& zone : findAll(kZone)) {
        const double there = zone.box.center().x - left;
        for (const double meeting : {there, -there}) {
            const double ahead = meeting - afterLead;
            nearest = std::min(nearest, ahead - kCircle * std::floor(ahead / kCircle));
        }
    }
    person_.wait(lead + nearest / speed + person_.scatter(kScatter));
    person_.tapAtOnce(person_.await(withPicture("flame_battle_tap.png")).center());
}

}  // namespace zivrel::test
