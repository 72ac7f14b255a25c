#pragma once

namespace stores {

// Adds this subsystem's tables, views and fixed rows to the program's schema.
void registerSchema();

}  // namespace stores
