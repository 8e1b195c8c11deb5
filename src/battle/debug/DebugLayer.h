#pragma once

#include <functional>
#include <string>

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// The developer's menu: the way to the battle simulator, and buttons that change the save data or a developer's flag
/// and return to the map.
class DebugLayer : public Creatable<DebugLayer, QJBaseLayer> {
public:
    bool init() override;

private:
    void initMenu();
    void addButton(const std::string& title, float y, std::function<void()> action);
};

}  // namespace zivrel
