#pragma once
// The special diagnostics of a visit: the section-7 price list they are picked from, their lines
// read from the ledger, and the desk's work lines (TempExtraLabAcc) that the receipts read. The
// tabs build their documents from their typed lines (diagnosticLine for a new one) and
// saveCharges turns them into ledger rows of code 7 (at the reception with a journal pair each
// under the visit's token).
//
//   reception::SpecialDiagStore store;
//   frame::FillGrid(store.priceList(Text14->text()), MsExLab);
//   document.lines << reception::diagnosticLine(prNo, item, serial);
//   const auto outcome = reception::saveCharges(document, ctx, connection);
//
// Only a desk's own work lines of the PR number on screen are kept: another PR number's lines
// left on the workstation (an admission's) are never charged to this visit.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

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

class SpecialDiagStore {
public:
    explicit SpecialDiagStore(db::Connection &connection = db::mainConnection());

    // Columns ACTNo, account_title, SNO, ExpName, Amount of the section's items whose name holds
    // the text (every item for a blank text), by account and item.
    db::Statement priceList(const QString &text) const;

private:
    db::Connection &m_connection;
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
