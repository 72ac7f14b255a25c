#include "stores/screens/pointminimumtab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "stores/companylists.h"
#include "stores/pointstockstore.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/minimumgrid.h"

namespace stores {

PointMinimumTab::PointMinimumTab(QWidget *parent, QComboBox *cardPoint, QComboBox *listPoint)
    : QWidget(parent), m_cardPoint(cardPoint), m_listPoint(listPoint) {
    frame::Form form(this);
    cboMinCompany = form.comboBox(QStringLiteral("cboMinCompany"), "Company:");
    txtMinSearch = form.lineEdit(QStringLiteral("txtMinSearch"), "Search:");
    grdMin = new MinimumGrid(QStringLiteral("grdMin"), this,
                             [](int sno, MinimumColumn column, qint64 value) { PointStockStore().setMinimum(sno, column, value); });
    cmdMinReport = form.button(QStringLiteral("cmdMinReport"), QStringLiteral("Min Qty Report"));
    cmdOrder = form.button(QStringLiteral("cmdOrder"), QStringLiteral("Order to Store"));

    auto *top = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(frame::Form::captionLabel(cboMinCompany)), static_cast<QWidget *>(cboMinCompany),
                       static_cast<QWidget *>(frame::Form::captionLabel(txtMinSearch)), static_cast<QWidget *>(txtMinSearch)})
        top->addWidget(w);
    auto *page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(grdMin, 1);
    page->addLayout(frame::Form::buttonRow({cmdMinReport, cmdOrder}));

    connect(cboMinCompany, &QComboBox::currentIndexChanged, this, [this] { frame::guard([this] { FillMinQtyGrid(); }); });
    connect(txtMinSearch, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillMinQtyGrid(); }); });
    connect(cmdMinReport, &QPushButton::clicked, this, &PointMinimumTab::cmdMinReport_Click);
    connect(cmdOrder, &QPushButton::clicked, this, &PointMinimumTab::cmdOrder_Click);
}

void PointMinimumTab::fillCompanies() {
    const QSignalBlocker quiet(cboMinCompany);
    cboMinCompany->clear();
    frame::FillCombo(companiesByName(), cboMinCompany, true, false);
}

void PointMinimumTab::applyRights() {
    const bool report = frame::hasRight(frame::Right::PharmacyReport);
    cmdMinReport->setEnabled(report);
    cmdOrder->setEnabled(report);
    txtMinSearch->setEnabled(report);
}

void PointMinimumTab::FillMinQtyGrid() {
    grdMin->fill(PointStockStore::minQtyGrid(int(frame::ComboCode(m_cardPoint->currentText())), txtMinSearch->text(),
                                             companyOfNameEntry(cboMinCompany->currentText()).value_or(0)),
                 frame::hasRight(frame::Right::PharmacyEdit));
    setColumnWidths(grdMin, {630, 1035, 4100, 1000, 1000, 1000, 2000, 600});
}

void PointMinimumTab::cmdMinReport_Click() {
    frame::guard([this] {
        frame::ShowReport(PointStockStore::minQtyReport(int(frame::ComboCode(m_listPoint->currentText())), m_cardPoint->currentText(),
                                                        companyOfNameEntry(cboMinCompany->currentText()).value_or(0),
                                                        cboMinCompany->currentText()));
    });
}

void PointMinimumTab::cmdOrder_Click() {
    frame::guard([this] {
        frame::ShowReport(PointStockStore::orderToStore(int(frame::ComboCode(m_listPoint->currentText())),
                                                        companyOfNameEntry(cboMinCompany->currentText()).value_or(0),
                                                        cboMinCompany->currentText()));
    });
}

}  // namespace stores
