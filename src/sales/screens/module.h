#pragma once

namespace sales {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace sales
