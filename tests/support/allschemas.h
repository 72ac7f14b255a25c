#pragma once

namespace testsupport {

// Adds the frame's and every subsystem's tables to the program's schema, as the program does
// at start (safe to call more than once). Enough for a database test; screens need allmodules.h.
void registerAllSchemas();

}  // namespace testsupport
