#pragma once
// A PR number's patient ledger as the registration screen's account tab lists it, and the
// patient statement (rptPAccounts) the registration screen, the patient-account screen and the
// admission desk print of it.
//
//   reception::PatientAccount account;
//   frame::FillGrid(reception::PatientAccount::lines(prNo), MSAcc);
//   const reception::AccountTotals t = account.totals(prNo);        // exact to the cent
//   if (auto s = reception::patientStatement(prNo, {.date = reception::StatementDate::WithTimeInBrackets,
//                                                   .bedLocation = true, .today = ui::Clock::today()}))
//       frame::ShowReport(*s);
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "reports/frame/reportrequest.h"

namespace reception {

struct AccountTotals {
    db::Money net;       // sum of AmountIn
    db::Money received;  // sum of AmtRec
    db::Money balance() const { return net - received; }
};

class PatientAccount {
public:
    explicit PatientAccount(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The PR number's ledger lines in the order they were written, columns SNO, Dat, Details,
    // Amount, Disc, Net (AmountIn) and Received (AmtRec).
    static db::Statement lines(const QString &prNo);
    // The sums of the Net and Received columns of those lines (0 and 0 without lines).
    AccountTotals totals(const QString &prNo);

private:
    db::Connection &m_connection;
};

// How the statement dates the visit (LbDate).
enum class StatementDate {
    DateAndTime,         // "05-Mar-2024  09:30:15": the patient-account screen's form
    WithTimeInBrackets,  // "05-Mar-2024 (09:30:15 AM)": the registration screen's form
};

// An account to print in place of the ledger as written: its lines (dat, Details, Amount, Disc,
// AmountIn, AmtRec) and its balance. The admission desk gives the account of a patient in his
// bed as it stands on the day.
struct StatementAccount {
    report::Table lines;
    db::Money balance;
};

struct StatementOptions {
    StatementDate date = StatementDate::DateAndTime;
    bool bedLocation = false;  // the patient's bed beside "Bed Info:" (Label29)
    bool heading = true;       // the hospital's letterhead and logo
    QDate today;               // the reporting date
    std::optional<StatementAccount> account = {};  // none: the ledger lines as written
};

// The statement of the PR number (trimmed): the visit's details, the heading blocks of Info
// rows 5 to 10, the ledger lines (or the account given) with their totals and the balance
// (whole units, half away from zero). nullopt when no visit or admission has that PR number.
std::optional<reports::ReportRequest> patientStatement(const QString &prNo, const StatementOptions &options,
                                                       db::Connection &connection = db::mainConnection());

}  // namespace reception
