/*
 * Builds a nine-column patient list on the common column list, then enlarges its report header for
 * two more label rows that callers fill by name. The widths add up to 190, so widening one column
 * means narrowing another.
 */
#include "reports/inpatient/rptScRep2.h"

#include "reports/frame/columnlist.h"

namespace reports {

report::Layout rptScRep2() {
    // A 30-letter name takes what the number and the treatment can give up.
    report::Layout r = columnList(QStringLiteral("rptScRep2"), QStringLiteral("Sehat Card Patients"),
                                  {{"S.No.", 10}, {"PID", 12}, {"MRNO", 20}, {"Name of Patient", 39}, {"CNIC #", 26}, {"Contact #", 22},
                                   {"Reg Date", 18}, {"Disc.Date", 18}, {"Treatment", 25}},
                                  ListHeading::DateUnderTitle, QStringLiteral("Records:"));
    report::Section &top = r.section(report::sections::ReportHeader);
    // The lower added row ends at 43 + 5 = 48, inside this height.
    top.setHeight(50);
    top.label(QStringLiteral("lblStatus"), QString(), {0, 37, 190, 5}).bold()
        .label(QStringLiteral("lblRange"), QString(), {0, 43, 190, 5});
    return r;
}

}  // namespace reports
