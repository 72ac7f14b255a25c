#pragma once
// The reception's registers of people (patients, employees): the letterhead, the title
// (Label1) and two heading lines the caller sets (Label9, Label10); the captions (Label2,
// Label3 ...) on a grey band over one detail box per column (Text1, Text2 ..., bound in the
// statement's order), the columns a millimetre apart from x = 1; the page count; and in the
// report footer "Total :" with the count of rows (Function1) under the second column.
//
//   reports::shadedList("rptPatients", "Patients Report", {{"ID", 12}, {"Name", 45, nullptr, true}});
#include <initializer_list>

#include "platform/report/layout.h"

namespace reports {

struct ShadedColumn {
    const char *caption;
    double width;                  // mm
    const char *format = nullptr;  // dates
    bool shrink = false;           // a long name is drawn smaller until it fits
};

report::Layout shadedList(const QString &name, const QString &title, std::initializer_list<ShadedColumn> columns);

}  // namespace reports
