#pragma once
// The special diagnostics of a visit: the section-7 price list they are picked from, their lines
// read from the ledger or kept as a desk's work lines (TempExtraLabAcc), and a document of the
// work lines for saveCharges, which turns them into ledger rows of code 7 (at the reception with
// a journal pair each under the visit's token). The screens' tabs build their documents from
// their typed lines; tests and benches add work lines and save them here.
//
//   reception::SpecialDiagStore lines(session().computerName);
//   frame::FillGrid(lines.priceList(Text14->text()), MsExLab);
//   lines.addLine(prNo, item, session().settings.receptionSession);
//   const auto outcome = reception::saveCharges(lines.document({prNo, LbRndt3->text(), consultant}), ctx, connection);
//
// Only this desk's lines of the PR number on screen are listed, totalled and saved: another
// PR number's lines left on the workstation (an admission's) are never charged to this visit.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/chargesave.h"

namespace reception {

// One item of the price list as the tab adds it.
struct DiagnosticItem {
    int account = 0;      // ACTNo: the item's account title
    QString title;        // the title's name
    int item = 0;         // SubAccounts.SNO
    QString name;         // ExpName
    db::Money price;
};

// What the save needs of the visit on screen.
struct DiagnosticVisit {
    QString prNo;
    QString voucherToken;  // LbRndt3
    int consultant = 0;    // EID of the ledger rows
    QStringList removedTokens;  // saved lines removed at this desk since the load
};

class SpecialDiagStore {
public:
    // desk: whose work lines (1 reception, 2 admission).
    explicit SpecialDiagStore(QString computerName, db::Connection &connection = db::mainConnection(), int desk = 1);

    // Columns ACTNo, account_title, SNO, ExpName, Amount of the section's items whose name holds
    // the text (every item for a blank text), by account and item.
    db::Statement priceList(const QString &text) const;
    // A new unsaved line after the last one; gives its token.
    QString addLine(const QString &prNo, const DiagnosticItem &item, int session);

    // The visit's charge document of this desk's lines (the item as each line's party); its save
    // reloads the lines from the ledger.
    ChargeDocument document(const DiagnosticVisit &visit);

    const QString &computer() const { return m_computer; }
    // The PR number's lines as the charge-line save takes them (serial as SNO2, title as CODE,
    // item as RefNO and party), stored when they carry their ledger row's number.
    QList<ChargeLine> chargeLines(const QString &prNo);

private:
    QString m_computer;
    db::Connection &m_connection;
    int m_desk;
};

// A new line of the item, as line `serial` of the visit (the item as its party, its title's name
// as the ledger row's CODE and in the narration of its pair).
ChargeLine diagnosticLine(const QString &prNo, const DiagnosticItem &item, int serial);
// The visit's stored special-diagnostic lines at a desk, from their ledger rows in ledger order,
// numbered 1, 2, 3 ...: each with its item's present name and its title's name.
std::vector<ChargeLine> diagnosticLines(ChargeDesk desk, const QString &prNo, db::Connection &connection = db::mainConnection());

// The work rows of a desk's special-diagnostic lines (owned by workOwner): their table and a
// line's row, a stored line under its ledger row's number (-1 for a line not saved yet).
QString diagnosticWorkTable();
QVariantMap diagnosticWorkRow(const ChargeLine &line, const QString &prNo);

// The desk's special-diagnostic work lines again from the visit's ledger rows, on the caller's
// transaction: what the load and every save of them leave.
void reloadDiagnosticLines(const QString &computer, ChargeDesk desk, const QString &prNo, db::Connection &connection);
// The same copy into work lines already emptied (the visit's load clears every work table first).
void copyDiagnosticLines(const QString &computer, ChargeDesk desk, const QString &prNo, db::Connection &connection);

}  // namespace reception
