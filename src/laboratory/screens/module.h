#pragma once

namespace laboratory {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace laboratory
