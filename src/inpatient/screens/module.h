#pragma once

namespace inpatient {

// Registers the subsystem's screens and main-window commands by name.
void registerScreens();

}  // namespace inpatient
