#include "laboratory/schema.h"

namespace laboratory {

// The catalogue as the orders and the laboratory read it: one row per result line of each
// test, its heading and report group alongside. A single-line test has one row. A test whose
// sheet has no line yet has none, so an order never gets a result row without a line.
void declareCatalogueViews(db::Schema &schema) {
    schema.view("QTestMain",
                QStringLiteral("select t.SNO, t.CODE, t.NAME, t.HID, r.HeadName, t.POP, t.Price, t.AccTID, "
                               "h.HSNO, h.Heading, h.HPNO, d.DSNO, d.DES, d.UNIT as Unit, d.RESULT, d.Range, d.DPNO "
                               "from TMain t "
                               "join THeading h on h.Code = t.CODE "
                               "join TDes d on d.CODE = h.Code and d.HSNO = h.HSNO "
                               "left join TestRepHeading r on r.HID = t.HID"));

    // A test's result sheet as the catalogue's list shows it: each heading with its lines, and
    // a heading without a line yet still listed.
    schema.view("QTestGroup",
                QStringLiteral("select h.Code, h.HSNO, h.Heading, h.HPNO, d.DSNO, d.DES as Des, d.UNIT as Unit, "
                               "d.RESULT, d.Range, d.DPNO "
                               "from THeading h "
                               "left join TDes d on d.CODE = h.Code and d.HSNO = h.HSNO"));
}

}  // namespace laboratory
