/*
 * Lays out a stock table with one row per chemical, ending in the days its stock will last, and
 * formats the date line that goes in the header. The layout does no arithmetic: quantities, daily
 * use and remaining days are printed as the data gives them. The date text is made apart from the
 * layout, and callers put it in lblDate.
 */
#include "reports/laboratory/rptDaysFChem.h"

#include <QLocale>

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

QString rptDaysFChemDate(const QDate &today) {
    // The C locale keeps the month's short name in English whatever the system language: the fifth
    // of March gives 05-Mar- and the four-digit year.
    return QStringLiteral("Reporting Date : ") + QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));
}

report::Layout rptDaysFChem() {
    using namespace report;
    Layout r(QStringLiteral("rptDaysFChem"), QStringLiteral("Chemical Days Calculations Report"), PageSetup::a4());

    // w is the width of the narrow figure columns; the daily use takes w + 3 = 16, and the days
    // get 24, which brings them to 166 + 24 = 190.
    constexpr double snoX = 0, codeX = 14, nameX = 38, qtyX = 100, unitsX = 114, packX = 128, perDayX = 144, daysX = 166, w = 13;

    letterhead(r.reportHeader(40))
        .label(QStringLiteral("Label1"), QStringLiteral("Chemical Days Calculations Report"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {110, 32, 80, 5}).right();

    r.pageHeader(8)
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("S.No."), {snoX + 1, 1.5, 12, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Code"), {codeX, 1.5, 25, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Name of Chemical"), {nameX, 1.5, 60, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Qty"), {qtyX, 1.5, w, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Units"), {unitsX, 1.5, w, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Pack"), {packX, 1.5, w, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Per Day"), {perDayX, 1.5, w + 3, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("App. Days"), {daysX, 1.5, 24, 5}).bold().right();

    // The boxes name no field, so a column added or dropped in the data shifts what all the boxes
    // after it show. Change data, boxes and captions together.
    r.detail(5)  // bound in this order: SrNo, Code, name, Qty, Units, Pack, perday, DaysRem
        .text(QStringLiteral("txtSrNo"), {snoX + 1, 0, 12, 5})
        .text(QStringLiteral("txtCode"), {codeX, 0, 25, 5})
        .text(QStringLiteral("txtName"), {nameX, 0, 60, 5})
        .text(QStringLiteral("txtQty"), {qtyX, 0, w, 5}).right()
        .text(QStringLiteral("txtUnits"), {unitsX, 0, w, 5}).right()
        .text(QStringLiteral("txtPack"), {packX, 0, w, 5}).right()
        .text(QStringLiteral("txtPerDay"), {perDayX, 0, w + 3, 5}).right()
        .text(QStringLiteral("txtDaysRem"), {daysX, 0, 24, 5}).right();

    addPageNumbers(r);
    return r;
}

}  // namespace reports
