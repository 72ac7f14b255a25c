#pragma once

namespace purchasing {

// Adds this subsystem's tables, views and fixed rows to the program's schema.
void registerSchema();

}  // namespace purchasing
