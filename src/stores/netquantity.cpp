/*
 * Builds SQL that nets the main store's packs, paid and bonus apart, by adding signed rows from an
 * opening and its movements. The views union the opening with the four document line tables, while
 * the single-item and single-batch statements union it with the kept totals. Both ways must keep
 * the same signs, or a recount and a report would disagree.
 */
#include "stores/netquantity.h"

#include <QStringList>

namespace stores {

namespace {

struct Source {
    const char *table;
    const char *code;    // the item code column (named as the document table has it)
    const char *packs;   // paid packs, signed
    const char *bonus;   // bonus packs, signed
};

const Source itemOpening{"Stock", "Code", "coalesce(OpQty, 0)", "coalesce(OpBonus, 0)"};
const Source batchOpening{"BatchExpiry", "Code", "coalesce(OpQty, 0)", "coalesce(OpBon, 0)"};
// The signs sit in the expressions, so a plain sum nets them: opening 10, purchase 20, issue 5
// gives 10 + 20 - 5 = 25.
const Source documents[] = {
    {"Purchase", "CODE", "coalesce(Qty, 0)", "coalesce(Bon, 0)"},
    {"PReturn", "CODE", "-coalesce(Qty, 0)", "-coalesce(Bon, 0)"},
    {"IssueDet", "Code", "-coalesce(Qty, 0)", "0"},
    {"IssRetDet", "Code", "coalesce(Qty, 0)", "0"},
};

// Every source as "select <code>[, Batch], q, b from <table>", joined by union all.
QString movements(const Source &opening, bool perBatch) {
    QStringList parts;
    // The documents are listed by index, so a source added to the array counts only once it is
    // named here too.
    for (const Source *s : {&opening, &documents[0], &documents[1], &documents[2], &documents[3]})
        parts << QStringLiteral("select %1 as Code, %2%3 as q, %4 as b from %5")
                     .arg(QLatin1String(s->code), perBatch ? QStringLiteral("Batch, ") : QString(), QLatin1String(s->packs),
                          QLatin1String(s->bonus), QLatin1String(s->table));
    // A plain union would merge equal rows, and two purchases of 10 packs of one item would count
    // as 10.
    return parts.join(QStringLiteral(" union all "));
}

}  // namespace

QString netQuantityViewSql() {
    return QStringLiteral("select m.Code, sum(m.q) as NetQty, sum(m.b) as NetBon from (%1) m group by m.Code").arg(movements(itemOpening, false));
}

QString batchNetQuantityViewSql() {
    return QStringLiteral("select m.Code, m.Batch, sum(m.q) as NetQty, sum(m.b) as NetBon from (%1) m group by m.Code, m.Batch")
        .arg(movements(batchOpening, true));
}

// A sum without group by returns one row even when nothing matches, and the outer coalesce turns
// its null into 0.
db::Statement netQuantityOfItem(const QString &code) {
    return {QStringLiteral("select coalesce(sum(m.q), 0) as NetQty, coalesce(sum(m.b), 0) as NetBon from ("
                           "select coalesce(OpQty, 0) as q, coalesce(OpBonus, 0) as b from Stock where Code = ? "
                           "union all select Qty, Bon from StockMoveTotals where Code = ?) m"),
            {code, code}};
}

db::Statement netQuantityOfBatch(const QString &code, const QString &batch) {
    return {QStringLiteral("select coalesce(sum(m.q), 0) as NetQty, coalesce(sum(m.b), 0) as NetBon from ("
                           "select coalesce(OpQty, 0) as q, coalesce(OpBon, 0) as b from BatchExpiry where Code = ? and Batch = ? "
                           "union all select Qty, Bon from StockMoveTotals where Code = ? and Batch = ? and Batched = 1) m"),
            {code, batch, code, batch}};
}

}  // namespace stores
