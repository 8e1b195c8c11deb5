#pragma once

namespace zivrel {

/// The four sub-screens of the main menu frame, and the two other scenes that carry its status bar.
enum class SceneType { MainMap = 1, Equip, Shop, List, Fishing, Battle };

}  // namespace zivrel
