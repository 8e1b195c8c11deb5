/*
 * Turns what a player means to do into game time and touches. Waiting runs the game on: watch
 * looks, waits for a glance and looks again; await and awaitGone add a time limit and a Complaint,
 * and pressing and scrolling build on await. The varying pauses and the misses of the finger draw
 * on one random generator, so one more or one fewer draw changes everything that a seed leads to
 * afterwards.
 */
#include "journeys/Person.h"

#include <cctype>

#include "engine/input/TouchDispatcher.h"

namespace zivrel::test {
namespace {

constexpr double kPatience = 30;
constexpr double kReactionSeconds = 0.7;
constexpr double kTapScatter = 4;
constexpr int kFramesPerLeg = 20;
constexpr double kRestSeconds = 0.3;
constexpr double kPageSeconds = 5;

/// A drag covers this much of a list's height: less than would take a row past unseen.
constexpr float kScrollShare = 0.5f;

std::vector<Rect> boxesWithin(const Query& list) {
    std::vector<Rect> boxes;
    for (const NodeView& view : findAll(withTextContaining("") && within(list))) boxes.push_back(view.box);
    return boxes;
}

}  // namespace

void Person::ponder(double seconds) {
    // A time of 2 seconds becomes 1.4 to 2.6.
    wait(seconds * between(0.7, 1.3));
}

bool Person::watch(const std::function<bool()>& condition, double seconds) {
    const double end = now() + seconds;
    // The condition is tried once more after the last wait, so what appears just as the time runs
    // out still counts.
    while (!condition()) {
        if (now() >= end) return false;
        wait(kGlanceSeconds);
    }
    return true;
}

NodeView Person::await(const Query& query) {
    if (!watch([&] { return sees(query); }, kPatience)) throw Complaint("waited in vain for " + query.wording);
    // No frame runs between the look that ended the watch and this one, so the node is still
    // there.
    return *findFront(query);
}

void Person::awaitGone(const Query& query) {
    if (!watch([&] { return !sees(query); }, kPatience)) throw Complaint(query.wording + " does not go away");
}

void Person::tap(Vec2 point) {
    ponder(kReactionSeconds);
    // Drawn in two statements because C++ leaves the order of evaluating arguments open, and a
    // seed should give the same tap everywhere.
    const double dx = scatter(kTapScatter);
    const double dy = scatter(kTapScatter);
    tapAtOnce(point + Vec2(dx, dy));
}

void Person::press(const Query& button) {
    const Query ready = button && enabled();
    await(ready);
    // It may have been on its way in when she first saw it.
    wait(2 * kGlanceSeconds);
    tap(await(ready).center());
}

void Person::drag(const std::vector<Vec2>& path) {
    touches().down(path.front());
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        for (int frame = 1; frame <= kFramesPerLeg; ++frame) {
            game_.runFrame();
            touches().move(path[leg - 1] + (path[leg] - path[leg - 1]) * (static_cast<float>(frame) / kFramesPerLeg));
        }
    }
    wait(kRestSeconds);
    touches().up(path.back());
    ponder(kReactionSeconds);
}

bool Person::scrollUntil(const Query& list, const std::function<bool()>& condition) {
    while (!condition()) {
        const NodeView view = await(list);
        // In a list 400 high the finger goes from 100 below the middle to 100 above it.
        const Vec2 half(0, view.box.height * kScrollShare / 2);
        const std::vector<Rect> before = boxesWithin(list);
        drag({view.center() - half, view.center() + half});
        // A drag that moves none of the texts has met the end of the list.
        if (boxesWithin(list) == before) return false;
    }
    return true;
}

void Person::readTutorial() {
    const Query tutorial = ofClass("TutorialPop");
    if (!sees(tutorial)) return;
    for (bool isLastPage = false; !isLastPage;) {
        const NodeView button = await(withPicture("btn_pop_tutorial0?.png"));
        isLastPage = button.picture == "btn_pop_tutorial02.png";
        ponder(kPageSeconds);
        tap(button.center());
    }
    awaitGone(tutorial);
}

bool sees(const Query& query) {
    return findFront(query).has_value();
}

Query inside(Rect area) {
    return {format("inside ({}, {}, {}, {})", area.x, area.y, area.width, area.height),
            [area](const NodeView& view) { return area.contains(view.box.center()); }};
}

Query whollyInSight() {
    return {"wholly in sight", [](const NodeView& view) {
                // Two opposite corners are enough, as both boxes are upright rectangles.
                return view.clip.contains(view.box.origin()) && view.clip.contains({view.box.right(), view.box.top()});
            }};
}

int numberIn(std::string_view text) {
    std::string digits;
    // Unsigned, because isdigit is undefined for the negative values that the bytes of Japanese
    // text can have in a plain char.
    for (const unsigned char c : text) {
        if (std::isdigit(c)) {
            digits += c;
        } else if (!digits.empty() && c != ',') {
            break;
        }
    }
    if (digits.empty()) throw Complaint(format("there is no number in \"{}\"", text));
    // Commas after the first digit are skipped and leading zeros vanish: "1,500 pt" gives 1500,
    // and a name with 0203 gives 203.
    return std::stoi(digits);
}

int readNumber(const Query& label) {
    const auto view = findFront(label);
    if (!view || !view->text) throw Complaint("can't read " + label.wording);
    return numberIn(*view->text);
}

}  // namespace zivrel::test
