#include "reports/inpatient/rptScRep1.h"

#include "reports/frame/columnlist.h"

namespace reports {

report::Layout rptScRep1() {
    report::Layout r = columnList(QStringLiteral("rptScRep1"), QStringLiteral("Sehat Card Patients"),
                                  {{"S.No.", 10}, {"PR#", 20}, {"Name of Patient", 32}, {"Gender", 13}, {"Department", 22},
                                   {"Reg Date", 18}, {"Disc.Date", 18}, {"Status", 17}, {"Due Amt", 14}, {"Received", 14}, {"Position", 12}},
                                  ListHeading::DateUnderTitle, QStringLiteral("Records:"));
    report::Section &top = r.section(report::sections::ReportHeader);
    top.setHeight(44);
    top.label(QStringLiteral("lblPosition"), QString(), {0, 37, 190, 5}).bold();
    return r;
}

}  // namespace reports
