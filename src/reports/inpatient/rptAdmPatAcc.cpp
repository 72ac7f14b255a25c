/*
 * Lays out a patient's account as two nested groups with medicine lines inside the inner one.
 * Section6 opens an account title and Section9 closes it with the title's totals; between them
 * Section7 prints one detail and Section8 closes the medicines under it. No total is summed by the
 * layout: group totals are read from fields that come with the data, and the grand totals are
 * empty labels for the caller to fill. The boxes here name their fields, so the order in which
 * they are added doesn't decide what they show.
 */
#include "reports/inpatient/rptAdmPatAcc.h"

#include "reports/frame/letterhead.h"

namespace reports {

namespace {
// With 190 and 28 the money columns start at 106, 134 and 162 and the last ends at 190. They are
// counted back from the right edge, so a wider Figure takes its room from the details text, whose
// width is AmountX - 6.
constexpr double Width = 190;
constexpr double Figure = 28;  // one money column
// Where the amount, discount and net columns stand.
constexpr double AmountX = Width - 3 * Figure, DiscountX = Width - 2 * Figure, NetX = Width - Figure;
}  // namespace

report::Layout rptAdmPatAcc() {
    using namespace report;
    Layout r(QStringLiteral("rptAdmPatAcc"), QStringLiteral("Account Summary"), PageSetup::a4());
    // Positions are offsets from LetterheadHeight, so the block moves down with a taller
    // letterhead. The closing line at + 21 must stay inside the section height of + 22. Label3 and
    // Label2 show ".." until they are set.
    letterhead(r.reportHeader(LetterheadHeight + 22))
        .label(QStringLiteral("Label1"), QStringLiteral("Account Summary"), {0, LetterheadHeight + 1, Width, 7}).bold().center().size(12)
        .label(QStringLiteral("Label3"), QStringLiteral(".."), {0, LetterheadHeight + 9, Width, 5}).bold().shrink()
        .label(QStringLiteral("Label2"), QStringLiteral(".."), {0, LetterheadHeight + 15, Width, 5}).shrink()
        .line(QStringLiteral("Line1"), 0, LetterheadHeight + 21, Width, LetterheadHeight + 21);
    r.pageFooter(6).label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {Width - 40, 0, 40, 5}).right().size(8);

    // The column heads belong to the group header and not to a page header, so they print anew
    // under each account title.
    r.groupHeader(QStringLiteral("Section6"), 14)
        .text(QStringLiteral("txtHeading"), QStringLiteral("Grp"), {0, 1, Width, 6}).bold().size(10)
        .label(QStringLiteral("Label5"), QStringLiteral("Details"), {4, 8, AmountX - 6, 5}).bold().underline()
        .label(QStringLiteral("Label6"), QStringLiteral("Amount"), {AmountX, 8, Figure, 5}).bold().underline().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Discount"), {DiscountX, 8, Figure, 5}).bold().underline().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Net Amount"), {NetX, 8, Figure, 5}).bold().underline().right();
    // Go by the field and not by the box name: txtResult shows Amt, txtUnit DSC and txtRange
    // TAmount. The details text is free text, 100 mm wide from 4 to 104, which keeps 2 mm clear of
    // the amounts.
    r.groupHeader(QStringLiteral("Section7"), 5.5)
        .text(QStringLiteral("txtDes"), QStringLiteral("Details"), {4, 0, AmountX - 6, 5}).freeText()
        .text(QStringLiteral("txtResult"), QStringLiteral("Amt"), {AmountX, 0, Figure, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("txtUnit"), QStringLiteral("DSC"), {DiscountX, 0, Figure, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("txtRange"), QStringLiteral("TAmount"), {NetX, 0, Figure, 5}).format(QStringLiteral("#,##0.00")).right();
    // One line per medicine, in smaller type and indented to 10 mm. The three money boxes at 114,
    // 140 and 166 use their own grid, not the 28 mm columns above, and the Section8 totals repeat
    // these positions to stand under them.
    r.detail(4.5)
        .label(QStringLiteral("Label9"), QStringLiteral("Medicine >>"), {10, 0, 20, 4.5}).size(7).italic()
        .text(QStringLiteral("Text1"), QStringLiteral("Code"), {30, 0, 18, 4.5}).size(7)
        .text(QStringLiteral("Text2"), QStringLiteral("Name"), {48, 0, 52, 4.5}).size(7)
        .text(QStringLiteral("Text3"), QStringLiteral("Qty"), {100, 0, 12, 4.5}).format(QStringLiteral("0")).right().size(7)
        .text(QStringLiteral("Text4"), QStringLiteral("NET"), {114, 0, 24, 4.5}).format(QStringLiteral("#,##0.00")).right().size(7)
        .text(QStringLiteral("Text5"), QStringLiteral("Profit"), {140, 0, 24, 4.5}).format(QStringLiteral("#,##0.00")).right().size(7)
        .text(QStringLiteral("Text6"), QStringLiteral("Net2"), {166, 0, 24, 4.5}).format(QStringLiteral("#,##0.00")).right().size(7);
    // Closes the medicines of a detail; blank figures under a detail without medicines.
    r.groupFooter(QStringLiteral("Section8"), 4.5)
        .text(QStringLiteral("Function7"), QStringLiteral("MNet"), {114, 0, 24, 4.5}).right().size(7).bold()
        .text(QStringLiteral("Function8"), QStringLiteral("MProfit"), {140, 0, 24, 4.5}).right().size(7).bold()
        .text(QStringLiteral("Function9"), QStringLiteral("MNet2"), {166, 0, 24, 4.5}).right().size(7).bold();
    // Title totals come ready in GAmt, GDsc and GNet. Summing Amt over the rows would go wrong: a
    // detail of 1,000 with three medicines fills three rows and would count as 3,000. These boxes
    // set no number format, unlike the detail figures, so the layout asks for no separators or
    // decimals here.
    r.groupFooter(QStringLiteral("Section9"), 9)
        .line(QStringLiteral("Line2"), AmountX, 1, Width, 1)
        .label(QStringLiteral("Label10"), QStringLiteral("Group Total"), {AmountX - 40, 2, 38, 5}).bold().right()
        .text(QStringLiteral("Function1"), QStringLiteral("GAmt"), {AmountX, 2, Figure, 5}).right().bold()
        .text(QStringLiteral("Function2"), QStringLiteral("GDsc"), {DiscountX, 2, Figure, 5}).right().bold()
        .text(QStringLiteral("Function3"), QStringLiteral("GNet"), {NetX, 2, Figure, 5}).right().bold();
    // Function4 to Function6 are labels, not sums, and stay blank unless the caller sets their
    // captions. The signature lines at 30 leave some 21 mm below the rule at 8.5 for signing; each
    // is 50 wide with gaps of 20, so the three fill 0 to 190.
    r.reportFooter(40)
        .line(QStringLiteral("Line3"), 0, 1, Width, 1)
        .label(QStringLiteral("Label11"), QStringLiteral("Grand Total"), {AmountX - 40, 2, 38, 6}).bold().right()
        .label(QStringLiteral("Function4"), QString(), {AmountX, 2, Figure, 6}).bold().right()
        .label(QStringLiteral("Function5"), QString(), {DiscountX, 2, Figure, 6}).bold().right()
        .label(QStringLiteral("Function6"), QString(), {NetX, 2, Figure, 6}).bold().right()
        .line(QStringLiteral("Line4"), AmountX, 8.5, Width, 8.5)
        .line(QStringLiteral("Line5"), 0, 30, 50, 30)
        .label(QStringLiteral("Label12"), QStringLiteral("Accountant Signature"), {0, 31, 50, 5}).center()
        .line(QStringLiteral("Line6"), 70, 30, 120, 30)
        .label(QStringLiteral("Label13"), QStringLiteral("Director Finance"), {70, 31, 50, 5}).center()
        .line(QStringLiteral("Line7"), 140, 30, 190, 30)
        .label(QStringLiteral("Label14"), QStringLiteral("Patient Signature"), {140, 31, 50, 5}).center();
    return r;
}

}  // namespace reports
