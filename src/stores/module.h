#pragma once

namespace stores {

// Adds this subsystem's tables, views, fixed rows and screens to the program.
void registerModule();

}  // namespace stores
