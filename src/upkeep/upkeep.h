#pragma once
// The frame's jobs that reach into several subsystems. They install themselves on the login's
// hooks (frame/core/loginsteps.h), so that the frame runs them without knowing the subsystems.
//
//   upkeep::install();   // once at start, before the login screen
namespace upkeep {

// Adds the frame's and every subsystem's tables, views and fixed rows to the program's schema
// (safe to call more than once).
void registerSchemas();

// Registers the schemas and installs the database update that the login runs once the user is
// accepted (and the administrator's entry before it opens): it creates or upgrades the whole
// schema.
void install();

}  // namespace upkeep
