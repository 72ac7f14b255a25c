/*
 * Keeps each user's printers as numbered rows of DefaultPrinter, with Def = 1 marking the current
 * one. Adding and removing both end in renumber, so the SNO of a row can change whenever the queue
 * does: a number read earlier may name another printer afterwards. The readers go straight to the
 * table and cache nothing.
 */
#include "frame/data/printerqueuestore.h"

#include "platform/db/connection.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace frame {

QList<QueuedPrinter> PrinterQueueStore::queue(int uid) {
    db::Result r = db::mainConnection().query(
        QStringLiteral("select SNO, PrinterName, Def, UID from DefaultPrinter where UID = ? order by SNO"), {uid});
    QList<QueuedPrinter> out;
    while (r.next()) out.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt() == 1, r.value(3).toInt()});
    return out;
}

bool PrinterQueueStore::contains(int uid, const QString &printer) {
    return db::mainConnection()
               .scalar(QStringLiteral("select count(*) from DefaultPrinter where UID = ? and PrinterName = ?"), {uid, printer})
               .toInt() > 0;
}

// Closes gaps in a user's numbers: rows 1, 3, 4 become 1, 2, 3 by moving 3 to 2 and then 4 to 3,
// while row 1 is not written. A lone row keeps the number it has.
void PrinterQueueStore::renumber(int uid) {
    db::Connection &c = db::mainConnection();
    db::Result r = c.query(QStringLiteral("select SNO from DefaultPrinter where UID = ? order by SNO"), {uid});
    // The rows are read whole before the first update changes the numbers they are ordered by.
    const QList<QVariantList> rows = r.rows();
    if (rows.size() < 2) return;
    // Rising order: each row moves down to a number no later row holds.
    for (int i = 0; i < rows.size(); ++i) {
        const int old = rows[i].value(0).toInt();
        if (old != i + 1) c.execute(QStringLiteral("update DefaultPrinter set SNO = ? where UID = ? and SNO = ?"), {i + 1, uid, old});
    }
}

void PrinterQueueStore::add(int uid, const QString &printer) {
    db::Connection &c = db::mainConnection();
    db::saveWithNumberRetry(c, [&] {
        // The number is drawn inside the retried step, so a repeat after a clash draws a fresh
        // one.
        const qint64 sno = db::nextNumber(c, QStringLiteral("DefaultPrinter"), QStringLiteral("SNO"), QStringLiteral("UID = ?"), {uid});
        c.execute(QStringLiteral("insert into DefaultPrinter (SNO, PrinterName, Def, UID) values (?, ?, 0, ?)"), {sno, printer, uid});
        renumber(uid);
    });
}

void PrinterQueueStore::remove(int uid, int sno) {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    c.execute(QStringLiteral("delete from DefaultPrinter where UID = ? and SNO = ?"), {uid, sno});
    const int defaults = c.scalar(QStringLiteral("select count(*) from DefaultPrinter where UID = ? and Def = 1"), {uid}).toInt();
    // True when the current printer was the one removed. With 1 (current), 2 and 3, removing 1
    // marks 2, which renumber then moves to 1.
    if (defaults == 0) {
        const QVariant first = c.scalar(QStringLiteral("select min(SNO) from DefaultPrinter where UID = ?"), {uid});
        // min is Null once the queue is empty, and nothing is left to mark.
        if (!first.isNull()) c.execute(QStringLiteral("update DefaultPrinter set Def = 1 where UID = ? and SNO = ?"), {uid, first});
    }
    renumber(uid);
    tx.commit();
}

void PrinterQueueStore::setDefault(int uid, int sno) {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    // Clearing first leaves at most the one row marked.
    c.execute(QStringLiteral("update DefaultPrinter set Def = 0 where UID = ?"), {uid});
    c.execute(QStringLiteral("update DefaultPrinter set Def = 1 where UID = ? and SNO = ?"), {uid, sno});
    tx.commit();
}

std::pair<int, QString> PrinterQueueStore::current(int uid) {
    db::Result r = db::mainConnection().query(
        QStringLiteral("select SNO, PrinterName from DefaultPrinter where UID = ? and Def = 1 order by SNO"), {uid});
    if (!r.next()) return {0, QString()};
    return {r.value(0).toInt(), r.value(1).toString()};
}

int PrinterQueueStore::countAt(int uid, int sno) {
    return db::mainConnection().scalar(QStringLiteral("select count(*) from DefaultPrinter where UID = ? and SNO = ?"), {uid, sno}).toInt();
}

QString PrinterQueueStore::nameAt(int uid, int sno) {
    return db::mainConnection()
        .scalar(QStringLiteral("select PrinterName from DefaultPrinter where UID = ? and SNO = ?"), {uid, sno})
        .toString();
}

}  // namespace frame
