#pragma once

namespace accounts {

// Adds this subsystem's tables, views, fixed rows and screens to the program.
void registerModule();

}  // namespace accounts
