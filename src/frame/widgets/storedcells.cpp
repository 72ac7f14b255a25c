/*
 * Remembers on each grid what its columns were declared to store, and holds typing in text columns
 * to their declared width. The first declaring call creates the record as a child of the grid; the
 * queries only look it up, so a grid without one answers with an invalid value, an empty list,
 * false or 0. Where a width is declared, a column delegate limits each editor as it is created.
 */
#include "frame/widgets/storedcells.h"

#include <QAbstractItemView>
#include <QHash>
#include <QStyledItemDelegate>
#include <algorithm>

#include "frame/widgets/storedtext.h"

namespace frame {

namespace {

constexpr char CellStoresName[] = "frameCellStores";

// What a grid's columns were declared to store, kept on the grid.
class CellStores : public QObject {
public:
    struct Declared {
        QString column;  // "Table.Column"; empty for no text
        int width = 0;
    };

    explicit CellStores(QAbstractItemView *grid) : QObject(grid) { setObjectName(QLatin1String(CellStoresName)); }

    static CellStores *of(const QAbstractItemView *grid) {
        // The lookup goes by name alone and the cast is unchecked, so no other direct child of the
        // grid may carry this name.
        return static_cast<CellStores *>(grid->findChild<QObject *>(QLatin1String(CellStoresName), Qt::FindDirectChildrenOnly));
    }
    static CellStores &on(QAbstractItemView *grid) {
        CellStores *stores = of(grid);
        return stores ? *stores : *new CellStores(grid);
    }

    QHash<int, Declared> columns;
};

// The editor of a text column's cell, held to the column's width as a box bound to it is.
class TextCellDelegate : public QStyledItemDelegate {
public:
    TextCellDelegate(int width, QObject *parent) : QStyledItemDelegate(parent), m_width(width) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The limit is set before the view loads the cell's text into the editor; a longer stored
        // text set then by the program stays whole.
        if (editor) limitToWidth(editor, m_width);
        return editor;
    }

private:
    int m_width;
};

}  // namespace

void storeCellsInto(QAbstractItemView *grid, const QList<StoredCells> &columns) {
    CellStores &stores = CellStores::on(grid);
    for (const StoredCells &cells : columns) {
        const int width = declaredTextWidth(cells.stored);
        stores.columns.insert(cells.column, {cells.stored.name(), width});
        // A view does not own its delegates; the grid, as parent, deletes this one.
        if (width > 0) grid->setItemDelegateForColumn(cells.column, new TextCellDelegate(width, grid));
    }
}

void cellsStoreNoText(QAbstractItemView *grid, const QList<int> &columns) {
    CellStores &stores = CellStores::on(grid);
    for (int column : columns) stores.columns.insert(column, {});
}

QVariant declaredCellStore(const QAbstractItemView *grid, int column) {
    const CellStores *stores = CellStores::of(grid);
    if (!stores) return {};
    const auto found = stores->columns.constFind(column);
    // Even an empty name makes a valid variant, so a column declared without text differs from an
    // undeclared one.
    return found == stores->columns.cend() ? QVariant() : QVariant(found->column);
}

QList<int> declaredCellColumns(const QAbstractItemView *grid) {
    const CellStores *stores = CellStores::of(grid);
    if (!stores) return {};
    QList<int> columns = stores->columns.keys();
    std::sort(columns.begin(), columns.end());
    return columns;
}

bool cellsTakeTyping(const QAbstractItemView *grid, int column) {
    const CellStores *stores = CellStores::of(grid);
    return stores && stores->columns.contains(column);
}

int cellWidth(const QAbstractItemView *grid, int column) {
    const CellStores *stores = CellStores::of(grid);
    // A missing column yields a default entry, so 0 also comes back for one never declared.
    return stores ? stores->columns.value(column).width : 0;
}

}  // namespace frame
