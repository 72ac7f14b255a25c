#pragma once

namespace accounts {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace accounts
