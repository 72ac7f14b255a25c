#include "stores/movementtotals.h"

#include <functional>

#include "frame/data/columnwidths.h"
#include "platform/db/transaction.h"
#include "stores/pointrebuild.h"

namespace stores {

// Named rather than anonymous: the unity build puts this file beside the other stock files.
namespace movekeeping {

// A kind of document line and what it moves.
struct LineSource {
    const char *table;
    const char *code;     // the item code column, as the table names it
    const char *bonus;    // bonus packs (main store), nullptr when the line has none
    const char *units;    // loose units (points), nullptr when the line has none
    int mainSign;         // +1, -1, or 0 when the main store does not count the line
    int pointSign;        // +1, -1, or 0 when no point counts it
    const char *header;   // the voucher that names the point; nullptr: the sale counter
    const char *number;   // the column joining the line to its voucher
};

constexpr LineSource sources[] = {
    {"Purchase", "CODE", "Bon", nullptr, +1, 0, nullptr, nullptr},
    {"PReturn", "CODE", "Bon", nullptr, -1, 0, nullptr, nullptr},
    {"IssueDet", "Code", nullptr, nullptr, -1, +1, "IssueM", "IssNo"},
    {"IssRetDet", "Code", nullptr, nullptr, +1, -1, "IssRM", "IRNo"},
    {"ConsumeDet", "Code", nullptr, "Units", 0, -1, "ConsM", "CSNo"},
    {"Invoice", "Code", nullptr, "Units", 0, -1, nullptr, nullptr},
    {"InvoiceR", "Code", nullptr, "Units", 0, +1, nullptr, nullptr},
};

QString signOf(int sign) { return sign < 0 ? QStringLiteral("-") : QString(); }

QString counted(const QString &sign, const QString &row, const char *column) {
    return column ? QStringLiteral("%1coalesce(%2.%3, 0)").arg(sign, row, QLatin1String(column)) : QStringLiteral("0");
}

const QString mainUpsert = QStringLiteral(
    " ON CONFLICT (Code, Batch, Batched) DO UPDATE SET Qty = StockMoveTotals.Qty + excluded.Qty, Bon = StockMoveTotals.Bon + excluded.Bon");
const QString pointUpsert = QStringLiteral(
    " ON CONFLICT (IssID, Code, Batch, Batched) DO UPDATE SET Qty = PointMoveTotals.Qty + excluded.Qty, Units = PointMoveTotals.Units + excluded.Units");

// Key columns of a line (row alias) as the totals keep them.
QString keyOf(const QString &row, const char *code) {
    return QStringLiteral("%1.%2, coalesce(%1.Batch, ''), CASE WHEN %1.Batch IS NULL THEN 0 ELSE 1 END").arg(row, QLatin1String(code));
}

// One line (the trigger's OLD or NEW) added to the main store's totals with the sign.
QString addLineToMain(const LineSource &s, const QString &row, int sign) {
    const QString sg = signOf(s.mainSign * sign);
    return QStringLiteral("INSERT INTO StockMoveTotals (Code, Batch, Batched, Qty, Bon) SELECT %1, %2, %3 WHERE %4.%5 IS NOT NULL")
               .arg(keyOf(row, s.code), counted(sg, row, "Qty"), counted(sg, row, s.bonus), row, QLatin1String(s.code)) +
           mainUpsert;
}

// One line added to its point's totals: its voucher's point, or the sale counter.
QString addLineToPoint(const LineSource &s, const QString &row, int sign) {
    const QString sg = signOf(s.pointSign * sign);
    const QString values = QStringLiteral("%1, %2, %3").arg(keyOf(row, s.code), counted(sg, row, "Qty"), counted(sg, row, s.units));
    const QString codeGiven = QStringLiteral("%1.%2 IS NOT NULL").arg(row, QLatin1String(s.code));
    if (!s.header)
        return QStringLiteral("INSERT INTO PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) SELECT %1, %2 WHERE %3")
                   .arg(QString::number(SaleCounterPoint), values, codeGiven) +
               pointUpsert;
    return QStringLiteral("INSERT INTO PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) SELECT m.IssID, %1 FROM %2 m "
                          "WHERE m.%3 = %4.%3 AND m.IssID IS NOT NULL AND %5")
               .arg(values, QLatin1String(s.header), QLatin1String(s.number), row, codeGiven) +
           pointUpsert;
}

// Every line of one voucher (the header trigger's OLD or NEW row) added to that voucher's point.
QString addVoucherToPoint(const LineSource &s, const QString &row, int sign) {
    const QString sg = signOf(s.pointSign * sign);
    return QStringLiteral("INSERT INTO PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) SELECT %1.IssID, %2, sum(%3), sum(%4) "
                          "FROM %5 d WHERE d.%6 = %1.%6 AND %1.IssID IS NOT NULL AND d.%7 IS NOT NULL GROUP BY d.%7, d.Batch")
               .arg(row, keyOf(QStringLiteral("d"), s.code), counted(sg, QStringLiteral("d"), "Qty"), counted(sg, QStringLiteral("d"), s.units),
                    QLatin1String(s.table), QLatin1String(s.number), QLatin1String(s.code)) +
           pointUpsert;
}

// The refill of the main store's totals from one kind of line.
QString refillMainFrom(const LineSource &s) {
    const QString sg = signOf(s.mainSign);
    return QStringLiteral("INSERT INTO StockMoveTotals (Code, Batch, Batched, Qty, Bon) SELECT %1, sum(%2), sum(%3) FROM %4 d "
                          "WHERE d.%5 IS NOT NULL GROUP BY d.%5, d.Batch")
               .arg(keyOf(QStringLiteral("d"), s.code), counted(sg, QStringLiteral("d"), "Qty"), counted(sg, QStringLiteral("d"), s.bonus),
                    QLatin1String(s.table), QLatin1String(s.code)) +
           mainUpsert;
}

// The refill of the points' totals from one kind of line; onePoint adds "= ?" on the point.
QString refillPointsFrom(const LineSource &s, bool onePoint) {
    const QString sg = signOf(s.pointSign);
    const QString sums = QStringLiteral("%1, sum(%2), sum(%3)")
                             .arg(keyOf(QStringLiteral("d"), s.code), counted(sg, QStringLiteral("d"), "Qty"), counted(sg, QStringLiteral("d"), s.units));
    if (!s.header)
        return QStringLiteral("INSERT INTO PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) SELECT %1, %2 FROM %3 d "
                              "WHERE d.%4 IS NOT NULL GROUP BY d.%4, d.Batch")
                   .arg(QString::number(SaleCounterPoint), sums, QLatin1String(s.table), QLatin1String(s.code)) +
               pointUpsert;
    return QStringLiteral("INSERT INTO PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) SELECT m.IssID, %1 FROM %2 d "
                          "JOIN %3 m ON m.%4 = d.%4 WHERE m.IssID IS NOT NULL%5 AND d.%6 IS NOT NULL GROUP BY m.IssID, d.%6, d.Batch")
               .arg(sums, QLatin1String(s.table), QLatin1String(s.header), QLatin1String(s.number),
                    onePoint ? QStringLiteral(" AND m.IssID = ?") : QString(), QLatin1String(s.code)) +
           pointUpsert;
}

QStringList refillMainStatements() {
    QStringList out{QStringLiteral("DELETE FROM StockMoveTotals")};
    for (const LineSource &s : sources)
        if (s.mainSign != 0) out << refillMainFrom(s);
    return out;
}

QStringList refillAllPointStatements() {
    QStringList out{QStringLiteral("DELETE FROM PointMoveTotals")};
    for (const LineSource &s : sources)
        if (s.pointSign != 0) out << refillPointsFrom(s, false);
    return out;
}

// The columns whose change moves a line's counts, and the trigger's condition on them.
QStringList watchedColumns(const LineSource &s) {
    QStringList columns{QLatin1String(s.code), QStringLiteral("Batch"), QStringLiteral("Qty")};
    if (s.bonus) columns << QLatin1String(s.bonus);
    if (s.units) columns << QLatin1String(s.units);
    if (s.number) columns << QLatin1String(s.number);
    return columns;
}

QString changedCondition(const QStringList &columns) {
    QStringList each;
    for (const QString &c : columns) each << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c);
    return each.join(QStringLiteral(" OR "));
}

// SQLite has no statement triggers: there each row written adds itself. What one row of a table
// does to the totals: the statements for the row with the sign.
struct Keeper {
    QString table;
    QString name;  // trigger name stem
    QStringList watched;
    std::function<QStringList(const QString &row, int sign)> apply;
};

QList<Keeper> keepers() {
    QList<Keeper> out;
    for (const LineSource &s : sources) {
        out.append({QLatin1String(s.table), QStringLiteral("StockMoves_") + QLatin1String(s.table), watchedColumns(s),
                    [s](const QString &row, int sign) {
                        QStringList statements;
                        if (s.mainSign != 0) statements << addLineToMain(s, row, sign);
                        if (s.pointSign != 0) statements << addLineToPoint(s, row, sign);
                        return statements;
                    }});
        if (s.header)
            out.append({QLatin1String(s.header), QStringLiteral("StockMoves_") + QLatin1String(s.header),
                        {QStringLiteral("IssID"), QLatin1String(s.number)},
                        [s](const QString &row, int sign) { return QStringList{addVoucherToPoint(s, row, sign)}; }});
    }
    return out;
}

QStringList sqliteTriggerNames() {
    QStringList names;
    for (const Keeper &k : keepers()) names << k.name + QStringLiteral("_ins") << k.name + QStringLiteral("_upd") << k.name + QStringLiteral("_del");
    return names;
}

QString joined(const QStringList &statements) { return statements.join(QStringLiteral("; ")); }

db::TriggerSet sqliteTriggers() {
    QStringList create;
    for (const Keeper &k : keepers()) {
        for (const char *suffix : {"_ins", "_upd", "_del"}) create << QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(k.name, QLatin1String(suffix));
        create << QStringLiteral("CREATE TRIGGER %1_ins AFTER INSERT ON %2 BEGIN %3; END").arg(k.name, k.table, joined(k.apply("NEW", +1)))
               << QStringLiteral("CREATE TRIGGER %1_upd AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN %5; %6; END")
                      .arg(k.name, k.watched.join(QStringLiteral(", ")), k.table, changedCondition(k.watched),
                           joined(k.apply("OLD", -1)), joined(k.apply("NEW", +1)))
               << QStringLiteral("CREATE TRIGGER %1_del AFTER DELETE ON %2 BEGIN %3; END").arg(k.name, k.table, joined(k.apply("OLD", -1)));
    }
    return {sqliteTriggerNames(), create, {}};
}

// PostgreSQL keeps the totals by statement: each trigger reads the rows the statement wrote
// (its transition tables new_rows and old_rows), adds them up per key and writes each key's
// total once, so that a document of fifty lines costs one upsert statement per kind of total
// rather than fifty. Keys are written in order, so two statements meeting on the same totals
// take their rows in the same order. Keys whose rows add up to nothing (an update that moved
// no count) are not written.

// The key columns of a line (row alias), named as the totals name them.
QString namedKeyOf(const QString &row, const char *code) {
    return QStringLiteral("%1.%2 AS Code, coalesce(%1.Batch, '') AS Batch, CASE WHEN %1.Batch IS NULL THEN 0 ELSE 1 END AS Batched")
        .arg(row, QLatin1String(code));
}

// The lines of a transition table as the main store counts them, with the sign.
QString mainRowsOf(const LineSource &s, const QString &rows, int sign) {
    const QString sg = signOf(s.mainSign * sign);
    return QStringLiteral("SELECT %1, %2 AS Qty, %3 AS Bon FROM %4 r WHERE r.%5 IS NOT NULL")
        .arg(namedKeyOf(QStringLiteral("r"), s.code), counted(sg, QStringLiteral("r"), "Qty"), counted(sg, QStringLiteral("r"), s.bonus), rows,
             QLatin1String(s.code));
}

// The lines of a transition table as their points count them: their vouchers' points, or the sale counter.
QString pointRowsOf(const LineSource &s, const QString &rows, int sign) {
    const QString sg = signOf(s.pointSign * sign);
    const QString columns = QStringLiteral("%1, %2 AS Qty, %3 AS Units")
                                .arg(namedKeyOf(QStringLiteral("r"), s.code), counted(sg, QStringLiteral("r"), "Qty"), counted(sg, QStringLiteral("r"), s.units));
    if (!s.header)
        return QStringLiteral("SELECT %1 AS IssID, %2 FROM %3 r WHERE r.%4 IS NOT NULL")
            .arg(QString::number(SaleCounterPoint), columns, rows, QLatin1String(s.code));
    return QStringLiteral("SELECT m.IssID AS IssID, %1 FROM %2 r JOIN %3 m ON m.%4 = r.%4 WHERE m.IssID IS NOT NULL AND r.%5 IS NOT NULL")
        .arg(columns, rows, QLatin1String(s.header), QLatin1String(s.number), QLatin1String(s.code));
}

// Every line of the vouchers in a transition table of headers, as their points count them.
QString voucherRowsOf(const LineSource &s, const QString &rows, int sign) {
    const QString sg = signOf(s.pointSign * sign);
    return QStringLiteral("SELECT h.IssID AS IssID, %1, %2 AS Qty, %3 AS Units FROM %4 h JOIN %5 d ON d.%6 = h.%6 "
                          "WHERE h.IssID IS NOT NULL AND d.%7 IS NOT NULL")
        .arg(namedKeyOf(QStringLiteral("d"), s.code), counted(sg, QStringLiteral("d"), "Qty"), counted(sg, QStringLiteral("d"), s.units), rows,
             QLatin1String(s.table), QLatin1String(s.number), QLatin1String(s.code));
}

// The signed rows added up per key and written to the totals.
QString addUpToMain(const QStringList &parts) {
    return QStringLiteral("INSERT INTO StockMoveTotals (Code, Batch, Batched, Qty, Bon) SELECT Code, Batch, Batched, sum(Qty), sum(Bon) FROM (%1) t "
                          "GROUP BY Code, Batch, Batched HAVING sum(Qty) <> 0 OR sum(Bon) <> 0 ORDER BY Code, Batch, Batched")
               .arg(parts.join(QStringLiteral(" UNION ALL "))) +
           mainUpsert;
}

QString addUpToPoints(const QStringList &parts) {
    return QStringLiteral("INSERT INTO PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) SELECT IssID, Code, Batch, Batched, sum(Qty), "
                          "sum(Units) FROM (%1) t GROUP BY IssID, Code, Batch, Batched HAVING sum(Qty) <> 0 OR sum(Units) <> 0 "
                          "ORDER BY IssID, Code, Batch, Batched")
               .arg(parts.join(QStringLiteral(" UNION ALL "))) +
           pointUpsert;
}

// What a statement on one table does to the totals, from the transition tables it has: the
// rows it wrote (new_rows, added) and the rows it replaced or removed (old_rows, taken away).
struct StatementKeeper {
    QString table;
    QString name;  // trigger name stem
    std::function<QStringList(const QStringList &added, const QStringList &removed)> apply;
};

QList<std::pair<QString, int>> signedRows(const QStringList &added, const QStringList &removed) {
    QList<std::pair<QString, int>> out;
    for (const QString &rows : added) out.append({rows, +1});
    for (const QString &rows : removed) out.append({rows, -1});
    return out;
}

QList<StatementKeeper> statementKeepers() {
    QList<StatementKeeper> out;
    for (const LineSource &s : sources) {
        out.append({QLatin1String(s.table), QStringLiteral("StockMoves_") + QLatin1String(s.table), [s](const QStringList &added, const QStringList &removed) {
                        QStringList statements, main, point;
                        for (const auto &[rows, sign] : signedRows(added, removed)) {
                            main << mainRowsOf(s, rows, sign);
                            point << pointRowsOf(s, rows, sign);
                        }
                        if (s.mainSign != 0) statements << addUpToMain(main);
                        if (s.pointSign != 0) statements << addUpToPoints(point);
                        return statements;
                    }});
        if (s.header)
            out.append({QLatin1String(s.header), QStringLiteral("StockMoves_") + QLatin1String(s.header), [s](const QStringList &added, const QStringList &removed) {
                            QStringList point;
                            for (const auto &[rows, sign] : signedRows(added, removed)) point << voucherRowsOf(s, rows, sign);
                            return QStringList{addUpToPoints(point)};
                        }});
    }
    return out;
}

// The statement triggers of one table: the event, the suffix of its name, the transition
// tables it reads (added, removed).
struct StatementEvent {
    const char *event;
    const char *suffix;
    bool added;
    bool removed;
};
constexpr StatementEvent statementEvents[] = {
    {"INSERT", "_inserted", true, false},
    {"UPDATE", "_updated", true, true},
    {"DELETE", "_deleted", false, true},
};

// The row triggers an earlier build kept the totals with on PostgreSQL.
constexpr const char *rowTriggerSuffixes[] = {"_ins", "_upd", "_del"};

QStringList postgresTriggerNames() {
    QStringList names;
    for (const StatementKeeper &k : statementKeepers()) {
        for (const StatementEvent &e : statementEvents) names << k.name + QLatin1String(e.suffix);
        names << k.name + QStringLiteral("_truncate");
    }
    return names;
}

db::TriggerSet postgresTriggers() {
    // A truncate leaves nothing to subtract line by line: the totals are refilled from what the
    // tables hold after it.
    QStringList create{QStringLiteral("CREATE OR REPLACE FUNCTION StockMoves_refill() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %1; %2; "
                                      "RETURN NULL; END $$")
                           .arg(joined(refillMainStatements()), joined(refillAllPointStatements()))};
    for (const StatementKeeper &k : statementKeepers()) {
        for (const char *suffix : rowTriggerSuffixes) create << QStringLiteral("DROP TRIGGER IF EXISTS %1%2 ON %3").arg(k.name, QLatin1String(suffix), k.table);
        create << QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(k.name);
        for (const StatementEvent &e : statementEvents) {
            const QString name = k.name + QLatin1String(e.suffix);
            QStringList added, removed, referencing;
            if (e.added) {
                added << QStringLiteral("new_rows");
                referencing << QStringLiteral("NEW TABLE AS new_rows");
            }
            if (e.removed) {
                removed << QStringLiteral("old_rows");
                referencing << QStringLiteral("OLD TABLE AS old_rows");
            }
            create << QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(name, k.table)
                   << QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %2; RETURN NULL; END $$")
                          .arg(name, joined(k.apply(added, removed)))
                   << QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 REFERENCING %4 FOR EACH STATEMENT EXECUTE FUNCTION %1()")
                          .arg(name, QLatin1String(e.event), k.table, referencing.join(u' '));
        }
        create << QStringLiteral("DROP TRIGGER IF EXISTS %1_truncate ON %2").arg(k.name, k.table)
               << QStringLiteral("CREATE TRIGGER %1_truncate AFTER TRUNCATE ON %2 FOR EACH STATEMENT EXECUTE FUNCTION StockMoves_refill()")
                      .arg(k.name, k.table);
    }
    return {postgresTriggerNames(), create, {}};
}

void runOnTransaction(db::Connection &connection, const std::function<void()> &work) {
    db::Transaction tx(connection);
    work();
    tx.commit();
}

}  // namespace movekeeping

void declareMovementTotals(db::Schema &s) {
    namespace width = frame::width;
    s.table(MainMoveTotalsTable)
        .column("Code", db::Type::Text, width::ItemCode).notNull()
        .column("Batch", db::Type::Text, width::Batch).notNull()
        .column("Batched", db::Type::Bit).notNull()
        .column("Qty", db::Type::BigInt).notNull().defaultValue(0)
        .column("Bon", db::Type::BigInt).notNull().defaultValue(0)
        .primaryKey({"Code", "Batch", "Batched"});
    s.table(PointMoveTotalsTable)
        .column("IssID", db::Type::Integer).notNull()
        .column("Code", db::Type::Text, width::ItemCode).notNull()
        .column("Batch", db::Type::Text, width::Batch).notNull()
        .column("Batched", db::Type::Bit).notNull()
        .column("Qty", db::Type::BigInt).notNull().defaultValue(0)
        .column("Units", db::Type::BigInt).notNull().defaultValue(0)
        .primaryKey({"IssID", "Code", "Batch", "Batched"});
    // One set for all ten tables: the lines and their vouchers live in several subsystems, and a
    // database that lacks any of the triggers gets all of them and one refill from its lines.
    s.triggers(QStringLiteral("Purchase"), [](db::Backend backend) {
        db::TriggerSet set = backend == db::Backend::Sqlite ? movekeeping::sqliteTriggers() : movekeeping::postgresTriggers();
        set.catchUp = movekeeping::refillMainStatements() + movekeeping::refillAllPointStatements();
        return set;
    });
}

void dropMovementTriggers(db::Connection &connection) {
    if (connection.backend() == db::Backend::Sqlite) {
        for (const QString &name : movekeeping::sqliteTriggerNames()) connection.executeDirect(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
        return;
    }
    for (const movekeeping::StatementKeeper &k : movekeeping::statementKeepers()) {
        QStringList names;
        for (const movekeeping::StatementEvent &e : movekeeping::statementEvents) names << k.name + QLatin1String(e.suffix);
        for (const char *suffix : movekeeping::rowTriggerSuffixes) names << k.name + QLatin1String(suffix);
        names << k.name + QStringLiteral("_truncate");
        for (const QString &name : names) connection.executeDirect(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(name, k.table));
    }
}

void refillMovementTotals(db::Connection &connection) {
    movekeeping::runOnTransaction(connection, [&] {
        for (const QString &sql : movekeeping::refillMainStatements() + movekeeping::refillAllPointStatements()) connection.execute(sql);
    });
}

void refillMainStoreMoves(db::Connection &connection) {
    movekeeping::runOnTransaction(connection, [&] {
        for (const QString &sql : movekeeping::refillMainStatements()) connection.execute(sql);
    });
}

void refillPointMoves(int point, db::Connection &connection) {
    movekeeping::runOnTransaction(connection, [&] {
        connection.execute(QStringLiteral("DELETE FROM PointMoveTotals WHERE IssID = ?"), {point});
        for (const movekeeping::LineSource &s : movekeeping::sources) {
            if (s.pointSign == 0) continue;
            if (!s.header) {
                if (point == SaleCounterPoint) connection.execute(movekeeping::refillPointsFrom(s, false));
                continue;
            }
            connection.execute(movekeeping::refillPointsFrom(s, true), {point});
        }
    });
}

}  // namespace stores
