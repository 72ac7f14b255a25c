#pragma once

namespace purchasing {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace purchasing
