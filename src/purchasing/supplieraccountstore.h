#pragma once
// The model of the supplier accounts screen (frmSuppAcc): the supplier picks, the supplier
// vouchers (location 9), the payable account's journal lines, the running balance CSum of a
// supplier's payable lines and the supplier ledger.
//
//   purchasing::SupplierAccountStore store;
//   frame::FillCombo(store.suppliersNamed(Text1->text()), Combo1, true, false);
//   store.postVoucher(entry->lines(), frame::SaveContext::fromSession());   // every line or none
//   store.RecalcRunningBalance(sid);
//   frame::FillGrid(store.ledger({from, to, sid, EntryType::Debited}), MSR);
#include <QDate>
#include <QString>

#include "frame/data/voucherline.h"
#include "frame/ledger/savecontext.h"
#include "frame/ledger/journallisting.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reports/frame/reportrequest.h"

namespace purchasing {

// Tab 2's "Transaction Type:" options.
enum class EntryType { All, Debited, Credited };

struct LedgerQuery {
    QDate from;
    QDate to;
    qint64 supplier = 0;   // 0: the lines of every supplier
    EntryType type = EntryType::All;
};

using frame::DebitCredit;

class SupplierAccountStore {
public:
    explicit SupplierAccountStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // SID, Name of the suppliers whose names begin with the text (taken literally), by name.
    db::Statement suppliersNamed(const QString &text) const;
    // The balance Supplier.Balance holds (0 for an unknown supplier).
    db::Money storedBalance(qint64 supplier) const;

    // Posts the voucher under location 9, each line with its supplier as party and serial,
    // all lines in one transaction; gives the voucher's token.
    QString postVoucher(const frame::VoucherLines &lines, const frame::SaveContext &context) const;

    // Tab 1: the payable account's lines of a period, of one supplier (0: all), newest first,
    // with their totals; and rptTranDetails of the period's supplier vouchers.
    db::Statement payableLines(const QDate &from, const QDate &to, qint64 supplier) const;
    DebitCredit payableTotals(const QDate &from, const QDate &to, qint64 supplier) const;
    reports::ReportRequest voucherReport(const QDate &from, const QDate &to, qint64 supplier, const QDate &today) const;

    // Rewrites CSum of the supplier's payable lines in TrID order: the credits less the debits
    // up to and including the line, exact to the cent, in one statement and one transaction.
    // Only the lines from the first one written since the last call are recomputed, carrying
    // on from the stored CSum of the line before it (frame/ledger/payabletotals.h); lines
    // already right are left alone. Gives the last line's CSum.
    db::Money RecalcRunningBalance(qint64 supplier) const;

    // Tab 2: the supplier's payable lines of the period and type, newest first, with CSum, and
    // their totals.
    db::Statement ledger(const LedgerQuery &query) const;
    DebitCredit ledgerTotals(const LedgerQuery &query) const;
    // PartyDetail of the supplier's whole payable ledger: the running balance rewritten first,
    // "Supplier : " and the pick's entry, and the final balance RecalcSupplierBalance stores.
    reports::ReportRequest ledgerReport(qint64 supplier, const QString &entry, const QDate &today) const;

private:
    db::Connection &m_connection;
};

// A listing total as the screen shows it: whole units, half away from zero ("1200").
QString wholeUnits(db::Money amount);

}  // namespace purchasing
