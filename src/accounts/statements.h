#pragma once
// The trial balance, the income statement and the balance sheet as printed documents, with the
// figures they print. Each statement is one state of the journal: the refill of its tables
// (BalSheet) and every read of them run in one transaction, so another desk's refill can come
// only before or after, never between two reads.
//
//   report::showPreview(accounts::trialBalanceDocument(from, to));
//   report::showPreview(accounts::incomeStatementDocument(today));
#include <QDate>
#include <functional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/report/data.h"
#include "platform/report/document.h"

namespace accounts {

// "#,##0.00": how the statements show an amount.
QString statementAmount(db::Money amount);

struct TrialBalanceFigures {
    report::Table rows;  // AccTID, account_title, Dr1, Cr1 by title number
    db::Money debit, credit;
};
TrialBalanceFigures readTrialBalance(const QDate &from, const QDate &to, db::Connection &connection = db::mainConnection());
// "As of 05-Mar-2024" for one day, else "From: 01-Mar-2024 To: 05-Mar-2024".
QString trialBalanceDateLine(const QDate &from, const QDate &to);
// rpt_trialbalance with the letterhead and, when the file exists, the logo. An empty range
// keeps the footer captions "Debit" and "Credit".
report::Document trialBalanceDocument(const QDate &from, const QDate &to, db::Connection &connection = db::mainConnection());

// Runs between the refill and the reads (tests use it to race another desk's refill).
using AfterRefill = std::function<void()>;

struct IncomeStatementFigures {
    report::Table rows;  // Account_Title, DrCr: revenue titles, then expense titles
    db::Money revenue, expense;
    bool profit() const { return revenue > expense; }
    db::Money net() const { return profit() ? revenue - expense : expense - revenue; }
};
IncomeStatementFigures readIncomeStatement(db::Connection &connection = db::mainConnection(), const AfterRefill &afterRefill = {});
report::Document incomeStatementDocument(const QDate &today, db::Connection &connection = db::mainConnection(),
                                         const AfterRefill &afterRefill = {});

struct BalanceSheetFigures {
    report::Table rows;  // account_Title, Dr, Cr: assets, liabilities, then capital
    db::Money assets, liabilities, capital;
    db::Money liabilitiesAndCapital() const { return liabilities + capital; }
};
BalanceSheetFigures readBalanceSheet(db::Connection &connection = db::mainConnection(), const AfterRefill &afterRefill = {});
report::Document balanceSheetDocument(const QDate &today, db::Connection &connection = db::mainConnection(),
                                      const AfterRefill &afterRefill = {});

}  // namespace accounts
