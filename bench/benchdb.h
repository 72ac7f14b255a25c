#pragma once
// The PostgreSQL server the benchmarks use, as scripts/bench (or scripts/test) hands it over
// in WELKARA_TEST_PGHOST, WELKARA_TEST_PGPORT and WELKARA_TEST_PGUSER.
#include "platform/db/connection.h"

namespace bench {

inline bool havePostgres() { return !qEnvironmentVariable("WELKARA_TEST_PGHOST").isEmpty(); }

inline db::ConnectionSettings postgres(const QString &database) {
    db::ConnectionSettings s;
    s.backend = db::Backend::Postgres;
    s.host = qEnvironmentVariable("WELKARA_TEST_PGHOST");
    s.port = qEnvironmentVariableIntValue("WELKARA_TEST_PGPORT");
    s.user = qEnvironmentVariable("WELKARA_TEST_PGUSER");
    s.database = database;
    return s;
}

}  // namespace bench
