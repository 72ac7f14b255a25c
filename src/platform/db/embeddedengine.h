#pragma once
// The embedded engine's process-wide settings, made once before its first connection opens
// (SQLite takes them only before it starts).
//
//   db::configureEmbeddedEngine();   // then open the first SQLite connection

namespace db {

// Turns off SQLite's counting of its own memory, which takes a process-wide lock on every
// allocation (about a tenth of a month's laboratory register read). Nothing here asks SQLite for
// those counts or sets a heap limit. Called again, or after SQLite has started, it does nothing.
void configureEmbeddedEngine();

}  // namespace db
