#include "laboratory/schema.h"

#include "laboratory/chemicalpoint.h"
#include "platform/db/dialect.h"
#include "stores/stockvalue.h"

namespace laboratory {

namespace {

using db::dialect::divide;

}  // namespace

// Pending use of each chemical of each test, and the days each chemical's stock lasts.
void declareChemicalViews(db::Schema &schema) {
    const QString point = QString::number(ChemicalPoint);
    const QString pack = QStringLiteral("CAST(%1 AS INTEGER)").arg(stores::effectivePackSql(QStringLiteral("si.Pack")));

    // TDone counts the test's out-patient laboratory charges not yet consumed: exactly the rows
    // the daily posting then marks. The loose units used are TDone x PerTest / QtyPU, rounded
    // half away from zero to a whole unit, then split into packs and loose units by the
    // point's Pack (integer division on whole numbers on purpose). A test's use that rounds to
    // nothing gives a row of zeros: the posting passes it by and its charges stay pending
    // until they add up to a unit. A chemical without its point row still appears, named
    // from the main store, a pack of one unit. TDone is counted once per test through the
    // ledger's index of test, location and mark: the grouping keeps both planners from merging
    // the count into the outer query, where each repeated it for every expression using it.
    schema.view("QTestChem",
                QStringLiteral("select q.CODE, q.name, q.UnitsUsed / q.Pack as QtyUs, q.UnitsUsed % q.Pack as UnitUs, q.Tcode, q.TDone, "
                               "q.PerTest, q.QtyPU, q.Pack, q.UnitsUsed, q.sno "
                               "from (select c.PCode as CODE, coalesce(si.Name, s.Name) as name, c.CODE as Tcode, p.TDone, c.PerTest, c.QtyPU, "
                               "c.sno, %1 as Pack, "
                               "coalesce(CAST(round(%2, 0) AS INTEGER), 0) as UnitsUsed "
                               "from TestChemicals c "
                               "join (select t.CODE, (select count(*) from PAccount a where a.CODE = t.CODE and a.LOC = 3 and a.ChmT = 0) as TDone "
                               "from TestChemicals t group by t.CODE) p on p.CODE = c.CODE and p.TDone > 0 "
                               "left join StockIssued si on si.Code = c.PCode and si.IssID = %3 "
                               "left join Stock s on s.Code = c.PCode) q")
                    .arg(pack, divide(QStringLiteral("p.TDone * c.PerTest"), QStringLiteral("c.QtyPU")), point));

    // One row per chemical of the formulas: its point stock (packs, loose units, in units and
    // in the formula's unit), the tests that use it, their tests a day and daily use in the
    // formula's unit, and the whole days the stock lasts at that use (Null when nothing uses
    // it daily).
    const QString stockUnits = stores::unitsInStock(QStringLiteral("si.Qty"), QStringLiteral("si.Units"), QStringLiteral("si.Pack"));
    const QString inStock = QStringLiteral("(%1 * coalesce(f.QtyPU, 0))").arg(stockUnits);
    schema.view("QDaysFChem2",
                QStringLiteral("select f.PCode as Code, coalesce(si.Name, s.Name) as Name, coalesce(si.Qty, 0) as Qty, "
                               "coalesce(si.Units, 0) as Units, %1 as Pack, %2 as StockUnits, f.QtyPU, f.Unt, %3 as InStock, "
                               "f.Tests, f.PerDay, f.DayUse, CAST(round(%4, 0) AS INTEGER) as DaysRem "
                               "from (select PCode, max(QtyPU) as QtyPU, max(UNT) as Unt, count(*) as Tests, "
                               "sum(coalesce(PerDay, 0)) as PerDay, sum(coalesce(PerDay, 0) * coalesce(PerTest, 0)) as DayUse "
                               "from TestChemicals group by PCode) f "
                               "left join StockIssued si on si.Code = f.PCode and si.IssID = %5 "
                               "left join Stock s on s.Code = f.PCode")
                    .arg(pack, stockUnits, inStock, divide(inStock, QStringLiteral("f.DayUse")), point));
}

}  // namespace laboratory
