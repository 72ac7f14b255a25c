#include "platform/db/embeddedengine.h"

#include <mutex>
#include <sqlite3.h>

namespace db {

void configureEmbeddedEngine() {
    static std::once_flag configured;
    // SQLITE_MISUSE when the engine has already started: it then keeps its counting, which
    // costs time only.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace db
