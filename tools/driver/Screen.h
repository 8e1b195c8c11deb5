#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// Looking at the running scene as a player would.

namespace zivrel::driver {

/// A visible node at one moment. `node` is good only until the next frame or touch.
struct NodeView : engine::NodeDescription {
    engine::Node* node;

    /// Steps from the scene.
    int depth;

    /// Its upright box on the screen, and the part of the screen that it may show on.
    engine::Rect box;
    engine::Rect clip;

    /// Its class's name, unqualified.
    std::string className() const;

    /// Whether its box reaches into its clip; one that is scrolled or slid out of sight does not.
    bool isInSight() const;

    /// The middle of what can be seen of it.
    engine::Vec2 center() const;
};

/// Every visible node of the running scene, back to front.
std::vector<NodeView> visibleNodes();

/// Picks nodes: `withPicture("btn_ok.png") && within(ofClass("MessagePop"))`.
struct Query {
    /// For the message of a failure.
    std::string wording;
    std::function<bool(const NodeView&)> matches;
};

Query anyNode();

/// The name may hold the wildcards `*` and `?`. A button goes by its normal picture.
Query withPicture(std::string name);
Query withText(std::string text);
Query withTextContaining(std::string part);
Query withTag(int tag);
Query ofClass(std::string name);

/// Widgets that are enabled, or not.
Query enabled(bool isEnabled = true);

/// Nodes that have such an ancestor.
Query within(Query ancestor);
Query operator&&(Query first, Query second);

/// The matching nodes that are in sight, back to front.
std::vector<NodeView> findAll(const Query& query);

/// The foremost of them.
std::optional<NodeView> findFront(const Query& query);

/// A line for each node that shows something, and for each of the game's layers and popups.
std::string listScreen();

}  // namespace zivrel::driver
