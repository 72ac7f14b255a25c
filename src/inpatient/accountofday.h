#pragma once
// One patient's account as it stands on a day: every ledger row of the PR number in the order
// written, with the room charges of a patient still in his bed as his stays count to that day
// (each stay's row as the next save of the stay writes it, StayStore::roomChargesOn), and its
// totals. Reading writes nothing. A discharged or out-patient visit's account is its rows as
// written.
//
// Every place that shows or prints one patient's account reads it here, so that the bill, the
// balance and the case report agree with the desk on the day: the admission desk's "Patient
// Account" tab, its statement and account summary, the Sehat Card desk and its detailed case
// report, and the admission status report. Reports over many patients or a period read what
// was written.
//
//   const inpatient::AccountOfDay account = inpatient::AccountOfDay::read(prNo, ui::Clock::today());
//   frame::FillGrid(account.ledgerGrid(), MsAccount);
//   txtBalance->setText(inpatient::balanceText(account.balance()));
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include "frame/data/rowset.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/report/data.h"

namespace inpatient {

class AccountOfDay {
public:
    // A ledger row of the account, typed.
    struct Line {
        qint64 sno = 0;  // 0: a room-charge row the next save of the stay adds
        QDate date;
        QString details;
        db::Money amount, discount, net, received;
        int account = 0;  // ActNo
        int loc = 0;
    };

    static AccountOfDay read(const QString &prNo, const QDate &day, db::Connection &connection = db::mainConnection());

    // "SNO", "Dat", "Details", "Amount", "Disc", "Net", "Received": the ledger grid of the
    // admission desk and the Sehat Card desk.
    frame::RowSet ledgerGrid() const;
    // The same with the date as "Dated" text (dd-mm-yyyy): the status report's ledger grid.
    frame::RowSet datedGrid() const;
    // dat, Details, Amount, Disc, AmountIn, AmtRec: the statement's lines.
    report::Table statementLines() const;
    QList<Line> lines() const;
    // The account titles of the accounts the lines are charged to (AccTID -> account_title);
    // an account without a title is absent.
    QMap<int, QString> accountTitles(db::Connection &connection = db::mainConnection()) const;

    db::Money net() const { return m_net; }            // sum of the amounts charged (AmountIn)
    db::Money received() const { return m_received; }  // sum of the amounts received (AmtRec)
    db::Money balance() const { return m_net - m_received; }

private:
    frame::RowSet m_rows;  // SNO, Dat, Details, Amount, Disc, Net, Received, ActNo, LOC
    db::Money m_net, m_received;
};

}  // namespace inpatient
