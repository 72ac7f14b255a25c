/*
 * Reads the figures of three accounting statements and turns each into a printable document. A
 * document function first fills a plain figures struct, then takes the statement's layout, writes
 * the totals and the date into captions found by control name, and gives up the rows to
 * renderWithLetterhead. The income statement and the balance sheet share readRefilled, which
 * rebuilds their tables before the totals and rows are read; the trial balance instead runs one
 * query over a date range and adds its totals up from the rows. Amount columns are turned into
 * exact money values before the rows are rendered.
 */
#include "accounts/statements.h"

#include <QFileInfo>

#include "accounts/balsheet.h"
#include "accounts/journalsums.h"
#include "frame/ledger/accountids.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "platform/report/render.h"
#include "platform/report/tableread.h"
#include "reports/accounts/rpt_balancesheet.h"
#include "reports/accounts/rpt_incomestmt.h"
#include "reports/accounts/rpt_trialbalance.h"
#include "reports/frame/letterhead.h"

namespace accounts {

namespace {

const QString LongDate = QStringLiteral("dd-MMM-yyyy");

// The amounts of the named columns read exactly, as the statement's money reads them.
void exactAmounts(report::Table &table, const QStringList &columns) {
    // The names have to be columns of the table, since the index found goes straight into the
    // rows. The cells are replaced in place, so code that adds up or prints the rows afterwards
    // works on the same exact values.
    for (const QString &column : columns) {
        const int c = table.indexOf(column);
        for (QVariantList &row : table.rows) row[c] = db::Money::fromVariant(row[c]).toVariant();
    }
}

// Adds up one column over the rows of a single account head. The table and column names become
// part of the SQL text, as a bound value cannot stand for a name, so callers pass fixed names; the
// head itself is bound.
db::Money moneyTotal(db::Connection &connection, const QString &table, const QString &column, int head) {
    return db::Money::fromVariant(connection.scalar(
        QStringLiteral("select %1 from %2 where AccHID = ?").arg(db::dialect::moneySum(connection.backend(), column), table), {head}));
}

// The letterhead and, when the file is there, the logo, then the document.
report::Document renderWithLetterhead(report::Layout &layout, report::Table rows) {
    // A reference into the layout: the fills below change the layout itself, so they have to come
    // before it is rendered.
    report::Section &header = layout.section(report::sections::ReportHeader);
    if (QFileInfo::exists(reports::logoFile())) reports::fillLogo(header);
    reports::fillLetterhead(header);
    return report::render(layout, report::Data(std::move(rows)));
}

// Refills the statement tables and reads them in one transaction, so the totals and the rows
// come from the same refill; the named amount columns of the rows then read exactly.
template <typename Figures, typename Read>
Figures readRefilled(db::Connection &connection, const AfterRefill &afterRefill, const QStringList &amounts, Read read) {
    Figures f;
    db::Transaction tx(connection);
    BalSheet(connection);
    // The callback is empty by default, and calling an empty std::function throws, hence the test.
    if (afterRefill) afterRefill();
    // The reader has to fill f.rows besides its totals, because the rows are converted further
    // down. An exception here or in the refill leaves the function before the commit.
    read(f);
    tx.commit();
    exactAmounts(f.rows, amounts);
    return f;
}

}  // namespace

// For example, 1234.5 shows as 1,234.50 and zero as 0.00.
QString statementAmount(db::Money amount) { return report::formatValue(amount.toVariant(), QStringLiteral("#,##0.00")); }

TrialBalanceFigures readTrialBalance(const QDate &from, const QDate &to, db::Connection &connection) {
    TrialBalanceFigures f;
    f.rows = report::readWhole(connection, trialBalance(from, to));
    // One query supplies both the lines and the totals, so they agree without a transaction. Rows
    // of 100.00 and 50.00 in Dr1 give a debit of 150.00.
    exactAmounts(f.rows, {QStringLiteral("Dr1"), QStringLiteral("Cr1")});
    const int dr = f.rows.indexOf(QStringLiteral("Dr1")), cr = f.rows.indexOf(QStringLiteral("Cr1"));
    for (const QVariantList &row : f.rows.rows) {
        f.debit += db::Money::fromVariant(row[dr]);
        f.credit += db::Money::fromVariant(row[cr]);
    }
    return f;
}

QString trialBalanceDateLine(const QDate &from, const QDate &to) {
    if (from == to) return QStringLiteral("As of ") + from.toString(LongDate);
    return QStringLiteral("From: ") + from.toString(LongDate) + QStringLiteral(" To: ") + to.toString(LongDate);
}

report::Document trialBalanceDocument(const QDate &from, const QDate &to, db::Connection &connection) {
    TrialBalanceFigures f = readTrialBalance(from, to, connection);
    report::Layout layout = reports::rpt_trialbalance();
    if (!f.rows.rows.isEmpty()) {
        layout.control(QStringLiteral("lbl_dr")).caption = statementAmount(f.debit);
        layout.control(QStringLiteral("lbl_cr")).caption = statementAmount(f.credit);
    }
    layout.control(QStringLiteral("lbl_date")).caption = trialBalanceDateLine(from, to);
    // The rows are moved out of f here, so whatever needs them, such as the test for an empty
    // range, has to come earlier.
    return renderWithLetterhead(layout, std::move(f.rows));
}

IncomeStatementFigures readIncomeStatement(db::Connection &connection, const AfterRefill &afterRefill) {
    // The name given for exact reading is the alias in the row query, DrCr, while the totals sum
    // the table's own column drcr. A new alias in the query needs the same change here.
    return readRefilled<IncomeStatementFigures>(connection, afterRefill, {QStringLiteral("DrCr")}, [&](IncomeStatementFigures &f) {
        f.revenue = moneyTotal(connection, QStringLiteral("incomestmt"), QStringLiteral("drcr"), frame::RevenueHead);
        f.expense = moneyTotal(connection, QStringLiteral("incomestmt"), QStringLiteral("drcr"), frame::ExpensesHead);
        f.rows = report::readWhole(connection, {QStringLiteral("select Account_Title, drcr as DrCr from incomestmt order by AccHID, Account_Title"), {}});
    });
}

report::Document incomeStatementDocument(const QDate &today, db::Connection &connection, const AfterRefill &afterRefill) {
    IncomeStatementFigures f = readIncomeStatement(connection, afterRefill);
    report::Layout layout = reports::rpt_incomestmt();
    layout.control(QStringLiteral("lbl_date")).caption = today.toString(LongDate);
    layout.control(QStringLiteral("lbl_trevenue")).caption = statementAmount(f.revenue);
    layout.control(QStringLiteral("lbl_texpense")).caption = statementAmount(f.expense);
    // profit() asks for revenue strictly above expense, so equal totals print Net Loss with 0.00.
    // The net amount carries no sign: revenue 800 and expense 1000 print Net Loss and 200.00, and
    // the caption alone tells the direction.
    layout.control(QStringLiteral("lbl_pl")).caption = f.profit() ? QStringLiteral("Net Profit") : QStringLiteral("Net Loss");
    layout.control(QStringLiteral("lbl_net")).caption = statementAmount(f.net());
    return renderWithLetterhead(layout, std::move(f.rows));
}

BalanceSheetFigures readBalanceSheet(db::Connection &connection, const AfterRefill &afterRefill) {
    using frame::AssetsHead, frame::LiabilitiesHead, frame::CapitalHead;
    return readRefilled<BalanceSheetFigures>(connection, afterRefill, {QStringLiteral("Dr"), QStringLiteral("Cr")}, [&](BalanceSheetFigures &f) {
        // Assets are summed from the debit column, liabilities and capital from the credit column.
        f.assets = moneyTotal(connection, QStringLiteral("BalanceSheet"), QStringLiteral("dr"), AssetsHead);
        f.liabilities = moneyTotal(connection, QStringLiteral("BalanceSheet"), QStringLiteral("cr"), LiabilitiesHead);
        f.capital = moneyTotal(connection, QStringLiteral("BalanceSheet"), QStringLiteral("cr"), CapitalHead);
        const db::Backend b = connection.backend();
        // Rows that share title and head become one line: debits of 300 and 200 print as 500. The
        // same title under two heads stays two lines, because the head is part of the grouping.
        f.rows = report::readWhole(connection, {QStringLiteral("select account_title as account_Title, %1 as Dr, %2 as Cr from BalanceSheet "
                                                       "group by account_title, AccHID order by AccHID, account_title")
                                            .arg(db::dialect::moneySum(b, QStringLiteral("dr")), db::dialect::moneySum(b, QStringLiteral("cr"))),
                                        {}});
    });
}

report::Document balanceSheetDocument(const QDate &today, db::Connection &connection, const AfterRefill &afterRefill) {
    BalanceSheetFigures f = readBalanceSheet(connection, afterRefill);
    report::Layout layout = reports::rpt_balancesheet();
    layout.control(QStringLiteral("lbl_date")).caption = today.toString(LongDate);
    layout.control(QStringLiteral("lbl_tasset")).caption = statementAmount(f.assets);
    layout.control(QStringLiteral("lbl_tliability")).caption = statementAmount(f.liabilities);
    layout.control(QStringLiteral("lbl_tcapital")).caption = statementAmount(f.capital);
    layout.control(QStringLiteral("lbl_lc")).caption = statementAmount(f.liabilitiesAndCapital());
    return renderWithLetterhead(layout, std::move(f.rows));
}

}  // namespace accounts
