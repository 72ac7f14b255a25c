#include "platform/db/schema.h"

namespace frame {

// The users' printer queues: each user's printers numbered 1, 2, 3, ... with at most one
// marked as the current printer.
void declarePrinterTables(db::Schema &schema) {
    schema.table("DefaultPrinter")
        .column("SNO", db::Type::Integer).notNull()
        .column("PrinterName", db::Type::Text, 255)
        .column("Def", db::Type::Bit).defaultValue(0)
        .column("UID", db::Type::Integer).notNull()
        .uniqueIndex({"UID", "SNO"});
}

}  // namespace frame
