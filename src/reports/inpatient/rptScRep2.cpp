#include "reports/inpatient/rptScRep2.h"

#include "reports/frame/columnlist.h"

namespace reports {

report::Layout rptScRep2() {
    report::Layout r = columnList(QStringLiteral("rptScRep2"), QStringLiteral("Sehat Card Patients"),
                                  {{"S.No.", 10}, {"PID", 14}, {"MRNO", 20}, {"Name of Patient", 34}, {"CNIC #", 26}, {"Contact #", 22},
                                   {"Reg Date", 18}, {"Disc.Date", 18}, {"Treatment", 28}},
                                  ListHeading::DateUnderTitle, QStringLiteral("Records:"));
    report::Section &top = r.section(report::sections::ReportHeader);
    top.setHeight(50);
    top.label(QStringLiteral("lblStatus"), QString(), {0, 37, 190, 5}).bold()
        .label(QStringLiteral("lblRange"), QString(), {0, 43, 190, 5});
    return r;
}

}  // namespace reports
