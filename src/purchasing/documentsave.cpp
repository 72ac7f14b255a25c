#include "purchasing/documentsave.h"

#include "frame/core/session.h"
#include "platform/ui/clock.h"
#include "stores/quantityprocs.h"

namespace purchasing {

int insertDocumentHeader(const DocumentTables &tables, const DocumentHeader &header, db::Connection &connection) {
    const frame::Session &s = frame::session();
    const QString reference = header.reference.trimmed().isEmpty() ? QStringLiteral("0") : header.reference.trimmed();
    return int(connection.insertReturningKey(
        QStringLiteral("insert into %1 (RNDT, dat, SID, RefNO, CompN, UID) values (?, ?, ?, ?, ?, ?)").arg(tables.header),
        {header.token, ui::Clock::today(), header.supplier, reference, s.computerName, s.userId}, QStringLiteral("Crd")));
}

void insertDocumentLines(const DocumentTables &tables, const DocumentLines &lines, const QString &token, int crd, db::Connection &connection) {
    const QString insert = QStringLiteral("insert into %1 (sno, RNDT, CODE, name, Batch, Expiry, Retail, CDisc, TP, Disc, Stax, Cost, Qty, Bon, Net, Crd) "
                                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(tables.lines);
    int sno = 0;
    for (const DocumentLine &l : lines)
        connection.execute(insert, {++sno, token, l.code, l.name, l.batch, l.expiry, l.retail.toVariant(), l.cdisc, l.tp.toVariant(), l.disc,
                                    l.stax.toVariant(), l.cost, l.qty, l.bon, l.net.toVariant(), crd});
}

void rebuildLineStock(const DocumentLines &lines, db::Connection &connection) {
    for (const DocumentLine &l : lines) {
        stores::UpdateQty({.ITC = l.code}, connection);
        stores::UpdateBatchQtyM({.ITC = l.code, .BTC = l.batch}, connection);
    }
}

db::Money documentTotal(const DocumentLines &lines) {
    db::Money total;
    for (const DocumentLine &l : lines) total += l.net;
    return total.roundedToUnits();
}

void clearWorkLines(const QString &table, db::Connection &connection) {
    const frame::Session &s = frame::session();
    connection.execute(QStringLiteral("delete from %1 where UID = ? and compN = ?").arg(table), {s.userId, s.computerName});
}

}  // namespace purchasing
