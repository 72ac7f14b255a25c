/*
 * Builds the grouped price list and returns it bundled with the two statements and the relation
 * that ties items to their groups. The statements pass through unrun; only the column names are
 * used here, to bind the group heading and the three item boxes. The date is written into the
 * layout straight away, so a list is good for the day it was built for.
 */
#include "reports/frame/rptTestPriceGroup.h"

#include <QLocale>

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

PriceList rptTestPriceGroup(const db::Statement &groups, const db::Statement &items, const report::Relation &relate,
                            const QString &headingColumn, const QStringList &itemColumns, const QDate &today) {
    using namespace report;
    // Checked first because the boxes below index the list at 0, 1 and 2: number, name and price,
    // in that order.
    if (itemColumns.size() != 3) throw report::Error(QStringLiteral("rptTestPriceGroup: three item columns are needed"));
    Layout r(QStringLiteral("rptTestPriceGroup"), QStringLiteral("Price List"), PageSetup::a4());

    constexpr double numberX = 10, nameX = 30, priceX = 140, priceW = 40;
    // The C locale keeps the month in English on any workstation, as in 05-Mar-2024.
    const QString date = QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));

    // The letterhead sits in the page header, so it repeats on each page, and the section to fill
    // is that one, not the report header.
    letterhead(r.pageHeader(38))  // Section2
        .label(QStringLiteral("Label1"), QStringLiteral("PRICE LIST"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + date, {110, 32, 80, 5}).right();

    // The column heads belong to the group header and so are printed again under each heading.
    r.groupHeader(QStringLiteral("Section6"), 15)
        .text(QStringLiteral("txtHeading"), headingColumn, {0, 1, 190, 6}).size(11).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("S.No"), {numberX, 8, 18, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Test Name"), {nameX, 8, 100, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Price"), {priceX, 8, priceW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 14, 190, 14);

    r.detail(5)  // Section1
        .text(QStringLiteral("txtSNO"), itemColumns[0], {numberX, 0, 18, 5})
        .text(QStringLiteral("txtName"), itemColumns[1], {nameX, 0, 108, 5})
        .text(QStringLiteral("txtPrice"), itemColumns[2], {priceX, 0, priceW, 5}).format(QStringLiteral("#,##0")).right();

    r.groupFooter(QStringLiteral("Section7"), 3).line(QStringLiteral("Line2"), 0, 1.5, 190, 1.5);

    addPageNumbers(r);  // Section3
    return {r, groups, items, relate};
}

}  // namespace reports
