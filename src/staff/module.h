#pragma once

namespace staff {

// Adds this subsystem's tables, views, fixed rows and screens to the program.
void registerModule();

}  // namespace staff
