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
    bool freeText = false;  // wraps within its column, the line growing to hold it
};

// What differs between the lists: the paper, the date line's name and first caption (callers
// set it), and whether the footer counts the rows after "TOTAL:".
struct StaffListShape {
    report::PageSetup page = report::PageSetup::a4();
    QString dateName = QStringLiteral("lblDate");
    QString dateCaption = QStringLiteral("Reporting Date :");
    bool total = false;
};

// The detail's text boxes are bound in order to the statement's columns.
report::Layout staffList(const QString &name, const QString &title, const QList<StaffListColumn> &columns,
                         const StaffListShape &shape = {});

}  // namespace reports
