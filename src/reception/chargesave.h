#pragma once
// The one save of a visit's or a stay's charges, whichever desk and kind: the reception's other
// charges, laboratory tests and special diagnostics, and the admission's general charges,
// laboratory tests and special diagnostics. Every line is one ledger row (PAccount) found again
// by its line token, so that a second save rewrites it instead of adding; at the reception each
// row also takes one journal pair, while a stay's rows wait on its account for the discharge.
//
//   reception::ChargeDocument doc = reception::chargeDocument(ChargeDesk::Reception, ChargeKind::Diagnostics);
//   doc.prNo = prNo; doc.voucherToken = token; doc.lines = lines; doc.removedTokens = removed;
//   const auto outcome = reception::saveCharges(doc, frame::SaveContext::fromSession(), db::mainConnection());
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace reception {

enum class ChargeDesk { Reception, Admission };
enum class ChargeKind { General, Laboratory, Diagnostics };

// The ledger code (LOC) of a desk's charges of a kind.
int chargeLocation(ChargeDesk desk, ChargeKind kind);
// The Desk column of the work tables both desks share (1 reception, 2 admission): the one place
// the desk's number is written.
constexpr int workDesk(ChargeDesk desk) { return desk == ChargeDesk::Reception ? 1 : 2; }
// The columns that say whose rows of such a table they are: a workstation's at a desk.
QVariantMap workOwner(const QString &computerName, ChargeDesk desk);
// The cash desk whose session a desk's charges are stamped with.
frame::CashDesk cashDesk(ChargeDesk desk);

struct ChargeLine {
    QString token;          // TmpRNDT of the work line, ledger row and journal pair; blank: drawn by the save
    int account = 0;        // the title charged (ActNo)
    QString details;        // the ledger row's Details
    QString code;           // the ledger row's CODE
    QString narration;      // the journal's debit leg (and credit leg unless creditNarration says otherwise)
    QString creditNarration;
    db::Money price, discount;
    int serial = 0;         // the journal's RSNO
    int refNo = 0;          // the ledger row's RefNO
    std::optional<int> serial2;   // the ledger row's SNO2, written when the row is added
    std::optional<qint64> party;  // the journal's PerID; the visit's party number when not given
    int session = 0;        // the cash session it was charged in; 0 on a new line: the one open at the save
    int prints = 0;
    int tsno = 0;           // a laboratory test's catalogue number (its result lines)
    QString alertKey;       // a laboratory test's announcement its add wrote (TestAlert.AlertKey); empty: none
    bool stored = false;    // loaded from its ledger row (not added since the load)
    qint64 ledgerRow = 0;   // that row's number (PAccount.SNO), where the desk shows it
    QDate day;              // the day it was charged, as shown; a new line's row takes the save's day
    int number = 0;         // the line's number at the desk that typed it (0: none): its token comes back with it
    // A new line's title and price-list item by the names its desk listed them under (empty: none
    // shown, the number alone tells it): the save refuses one made anew under the number since.
    QString titleName{};
    QString itemName{};
    db::Money net() const { return price - discount; }
};

// The laboratory order a laboratory document's tests belong to.
struct LabOrderHeader {
    bool isNew = true;       // the header is inserted and takes the number the database gives
    db::Money price, discount;  // the entry boxes' values (BillT, Disc)
    QString patientName;     // DispName
    bool donor = false;      // isDnr: the order is for a blood donor
    bool shortResultKeys = false;  // result lines keyed by 10 random characters, not a 20-character unique token
};

// A stored charge as a desk read it (at the load, or as its last save left it): the row's key
// and what a save writes back over it. A save refuses when a row it would write back or remove
// holds anything else by then: another desk changed it since.
struct ReadCharge {
    QString key;            // chargeKey: the line token, or the ledger row of a line without one
    db::Money price, discount;
    int session = 0;        // SnID
    bool operator==(const ReadCharge &) const = default;
};
// The key a charge's row is found by: its line token; a row of older data without one, its
// ledger row (PAccount.SNO).
QString chargeKey(const QString &token, qint64 ledgerRow);
// A stored line as read.
ReadCharge readCharge(const ChargeLine &line);
// The stale check of every save of charges, made in its transaction with the visit locked: each
// charge read is among the rows stored now (`stored`, read in the same way), holding the same.
bool chargesAsRead(const QList<ReadCharge> &read, const QList<ReadCharge> &stored);

// A visit as its lock found it: its consultant as last saved and its state (Admitted: 0 out-patient,
// 1 in his bed, 2 discharged).
struct LockedVisit {
    int consultant = 0;
    int state = 0;
};
// Every desk that writes to a visit's ledger (its charges, the visit's own save and delete, a
// removal at the collection point, an admission's saves, receipts and settlement) takes turns
// from here, each reading what the other left: the visit's row is locked until the transaction
// ends. Nothing when no visit has the PR number (another desk deleted it): the caller refuses with
// visitGone and writes nothing.
std::optional<LockedVisit> lockVisit(const QString &prNo, db::Connection &connection);
// The refusal of a save whose visit another desk deleted.
frame::Refusal visitGone(const QString &prNo, const QString &title);

struct ChargeDocument {
    ChargeDesk desk = ChargeDesk::Reception;
    ChargeKind kind = ChargeKind::General;
    int loc = 0;              // chargeLocation(desk, kind)
    QString prNo;
    QString voucherToken;     // RNDT of the rows and pairs; blank: drawn by the save
    int consultant = 0;       // EID
    int labNo = 0;            // the laboratory order the rows belong to (the expected number of a new one); 0: none
    QList<ChargeLine> lines;  // every line of the document at this desk
    QStringList removedTokens;  // stored lines removed at this desk since the load
    QList<qint64> removedRows;  // the same for stored lines of older data without a token: their ledger rows (PAccount.SNO)
    std::optional<LabOrderHeader> order;  // the order's header, when the save writes the order too
    // The stored lines as this desk read them; those the save writes back or removes must be
    // stored so still.
    QList<ReadCharge> read;

    // A reception's other charge is a voucher of its own, under its line token.
    bool lineIsVoucher() const { return desk == ChargeDesk::Reception && kind == ChargeKind::General; }
    // A stay's charges are settled at discharge: rows without pairs, nothing received.
    bool onAccount() const { return desk == ChargeDesk::Admission; }
};

ChargeDocument chargeDocument(ChargeDesk desk, ChargeKind kind);
// The same for the visit: its PR number, the voucher, the consultant, the stored lines removed.
ChargeDocument chargeDocument(ChargeDesk desk, ChargeKind kind, const QString &prNo, const QString &voucherToken, int consultant,
                              const QStringList &removedTokens = {});
// The desk whose work lines carry this Desk column value.
ChargeDesk deskOfWork(int workDesk);

// A line of the document as saved: the desk's number it came with and the token it is stored under.
struct SavedChargeLine {
    int number = 0;
    QString token;
};

struct SavedCharges {
    QString voucherToken;
    // The document's lines, in line order (as a laboratory order renumbered them): a desk that sends
    // only some of its lines (a stay's new charges) finds each token's line by its number.
    QList<SavedChargeLine> lines;
    int labNo = 0;           // the laboratory order; 0 when the save left none (an emptied order)
    int session = 0;         // the cash session the new lines were charged in (0: none open)
};

// Whether the stored lines of the document are still stored as it holds them: the check the save
// makes before it writes anything, for a desk about to print them (a new order has none yet).
bool chargesStoredAsLoaded(const ChargeDocument &document, db::Connection &connection = db::mainConnection());

// Refusal when another desk changed the same charges since this desk loaded them.
inline const QString ChargesChangedElsewhereText =
    QStringLiteral("These charges were changed at another desk since they were loaded. They are shown as stored now: repeat the changes.");
// That refusal, of a save (the charges' or the visit's own).
frame::Refusal chargesChangedElsewhere();

// Whether a desk refused so shows the charges as stored, its typed lines having no place there:
// another desk changed them, or discharged and settled the admission they were typed for.
bool refusalShowsStored(const frame::Refusal &refusal);
// Whether a save of the visit's charges was refused for the visit itself, not its lines: another
// desk discharged and settled the admission, or deleted the visit. The screen shows the visit
// again as stored (a new one when it is gone).
bool refusedForTheVisit(const frame::Refusal &refusal);

// Refusal when a removed line without a token has a journal pair, which nothing can tell apart.
inline const QString UntokenedRemovalText = QStringLiteral("This charge was saved without its line token and cannot be deleted here.");

// Refusal when a kept line of the open session has no token: it would be written again as a new
// row and pair beside its old ones, which nothing can tell apart.
inline const QString UntokenedKeptText =
    QStringLiteral("A charge of this visit was saved without its line token; these charges cannot be saved here.");

// Refusal when a removed line was charged in a session closed since.
inline const QString PreviousSessionRemovalText = QStringLiteral("Cannot delete record of previous session.");

// One transaction. Lines removed at this desk lose their ledger row (and pair); every line of the
// open session gets its row (and pair) written; a line of a closed session stays as charged.
// A line of older data without a token is found by its ledger row where it has no pair (a stay's
// rows): removed, that row alone goes; kept, that row takes the token drawn for it and is
// rewritten. With a pair (at the reception) its removal is refused, and so is its save while it is
// kept in the open session.
// Refused, writing nothing, when no cash session is open, when the visit is gone, when the
// admission desk's document is of an admission discharged and settled, when a new line names a
// title or a price-list item another desk deleted, when a removed line is of a closed
// session or a laboratory test with a result entered, or when the stored rows are not the
// ones this desk loaded: a row nobody here loaded (added at another desk), a loaded row that
// is gone (removed there), or a row it writes back or removes that holds other than it read
// (changed there). A document with neither lines nor removals is empty: nothing saved.
// At the reception a visit's charges are its consultant's as the visit was last saved, whichever
// consultant the desk shows.
frame::SaveOutcome<SavedCharges> saveCharges(const ChargeDocument &document, const frame::SaveContext &context,
                                             db::Connection &connection);

}  // namespace reception
