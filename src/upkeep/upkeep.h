#pragma once
// The frame's jobs that reach into several subsystems. They install themselves on the login's
// hooks (frame/core/loginsteps.h), so that the frame runs them without knowing the subsystems.
//
//   upkeep::install();   // once at start, before the login screen
namespace upkeep {

// Adds the frame's and every subsystem's tables, views and fixed rows to the program's schema
// (safe to call more than once).
void registerSchemas();

// Registers the schemas and installs the login's jobs: the database update (version guard,
// schema and views, recount, fixed titles), the posting repair, "SQL Views Update", the upkeep
// timer's tick and the daily shrink.
void install();

}  // namespace upkeep
