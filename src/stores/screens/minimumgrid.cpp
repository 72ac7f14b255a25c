#include "stores/screens/minimumgrid.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedcells.h"

namespace stores {

namespace {

// Digits only in the two quantity cells; Enter commits and goes down one row.
class DigitsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        if (editor) editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), editor));
        return editor;
    }
};

}  // namespace

MinimumGrid::MinimumGrid(const QString &name, QWidget *parent, Writer writer) : frame::FlexGrid(parent), m_writer(std::move(writer)) {
    setObjectName(name);
    setAccessibleName(QStringLiteral("Minimum quantities"));
    auto *digits = new DigitsDelegate(this);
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
            const bool typed = editable && (c == MinQtyColumn || c == ReqQtyColumn);
            cell->setFlags(typed ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
        }
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_filling = false;
}

void MinimumGrid::commit(int row, int column) {
    if (column != MinQtyColumn && column != ReqQtyColumn) return;
    const int sno = TextMatrix(row, SnoColumn).toInt();
    const qint64 value = TextMatrix(row, column).toLongLong();
    frame::guard([&] { m_writer(sno, column == MinQtyColumn ? MinimumColumn::MinQty : MinimumColumn::ReqQty, value); });
}

}  // namespace stores
