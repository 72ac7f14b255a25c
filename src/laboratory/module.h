#pragma once

namespace laboratory {

// Adds this subsystem's tables, views, fixed rows and screens to the program.
void registerModule();

}  // namespace laboratory
