#pragma once

namespace staff {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace staff
