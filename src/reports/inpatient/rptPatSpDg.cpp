/*
 * Lays out a patient's diagnostics list as three columns under the shared patient heading.
 * patientRecordHeading must run first, as it creates the page header that the column captions are
 * then added to.
 */
#include "reports/inpatient/rptPatSpDg.h"

#include "reports/frame/pagenumbers.h"
#include "reports/inpatient/patientrecordheading.h"

namespace reports {

report::Layout rptPatSpDg() {
    report::Layout r(QStringLiteral("rptPatSpDg"), QStringLiteral("Special Diagnostics"), report::PageSetup::a4());
    // The captions stand at 34 to 39, between the heading's rules at 32 and 40.
    constexpr double y = PatientRecordCaptionTop + 1;
    patientRecordHeading(r)
        .label(QStringLiteral("Label31"), QStringLiteral("S.No"), {0, y, 12, 5}).bold()
        .label(QStringLiteral("Label32"), QStringLiteral("Date"), {12, y, 25, 5}).bold()
        .label(QStringLiteral("Label33"), QStringLiteral("Process Name"), {37, y, 153, 5}).bold();
    // Boxes repeat the captions' edges and widths, 12 + 25 + 153 = 190.
    r.detail(5)
        .text(QStringLiteral("Text1"), {0, 0, 12, 5})
        .text(QStringLiteral("Text2"), {12, 0, 25, 5})
        .text(QStringLiteral("Text3"), {37, 0, 153, 5}).freeText();
    addPageNumbers(r);
    return r;
}

}  // namespace reports
