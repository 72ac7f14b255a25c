#include "frame/widgets/flexgrid.h"

#include <QHeaderView>

#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedcells.h"
#include "frame/widgets/storedtext.h"

namespace frame {

namespace {

// A data cell. What is typed into it (its editor's text, or a text set through the accessibility
// interface, both of which the grid's model hands on as the edit role) is taken only in a column
// declared to take typing, and cut to a text column's width; the program's own texts (the
// display role, a grid filled from the database) are shown as they are.
class FlexCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    QTableWidgetItem *clone() const override { return new FlexCell(*this); }

    void setData(int role, const QVariant &value) override {
        const QTableWidget *grid = tableWidget();
        if (role != Qt::EditRole || !grid || row() < 0) return QTableWidgetItem::setData(role, value);
        const int col = column();
        if (!cellsTakeTyping(grid, col)) return;
        // What the cell shows already stays whole (a stored text longer than its column).
        const int width = cellWidth(grid, col);
        if (width > 0 && value.toString().size() > width)
            return QTableWidgetItem::setData(role, heldToWidth(text(), value.toString(), width));
        QTableWidgetItem::setData(role, value);
    }
};

}  // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent) {
    // The counter column stands in for row numbers; the grid is read, not typed into.
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    makeOneTabStop(this);
    setColumnCount(2);
    // Cells the model makes itself (a text set on an empty cell) are the grid's own kind too.
    setItemPrototype(new FlexCell);
}

QTableWidgetItem *FlexGrid::newCell(const QString &text) { return new FlexCell(text); }

bool FlexGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
    if (!cellsTakeTyping(this, index.column())) return false;
    return QTableWidget::edit(index, trigger, event);
}

void FlexGrid::setRows(int rows) { setRowCount(std::max(rows, 1) - 1); }

void FlexGrid::setCols(int cols) { setColumnCount(std::max(cols, 1)); }

QString FlexGrid::TextMatrix(int row, int col) const {
    if (col < 0 || col >= columnCount()) return {};
    if (row == 0) {
        const QTableWidgetItem *header = horizontalHeaderItem(col);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem *cell = item(row - 1, col);
    return cell ? cell->text() : QString();
}

QTableWidgetItem *FlexGrid::cellItem(int row, int col) {
    if (row == 0) {
        QTableWidgetItem *header = horizontalHeaderItem(col);
        if (!header) {
            header = new QTableWidgetItem;
            setHorizontalHeaderItem(col, header);
        }
        return header;
    }
    QTableWidgetItem *cell = item(row - 1, col);
    if (!cell) {
        cell = newCell();
        if (const Qt::Alignment a = ColAlignment(col)) cell->setTextAlignment(a);
        setItem(row - 1, col, cell);
    }
    return cell;
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= columnCount()) return;
    m_alignments.insert(col, alignment);
    const Qt::Alignment shown = alignment ? alignment : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *cell = item(r, col)) cell->setTextAlignment(shown);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= columnCount()) return;
    cellItem(row, col)->setText(text);
}

int FlexGrid::twipsToPixels(int twips, const QWidget *widget) {
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return (twips * dpi + 720) / 1440;
}

int FlexGrid::pixelsToTwips(int pixels, const QWidget *widget) {
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return dpi > 0 ? (pixels * 1440 + dpi / 2) / dpi : 0;
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= columnCount() || isColumnHidden(col)) return 0;
    return pixelsToTwips(columnWidth(col), this);
}

void FlexGrid::setColWidths(int first, std::initializer_list<int> twips) {
    for (int w : twips) setColWidth(first++, w);
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount()) return;
    if (twips <= 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, m_fits.pixels(this, col, twipsToPixels(twips, this)));
}

void FlexGrid::fitColumn(int col, const QString &longest) {
    m_fits.fit(col, longest);
    if (col >= 0 && col < columnCount() && !isColumnHidden(col)) setColumnWidth(col, m_fits.pixels(this, col, columnWidth(col)));
}

int FlexGrid::Row() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

void FlexGrid::setRow(int row) {
    if (row >= 1 && row < Rows()) setCurrentCell(row - 1, std::max(currentColumn(), 0));
}

void FlexGrid::Clear() {
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem *header = horizontalHeaderItem(c)) header->setText(QString());
    clearContents();
}

void FlexGrid::AddItem(const QString &text) {
    const QStringList parts = text.split(u'\t');
    const int row = Rows();
    setRows(row + 1);
    for (int c = 0; c < parts.size() && c < columnCount(); ++c) setTextMatrix(row, c, parts.at(c));
}

}  // namespace frame
