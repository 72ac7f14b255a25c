/*
 * Takes the common column list and adapts it with a taller report header, an extra caption line
 * and its own page number wording. The column widths add up to 190.
 */
#include "reports/inpatient/rptPatientAdmnStat.h"

#include "reports/frame/columnlist.h"

namespace reports {

report::Layout rptPatientAdmnStat() {
    report::Layout r = columnList(QStringLiteral("rptPatientAdmnStat"), QStringLiteral("PATIENT LIST"),
                                  {{"S.No.", 11}, {"Dated", 20}, {"PR#", 22}, {"ID", 14}, {"Patient Name", 40}, {"Gender", 15},
                                   {"Contact #", 24}, {"Status", 22}, {"Disch. Date", 22}},
                                  ListHeading::DateUnderTitle, QStringLiteral("T O T A L :"));
    report::Section &top = r.section(report::sections::ReportHeader);
    // Makes room for lblCaption, which ends at 37 + 5 = 42.
    top.setHeight(44);
    top.label(QStringLiteral("lblCaption"), QString(), {0, 37, 190, 5}).bold();
    // Rewords a label that columnList must already have added under this name.
    r.control(QStringLiteral("Label20")).caption = QStringLiteral("Page: {page} /{pages}");
    return r;
}

}  // namespace reports
