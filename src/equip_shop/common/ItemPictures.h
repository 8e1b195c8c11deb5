#pragma once

#include <string>

#include "toolkit/Prelude.h"

// Picture names of costumes and skills.

namespace zivrel {

/// The outfit alone, on a dress form.
inline std::string costumePicture(int costume) {
    return format("costume{:03}.png", costume);
}

inline std::string costumeTypePicture(int type) {
    return format("icon_equip_type{:02}.png", type);
}

/// The skill's tile, with its name.
inline std::string skillPicture(int skill) {
    return format("icon_skil_name{:02}.png", skill);
}

inline std::string skillTypePicture(int type) {
    return format("icon_shop_skill_type{:02}.png", type);
}

}  // namespace zivrel
