#pragma once

namespace laboratory {

// Adds this subsystem's tables, views and fixed rows to the program's schema.
void registerSchema();

}  // namespace laboratory
