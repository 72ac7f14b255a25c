#pragma once

namespace reception {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace reception
