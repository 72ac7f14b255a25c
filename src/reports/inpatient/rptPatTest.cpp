/*
 * Lays out a patient's test results in seven columns under the shared patient heading, with
 * captions and detail boxes made from one table.
 */
#include "reports/inpatient/rptPatTest.h"

#include "reports/frame/pagenumbers.h"
#include "reports/inpatient/patientrecordheading.h"

namespace reports {

report::Layout rptPatTest() {
    report::Layout r(QStringLiteral("rptPatTest"), QStringLiteral("Laboratory Tests"), report::PageSetup::a4());
    constexpr double y = PatientRecordCaptionTop + 1;
    struct Col {
        const char *caption;
        double x, w;
    };
    // Table order is also the order in which the boxes take the data columns. Each x is the
    // previous x + w, ending at 160 + 30 = 190.
    const Col cols[] = {{"S.No", 0, 10}, {"Lab #", 10, 15}, {"Date", 25, 22}, {"Test Name", 47, 40},
                        {"Heading", 87, 33}, {"Descreption", 120, 40}, {"Result", 160, 30}};
    report::Section &head = patientRecordHeading(r);
    report::Section &detail = r.detail(5);
    int n = 1;
    for (const Col &c : cols) {
        // The third column, for example, becomes Label33 and Text3.
        head.label(QStringLiteral("Label%1").arg(30 + n), QString::fromUtf8(c.caption), {c.x, y, c.w, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n), {c.x, 0, c.w, 5}).shrink();
        ++n;
    }
    // These names depend on table positions: a column inserted before Date or Result shifts the
    // numbers, and both lines must follow.
    r.control(QStringLiteral("Text3")).format = QStringLiteral("dd-MMM-yyyy");
    r.control(QStringLiteral("Text7")).freeText = true;  // the result
    addPageNumbers(r);
    return r;
}

}  // namespace reports
