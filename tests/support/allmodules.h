#pragma once
#include "support/allschemas.h"

namespace testsupport {

// Registers every subsystem's screens (safe to call more than once).
void registerAllScreens();

// Everything the program sets up at start: every schema and screen, and the upkeep on the
// login's hooks, so that a test that logs in gets the program's database update.
void registerAllModules();

}  // namespace testsupport
