/*
 * Lays out an item receipt on a thermal roll, the caller's captions deciding the title, the
 * patient caption and the pack heading. The layout runs from letterhead and framed document
 * details through the column heads and item lines to the total and the discount block. All widths
 * follow from the printable width of the page, so the right-hand column and the boxes that reach
 * the right edge move with it, while the other columns stand at fixed places. Value labels start
 * empty and are filled by name after the layout is built.
 */
#include "reports/frame/thermalreceipt.h"

#include "platform/print/printers.h"
#include "reports/frame/letterhead.h"

namespace reports {

// The item boxes take the stored columns in the order they are added, whereas the total names NT1.
// In the footer the sum is w - 56 = 18 mm wide and ends at 48 + 18 = 66, just where the separate
// ".00" label begins at w - 8 = 66, so a total of 1250 reads 1250.00; moving one of the two means
// moving the other. The last footer row ends at 17.5 + 4.5 = 22, inside the height of 23.
report::Layout thermalReceipt(const ThermalReceiptCaptions &c) {
    using namespace report;
    Layout r(c.name, c.title, PageSetup::roll(print::ThermalWide, 3));
    const double w = r.page().printableWidth();  // 74 mm
    // Captions stand 14 mm before their values; the longer ones ("Customer :", "Address: :")
    // take 17, so that none is cut.
    constexpr double rowH = 4.5, captionW = 14, wideCaptionW = 17;
    // The pack column is as wide as its heading ("Pack" takes 7 mm); the amount gives way.
    constexpr double nameW = 24, rateX = 24, packX = 34, unitX = 41.5, discX = 47.5, netX = 55.5;
    // The net column takes what is left, 74 - 55.5 = 18.5 mm.
    const double netW = w - netX;

    Section &header = receiptLetterhead(r.reportHeader(47.5), w);  // Section4
    // The mark starts hidden and sits in the last 9 mm of the title's own line. The box below runs
    // from 22 to 47 and so frames the rows that follow, the last of which ends at 41 + 4.5 = 45.5.
    header.label(QStringLiteral("Label3"), c.title, {0, 15, w, 6}).size(11).bold().center()
        .label(QStringLiteral("Label2"), QStringLiteral("SC"), {w - 9, 15, 9, 6}).size(11).bold().center().hidden()
        .box(QStringLiteral("Shape1"), {0, 22, w, 25}).pen(0.2);
    // Adds a caption and, directly after it, its empty value label, which gets what the caption
    // leaves of `width`. With x 1, width 72 and a caption of 14 the value starts at 15 and is 58
    // wide. The names arrive as plain characters, hence QLatin1String, since QStringLiteral takes
    // only literals.
    const auto row = [&](double y, const char *captionName, const QString &caption, const char *valueName, double x, double width,
                         double captionWidth) {
        header.label(QLatin1String(captionName), caption, {x, y, captionWidth, rowH}).size(7.5).bold()
            .label(QLatin1String(valueName), QString(), {x + captionWidth, y, width - captionWidth, rowH}).size(8).shrink();
    };
    row(23, "Label4", c.patient, "Label7", 1, w - 2, c.widePatient ? wideCaptionW : captionW);
    // Two pairs share this line: the first covers 1 to 37, the second 37 to 73, which leaves each
    // value 22 mm.
    row(27.5, "Label5", QStringLiteral("Inv No:"), "Label14", 1, 36, captionW);
    row(27.5, "Label23", QStringLiteral("Comp :"), "Label8", 37, w - 38, captionW);
    row(32, "Label6", QStringLiteral("Date:"), "Label15", 1, w - 2, captionW);
    row(36.5, "Label21", QStringLiteral("Address: :"), "Label25", 1, w - 2, wideCaptionW);
    row(41, "Label22", QStringLiteral("User:"), "Label16", 1, w - 2, captionW);

    // Heads use the same edges as the item boxes, each width being the distance to the next edge,
    // so shifting one edge resizes both neighbours in heads and lines alike.
    r.pageHeader(6)  // Section2
        .label(QStringLiteral("Label10"), QStringLiteral("Name"), {0, 0.5, nameW, rowH}).size(7.5).bold()
        .label(QStringLiteral("Label11"), QStringLiteral("Rate"), {rateX, 0.5, packX - rateX, rowH}).size(7.5).bold().right()
        .label(QStringLiteral("Label12"), c.packs, {packX, 0.5, unitX - packX, rowH}).size(7.5).bold().right()
        .label(QStringLiteral("Label17"), QStringLiteral("Unt"), {unitX, 0.5, discX - unitX, rowH}).size(7.5).bold().right()
        .label(QStringLiteral("Label19"), QStringLiteral("Disc"), {discX, 0.5, netX - discX, rowH}).size(7.5).bold().right()
        .label(QStringLiteral("Label20"), QStringLiteral("Net Amount"), {netX, 0.5, netW, rowH}).size(7.5).bold().right()
        .line(QStringLiteral("Line2"), 0, 5.5, w, 5.5);

    // Long item names wrap, so the roll grows instead of cutting them.
    r.detail(4)  // Section1
        .text(QStringLiteral("Text2"), {0, 0, nameW, 4}).size(8).freeText()
        .text(QStringLiteral("Text3"), {rateX, 0, packX - rateX, 4}).size(8).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text4"), {packX, 0, unitX - packX, 4}).size(8).format(QStringLiteral("0")).right()
        .text(QStringLiteral("Text5"), {unitX, 0, discX - unitX, 4}).size(8).format(QStringLiteral("0")).right()
        .text(QStringLiteral("Text6"), {discX, 0, netX - discX, 4}).size(8).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text7"), {netX, 0, netW, 4}).size(8).format(QStringLiteral("0.00")).right();

    // The total prints in whole units, as the document's total is kept, followed by ".00".
    r.reportFooter(ThermalReceiptFooterHeight)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, w, 0.5)
        .label(QStringLiteral("Label13"), QStringLiteral("T O T A L :"), {18, 1.5, 30, 5}).size(9).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("NT1"), {48, 1.5, w - 56, 5}).size(9).format(QStringLiteral("0")).right().bold()
        .label(QStringLiteral("Label1"), QStringLiteral(".00"), {w - 8, 1.5, 8, 5}).size(9).bold()
        .label(QStringLiteral("LbWH"), QStringLiteral("Note"), {0, 7, w, 4}).size(7).italic()
        .line(QStringLiteral("Line4"), 30, 12, w, 12)
        .label(QStringLiteral("Label9"), QStringLiteral("Discount:"), {30, 13, 22, rowH}).size(8)
        .label(QStringLiteral("Label18"), QString(), {52, 13, w - 52, rowH}).size(8).right()
        .label(QStringLiteral("Label35"), QStringLiteral("Net Balance:"), {30, 17.5, 22, rowH}).size(8).bold()
        .label(QStringLiteral("Label36"), QString(), {52, 17.5, w - 52, rowH}).size(8).bold().right();
    return r;
}

}  // namespace reports
