/*
 * Holds the behaviour the master list tabs share: finding their boxes, proposing the next code,
 * loading a stored row and recovering after a refused save. m_onScreen remembers which row or
 * proposed code the tab stands on, and what was read of it for a later save to compare. A derived
 * tab supplies record, showRecord and fill, and has to call makeGrid before its grid is filled.
 */
#include "purchasing/screens/mastertab.h"

#include <QLineEdit>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"

namespace purchasing {

MasterTab::MasterTab(MasterList list, QWidget *parent) : QWidget(parent), m_list(list) {}

QLineEdit *MasterTab::box(MasterField field) const {
    const QString name = MasterListStore::boxName(m_list, field);
    // Found by object name, so a tab must name its boxes exactly as the store does.
    return name.isEmpty() ? nullptr : findChild<QLineEdit *>(name);
}

void MasterTab::watchCodeBox(QLineEdit *code) { frame::watchNumberBox(code, m_onScreen); }

// Needs a tab that has a code box, as showCode does; the result of box is used directly.
QString MasterTab::typedCode() const { return box(MasterField::Code)->text(); }

void MasterTab::showCode(qint64 code) { frame::setNumberBox(box(MasterField::Code), QString::number(code)); }

void MasterTab::proposeNextCode() {
    const qint64 code = m_store.nextCode(m_list);
    showCode(code);
    m_onScreen.offer({code});
}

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
            // Only the issue point list moves on to the name; for the other lists the focus is
            // left as it is.
            if (m_list == MasterList::IssuePoint) focusName();
        });
    });
    return button;
}

void MasterTab::fillGrid(const db::Statement &statement, std::initializer_list<int> widths) {
    frame::FillGrid(statement, m_grid);
    // Data columns start at 1; column 0 keeps its own width.
    int column = 1;
    for (int twips : widths) m_grid->setColWidth(column++, twips);
}

QString MasterTab::cell(int row, int column) const { return m_grid->TextMatrix(row, column); }

void MasterTab::takeRead(qint64 code) { m_onScreen.loaded(frame::RecordRead::of(m_store.record(m_list, code))); }

bool MasterTab::showStored(qint64 code) {
    // The snapshot for the save's comparison is read before the values shown. A change landing
    // between the two reads then makes the snapshot the older one, so the comparison can notice
    // it.
    frame::RecordRead read = frame::RecordRead::of(m_store.record(m_list, code));
    const std::optional<MasterRecord> stored = m_store.load(m_list, code);
    if (!stored) return false;
    m_onScreen.loaded(std::move(read));
    showRecord(*stored);
    return true;
}

frame::RecordRead MasterTab::readOf(qint64 code) {
    // Read for the question and the save, not shown: the row the tab shows stays as it was.
    if (m_onScreen.read().isOf({code})) return m_onScreen.read();
    return frame::RecordRead::of(m_store.record(m_list, code));
}

void MasterTab::showAfterRefusal(std::optional<qint64> code) {
    // Gone: the boxes emptied for a new entry under the next code.
    if (!code || !showStored(*code)) {
        // The empty record goes in first because it also blanks the code box; proposing first
        // would lose the new code.
        showRecord({});
        proposeNextCode();
    }
    fill();
}

void MasterTab::gridDoubleClicked() {
    const int row = m_grid->Row();
    // Data rows start at 1, so a double click on row 0 or with no row does nothing, nor does one
    // without the edit right.
    if (row < 1 || row >= m_grid->Rows() || !frame::hasRight(frame::Right::StoreEdit)) return;
    frame::guard([&] {
        // Deleted since the list was read: the list as stored now.
        if (!showStored(cell(row, 1).toLongLong())) fill();
    });
}

}  // namespace purchasing
