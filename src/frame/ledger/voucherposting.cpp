/*
 * Turns the lines of a typed voucher into journal lines under one token, or gives back a refusal.
 * postVoucher drives the work: it checks the sides, holds the suppliers' rows, then the titles and
 * parties the lines name, and only then writes and recounts. lineParty settles the party at each
 * of these steps, so the record held, the supplier recounted and the party written agree.
 */
#include "frame/ledger/voucherposting.h"

#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/namedtitle.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "frame/ledger/supplierhold.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

// Every title the lines post to, and every party record they name, each with the line that
// names it first.
QList<NamedRecord> namedBy(const Voucher &voucher) {
    const VoucherPosting &posting = voucher.posting;
    QList<NamedRecord> named;
    // Nothing is merged here: two lines on one title add it twice, each with its own index k.
    for (int k = 0; k < voucher.lines.size(); ++k) {
        const VoucherLine &line = voucher.lines[k];
        named << namedTitle(line.account, Shown::as(line.titleListed), shownRecord(QStringLiteral("Account title"), line.account, line.title),
                            posting.titleField, k);
        const qint64 party = lineParty(posting, line.account, line.party);
        if (posting.party && (party != 0 || line.account == posting.party->ownTitle))
            named << namedAsShown(*posting.party->master, {party}, Shown::as(line.partyListed), shownRecord(posting.party->caption, party, line.partyName),
                                  posting.party->field, k);
    }
    return named;
}

// The suppliers whose payable the voucher writes, each once: the party of each line on the payable title.
QList<qint64> payableSuppliers(const Voucher &voucher) {
    // The suppliers stay in the order of the lines, since holdSuppliers sorts a copy of its own.
    // Party 0 on the payable title counts as a supplier too.
    QList<qint64> suppliers;
    for (const VoucherLine &line : voucher.lines)
        if (const qint64 party = lineParty(voucher.posting, line.account, line.party); line.account == PayableAccount && !suppliers.contains(party))
            suppliers << party;
    return suppliers;
}

}  // namespace

VoucherParty voucherParty(const MasterTable &master, const QString &caption, const QString &field, int ownTitle) {
    return {&master, caption, field, ownTitle};
}

qint64 lineParty(const VoucherPosting &posting, int account, qint64 party) {
    return account == BankAccount && posting.location != Loc::BankLedger ? 0 : party;
}

// Reserves nothing: postVoucher makes a token of its own, so the one saved can differ from the one
// shown here.
VoucherPreview nextVoucher(const VoucherPosting &posting, db::Connection &connection) {
    return {db::nextNumber(connection, QStringLiteral("AccTransactions"), QStringLiteral("TrID")),
            MakeRndt(connection, 20, QStringLiteral("AccTransactions"), posting.tokenTable)};
}

SaveOutcome<PostedVoucher> postVoucher(const Voucher &voucher, const SaveContext &context, db::Connection &connection) {
    if (voucher.lines.isEmpty()) return {};
    // Checked before the transaction starts, so a refused voucher has taken no locks.
    if (std::optional<Refusal> refused = unbalancedVoucher(voucher.lines)) return *refused;
    db::Transaction tx(connection);
    // The suppliers' rows before anything of their payable, as every save writing it takes them.
    const QList<qint64> suppliers = payableSuppliers(voucher);
    holdSuppliers(suppliers, connection);
    if (std::optional<Refusal> gone = holdNamed(namedBy(voucher), QStringLiteral("Accounts"), connection)) return *gone;
    const QString token = MakeRndt(connection, 20, QStringLiteral("AccTransactions"), voucher.posting.tokenTable);
    // The values common to the whole voucher are set once and copied into each line below.
    TransactionParams shared = context.journalLine();
    shared.RND = token;
    shared.LC = voucher.posting.location;
    QList<TransactionParams> lines;
    for (const VoucherLine &line : voucher.lines) {
        TransactionParams p = shared;
        p.AccTD = line.account;
        p.PrD = lineParty(voucher.posting, line.account, line.party);
        // Taken from the party already settled above, so a bank line whose party became 0 gets
        // serial 0 as well.
        p.RSN = voucher.posting.partyAsSerial ? int(p.PrD) : 0;
        p.Dsc = line.explanation;
        p.DrM = line.debit;
        p.CrM = line.credit;
        lines << p;
    }
    // Has to come before the recount below, which would otherwise work out the balances without
    // the new lines.
    AddTransactions(lines, connection);
    // Every desk reading a supplier's stored balance then shows the voucher.
    for (const qint64 supplier : suppliers) RecalcSupplierBalance(int(supplier), connection);
    tx.commit();
    return PostedVoucher{token};
}

}  // namespace frame
