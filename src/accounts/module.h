#pragma once

namespace accounts {

// Adds this subsystem's tables, views and fixed rows to the program's schema.
void registerSchema();

}  // namespace accounts
