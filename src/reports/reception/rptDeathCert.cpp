/*
 * Lays out a one-page landscape certificate whose text sits almost wholly in labels that the
 * caller fills by name. A loop stacks eleven caption and value rows, and the signature block is
 * then placed relative to where the loop ended.
 */
#include "reports/reception/rptDeathCert.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptDeathCert() {
    using namespace report;
    Layout r(QStringLiteral("rptDeathCert"), QStringLiteral("Death Certificate"), PageSetup::a4Landscape());
    constexpr double width = 277;

    letterhead(r.reportHeader(36), 0, width)
        .label(QStringLiteral("Label2"), QStringLiteral("DEATH CERTIFICATE"), {0, 25, width, 9}).size(16).bold().center().underline();

    // Captions in one column, the values beside them; the cause of death takes two lines.
    constexpr double captionX = 20, captionW = 55, valueX = captionX + captionW, valueW = width - valueX - 20, rowH = 8;
    const char *const captions[] = {"Name:", "F/H/Name:", "Religion:", "CNIC:", "Date of Birth:", "Date of Death:",
                                    "Time of Death:", "Place of Death:", "Sickness Period:", "Hospital Stay Duration:",
                                    "Cause of Death:"};
    Section &d = r.detail(150);
    d.label(QStringLiteral("Label1"), QString(), {captionX, 2, 120, 7}).bold().size(11);
    double y = 13;
    // Row k makes caption Label(3+k), value Label(14+k) and rule Line(1+k): row 0 gives Label3,
    // Label14 and Line1, row 10 gives Label13, Label24 and Line11. A twelfth row would reuse the
    // names Label14 and Line12, so the numbering, this limit and the test for the last row must
    // change together.
    for (int k = 0; k < 11; ++k) {
        const bool last = k == 10;
        d.label(QStringLiteral("Label%1").arg(3 + k), QString::fromLatin1(captions[k]), {captionX, y, captionW, 6}).bold();
        d.label(QStringLiteral("Label%1").arg(14 + k), QString(), {valueX, y, valueW, last ? 12.0 : 6.0});
        // These calls act on the value label just added, so they must come before the rule.
        if (last) d.freeText().top();
        else d.shrink();
        d.line(QStringLiteral("Line%1").arg(1 + k), valueX, y + (last ? 12.5 : 6.5), valueX + valueW, y + (last ? 12.5 : 6.5));
        y += rowH;
    }
    // The last row starts at 93 and its rule lies at 105.5, but y has advanced by only one normal
    // row, to 101. The extra 14 puts the signature line at 115, clear of the taller box.
    y += 14;
    d.line(QStringLiteral("Line12"), width - 95, y, width - 20, y)
        .label(QStringLiteral("Label25"), QStringLiteral("Hospital Director"), {width - 95, y + 1, 75, 6}).bold().center()
        .text(QStringLiteral("Text5"), {width - 95, y + 7, 75, 6}).center().shrink()
        .label(QStringLiteral("Label27"), QStringLiteral("Issued Date:"), {captionX, y + 1, 30, 6}).bold()
        .label(QStringLiteral("Label26"), QString(), {captionX + 30, y + 1, 80, 6});
    return r;
}

}  // namespace reports
