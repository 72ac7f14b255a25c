#include "reports/inpatient/rptScRep1.h"

#include "reports/frame/columnlist.h"

namespace reports {

report::Layout rptScRep1() {
    // Eleven columns on a portrait page: each caption gets the room it takes in bold, the
    // status and the PR number no more than theirs.
    report::Layout r = columnList(QStringLiteral("rptScRep1"), QStringLiteral("Sehat Card Patients"),
                                  {{"S.No.", 10}, {"PR#", 17}, {"Name of Patient", 30}, {"Gender", 14}, {"Department", 22},
                                   {"Reg Date", 18}, {"Disc.Date", 18}, {"Status", 13}, {"Due Amt", 16}, {"Received", 17}, {"Position", 15}},
                                  ListHeading::DateUnderTitle, QStringLiteral("Records:"));
    report::Section &top = r.section(report::sections::ReportHeader);
    top.setHeight(44);
    top.label(QStringLiteral("lblPosition"), QString(), {0, 37, 190, 5}).bold();
    return r;
}

}  // namespace reports
