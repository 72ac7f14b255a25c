#pragma once
// The cash sessions of the two desks: the open session of each, what it has taken so far,
// the list of a desk's sessions, and the closing that hands the cash over and opens the
// desk's next session.
//
//   frame::SessionStore sessions;
//   sessions.openFirstSessions(ui::Clock::now());
//   const db::Money shown = sessions.total(frame::CashDesk::Reception, sn);
//   const auto outcome = sessions.close({.desk = frame::CashDesk::Reception, .session = sn,
//                                        .shownTotal = shown, .counted = counted, ...});
#include <QDate>
#include <QTime>
#include <optional>

#include "frame/ledger/opensession.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

// "Receiption" / "Patient Admission": the desk's name as its sessions carry it.
QString deskName(CashDesk desk);
// The location codes of the lines a desk stamps with its session: the reception's charges and
// the pharmacy counter's sales and returns; the admission desk's receipts, settlements and Sehat
// Card payments.
QList<int> deskLocations(CashDesk desk);

struct OpenSessionRow {
    int snId = 0;
    QDate opened;
    QTime openedAt;
};

struct SessionClosing {
    CashDesk desk = CashDesk::Reception;
    int session = 0;        // the session the screen showed
    db::Money shownTotal;   // the total the screen showed
    db::Money counted;      // the cash the receiver counted
    QString depositor;
    QString receiver;
    int userId = 0;
    QDateTime at;
};

struct ClosingOutcome {
    enum Kind {
        Closed,          // the session is closed; nextSession is open
        TotalMoved,      // the session took cash since it was shown; total is what it holds now
        AlreadyClosed,   // another workstation closed it first; nextSession is the desk's open one
    };
    Kind kind = Closed;
    int nextSession = 0;
    db::Money total;
};

class SessionStore {
public:
    explicit SessionStore(db::Connection &connection = db::mainConnection()) : m_c(connection) {}

    // Gives each desk without any session its first one (number 1, open, no user). Two
    // workstations doing so at once make it once.
    void openFirstSessions(const QDateTime &now);
    // The desk's open session when exactly one is open.
    std::optional<OpenSessionRow> openRow(CashDesk desk);
    // The cash the session has taken, in whole units, read in one statement: the session's
    // lines on the cash title, debits less credits (cash taken less cash paid back). Everything
    // that shows, compares, stores or prints a session's cash reads this figure.
    db::Money total(CashDesk desk, int session);
    // Every session of the desk, newest first, as the session grid shows them.
    db::Statement sessions(CashDesk desk) const;
    // The desk's sessions whose user exists, in session order, for the printed report.
    db::Statement reportRows(CashDesk desk) const;
    // Closes the shown session and opens the next, in one transaction that recounts first.
    ClosingOutcome close(const SessionClosing &closing);

private:
    db::Connection &m_c;
};

}  // namespace frame
