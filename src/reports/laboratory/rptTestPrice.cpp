/*
 * Builds the price list's layout and, apart from it, the text of its date line. The layout holds
 * only a bare caption in lblDate, so the caller has to put the finished text there. There is no
 * report footer: the list ends with its last row and has no total.
 */
#include "reports/laboratory/rptTestPrice.h"

#include <QLocale>

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

// The C locale keeps the month in English whatever the machine's language: the fifth of March
// gives 05-Mar and the year.
QString rptTestPriceDate(const QDate &today) {
    return QStringLiteral("Reporting Date : ") + QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));
}

report::Layout rptTestPrice() {
    using namespace report;
    Layout r(QStringLiteral("rptTestPrice"), QStringLiteral("Test Reports"), PageSetup::a4());

    // Price runs from 160 to 189, one short of the edge, just as the heading starts one in from
    // the left, so both stay within the grey box.
    constexpr double groupX = 0, typeX = 50, codeX = 62, nameX = 85, priceX = 160, priceW = 30;

    letterhead(r.reportHeader(40))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("TEST REPORTS"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {110, 32, 80, 5}).right();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("Test Heading"), {groupX + 1, 1.5, 48, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Type"), {typeX, 1.5, 12, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Code"), {codeX, 1.5, 22, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Test Name"), {nameX, 1.5, 74, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Price"), {priceX, 1.5, priceW - 1, 5}).bold().right();

    // Prices print without decimals, 1250 as 1,250.
    r.detail(5)  // Section1, bound in this order: HeadName, TType, CODE, NAME, Price
        .text(QStringLiteral("txtHeading"), {groupX + 1, 0, 48, 5})
        .text(QStringLiteral("txtType"), {typeX, 0, 12, 5})
        .text(QStringLiteral("txtCode"), {codeX, 0, 22, 5})
        .text(QStringLiteral("txtName"), {nameX, 0, 74, 5})
        .text(QStringLiteral("txtPrice"), {priceX, 0, priceW - 1, 5}).format(QStringLiteral("#,##0")).right();

    addPageNumbers(r);  // Section3
    return r;
}

}  // namespace reports
