#pragma once
// The model of the supplier accounts screen (frmSuppAcc), a party ledger
// (frame/ledger/partyledgerstore.h) on the payable title: the supplier picks, the supplier
// vouchers (location 9), the payable account's journal lines, the running balance CSum of a
// supplier's payable lines and the supplier ledger.
//
//   purchasing::SupplierAccountStore store;
//   frame::FillCombo(store.suppliersNamed(searchText), supplierPick, true, false);
//   store.postVoucher(entry->lines(), frame::SaveContext::fromSession());   // every line or none
//   // (frame::postVoucher: each supplier of a payable line held first, his balance stored anew)
//   store.updateRunningBalance(sid);   // tab 2's look; the print rewrites all: RecalcRunningBalance
//   frame::FillGrid(store.ledger({from, to, sid, {}, frame::EntryType::Debits}), MSR);
#include <QDate>
#include <QString>
#include <optional>

#include "frame/ledger/journallisting.h"
#include "frame/ledger/partyledgerstore.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reports/frame/reportrequest.h"

namespace purchasing {

using frame::DebitCredit;
using frame::wholeUnits;

class SupplierAccountStore : public frame::PartyLedgerStore {
public:
    // Vouchers post under location 9, each line with its supplier as party and serial, their
    // tokens clear of the purchases'; the statement is the payable title's lines with CSum.
    explicit SupplierAccountStore(db::Connection &connection = db::mainConnection());

    // SID, Name of the suppliers whose names begin with the text (taken literally), by name.
    db::Statement suppliersNamed(const QString &text) const;
    db::Statement partyList(const QString &namePrefix) const override { return suppliersNamed(namePrefix); }
    // The balance Supplier.Balance holds (0 for an unknown supplier).
    db::Money storedBalance(qint64 supplier) const;
    db::Money partyBalance(qint64 supplier) const override { return storedBalance(supplier); }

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
    // Tab 2's look: the same, but over at most this many lines, so that a change to a supplier's
    // early line does not hold the look up for every later line he has (each sits on a journal
    // page of its own: about 50 µs a line on the embedded database at ten years). The supplier
    // stays marked from the first line left, and the next look carries on there. The blank
    // supplier (0, no supplier picked) has all his lines rewritten, as every supplier's lines
    // are then listed as stored.
    static constexpr qint64 LinesRewrittenPerLook = 500;
    void updateRunningBalance(qint64 supplier) const override;

    // Tab 2: the supplier's payable lines of the period and type, newest first, with CSum, and
    // their totals (the supplier's day totals when one supplier's every line is asked for).
    // CSum of a line no look has rewritten yet is the running balance it will be given.
    db::Statement ledger(const frame::StatementQuery &query) const { return statementList(query); }
    DebitCredit ledgerTotals(const frame::StatementQuery &query) const { return statementTotals(query); }
    DebitCredit statementTotals(const frame::StatementQuery &query) const override;
    // PartyDetail of the supplier's whole payable ledger: the running balance rewritten first,
    // "Supplier : " and the pick's entry, and the final balance RecalcSupplierBalance stores.
    reports::ReportRequest ledgerReport(qint64 supplier, const QString &entry, const QDate &today) const;

protected:
    db::Statement statementRows(const frame::StatementQuery &query, bool newestFirst,
                                const std::optional<QVariantList> &pageAfter = std::nullopt) const override;

private:
    // Within the caller's transaction; no limit: to the supplier's last line.
    void rewriteRunningBalance(qint64 supplier, std::optional<qint64> lineLimit) const;
};

}  // namespace purchasing
