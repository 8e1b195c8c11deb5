#pragma once

#include <string>

#include "engine/Backends.h"

// What a host asks of the machine it runs on.

namespace engine {

/// What every host has in common: the folder "assets" beside the program or shared library that holds this code,
/// the user's language, and the real decoder, fonts and network. Screen, sound and saves are left to the caller.
Backends systemBackends();

/// The folder of that name in the user's XDG data folder. Throws `DeviceError` for a user without a home.
std::string userDataFolder(const std::string& name);

/// Hands a web address to the user's browser as one argument, without a shell. False when that fails.
bool openInBrowser(const std::string& url);

}  // namespace engine
