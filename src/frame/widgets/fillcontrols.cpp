/*
 * Turns the rows of a statement into text and puts them into grids, combo boxes and lists. For a
 * grid, the rows become texts in cellTexts() and go below the existing ones in appendCells(),
 * after rebuildHeader() when the grid starts afresh. For combos and lists, entries() joins the
 * leading values of each row into one string, and ComboCode(), entryName() and selectCode() later
 * take such strings apart again. Both halves therefore depend on EntrySeparator staying the same.
 */
#include "frame/widgets/fillcontrols.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSqlField>
#include <QSqlRecord>
#include <limits>

#include "frame/data/dataaccess.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"

namespace frame {

// Twips are 1440 to the inch: at 96 dpi FlexGrid turns 600 into 40 pixels and 1500 into 100.
static constexpr int FirstColumnTwips = 600;
static constexpr int OtherColumnTwips = 1500;

namespace {

// The header row from the columns' names (a grid that held another statement is emptied first).
void rebuildHeader(FlexGrid *grid, const QStringList &columns) {
    const int n = int(columns.size());
    grid->clear();
    grid->setRows(1);
    grid->setCols(n + 1);  // 1 when the statement failed
    grid->setTextMatrix(0, 0, QStringLiteral("S.NO"));
    // A width of 0 hides the column; the counter texts are still stored in it.
    grid->setColWidth(0, 0);
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    for (int k = 0; k <= n; ++k) {
        if (k > 0) {
            grid->setTextMatrix(0, k, columns.at(k - 1));
            grid->setColWidth(k, k == 1 ? FirstColumnTwips : OtherColumnTwips);
        }
        // The header item exists because setTextMatrix() has just created it. That needs setCols()
        // to come first, as setTextMatrix() ignores columns outside the grid.
        grid->horizontalHeaderItem(k)->setFont(bold);
    }
}

// types runs parallel to the row and needs an entry for each of its values.
QStringList cellTexts(const QVariantList &row, const QList<QMetaType> &types) {
    QStringList cells;
    cells.reserve(row.size());
    for (qsizetype k = 0; k < row.size(); ++k) {
        const QVariant &v = row.at(k);
        cells.append(v.isNull() ? QStringLiteral("0") : valueText(v, types.at(k)));
    }
    return cells;
}

// The rows below the grid's last one, numbered on from it.
void appendCells(FlexGrid *grid, const QList<QStringList> &rows) {
    // The earlier state is put back at the end, so a caller that had already switched updates off
    // keeps them off.
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    // Rows() counts the header, while setItem() counts data rows from 0. With 3 data rows, Rows()
    // is 4 and first is 3; two new rows give setRows(6), and they are numbered 4 and 5.
    const int first = grid->Rows() - 1;
    grid->setRows(first + int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid->setItem(first + r, 0, FlexGrid::newCell(QString::number(first + r + 1)));
        const QStringList &cells = rows.at(r);
        for (int k = 0; k < cells.size(); ++k) grid->setItem(first + r, k + 1, FlexGrid::newCell(cells.at(k)));
    }
    grid->setUpdatesEnabled(updates);
}

}  // namespace

// Without rebuild the grid must already have the counter column and the statement's columns.
int AppendGridRows(const db::Statement &statement, FlexGrid *grid, bool rebuild, int maxRows, QVariantList *lastRow) {
    Recordset rs = OpenRecordset(statement);
    const QSqlRecord record = rs.record();
    const int n = record.count();
    QStringList columns;
    QList<QMetaType> types;
    types.reserve(n);
    for (int k = 0; k < n; ++k) {
        columns.append(record.fieldName(k));
        types.append(record.field(k).metaType());
    }
    if (rebuild) rebuildHeader(grid, columns);
    if (!rs.isOpen()) rs.next();  // throws the failure, the grid already emptied

    QList<QStringList> rows;
    int read = 0;
    while (rs.next()) {
        // Rows beyond maxRows are still counted: with maxRows 100 and 250 rows read, 100 are
        // appended and 250 is returned.
        if (++read > maxRows) continue;
        QVariantList row;
        row.reserve(n);
        for (int k = 0; k < n; ++k) row.append(rs.value(k));
        rows.append(cellTexts(row, types));
        if (lastRow) *lastRow = row;
    }
    // The grid is filled only after the whole read, so a failure thrown part way adds none of the
    // rows.
    appendCells(grid, rows);
    return read;
}

void FillGrid(const db::Statement &statement, FlexGrid *grid) {
    // A fill that was fetching as the grid scrolled ends here.
    delete grid->findChild<QObject *>(QStringLiteral("scrollFill"), Qt::FindDirectChildrenOnly);
    AppendGridRows(statement, grid, true, std::numeric_limits<int>::max());
}

void FillGrid(const RowSet &rows, FlexGrid *grid, RowOrder order) {
    // Deleting the null pointer does nothing when no such child exists.
    delete grid->findChild<QObject *>(QStringLiteral("scrollFill"), Qt::FindDirectChildrenOnly);
    rebuildHeader(grid, rows.columns);
    QList<QStringList> cells;
    cells.reserve(rows.rows.size());
    // Only the data is turned round; the counter column still runs upwards from 1.
    if (order == RowOrder::LastFirst)
        for (auto row = rows.rows.crbegin(); row != rows.rows.crend(); ++row) cells.append(cellTexts(*row, rows.types));
    else
        for (const QVariantList &row : rows.rows) cells.append(cellTexts(row, rows.types));
    appendCells(grid, cells);
}

// A Null is not turned into 0 here as it is in cellTexts(). Each part after the first adds a
// separator, even when the row has no value for it.
static QString entryText(const QVariantList &row, int parts, const QList<QMetaType> &types) {
    QString text = valueText(row.value(0), types.value(0));
    for (int i = 1; i < parts; ++i) text += EntrySeparator + valueText(row.value(i), types.value(i));
    return text;
}

// The entries of a statement, one per row, with the given number of parts each.
static QStringList entries(const db::Statement &statement, int parts) {
    db::Result r = db::mainConnection().query(statement);
    QList<QMetaType> types;
    const QSqlRecord record = r.record();
    for (int i = 0; i < record.count(); ++i) types.append(record.field(i).metaType());
    QStringList out;
    // Limits reading to the columns the statement has: two parts asked of a one-column statement
    // read one value.
    const int available = std::max(1, std::min(parts, record.count()));
    while (r.next()) {
        QVariantList row;
        for (int i = 0; i < available; ++i) row.append(r.value(i));
        out.append(entryText(row, parts, types));
    }
    return out;
}

static void appendAndSelect(QComboBox *combo, QStringList items, bool blankFirst) {
    // Leaves before the blank entry is added, so a statement without rows changes nothing.
    if (items.isEmpty()) return;
    if (blankFirst) items.prepend(QStringLiteral("  "));
    combo->addItems(items);
    combo->setCurrentIndex(0);
}

// The entries are read before the combo is touched, so a failed statement leaves it unchanged.
void FillCombo(const db::Statement &statement, QComboBox *combo, bool twoColumns, bool blankFirst) {
    appendAndSelect(combo, entries(statement, twoColumns ? 2 : 1), blankFirst);
}

bool FillComboSafe(const db::Statement &statement, QComboBox *combo, bool twoColumns, bool blankFirst) {
    return guard([&] { FillCombo(statement, combo, twoColumns, blankFirst); });
}

void FillList(const db::Statement &statement, QListWidget *list, bool twoColumns) {
    // Emptied before the statement runs, so the list is empty after a failure.
    list->clear();
    list->addItems(entries(statement, twoColumns ? 2 : 1));
}

void FillComboThreeFields(const db::Statement &statement, QComboBox *combo, bool threeColumns, bool blankFirst) {
    combo->clear();
    appendAndSelect(combo, entries(statement, threeColumns ? 3 : 1), blankFirst);
}

// For "12      Surgery" the value goes 1, then 12, and the first blank ends the loop.
qint64 ComboCode(const QString &entry) {
    qsizetype i = 0;
    while (i < entry.size() && entry.at(i).isSpace()) ++i;
    bool negative = false;
    // Steps over a single sign and notes whether it was a minus.
    if (i < entry.size() && (entry.at(i) == u'-' || entry.at(i) == u'+')) negative = entry.at(i++) == u'-';
    qint64 value = 0;
    for (; i < entry.size() && entry.at(i).isDigit(); ++i) value = value * 10 + entry.at(i).digitValue();
    return negative ? -value : value;
}

// Takes everything after the first separator, so a three-part entry gives its second and third
// parts with the blanks between them.
QString entryName(const QString &entry) { return entry.section(EntrySeparator, 1).trimmed(); }

// The first match wins. Code 0 also matches entries that start with no number, the blank one
// included.
bool selectCode(QComboBox *combo, qint64 code) {
    for (int i = 0; i < combo->count(); ++i)
        if (ComboCode(combo->itemText(i)) == code) {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}

}  // namespace frame
