#pragma once
// The patient-account screen's reads: the ledger lines of a PR number with their account
// titles, their totals summed by the server, and the PR number of the newest ledger line.
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace reception {

struct StatementTotals {
    db::Money charges;    // sum of Amount
    db::Money discounts;  // sum of Disc
    db::Money net;        // sum of AmountIn
};

class AccountStatement {
public:
    explicit AccountStatement(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The PR number's lines whose account has a title, in the order written: SNO, ACTNo, Dat,
    // EID, Loc, RefNo, PRNO, Details, Amount, Disc, AmountIn, UID, CompN, Code, account_title.
    static db::Statement titledLines(const QString &prNo);
    // The sums over those same lines, exact to the cent (zero without lines).
    StatementTotals totals(const QString &prNo);
    // The PR number of the newest ledger line; "0" when the ledger is empty.
    QString newestPrNo();

private:
    db::Connection &m_connection;
};

}  // namespace reception
