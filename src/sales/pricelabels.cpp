/*
 * Turns up to three item slots into label rows, stores them in General and builds the report that
 * reads them back. write reads the items, has layOut arrange them, and replaces this workstation's
 * rows in one transaction; report only selects what write left there. Both must be given the same
 * labels per row, because the same General column holds different things in different layouts. The
 * remaining methods look up items and keep the screen's settings.
 */
#include "sales/pricelabels.h"

#include <QMap>

#include "frame/core/session.h"
#include "frame/data/generaltable.h"
#include "frame/data/settingsstore.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "reports/sales/rptBCThermal.h"
#include "reports/sales/rptTBC2.h"
#include "reports/sales/rptTBC3.h"

namespace sales {

namespace {

// The General columns of each cell (bars, code, text line) by labels per row.
struct CellColumns {
    const char *bars;
    const char *code;
    const char *text;
};
// These lists decide where write puts each cell, and rows() must select the same columns for the
// same count. D1, for example, holds a code at two per row but bars at three.
const QList<CellColumns> OnePerRow{{"Typ", "A1", "Des"}};
const QList<CellColumns> TwoPerRow{{"F1", "D1", "A1"}, {"B1", "E1", "C1"}};
const QList<CellColumns> ThreePerRow{{"F1", "G1", "A1"}, {"B1", "H1", "C1"}, {"D1", "Des", "E1"}};

const QList<CellColumns> &columnsOf(int perRow) { return perRow == 2 ? TwoPerRow : perRow == 3 ? ThreePerRow : OnePerRow; }

// Quoted, so that the layout finds its columns by these names on both backends.
QString quoted(const QStringList &columns) {
    QStringList out;
    for (const QString &c : columns) out << QStringLiteral("%1 as \"%1\"").arg(c);
    return out.join(QStringLiteral(", "));
}

// A count other than 2 or 3, including the 0 read from an empty setting, becomes 1, so the column
// lists, the layout and the report agree on the fallback.
int clampedPerRow(int perRow) { return perRow == 2 || perRow == 3 ? perRow : 1; }

}  // namespace

UnknownLabelItem::UnknownLabelItem(const QString &c)
    : std::runtime_error(QStringLiteral("No item has the code \"%1\": no labels were printed.").arg(c).toStdString()), code(c) {}

QString PriceLabels::textLine(const QString &name, const db::Money &retail, const LabelText &t) {
    // The label's price is plain number text ("Rs. 12.5"); only the screen's caption under the
    // preview shows the cents.
    if (t.productName && t.retailPrice) return name + QStringLiteral("  Rs. ") + retail.toPlainString();
    if (t.productName) return name;
    if (t.retailPrice) return QStringLiteral("Rs. ") + retail.toPlainString();
    return QStringLiteral(" ");
}

QList<LabelRow> PriceLabels::layOut(const QList<SlotItem> &items, int perRow) {
    perRow = clampedPerRow(perRow);
    QList<LabelRow> rows;
    if (perRow == 1) {
        // One label to a row, numbered across all slotList.
        for (const SlotItem &s : items) {
            if (!s.label) continue;
            // The number comes from the rows made so far, so it runs on from one slot to the next
            // without gaps. A slot with no copies adds nothing.
            for (int i = 0; i < s.slot.copies; ++i) rows.append({int(rows.size()) + 1, {s.label}});
        }
        return rows;
    }
    // Each slot starts on a row of its own; a row it leaves part full keeps blank labels.
    int sno = 1;
    for (int s = 0; s < items.size(); ++s) {
        const SlotItem &item = items[s];
        if (item.slot.code.trimmed().isEmpty()) continue;
        // Steps past a row the slot before may have left part full. If that row was full, the
        // number has already moved on and one is skipped: at two per row, 4 copies followed by a
        // second slot give rows 1, 2 and then 4. The gap does no harm, since rows() only sorts by
        // SNO.
        if (s == 1 || (s == 2 && item.slot.copies >= 1)) ++sno;
        if (!item.label) continue;
        for (int i = 1; i <= item.slot.copies; ++i) {
            // At two per row, 3 copies fall in cells 0, 1 and 0: the third opens a new row whose
            // second cell stays empty. The row is added with all its cells at once, so the later
            // copies only fill them in.
            const int cell = (i - 1) % perRow;
            if (cell == 0) rows.append({sno, QList<std::optional<PriceLabel>>(perRow)});
            rows.last().cells[cell] = item.label;
            if (cell == perRow - 1) ++sno;
        }
    }
    return rows;
}

// The printed code comes from the Stock row, not from what was typed. A stored pan500 gives the
// bars *PAN500* in either case, and the code PAN500 only when capitals is set.
std::optional<PriceLabel> PriceLabels::readItem(const QString &code, const LabelText &ticks, bool capitals) {
    db::Result r = m_db.query(QStringLiteral("select Code, Name, Retail from Stock where Code = ?"), {code});
    if (!r.next()) return std::nullopt;
    const QString stored = r.value(0).toString();
    return PriceLabel{u'*' + stored.toUpper() + u'*', capitals ? stored.toUpper() : stored,
                      textLine(r.value(1).toString(), db::Money::fromVariant(r.value(2)), ticks)};
}

QList<LabelRow> PriceLabels::write(const QList<LabelSlot> &slotList, int perRow, const LabelText &ticks) {
    perRow = clampedPerRow(perRow);
    // Opened before the items are read. An unknown code throws before general.clear(), so the
    // labels written earlier by this workstation stay as they were.
    db::Transaction tx(m_db);
    QList<SlotItem> items;
    for (const LabelSlot &slot : slotList) {
        const QString code = slot.code.trimmed();
        // One per row reads only the slotList that print; the others every slot with a code.
        const bool read = perRow == 1 ? slot.copies > 0 && !code.isEmpty() : !code.isEmpty();
        SlotItem item{slot, std::nullopt};
        if (read) {
            item.label = readItem(code, ticks, perRow > 1);
            // A slot with no copies may carry an unknown code: it would print nothing, so it does
            // not stop the other slots.
            if (!item.label && slot.copies > 0) throw UnknownLabelItem(code);
        }
        // Added even when the slot was not read, because layOut goes by a slot's position to
        // decide where a new row number starts.
        items.append(item);
    }
    const QList<LabelRow> rows = layOut(items, perRow);
    frame::GeneralTable general(QString(), m_db);
    general.clear();
    const QList<CellColumns> &columns = columnsOf(perRow);
    for (const LabelRow &row : rows) {
        frame::GeneralValues values{{QStringLiteral("SNO"), row.sno}};
        for (int c = 0; c < row.cells.size(); ++c) {
            // An empty cell adds no values to the row, so its three columns are not set here.
            if (!row.cells[c]) continue;
            values.append({QString::fromLatin1(columns[c].bars), row.cells[c]->bars});
            values.append({QString::fromLatin1(columns[c].code), row.cells[c]->code});
            values.append({QString::fromLatin1(columns[c].text), row.cells[c]->text});
        }
        general.append(values);
    }
    tx.commit();
    return rows;
}

// Selects by the workstation's name, so desks printing at the same time do not pick up each
// other's labels.
db::Statement PriceLabels::rows(int perRow) const {
    // The layouts' text boxes are bound in their stored order (each label's code, then its text
    // line); the bars after them, by name.
    static const QMap<int, QStringList> read{{1, {"A1", "Des", "Typ"}},
                                             {2, {"D1", "A1", "E1", "C1", "F1", "B1"}},
                                             {3, {"G1", "A1", "H1", "C1", "Des", "E1", "F1", "B1", "D1"}}};
    return {QStringLiteral("select %1 from General where CompN = ? order by SNO").arg(quoted(read.value(clampedPerRow(perRow)))),
            {frame::session().computerName}};
}

reports::ReportRequest PriceLabels::report(int perRow, const QString &heading, bool showHeading) {
    perRow = clampedPerRow(perRow);
    reports::ReportRequest r{perRow == 2 ? reports::rptTBC2() : perRow == 3 ? reports::rptTBC3() : reports::rptBCThermal(), rows(perRow), {}};
    r.heading = false;
    r.logo = false;
    // One heading control for each label across the row. Each gets the same caption, and
    // showHeading only switches its visibility.
    const QStringList names = perRow == 1 ? QStringList{QStringLiteral("LbName")}
                                          : perRow == 2 ? QStringList{QStringLiteral("LbName1"), QStringLiteral("LbName2")}
                                                        : QStringList{QStringLiteral("LbName1"), QStringLiteral("LbName2"), QStringLiteral("LbName3")};
    for (const QString &n : names) {
        r.captions.insert(n, heading);
        r.layout.control(n).visible = showHeading;
    }
    return r;
}

// The text is bound twice: as it stands for an exact match on the code, and as a prefix pattern
// for the name. The name condition is written for the main connection's backend. The inner join
// leaves out an item whose cmp matches no company.
db::Statement PriceLabels::search(const QString &text) {
    return {QStringLiteral("select Stock.Code as \"Code\", Stock.Name as \"Name\", Stock.Retail as \"Retail\", Company.ID as \"ID\", "
                           "Company.Name as \"CompanyName\" "
                           "from Stock inner join Company on Stock.cmp = Company.ID "
                           "where Stock.Code = ? or %1 order by Stock.Name")
                .arg(db::likePrefixCondition(db::mainConnection().backend(), QStringLiteral("Stock.Name"))),
            {text, db::likePrefix(text)}};
}

std::optional<db::Money> PriceLabels::retail(const QString &code) {
    db::Result r = m_db.query(QStringLiteral("select Retail from Stock where Code = ?"), {code});
    // Nothing returned means no such item, which the caller can tell apart from an item whose
    // price is zero.
    if (!r.next()) return std::nullopt;
    return db::Money::fromVariant(r.value(0));
}

// A tick is on only when its stored value reads as 1; an empty value counts as off. The labels per
// row are clamped here as well as on saving, so an odd stored value still gives a usable layout.
LabelSettings PriceLabels::settings() {
    frame::SettingsStore s(m_db);
    LabelSettings l;
    l.heading = s.info(2, "Valu1").toString().trimmed();
    l.printHeading = s.option(9, "Valu1").toInt() == 1;
    l.productName = s.option(10, "Valu1").toInt() == 1;
    l.retailPrice = s.option(11, "Valu1").toInt() == 1;
    l.perRow = clampedPerRow(s.option(14, "Valu1").toInt());
    return l;
}

// A blank heading is ignored and the stored one stays, so clearing the text does not erase it;
// leaving it off the labels is the work of the printHeading tick.
void PriceLabels::saveHeading(const QString &heading) {
    if (heading.trimmed().isEmpty()) return;
    frame::SettingsStore(m_db).setInfo(2, "Valu1", heading.trimmed());
}

// The row number is passed straight through, so it has to be one of the three that settings()
// reads as ticks.
void PriceLabels::saveTick(int optionRow, bool ticked) { frame::SettingsStore(m_db).setOption(optionRow, "Valu1", ticked ? 1 : 0); }

void PriceLabels::savePerRow(int perRow) { frame::SettingsStore(m_db).setOption(14, "Valu1", clampedPerRow(perRow)); }

}  // namespace sales
