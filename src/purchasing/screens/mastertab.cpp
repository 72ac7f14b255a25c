#include "purchasing/screens/mastertab.h"

#include <QLineEdit>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"

namespace purchasing {

MasterTab::MasterTab(MasterList list, QWidget *parent) : QWidget(parent), m_list(list) {}

QLineEdit *MasterTab::box(MasterField field) const {
    const QString name = MasterListStore::boxName(m_list, field);
    return name.isEmpty() ? nullptr : findChild<QLineEdit *>(name);
}

QString MasterTab::typedCode() const { return box(MasterField::Code)->text(); }

void MasterTab::showCode(qint64 code) { box(MasterField::Code)->setText(QString::number(code)); }

void MasterTab::proposeNextCode() { showCode(m_store.nextCode(m_list)); }

void MasterTab::focusName() { box(MasterField::Name)->setFocus(); }

frame::FlexGrid *MasterTab::makeGrid(frame::Form &form, const QString &name, const QString &caption) {
    m_grid = form.listGrid(name, caption);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &MasterTab::gridDoubleClicked);
    return m_grid;
}

QPushButton *MasterTab::makeNextCodeButton(frame::Form &form, const QString &name) {
    QPushButton *button = form.button(name, QStringLiteral(">>"));
    button->setAccessibleName(QStringLiteral("Next code"));
    button->setMaximumWidth(button->sizeHint().width());
    connect(button, &QPushButton::clicked, this, [this] {
        frame::guard([this] {
            proposeNextCode();
            if (m_list == MasterList::IssuePoint) focusName();
        });
    });
    return button;
}

void MasterTab::fillGrid(const db::Statement &statement, std::initializer_list<int> widths) {
    frame::FillGrid(statement, m_grid);
    int column = 1;
    for (int twips : widths) m_grid->setColWidth(column++, twips);
}

QString MasterTab::cell(int row, int column) const { return m_grid->TextMatrix(row, column); }

void MasterTab::gridDoubleClicked() {
    const int row = m_grid->Row();
    if (row < 1 || row >= m_grid->Rows() || !frame::hasRight(frame::Right::StoreEdit)) return;
    loadRow(row);
}

}  // namespace purchasing
