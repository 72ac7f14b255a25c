#pragma once

namespace testsupport {

// Registers every subsystem, as the program does at start (safe to call more than once).
void registerAllModules();

}  // namespace testsupport
