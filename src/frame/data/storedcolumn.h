#pragma once
// A column a screen's box stores into, named by the model that owns the table, so that a screen
// says where its text goes without naming the table itself:
//
//   namespace reception::stored {                          // in the model, beside its schema
//   inline constexpr frame::StoredColumn PatientName{"Patient", "PName"};
//   }
//   frame::storeInto({{Text3, reception::stored::PatientName}});   // in the screen
//
// The box then takes no more text than the schema declares the column to hold.
#include <QString>

namespace db {
struct ColumnDef;
}

namespace frame {

struct StoredColumn {
    const char *table;
    const char *column;

    QString name() const { return QString::fromLatin1(table) + u'.' + QString::fromLatin1(column); }
};

// The column as the program's schema (every registered subsystem's) declares it; nullptr when
// it declares none such. The schema is read once, and again only when a subsystem is added.
const db::ColumnDef *declaredColumn(const StoredColumn &column);

// How many characters the column holds: its declared width for a text column, 0 for a column
// of another type, a text column declared without a width or one the schema does not declare.
int declaredTextWidth(const StoredColumn &column);

}  // namespace frame
