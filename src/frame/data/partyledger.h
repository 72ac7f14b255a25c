#pragma once
// What a party ledger answers for its voucher and statement tabs: the bank, expense and
// supplier ledgers, whose vouchers and statements name one party of a kind (a bank, an expense
// head, a supplier). frame::PartyLedgerStore (frame/ledger/partyledgerstore.h) is the one
// implementation; this face of it stands here, below both, because the tabs
// (frame/widgets/partyvouchertab.h, partystatementtab.h) may not reach the ledger's layer.
#include <QDate>
#include <QString>

#include "frame/data/rowset.h"
#include "frame/data/voucherline.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

// The statement's "Transaction Type:" options.
enum class EntryType { All, Debits, Credits };

struct StatementQuery {
    QDate from;
    QDate to;
    qint64 party = 0;     // 0: every party
    QString partyText;    // the pick's entry, for a printed heading
    EntryType type = EntryType::All;

    bool operator==(const StatementQuery &) const = default;
};

// Debit and credit totals of a listing, exact.
struct DebitCredit {
    db::Money debit;
    db::Money credit;
};

// A statement's lines read once, oldest first in the ledger's statement columns, with their
// totals: the list shows them newest first, its totals from the same read. A print reads the
// lines again when it prints.
struct StatementLines {
    StatementQuery query;
    RowSet lines;
    DebitCredit totals;
};

// Shown on the voucher tab before a voucher is posted: the journal's next line number and a
// fresh token. Only a preview: the posting draws its own token.
struct VoucherPreview {
    qint64 lineNumber = 0;
    QString token;
};

class PartyLedger {
public:
    virtual ~PartyLedger() = default;

    // Party number and name for the picks; a ledger picked through a search box lists only the
    // names that begin with the text.
    virtual db::Statement partyList(const QString &namePrefix) const = 0;
    // The balance the party's record keeps (0 where the ledger keeps none).
    virtual db::Money partyBalance(qint64 party) const = 0;

    // The main heads and the titles of one head an against line picks from.
    virtual db::Statement mainHeads() const = 0;
    virtual db::Statement titlesOfHead(qint64 head) const = 0;

    // Posting is the screen's: it knows who saves (frame/ledger's SaveContext).
    virtual VoucherPreview nextVoucher() const = 0;
    // The party a voucher line on this title posts with, given the party picked: what the
    // entry list shows is what the posting writes.
    virtual qint64 lineParty(int account, qint64 party) const = 0;

    // A ledger that keeps a running balance on its lines brings the party's up to date before
    // they are listed (0: none).
    virtual void updateRunningBalance(qint64 party) const = 0;
    // The statement's lines, newest first, and their totals.
    virtual db::Statement statementList(const StatementQuery &query) const = 0;
    // A page of those lines for a list filled as it scrolls: at most `rows` lines older than
    // `lastRow` (the last line read, TrID first; empty for the newest).
    virtual db::Statement statementPage(const StatementQuery &query, const QVariantList &lastRow, int rows) const = 0;
    virtual DebitCredit statementTotals(const StatementQuery &query) const = 0;
    // The same lines read whole in one statement, oldest first, their totals added up as read.
    virtual StatementLines statementLines(const StatementQuery &query) const = 0;
};

// A listing total as the tabs show it: whole units, half away from zero ("1200").
inline QString wholeUnits(db::Money amount) { return amount.toString(0); }

}  // namespace frame
