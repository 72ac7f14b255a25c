#include "reception/chargesave.h"

#include <QHash>
#include <QSet>

#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/namedtitle.h"
#include "frame/ledger/posting.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "reception/chargeposting.h"
#include "reception/generalcharges.h"
#include "reception/laborder.h"
#include "reception/settledcharges.h"
#include "reception/specialdiagstore.h"
#include "reception/visitsave.h"
#include "reception/visitsearch.h"

namespace reception {

int chargeLocation(ChargeDesk desk, ChargeKind kind) {
    namespace Loc = frame::Loc;
    switch (kind) {
    case ChargeKind::General: return desk == ChargeDesk::Reception ? Loc::OpdOtherCharges : Loc::Admission;
    case ChargeKind::Laboratory: return desk == ChargeDesk::Reception ? Loc::OpdLaboratory : Loc::AdmissionLaboratory;
    case ChargeKind::Diagnostics: return desk == ChargeDesk::Reception ? Loc::OpdSpecialDiagnostics : Loc::AdmissionSpecialDiagnostics;
    }
    return 0;
}

QVariantMap workOwner(const QString &computerName, ChargeDesk desk) {
    return {{QStringLiteral("CompN"), computerName}, {QStringLiteral("Desk"), workDesk(desk)}};
}

frame::CashDesk cashDesk(ChargeDesk desk) { return desk == ChargeDesk::Reception ? frame::CashDesk::Reception : frame::CashDesk::Admission; }

ChargeDocument chargeDocument(ChargeDesk desk, ChargeKind kind) {
    ChargeDocument d;
    d.desk = desk;
    d.kind = kind;
    d.loc = chargeLocation(desk, kind);
    return d;
}

ChargeDocument chargeDocument(ChargeDesk desk, ChargeKind kind, const QString &prNo, const QString &voucherToken, int consultant,
                              const QStringList &removedTokens) {
    ChargeDocument d = chargeDocument(desk, kind);
    d.prNo = prNo;
    d.voucherToken = voucherToken;
    d.consultant = consultant;
    d.removedTokens = removedTokens;
    return d;
}

ChargeDesk deskOfWork(int work) { return work == workDesk(ChargeDesk::Admission) ? ChargeDesk::Admission : ChargeDesk::Reception; }

QString chargeKey(const QString &token, qint64 ledgerRow) {
    return token.trimmed().isEmpty() ? QStringLiteral("#") + QString::number(ledgerRow) : token.trimmed();
}

ReadCharge readCharge(const ChargeLine &line) {
    return {chargeKey(line.token, line.ledgerRow), line.price, line.discount, line.session};
}

bool chargesAsRead(const QList<ReadCharge> &read, const QList<ReadCharge> &stored) {
    QHash<QString, ReadCharge> now;
    for (const ReadCharge &row : stored) now.insert(row.key, row);
    for (const ReadCharge &charge : read) {
        const auto found = now.constFind(charge.key);
        if (found == now.constEnd() || !(*found == charge)) return false;
    }
    return true;
}

std::optional<LockedVisit> lockVisit(const QString &prNo, db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select SNO, EID, Admitted from PHistory where PRNO = ?") + db::dialect::lockRows(c.backend()), {prNo});
    if (!r.next()) return std::nullopt;
    return LockedVisit{r.value(1).toInt(), r.value(2).toInt()};
}

frame::Refusal visitGone(const QString &prNo, const QString &title) {
    return frame::Refusal{{}, frame::goneRecordText(QStringLiteral("Visit ") + prNo), title, -1, frame::Meanwhile::Gone};
}

frame::Refusal chargesChangedElsewhere() {
    return frame::Refusal{{}, ChargesChangedElsewhereText, QStringLiteral("Save"), -1, frame::Meanwhile::Changed};
}

bool refusalShowsStored(const frame::Refusal &refusal) {
    return refusal.meanwhile == frame::Meanwhile::Changed || refusal.meanwhile == frame::Meanwhile::Closed;
}

bool refusedForTheVisit(const frame::Refusal &refusal) {
    return refusal.meanwhile == frame::Meanwhile::Closed || refusal.meanwhile == frame::Meanwhile::Gone;
}

namespace {

// The column of a diagnostic item's own name (SubAccounts), which the desks' lists show.
const QString DiagnosticItemName = QStringLiteral("ExpName");

// The scope of the document's rows: the visit's rows of the code, of one order when it names one.
QString scopeCondition(const ChargeDocument &d) {
    return d.labNo != 0 ? QStringLiteral("PRNO = ? and LOC = ? and LabNO = ?") : QStringLiteral("PRNO = ? and LOC = ?");
}
QVariantList scopeParams(const ChargeDocument &d) {
    QVariantList params{d.prNo, d.loc};
    if (d.labNo != 0) params << d.labNo;
    return params;
}

// The document's rows as stored now, each as a desk reads it; their tokens as stored.
QList<ReadCharge> storedCharges(const ChargeDocument &d, QSet<QString> &tokens, db::Connection &c) {
    QList<ReadCharge> rows;
    db::Result r = c.query(QStringLiteral("select TmpRNDT, SNO, Amount, Disc, SnID from PAccount where ") + scopeCondition(d), scopeParams(d));
    while (r.next()) {
        tokens.insert(r.value(0).toString());
        rows << ReadCharge{chargeKey(r.value(0).toString(), r.value(1).toLongLong()), db::Money::fromVariant(r.value(2)),
                           db::Money::fromVariant(r.value(3)), r.value(4).toInt()};
    }
    return rows;
}

// What this desk read of the rows the save writes back or removes: its stored lines' and the
// removed ones'.
QList<ReadCharge> readOfWritten(const ChargeDocument &d) {
    QSet<QString> written;
    for (const ChargeLine &line : d.lines)
        if (line.stored) written.insert(chargeKey(line.token, line.ledgerRow));
    for (const QString &token : d.removedTokens) written.insert(chargeKey(token, 0));
    for (const qint64 row : d.removedRows) written.insert(chargeKey({}, row));
    QList<ReadCharge> read;
    for (const ReadCharge &charge : d.read)
        if (written.contains(charge.key)) read << charge;
    return read;
}

// The rows stored are exactly those this desk knows: each stored line's row is there, every
// row there is one of its lines or one it removed, and each row it writes back or removes holds
// what it read. A stay's general charges are added one at a time beside its receipts and room
// charges: a row added elsewhere is no conflict there.
bool storedAsLoaded(const ChargeDocument &d, db::Connection &c) {
    QSet<QString> stored;
    if (!chargesAsRead(readOfWritten(d), storedCharges(d, stored, c))) return false;  // changed at another desk
    QSet<QString> known(d.removedTokens.begin(), d.removedTokens.end());
    if (!d.removedRows.isEmpty()) known.insert(QString());  // the rows without a token removed here
    for (const ChargeLine &line : d.lines) {
        if (line.stored && !stored.contains(line.token)) return false;  // removed at another desk
        known.insert(line.token);
    }
    if (d.desk == ChargeDesk::Admission && d.kind == ChargeKind::General) return true;
    for (const QString &token : stored)
        if (!known.contains(token)) return false;  // added at another desk
    return true;
}


// A removed line of a closed session would change that session's cash: the save refuses it
// whatever the desk let through.
std::optional<frame::Refusal> closedSessionRemoved(const ChargeDocument &d, int session, db::Connection &c) {
    const auto closed = [&](const QVariant &charged) { return charged.isValid() && !charged.isNull() && charged.toInt() != session; };
    for (const QString &token : d.removedTokens)
        if (closed(c.scalar(QStringLiteral("select SnID from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"), {d.prNo, d.loc, token})))
            return frame::Refusal{{}, PreviousSessionRemovalText, QStringLiteral("Delete")};
    for (const qint64 row : d.removedRows)
        if (closed(c.scalar(QStringLiteral("select SnID from PAccount where PRNO = ? and LOC = ? and SNO = ?"), {d.prNo, d.loc, row})))
            return frame::Refusal{{}, PreviousSessionRemovalText, QStringLiteral("Delete")};
    return std::nullopt;
}

// A removed line of an admission already discharged and settled would split its ledger from the
// journal the settlement wrote: the save refuses it whatever the desk let through. The visit's
// state is the one its lock read (a discharged admission is a settled one).
std::optional<frame::Refusal> settledRemoved(const ChargeDocument &d, const LockedVisit &visit) {
    if (d.removedTokens.isEmpty() && d.removedRows.isEmpty()) return std::nullopt;
    if (visit.state != int(VisitState::Discharged)) return std::nullopt;
    return frame::Refusal{{}, SettledChargeRemovalText, QStringLiteral("Delete")};
}

// A discharged admission's account is settled: a charge added or changed there would leave its
// ledger owing what the settlement never posted.
std::optional<frame::Refusal> settledAdmission(const ChargeDocument &d, const LockedVisit &visit) {
    if (d.desk != ChargeDesk::Admission || visit.state != int(VisitState::Discharged)) return std::nullopt;
    return frame::Refusal{{}, SettledChargeText, QStringLiteral("Save"), -1, frame::Meanwhile::Closed};
}

// The price-list item a new line charges: a general charge (the reception keeps its serial in
// SNO2, the stay in CODE) or a diagnostic item. A test is the order's to check
// (refuseRetiredTests).
std::optional<frame::NamedRecord> chargedItem(const ChargeDocument &d, const ChargeLine &line, int index) {
    const auto name = [&](const QString &kind, int number) { return QStringLiteral("%1 %2 %3").arg(kind).arg(number).arg(line.details.trimmed()).trimmed(); };
    switch (d.kind) {
    case ChargeKind::General: {
        // A general charge is an item of its title's list: the title and the item's number name it.
        const int number = d.desk == ChargeDesk::Reception ? line.serial2.value_or(0) : line.code.trimmed().toInt();
        if (number <= 0) return std::nullopt;
        return namedGeneralCharge(line.account, number, frame::Shown::as(line.itemName), name(QStringLiteral("Charge"), number), {}, index);
    }
    case ChargeKind::Diagnostics: {
        if (line.refNo <= 0) return std::nullopt;
        // Found by its number alone, unique across titles, when no name was listed; the item a name
        // was listed for is known by its title's list, whose names are kept.
        const QString refused = name(QStringLiteral("Diagnostic item"), line.refNo);
        if (line.itemName.trimmed().isEmpty())
            return frame::namedRecord(frame::RecordKey::of(QStringLiteral("SubAccounts"), QStringLiteral("SNO"), line.refNo), refused, {}, index);
        return frame::namedAsShown(QStringLiteral("SubAccounts"), {line.account, line.refNo}, frame::Shown::as(line.itemName), refused, {}, index);
    }
    case ChargeKind::Laboratory: return std::nullopt;
    }
    return std::nullopt;
}

// The masters the new lines name: the title each is charged to and its price-list item. A line
// charged before stays under what it was charged to, whatever became of its item since.
QList<frame::NamedRecord> namedByNewLines(const ChargeDocument &d) {
    QList<frame::NamedRecord> named;
    for (int i = 0; i < d.lines.size(); ++i) {
        const ChargeLine &line = d.lines[i];
        if (line.stored) continue;
        if (line.account > 0)
            named << frame::namedTitle(line.account, frame::Shown::as(line.titleName), QStringLiteral("Account title %1").arg(line.account), {}, i);
        if (const std::optional<frame::NamedRecord> charged = chargedItem(d, line, i)) named << *charged;
    }
    return named;
}

// A line without a token is found only by its ledger row; its journal pair, where it has one,
// by nothing.
std::optional<frame::Refusal> untokenedRemoved(const ChargeDocument &d) {
    if (d.removedRows.isEmpty() || d.onAccount()) return std::nullopt;
    return frame::Refusal{{}, UntokenedRemovalText, QStringLiteral("Delete")};
}

// A kept line without a token would be written as a new row and pair beside its old ones; a stay's
// takes its token on its ledger row instead. A line of a closed session is not written at all.
std::optional<frame::Refusal> untokenedKept(const ChargeDocument &d, int session) {
    if (d.onAccount()) return std::nullopt;
    for (int i = 0; i < d.lines.size(); ++i) {
        const ChargeLine &line = d.lines[i];
        if (line.stored && line.token.trimmed().isEmpty() && line.session == session)
            return frame::Refusal{{}, UntokenedKeptText, QStringLiteral("Save"), i};
    }
    return std::nullopt;
}

QString voucherOf(const ChargeDocument &d, const ChargeLine &line) { return d.lineIsVoucher() ? line.token : d.voucherToken; }

// The lines whose tokens a save drew: the fresh ones, which no ledger row or journal line carries
// yet, and a stay's rows of older data, which take theirs on their ledger row.
struct DrawnTokens {
    QSet<int> fresh;
    QList<int> adopted;
};

// The voucher token and the tokens of new lines, drawn in the save's transaction, the lines'
// all at once.
DrawnTokens drawTokens(ChargeDocument &d, db::Connection &c) {
    const QString journal = QStringLiteral("AccTransactions"), ledger = QStringLiteral("PAccount");
    if (d.voucherToken.trimmed().isEmpty() && !d.lineIsVoucher()) d.voucherToken = frame::MakeRndt(c, 20, journal, ledger);
    // A test's or a diagnostic's line token is shorter than a voucher's: 15 characters, unique
    // against the journal's and the ledger's line tokens.
    const bool voucherLength = d.lineIsVoucher() || d.kind == ChargeKind::General;
    const auto draw = [&](int count) {
        return voucherLength ? frame::MakeRndts(c, count, 20, journal, ledger) : frame::MakeTmpRndts(c, count, 15, journal, ledger);
    };
    DrawnTokens out;
    QSet<QString> kept;
    QList<int> redrawn;
    for (int i = 0; i < d.lines.size(); ++i) {
        const ChargeLine &line = d.lines[i];
        if (line.token.trimmed().isEmpty() || kept.contains(line.token)) redrawn << i;
        else kept.insert(line.token);
        if (line.token.trimmed().isEmpty() && line.stored && line.ledgerRow > 0 && d.onAccount()) out.adopted << i;
    }
    const QStringList drawn = draw(int(redrawn.size()));
    for (qsizetype k = 0; k < redrawn.size(); ++k) {
        QString token = drawn.at(k);
        while (kept.contains(token)) token = draw(1).constFirst();  // a kept line's token not yet stored
        d.lines[redrawn.at(k)].token = token;
        kept.insert(token);
        if (!out.adopted.contains(redrawn.at(k))) out.fresh.insert(redrawn.at(k));
    }
    return out;
}

// A stay's row of older data takes the token its line was just given, so that the save
// rewrites that row rather than adding one beside it.
void adoptUntokenedRows(const ChargeDocument &d, const QList<int> &adopted, db::Connection &c) {
    for (int i : adopted)
        c.execute(QStringLiteral("update PAccount set TmpRNDT = ? where PRNO = ? and LOC = ? and SNO = ?"),
                  {d.lines[i].token, d.prNo, d.loc, d.lines[i].ledgerRow});
}

void removeLine(const ChargeDocument &d, const QString &token, db::Connection &c) {
    if (!d.onAccount()) frame::VoidReceptionCharge(token, c);
    c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"), {d.prNo, d.loc, token});
}

// What a save writes into a line's ledger row besides its visit, kind, tokens and day, with each
// column's type: the same for a row rewritten and a row appended.
const QList<db::BulkColumn> &ledgerColumns() {
    using db::Type;
    static const QList<db::BulkColumn> columns{{"ActNo", Type::Integer}, {"Details", Type::Text},  {"LabNO", Type::Integer},
                                               {"Amount", Type::Money},  {"Disc", Type::Money},    {"AmountIn", Type::Money},
                                               {"AmtRec", Type::Money},  {"CODE", Type::Text},     {"CompN", Type::Text},
                                               {"UID", Type::Integer},   {"RefNO", Type::Integer}, {"EID", Type::Integer},
                                               {"SnID", Type::Integer},  {"Prints", Type::Integer}};
    return columns;
}

QVariantList ledgerValues(const ChargeDocument &d, const ChargeLine &line, const frame::SaveContext &ctx) {
    return {line.account,
            line.details,
            d.labNo,
            line.price.toVariant(),
            line.discount.toVariant(),
            line.net().toVariant(),
            (d.onAccount() ? db::Money() : line.net()).toVariant(),
            line.code.isEmpty() ? QVariant() : QVariant(line.code),
            ctx.desk,
            ctx.userId,
            line.refNo,
            d.consultant,
            line.session,
            line.prints};
}

void writeLedgerRow(const ChargeDocument &d, const ChargeLine &line, const frame::SaveContext &ctx, db::Connection &c) {
    const QVariant present = c.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"),
                                      {d.prNo, d.loc, line.token});
    if (present.toInt() == 0)
        c.execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, RNDT, TmpRNDT, ChmT, SNO2, dat) values (?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                  {d.prNo, d.loc, line.account, line.details, voucherOf(d, line), line.token,
                   line.serial2 ? QVariant(*line.serial2) : QVariant(), ctx.day});
    // A charge on account and an other charge keep the day they were made; a paid test or
    // diagnostic is dated by its last receipt.
    const bool redated = !d.onAccount() && !d.lineIsVoucher();
    QStringList sets;
    for (const db::BulkColumn &column : ledgerColumns()) sets << column.name + QStringLiteral(" = ?");
    QVariantList params = ledgerValues(d, line, ctx);
    if (redated) {
        sets << QStringLiteral("dat = ?");
        params << ctx.day;
    }
    params << d.prNo << d.loc << line.token;
    c.execute(QStringLiteral("update PAccount set %1 where PRNO = ? and LOC = ? and TmpRNDT = ?").arg(sets.join(QStringLiteral(", "))), params);
}

frame::TransactionPair linePair(const ChargeDocument &d, const ChargeLine &line, const frame::SaveContext &ctx) {
    frame::TransactionParams shared =
        chargeLineParams(ctx, d.loc, d.prNo, voucherOf(d, line), line.narration, line.serial, line.session, line.token);
    if (line.party) shared.PrD = *line.party;
    shared.LbN = d.labNo;
    frame::TransactionPair pair = frame::makePair(shared, frame::CashAccount, line.account, line.net());
    if (!line.creditNarration.isEmpty()) pair.credit.Dsc = line.creditNarration;
    return pair;
}

// Lines whose tokens were just drawn: nothing carries them yet, so their ledger rows and pairs
// are appended as the rewrite would append them, each table's rows in one statement.
void appendFreshLines(const ChargeDocument &d, const QList<ChargeLine> &lines, const frame::SaveContext &ctx, db::Connection &c) {
    if (lines.isEmpty()) return;
    using db::Type;
    static const QList<db::BulkColumn> columns = QList<db::BulkColumn>{{"PRNO", Type::Text},    {"LOC", Type::Integer}, {"RNDT", Type::Text},
                                                                       {"TmpRNDT", Type::Text}, {"ChmT", Type::Integer}, {"SNO2", Type::Integer},
                                                                       {"dat", Type::Date}} +
                                                 ledgerColumns();
    QList<QVariantList> rows;
    QList<frame::TransactionPair> pairs;
    for (const ChargeLine &line : lines) {
        rows << QVariantList{d.prNo, d.loc, voucherOf(d, line), line.token, 0, line.serial2 ? QVariant(*line.serial2) : QVariant(), ctx.day} +
                    ledgerValues(d, line, ctx);
        if (!d.onAccount()) pairs << linePair(d, line, ctx);
    }
    db::insertRows(c, QStringLiteral("PAccount"), columns, rows);
    if (!pairs.isEmpty()) frame::AddTransactions(pairs, c);
}

// The rows of the document: removed lines go, lines of the open session are written, a line of a
// closed session stays as charged. Runs of fresh lines are appended together, in line order with
// the rewritten ones.
void writeChargeRows(const ChargeDocument &d, const QSet<int> &fresh, int session, const frame::SaveContext &ctx, db::Connection &c) {
    for (const QString &token : d.removedTokens) removeLine(d, token, c);
    for (const qint64 row : d.removedRows)
        c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ? and SNO = ?"), {d.prNo, d.loc, row});
    if (d.lines.isEmpty() && !d.onAccount()) frame::VoidReceptionCharges(d.prNo, d.loc, d.labNo, c);
    QList<ChargeLine> appended;
    for (int i = 0; i < d.lines.size(); ++i) {
        const ChargeLine &line = d.lines[i];
        if (line.session != session) continue;
        if (fresh.contains(i)) {
            appended << line;
            continue;
        }
        appendFreshLines(d, appended, ctx, c);
        appended.clear();
        writeLedgerRow(d, line, ctx, c);
        if (!d.onAccount()) frame::UpdateTransactions(linePair(d, line, ctx), c);
    }
    appendFreshLines(d, appended, ctx, c);
}

bool isEmpty(const ChargeDocument &d) {
    const bool storedOrder = d.order && !d.order->isNew;
    return d.lines.isEmpty() && d.removedTokens.isEmpty() && d.removedRows.isEmpty() && !storedOrder;
}

// A stay's general charge is stamped with the admission session open now, or none: it moves no
// cash, and the desk charges a stay even before its cashier opens.
bool needsSession(const ChargeDocument &d) { return !(d.desk == ChargeDesk::Admission && d.kind == ChargeKind::General); }

}  // namespace

frame::SaveOutcome<SavedCharges> saveCharges(const ChargeDocument &document, const frame::SaveContext &context, db::Connection &c) {
    if (isEmpty(document)) return {};
    frame::SaveContext ctx = context;
    ctx.cashDesk = cashDesk(document.desk);
    ChargeDocument d = document;

    db::Transaction tx(c);
    const int session = ctx.openSession(c);
    if (session == 0 && needsSession(d)) return frame::Refusal{{}, NoSessionText, QStringLiteral("Session")};
    for (ChargeLine &line : d.lines)
        if (!line.stored && line.session == 0) line.session = session;
    // Drawing reads only: the visit's row is locked after it, for the reads and writes alone.
    const DrawnTokens drawn = drawTokens(d, c);
    const std::optional<LockedVisit> visit = lockVisit(d.prNo, c);
    if (!visit) return visitGone(d.prNo, QStringLiteral("Save"));
    const int visitConsultant = visit->consultant;
    // The reports give a doctor his visits' charges: a charge follows the visit's consultant as
    // saved, not one chosen on screen and not saved (the visit's save moves its charges with it).
    if (d.desk == ChargeDesk::Reception && visitConsultant != 0) d.consultant = visitConsultant;
    const bool newOrder = d.order && d.order->isNew;
    if (!newOrder && !storedAsLoaded(document, c)) return chargesChangedElsewhere();  // the lines as loaded, before any draw
    if (std::optional<frame::Refusal> refused = settledRemoved(d, *visit)) return *refused;
    if (std::optional<frame::Refusal> refused = settledAdmission(d, *visit)) return *refused;
    if (std::optional<frame::Refusal> refused = closedSessionRemoved(d, session, c)) return *refused;
    if (std::optional<frame::Refusal> refused = untokenedRemoved(d)) return *refused;
    if (std::optional<frame::Refusal> refused = untokenedKept(document, session)) return *refused;  // as loaded, before the draw
    if (std::optional<frame::Refusal> gone = frame::holdNamed(namedByNewLines(d), QStringLiteral("Save"), c)) return *gone;
    adoptUntokenedRows(d, drawn.adopted, c);

    bool orderEmptied = false;
    if (d.order) {
        if (d.lines.isEmpty()) {
            if (std::optional<frame::Refusal> refused = refuseLabOrderRemoval(d, c)) return *refused;
            orderEmptied = true;
        } else {
            // The desk let each delete through while its test had no result; the bench may have
            // saved one since.
            if (std::optional<frame::Refusal> refused = refuseResultedRemovals(d, c)) return *refused;
            if (std::optional<frame::Refusal> refused = refuseRetiredTests(d, c)) return *refused;
            d.labNo = writeLabOrder(d, ctx, c);  // the laboratory order's writes
            if (d.labNo == 0) return chargesChangedElsewhere();
        }
    }
    writeChargeRows(d, drawn.fresh, session, ctx, c);
    if (orderEmptied) removeLabOrder(d, c);
    if (d.kind == ChargeKind::Diagnostics) reloadDiagnosticLines(ctx.desk, d.desk, d.prNo, c);

    SavedCharges saved{d.voucherToken, {}, orderEmptied ? 0 : d.labNo, session};
    for (const ChargeLine &line : d.lines) saved.lines << SavedChargeLine{line.number, line.token};
    tx.commit();
    return saved;
}

bool chargesStoredAsLoaded(const ChargeDocument &document, db::Connection &c) {
    if (document.order && document.order->isNew) return true;
    return storedAsLoaded(document, c);
}

}  // namespace reception
