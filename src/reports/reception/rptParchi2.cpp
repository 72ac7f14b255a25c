/*
 * Builds the A4 consultation receipt: the slip's heading and patient rows, then a small table of
 * description and amount with a total. The page header holds both patient details and table
 * captions, the detail section is one line of the table, and the report footer sums the amounts.
 */
#include "reports/reception/rptParchi2.h"

#include "reports/frame/visitheading.h"

namespace reports {

report::Layout rptParchi2() {
    using namespace report;
    Layout r(QStringLiteral("rptParchi2"), QStringLiteral("Consultation Receipt"), PageSetup::a4());

    Section &header = r.reportHeader(32);
    visitLetterhead(header)
        .box(QStringLiteral("Shape6"), DoctorBlockArea);
    doctorBlock(header, DoctorBlockArea);

    // Caption, amount and total share this left edge and a width of 40, so the right-aligned
    // figures all end at 190, where the rules end too.
    constexpr double amountX = 150;
    Section &patient = r.pageHeader(42);
    patientRows(patient);
    detailRow(patient, QStringLiteral("Address:"), QStringLiteral("LbAddress"), 0, 25, PatientCaptionWidth, 75);
    // The bed stands on the address row, which is why the address value is cut to 75 mm here.
    detailRow(patient, QStringLiteral("Bed:"), QStringLiteral("Label23"), PatientRightColumn, 25, PatientCaptionWidth, 58);
    patient.line(QStringLiteral("Line1"), 0, 32, 190, 32)
        .label(QStringLiteral("Label24"), QStringLiteral("Description"), {0, 34, 120, 6}).bold()
        .label(QStringLiteral("Label25"), QStringLiteral("Amount(Rs.)"), {amountX, 34, 40, 6}).bold().right()
        .line(QStringLiteral("Line2"), 0, 41, 190, 41);

    // Data columns are bound to these boxes by position, so the title box must stay first.
    r.detail(6)
        .text(QStringLiteral("Text1"), {0, 0.5, 140, 5})
        .text(QStringLiteral("Text4"), {amountX, 0.5, 40, 5}).format(QStringLiteral("#,##0.00")).right();

    r.reportFooter(24)
        .line(QStringLiteral("Line3"), 0, 1, 190, 1)
        .label(QStringLiteral("Label26"), QStringLiteral("TOTAL:"), {110, 2, 35, 6}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Net"), {amountX, 2, 40, 6}).format(QStringLiteral("#,##0.00")).right().bold()
        .label(QStringLiteral("Label27"), QStringLiteral("Accontant Sign:"), {110, 17, 35, 6}).right()
        .line(QStringLiteral("Line4"), amountX, 22, 190, 22);
    return r;
}

}  // namespace reports
