/*
 * Lays out the minimum-quantity tab and refills its grid whenever the company or the search text
 * changes. FillMinQtyGrid is the one path to the rows: it asks the derived card for a statement
 * and widths and hands them to the grid, while the report buttons go to the card's own handlers.
 */
#include "stores/screens/minimumtab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "stores/screens/cardparts.h"
#include "stores/storedcolumns.h"

namespace stores {

// The grid stays empty here: the statement comes from a pure virtual method, which cannot be
// called until the derived card is constructed.
MinimumTab::MinimumTab(QWidget *parent, const QString &orderCaption, MinimumGrid::Writer writer, frame::Right reportRight, frame::Right editRight)
    : QWidget(parent), m_reportRight(reportRight), m_editRight(editRight) {
    frame::Form form(this);
    cboMinCompany = form.comboBox(QStringLiteral("cboMinCompany"), "Company:");
    txtMinSearch = form.lineEdit(QStringLiteral("txtMinSearch"), "Search:");
    frame::storesNoText({txtMinSearch});
    grdMin = new MinimumGrid(QStringLiteral("grdMin"), this, std::move(writer));
    cmdMinReport = form.button(QStringLiteral("cmdMinReport"), QStringLiteral("Min Qty Report"));
    cmdOrder = form.button(QStringLiteral("cmdOrder"), orderCaption);

    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{frame::Form::captionLabel(cboMinCompany), cboMinCompany,
                                                       frame::Form::captionLabel(txtMinSearch), txtMinSearch})
        top->addWidget(w);
    auto *page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(grdMin, 1);
    page->addLayout(frame::Form::buttonRow({cmdMinReport, cmdOrder}));

    connect(cboMinCompany, &QComboBox::currentIndexChanged, this, [this] { frame::guard([this] { FillMinQtyGrid(); }); });
    connect(txtMinSearch, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillMinQtyGrid(); }); });
    connect(cmdMinReport, &QPushButton::clicked, this, [this] { frame::guard([this] { cmdMinReport_Click(); }); });
    connect(cmdOrder, &QPushButton::clicked, this, [this] { frame::guard([this] { cmdOrder_Click(); }); });
}

void MinimumTab::fillCompanies(const db::Statement &companies) {
    // Clearing and refilling move the current index, and each move would refill the grid from a
    // half-built list. The caller runs FillMinQtyGrid when the new list should take effect.
    const QSignalBlocker quiet(cboMinCompany);
    cboMinCompany->clear();
    frame::FillCombo(companies, cboMinCompany, true, false);
}

void MinimumTab::clearSearch() {
    const QSignalBlocker quiet(txtMinSearch);
    txtMinSearch->clear();
}

// The grid is left out on purpose of this list's right: whether its cells can be typed into
// depends on the edit right, which FillMinQtyGrid asks for at every refill.
void MinimumTab::applyRights() {
    const bool report = frame::hasRight(m_reportRight);
    for (QWidget *w : std::initializer_list<QWidget *>{txtMinSearch, cboMinCompany, cmdMinReport, cmdOrder}) w->setEnabled(report);
}

QString MinimumTab::companyEntry() const { return cboMinCompany->currentText(); }

void MinimumTab::FillMinQtyGrid() {
    grdMin->fill(gridStatement(txtMinSearch->text(), companyEntry()), frame::hasRight(m_editRight));
    setColumnWidths(grdMin, columnWidths());
}

}  // namespace stores
