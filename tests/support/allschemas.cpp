/*
 * Passes the registration of tables straight on to the upkeep module.
 */
#include "support/allschemas.h"

#include "upkeep/upkeep.h"

namespace testsupport {

void registerAllSchemas() { upkeep::registerSchemas(); }

}  // namespace testsupport
