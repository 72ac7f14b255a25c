/*
 * Builds journal rows from TransactionParams and appends, rewrites or voids them in
 * AccTransactions. Pairs and vouchers are checked for balance, then stamped with date and time,
 * then written inside a transaction. The single-pair functions share writePair, which takes the
 * way of writing a line as a function pointer: a plain insert, or an update that falls back to an
 * insert. Column order is shared state: valueColumns, values(), insertSql() and bulkColumns()
 * match by position and must change together. Voiding keeps the rows and sets their amounts to 0.
 */
#include "frame/ledger/posting.h"

#include "frame/core/session.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"

namespace frame {

namespace {

// The columns every line writes besides its key, in insert order.
const QString valueColumns[] = {
    QStringLiteral("Acc_pID"), QStringLiteral("RefID"), QStringLiteral("PerID"), QStringLiteral("RNDT"),
    QStringLiteral("LOC"), QStringLiteral("TrDate"), QStringLiteral("TrTime"), QStringLiteral("Description"),
    QStringLiteral("DR"), QStringLiteral("CR"), QStringLiteral("RSNO"), QStringLiteral("UID"),
    QStringLiteral("PRNo"), QStringLiteral("SnID"), QStringLiteral("CSum"), QStringLiteral("LabNo"),
    QStringLiteral("InvNo"),
};

// Gives the values in the order of valueColumns, since the SQL binds them by position. The clock
// fallback serves lines that reach insertLine without stampUndated, as an opening balance does.
// The time is cut to whole seconds.
QVariantList values(const TransactionParams &p) {
    const QDateTime now = ui::Clock::now();
    return {p.AccPr,
            p.Ref,
            QVariant::fromValue<qlonglong>(p.PrD),
            p.RND,
            p.LC,
            p.TrD.isValid() ? p.TrD : now.date(),
            p.TrTm.isValid() ? p.TrTm : QTime(now.time().hour(), now.time().minute(), now.time().second()),
            p.Dsc,
            p.DrM.toVariant(),
            p.CrM.toVariant(),
            p.RSN,
            p.UD,
            p.PRN,
            p.SND,
            p.CSm.toVariant(),
            p.LbN,
            p.Inv};
}

// The columns of insertSql() with their types, for writing many lines in one statement.
const QList<db::BulkColumn> &bulkColumns() {
    using db::Type;
    // The order is the two key columns, then valueColumns, just as the rows of the bulk
    // AddTransactions are put together.
    static const QList<db::BulkColumn> columns{
        {"AccTID", Type::Integer}, {"TmpRNDT", Type::Text},    {"Acc_pID", Type::Integer}, {"RefID", Type::Integer}, {"PerID", Type::BigInt},
        {"RNDT", Type::Text},      {"LOC", Type::Integer},     {"TrDate", Type::Date},     {"TrTime", Type::Time},   {"Description", Type::Text},
        {"DR", Type::Money},       {"CR", Type::Money},        {"RSNO", Type::Integer},    {"UID", Type::Integer},   {"PRNo", Type::Text},
        {"SnID", Type::Integer},   {"CSum", Type::Money},      {"LabNo", Type::Integer},   {"InvNo", Type::Integer}};
    return columns;
}

const QString &insertSql() {
    // Built once, on the first call: 2 key columns and 17 value columns give 19 placeholders,
    // which insertLine fills in the same order.
    static const QString sql = [] {
        QStringList columns{QStringLiteral("AccTID"), QStringLiteral("TmpRNDT")};
        for (const QString &c : valueColumns) columns << c;
        return QStringLiteral("insert into AccTransactions (%1) values (%2)").arg(columns.join(u','), db::placeholders(columns.size()));
    }();
    return sql;
}

void insertLine(const TransactionParams &p, db::Connection &c) {
    QVariantList params{p.AccTD, p.TmpRND};
    params += values(p);
    c.execute(insertSql(), params);
}

// The placeholders that stand for "no token" or "no PR number" on many lines at once: a key
// made of one of them would find unrelated postings.
bool isPlaceholder(const QString &value) {
    const QString v = value.trimmed();
    // After trimming, the text must be empty, all dots or all zeros: " 00 " and "..." are
    // placeholders, while "100" and "0.0" are not.
    return v.isEmpty() || v.count(u'.') == v.size() || v.count(u'0') == v.size();
}

void refusePlaceholder(const QString &value, const QString &what, const QString &purpose) {
    if (isPlaceholder(value))
        throw db::Error(db::ErrorKind::Statement, QStringLiteral("No %1 given for the lines to %2.").arg(what, purpose));
}

// The keys of the two rewrite procedures; the placeholders are refused before anything is written.
void refuseTokenPlaceholder(const TransactionParams &p) { refusePlaceholder(p.TmpRND, QStringLiteral("line token"), QStringLiteral("rewrite")); }
void refuseVisitPlaceholder(const TransactionParams &p) { refusePlaceholder(p.PRN, QStringLiteral("PR number"), QStringLiteral("rewrite")); }

// The narration is bound first because its placeholder stands in the set clause, ahead of those in
// the condition. The condition is joined into the SQL as text, so callers pass fixed text there
// and hand over the values in params.
int voidLines(const QString &condition, const QVariantList &params, db::Connection &c) {
    return c.execute(QStringLiteral("update AccTransactions set DR = 0, CR = 0, Description = ? where ") + condition,
                     QVariantList{VoidedChargeNarration} + params);
}

// Rewrites the lines matching the key; appends the line when none does. A real key finding
// more than one line (lines written twice by direct inserts) keeps the first and folds the others into it.
void upsertLine(const TransactionParams &p, const QString &key, const QVariantList &keyParams, const QString &extraSet,
                const QVariantList &extraParams, db::Connection &c) {
    QStringList assignments;
    for (const QString &column : valueColumns) assignments << column + QStringLiteral(" = ?");
    if (!extraSet.isEmpty()) assignments << extraSet;
    // Bound in the order the placeholders appear: the set values, the extra set values, then the
    // key.
    QVariantList params = values(p);
    params += extraParams;
    params += keyParams;
    const int changed = c.execute(QStringLiteral("update AccTransactions set %1 where %2").arg(assignments.join(u','), key), params);
    if (changed == 0) {
        insertLine(p, c);
    } else if (changed > 1) {
        // By now the update has given all matching rows the same column values, so dropping the
        // later ones loses no amounts: of TrID 7, 9 and 12 only 7 stays. The key text stands twice
        // in the statement, hence its parameters twice.
        c.execute(QStringLiteral("delete from AccTransactions where %1 and TrID > (select min(TrID) from AccTransactions where %1)").arg(key),
                  keyParams + keyParams);
    }
}

void updateByLineToken(const TransactionParams &p, db::Connection &c) {
    refuseTokenPlaceholder(p);
    upsertLine(p, QStringLiteral("TmpRNDT = ? and AccTID = ?"), {p.TmpRND, p.AccTD}, {}, {}, c);
}

// The voucher token belongs to the key: a PR number freed by a deleted visit is taken again by
// the next one, whose lines must not rewrite the deleted visit's voided ones.
void updateByVisitLine(const TransactionParams &p, db::Connection &c) {
    refuseVisitPlaceholder(p);
    // TmpRNDT is neither in this key nor in valueColumns, so it goes in as an extra assignment;
    // otherwise a rewritten line would keep its old token.
    upsertLine(p, QStringLiteral("PRNo = ? and LOC = ? and RSNO = ? and AccTID = ? and RNDT = ?"), {p.PRN, p.LC, p.RSN, p.AccTD, p.RND},
               QStringLiteral("TmpRNDT = ?"), {p.TmpRND}, c);
}

// A line token names one charge line and so one pair: lines of the token under other titles
// (the charge saved before under another test or head) are voided with the rewrite.
void voidTokenLinesUnderOtherTitles(const TransactionPair &pair, db::Connection &c) {
    // Both titles are excluded, so the two lines just written are spared. If a charge saved under
    // titles 10 and 35 is rewritten under 10 and 40, only the line under 35 is voided.
    voidLines(QStringLiteral("TmpRNDT in (?, ?) and AccTID <> ? and AccTID <> ?"),
              {pair.debit.TmpRND, pair.credit.TmpRND, pair.debit.AccTD, pair.credit.AccTD}, c);
}

// Comparing totals alone would not do: a debit line of DR 500, CR 20 with a credit line of DR 20,
// CR 500 totals 520 on both sides and is still refused.
void checkBalanced(const TransactionPair &pair) {
    if (pair.debit.DrM == pair.credit.CrM && pair.debit.CrM.isZero() && pair.credit.DrM.isZero()) return;
    throw UnbalancedPosting(pair.debit.DrM + pair.credit.DrM, pair.debit.CrM + pair.credit.CrM);
}

// A line is a debit or a credit; the lines' debits make their credits.
void checkBalanced(const QList<TransactionParams> &lines) {
    // Debits of 300 and 200 against one credit of 500 pass. An empty list passes too, with both
    // totals at 0.
    db::Money debits, credits;
    bool twoSided = false;
    for (const TransactionParams &line : lines) {
        debits += line.DrM;
        credits += line.CrM;
        twoSided = twoSided || (!line.DrM.isZero() && !line.CrM.isZero());
    }
    if (twoSided || debits != credits) throw UnbalancedPosting(debits, credits);
}

// One clock reading for all the lines of a posting: they share date and time.
void stampUndated(QList<TransactionParams> &lines) {
    const QDateTime now = ui::Clock::now();
    for (TransactionParams &line : lines) {
        // Date and time are filled independently, so a line with its own date but no time keeps
        // that date.
        if (!line.TrD.isValid()) line.TrD = now.date();
        if (!line.TrTm.isValid()) line.TrTm = QTime(now.time().hour(), now.time().minute(), now.time().second());
    }
}

using WriteLine = void (*)(const TransactionParams &, db::Connection &);
using FinishPair = void (*)(const TransactionPair &, db::Connection &);

// The balance check comes before the transaction opens. The finish step runs after both lines are
// written but before the commit, so an error in it undoes the lines as well.
void writePair(const TransactionPair &pair, db::Connection &c, WriteLine write, FinishPair finish = nullptr) {
    checkBalanced(pair);
    db::Transaction tx(c);
    QList<TransactionParams> lines = pair.creditFirst ? QList{pair.credit, pair.debit} : QList{pair.debit, pair.credit};
    stampUndated(lines);
    for (const TransactionParams &line : lines) write(line, c);
    if (finish) finish(pair, c);
    tx.commit();
}

}  // namespace

// The two figures can be equal in the message, when a line holding both sides was the reason.
UnbalancedPosting::UnbalancedPosting(db::Money debits, db::Money credits)
    : db::Error(db::ErrorKind::Statement, QStringLiteral("An unbalanced posting was refused: debits %1, credits %2, or a line on both sides.")
                                              .arg(debits.toString(), credits.toString())) {}

// Fields not set here keep their defaults. Those of PRN and TmpRND are placeholders, so a line
// must be given a real one before the matching update function accepts it.
TransactionParams TransactionParams::fromSession() {
    TransactionParams p;
    p.AccPr = session().settings.accountPeriod;
    p.UD = session().userId;
    const QDateTime now = ui::Clock::now();
    p.TrD = now.date();
    p.TrTm = QTime(now.time().hour(), now.time().minute(), now.time().second());
    return p;
}

// Each line's Ref is the other's title: with titles 10 and 40, the debit line has AccTD 10 and Ref
// 40, the credit line the reverse. Amounts left in shared are overwritten; the other fields are
// the same on both lines until the caller changes them.
TransactionPair makePair(const TransactionParams &shared, int debitTitle, int creditTitle, db::Money amount) {
    TransactionPair pair{shared, shared, false};
    pair.debit.AccTD = debitTitle;
    pair.debit.Ref = creditTitle;
    pair.debit.DrM = amount;
    pair.debit.CrM = {};
    pair.credit.AccTD = creditTitle;
    pair.credit.Ref = debitTitle;
    pair.credit.DrM = {};
    pair.credit.CrM = amount;
    return pair;
}

void AddTransactions(const QList<TransactionParams> &lines, db::Connection &connection) {
    checkBalanced(lines);
    // The caller's list is const, so the dates are filled in on a copy.
    QList<TransactionParams> stamped = lines;
    stampUndated(stamped);
    db::Transaction tx(connection);
    for (const TransactionParams &line : stamped) insertLine(line, connection);
    tx.commit();
}

void AddMissingHalf(const TransactionParams &line, db::Connection &connection) {
    if (!line.DrM.isZero() && !line.CrM.isZero()) throw UnbalancedPosting(line.DrM, line.CrM);
    db::Transaction tx(connection);
    insertLine(line, connection);
    const db::Backend b = connection.backend();
    // The line is inserted first so that these sums include it. With DR 500 already under the
    // token, a credit of 500 passes, while one of 450 gives 500 against 450 and throws before the
    // commit.
    db::Result sums = connection.query(QStringLiteral("select %1, %2 from AccTransactions where RNDT = ?")
                                           .arg(db::dialect::moneySum(b, QStringLiteral("DR")), db::dialect::moneySum(b, QStringLiteral("CR"))),
                                       {line.RND});
    sums.next();
    const db::Money debits = db::Money::fromVariant(sums.value(0)), credits = db::Money::fromVariant(sums.value(1));
    if (debits != credits) throw UnbalancedPosting(debits, credits);  // rolled back with the line
    tx.commit();
}

// Only the one-side rule is checked, as there is no second line to balance against.
void AddOpeningBalance(const TransactionParams &line, db::Connection &connection) {
    if (!line.DrM.isZero() && !line.CrM.isZero()) throw UnbalancedPosting(line.DrM, line.CrM);
    insertLine(line, connection);
}

void AddTransactions(const TransactionPair &pair, db::Connection &connection) { writePair(pair, connection, insertLine); }

void AddTransactions(const QList<TransactionPair> &pairs, db::Connection &connection) {
    // The whole list is checked before any row is built, so one bad pair refuses the batch.
    for (const TransactionPair &pair : pairs) checkBalanced(pair);
    QList<QVariantList> rows;
    rows.reserve(2 * pairs.size());
    for (const TransactionPair &pair : pairs) {
        QList<TransactionParams> lines = pair.creditFirst ? QList{pair.credit, pair.debit} : QList{pair.debit, pair.credit};
        // Stamped pair by pair: the two lines of a pair share one clock reading, but different
        // undated pairs may differ.
        stampUndated(lines);
        for (const TransactionParams &line : lines) rows << QVariantList{line.AccTD, line.TmpRND} + values(line);
    }
    if (rows.isEmpty()) return;
    db::Transaction tx(connection);
    db::insertRows(connection, QStringLiteral("AccTransactions"), bulkColumns(), rows);
    tx.commit();
}

void UpdateTransactions(const TransactionPair &pair, db::Connection &connection) {
    // Both tokens are checked here, ahead of the transaction; the check in updateByLineToken alone
    // would find a bad second token only after the first line was written.
    refuseTokenPlaceholder(pair.debit);
    refuseTokenPlaceholder(pair.credit);
    writePair(pair, connection, updateByLineToken, voidTokenLinesUnderOtherTitles);
}

void UpdatePatTransactions(const TransactionPair &pair, db::Connection &connection) {
    refuseVisitPlaceholder(pair.debit);
    refuseVisitPlaceholder(pair.credit);
    // No finish step here: these lines may carry a placeholder token, and voiding by it would
    // reach unrelated postings.
    writePair(pair, connection, updateByVisitLine);
}

int VoidReceptionCharge(const QString &lineToken, db::Connection &connection) {
    refusePlaceholder(lineToken, QStringLiteral("line token"), QStringLiteral("void"));
    return voidLines(QStringLiteral("TmpRNDT = ?"), {lineToken}, connection);
}

int VoidReceptionCharges(const QString &prNo, int loc, int labNo, db::Connection &connection) {
    refusePlaceholder(prNo, QStringLiteral("PR number"), QStringLiteral("void"));
    // A labNo of 0 means no laboratory filter, so all lines of the PR number at that location are
    // voided.
    if (labNo != 0) return voidLines(QStringLiteral("PRNo = ? and LOC = ? and LabNo = ?"), {prNo, loc, labNo}, connection);
    return voidLines(QStringLiteral("PRNo = ? and LOC = ?"), {prNo, loc}, connection);
}

}  // namespace frame
