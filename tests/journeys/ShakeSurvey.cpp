/*
 * Sorts the nodes of the running scene into screens, popups, widgets and figures in one walk in
 * drawing order. What comes later lies further in front, so the last screen and popup met give the
 * names, and a popup takes the front from the widgets before it. Without a running scene
 * everything stays empty.
 */
#include "journeys/ShakeSurvey.h"

#include <unordered_map>

#include "driver/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/ui/Widget.h"
#include "toolkit/QJBaseLayer.h"
#include "toolkit/QJBasePopup.h"

namespace zivrel::test {
namespace {

/// From a figure's feet.
constexpr Vec2 kChest{0, 60};

struct Kind {
    std::string name;
    bool isScreen;
    bool isPopup;
    bool isWidget;
};

// Asked for every node before every input, so worked out only once for each class.
const Kind& kindOf(Node* node) {
    static std::unordered_map<const std::type_info*, Kind> known;
    // An empty name marks an entry that was just made. References into the map stay valid when it
    // grows, so a caller may hold one.
    Kind& kind = known[&typeid(*node)];
    if (kind.name.empty()) {
        kind = {driver::NodeView{.node = node}.className(), dynamic_cast<QJBaseLayer*>(node) != nullptr,
                dynamic_cast<QJBasePopup*>(node) != nullptr, dynamic_cast<Widget*>(node) != nullptr};
    }
    return kind;
}

}  // namespace

ShakeSurvey::ShakeSurvey() {
    Scene* scene = director().getRunningScene();
    if (!scene) return;
    const Node* front = scene;
    for (const auto& [node, placement, depth] : DrawOrder(*scene, {.clip = Rect::of(visibleSize())})) {
        const Kind& kind = kindOf(node);
        if (kind.isScreen || kind.isPopup) {
            (kind.isScreen ? screen : popup) = kind.name;
            if (kind.isPopup) front = node;
            for (Target& target : targets) target.inFront &= !kind.isPopup;
        } else if (kind.isWidget) {
            // The box is cut to the part in sight, while the width stored beside it stays whole,
            // as Shaker groups buttons by it.
            const Rect box = placement.transform.bounds(Rect::of(node->getContentSize())).intersection(placement.clip);
            if (box.isEmpty()) continue;
            // A widget drawn after a popup without belonging to it is not in front either.
            targets.push_back({box, node->getContentSize().width, static_cast<Widget*>(node)->isEnabled(),
                               node->isDescendantOf(*front)});
        } else if (kind.name == "FishingCharaMain") {
            heroine.push_back(node->getPosition() + kChest);
        } else if (kind.name == "FishingCharaMob") {
            girls.push_back(node->getPosition() + kChest);
        } else if (kind.name == "FishingCharaEnemy") {
            men.push_back(node->getPosition());
        } else if (kind.name == "BattleHitBar") {
            hitBar = node;
        }
    }
}

}  // namespace zivrel::test
