#pragma once

#include "core/BuildSettings.h"

namespace zivrel {

inline constexpr int SEC_PICKUPMONEY = 6000;
inline constexpr int SEC_PICKUPMONEY_DEBUG = 30;

/// Seconds between two points presents, for the map's timer and the device notification alike.
inline constexpr float kPresentInterval = DEBUG_PICKUPMONEY_TIME ? SEC_PICKUPMONEY_DEBUG : SEC_PICKUPMONEY;

}  // namespace zivrel
