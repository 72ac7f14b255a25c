#include "stores/netquantity.h"

#include <QStringList>
#include <iterator>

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
const Source documents[] = {
    {"Purchase", "CODE", "coalesce(Qty, 0)", "coalesce(Bon, 0)"},
    {"PReturn", "CODE", "-coalesce(Qty, 0)", "-coalesce(Bon, 0)"},
    {"IssueDet", "Code", "-coalesce(Qty, 0)", "0"},
    {"IssRetDet", "Code", "coalesce(Qty, 0)", "0"},
};

// Every source as "select <code>[, Batch], q, b from <table><condition>", joined by union all.
QString movements(const Source &opening, bool perBatch, const QString &condition) {
    QStringList parts;
    for (const Source *s : {&opening, &documents[0], &documents[1], &documents[2], &documents[3]})
        parts << QStringLiteral("select %1 as Code, %2%3 as q, %4 as b from %5%6")
                     .arg(QLatin1String(s->code), perBatch ? QStringLiteral("Batch, ") : QString(), QLatin1String(s->packs),
                          QLatin1String(s->bonus), QLatin1String(s->table),
                          condition.isEmpty() ? QString() : condition.arg(QLatin1String(s->code)));
    return parts.join(QStringLiteral(" union all "));
}

constexpr int SourceCount = 1 + int(std::size(documents));

}  // namespace

QString netQuantityViewSql() {
    return QStringLiteral("select m.Code, sum(m.q) as NetQty, sum(m.b) as NetBon from (%1) m group by m.Code").arg(movements(itemOpening, false, {}));
}

QString batchNetQuantityViewSql() {
    return QStringLiteral("select m.Code, m.Batch, sum(m.q) as NetQty, sum(m.b) as NetBon from (%1) m group by m.Code, m.Batch")
        .arg(movements(batchOpening, true, {}));
}

db::Statement netQuantityOfItem(const QString &code) {
    db::Statement s{QStringLiteral("select coalesce(sum(m.q), 0) as NetQty, coalesce(sum(m.b), 0) as NetBon from (%1) m")
                        .arg(movements(itemOpening, false, QStringLiteral(" where %1 = ?"))),
                    {}};
    for (int i = 0; i < SourceCount; ++i) s.params << code;
    return s;
}

db::Statement netQuantityOfBatch(const QString &code, const QString &batch) {
    db::Statement s{QStringLiteral("select coalesce(sum(m.q), 0) as NetQty, coalesce(sum(m.b), 0) as NetBon from (%1) m")
                        .arg(movements(batchOpening, true, QStringLiteral(" where %1 = ? and Batch = ?"))),
                    {}};
    for (int i = 0; i < SourceCount; ++i) s.params << code << batch;
    return s;
}

}  // namespace stores
