#pragma once
// Lays a layout out over its data: bands flow down the pages; a band that does not fit
// starts a new page, which gets the page header again; the second pass fills "{pages}".
#include "platform/report/data.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"

namespace report {

// Throws Error when a bound column is missing from the data.
Document render(const Layout &layout, const Data &data);

// A value as a format shows it: numbers ("0", "0.00", "#,##0", "#,##0.00"), dates and
// times ("dd-MMM-yyyy", "dd/MM/yyyy", "MMM-yyyy", "hh:mm AP"). Empty format: as stored.
QString formatValue(const QVariant &value, const QString &format);

}  // namespace report
