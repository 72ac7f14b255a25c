#pragma once

namespace stores {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace stores
