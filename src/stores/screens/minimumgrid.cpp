#include "stores/screens/minimumgrid.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedcells.h"
#include "platform/ui/ui.h"

namespace stores {

namespace {

// The two quantity cells take a count as a count box does; Enter commits and goes down one row.
class CountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        frame::setKind(editor, frame::Kind::Count);
        return editor;
    }
};

// What a quantity cell last held as stored, to show again when what was typed is refused.
constexpr int StoredRole = Qt::UserRole + 1;

}  // namespace

MinimumGrid::MinimumGrid(const QString &name, QWidget *parent, Writer writer) : frame::FlexGrid(parent), m_writer(std::move(writer)) {
    setObjectName(name);
    setAccessibleName(QStringLiteral("Minimum quantities"));
    auto *digits = new CountDelegate(this);
    setItemDelegateForColumn(MinQtyColumn, digits);
    setItemDelegateForColumn(ReqQtyColumn, digits);
    frame::cellsStoreNoText(this, {MinQtyColumn, ReqQtyColumn});
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!m_filling) commit(row + 1, column);
    });
    connect(digits, &QAbstractItemDelegate::closeEditor, this, [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
        if (hint == QAbstractItemDelegate::SubmitModelCache && currentRow() + 1 < rowCount()) setCurrentCell(currentRow() + 1, currentColumn());
    });
}

void MinimumGrid::fill(const db::Statement &statement, bool editable) {
    m_filling = true;
    frame::FillGrid(statement, this);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem *cell = item(r, c);
            if (!cell) continue;
            const bool quantity = c == MinQtyColumn || c == ReqQtyColumn;
            if (quantity) cell->setData(StoredRole, cell->text());
            const bool typed = editable && quantity;
            cell->setFlags(typed ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
        }
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_filling = false;
}

void MinimumGrid::commit(int row, int column) {
    if (column != MinQtyColumn && column != ReqQtyColumn) return;
    QTableWidgetItem *cell = item(row - 1, column);
    if (!cell) return;
    // Read as the cell shows it, however it came (the editor, a text set on the cell through the
    // grid's accessibility interface): a count the column holds, or refused naming the column.
    // Named as the column is headed where the server keeps the statement's names as written.
    const QString caption = column == MinQtyColumn ? QStringLiteral("MinQty") : QStringLiteral("ReqQty");
    const frame::Reading<qint64> typed = frame::readCount(cell->text(), caption);
    if (!typed) {
        ui::message(typed.refusal.text, typed.refusal.title, ui::Icon::Critical);
        showStored(cell);
        return;
    }
    const int sno = TextMatrix(row, SnoColumn).toInt();
    if (!frame::guard([&] { m_writer(sno, column == MinQtyColumn ? MinimumColumn::MinQty : MinimumColumn::ReqQty, *typed); })) return;
    m_filling = true;
    cell->setData(StoredRole, cell->text());
    m_filling = false;
}

void MinimumGrid::showStored(QTableWidgetItem *cell) {
    m_filling = true;
    cell->setText(cell->data(StoredRole).toString());
    m_filling = false;
}

}  // namespace stores
