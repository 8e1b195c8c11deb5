#pragma once

#include <string>

#include "engine/Backends.h"

// What a host asks of the machine it runs on.

namespace engine {

/// What every host has in common: the folder "assets" beside the program or shared library that holds this code,
/// the user's language, and the real decoder, fonts and network. Screen, sound and saves are left to the caller.
Backends systemBackends();

/// For a program that is nothing but the game, first thing in `main`: has the allocator keep and reuse the memory that
/// is freed, in large pages where the system offers them. Pictures come and go by the megabyte, and having the kernel
/// map fresh pages for one can cost more than decoding it.
void prepareHeapForPictures();

/// The folder of that name in the user's XDG data folder. Throws `DeviceError` for a user without a home.
std::string userDataFolder(const std::string& name);

/// Hands a web address to the user's browser as one argument, without a shell. False when that fails.
bool openInBrowser(const std::string& url);

}  // namespace engine
