#pragma once
// The shape the staff-basics lists print in: the letterhead, a title, the date line, a
// heading row and one detail line per row, the columns side by side.
#include <QList>
#include <QString>

#include "platform/report/layout.h"

namespace reports {

struct StaffListColumn {
    QString heading;
    double width;  // millimetres
};

// Callers set lblDate; the detail's text boxes are bound in order to the statement's columns.
report::Layout staffList(const QString &name, const QString &title, const QList<StaffListColumn> &columns);

}  // namespace reports
