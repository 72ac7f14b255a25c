#include "stores/screens/stockminimumtab.h"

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
#include "stores/itemstore.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/minimumgrid.h"

namespace stores {

StockMinimumTab::StockMinimumTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    cboMinCompany = form.comboBox(QStringLiteral("cboMinCompany"), "Company:");
    txtMinSearch = form.lineEdit(QStringLiteral("txtMinSearch"), "Search:");
    grdMin = new MinimumGrid(QStringLiteral("grdMin"), this,
                             [](int sno, MinimumColumn column, qint64 value) { ItemStore().setMinimum(sno, column, value); });
    cmdMinReport = form.button(QStringLiteral("cmdMinReport"), QStringLiteral("Min Qty Report"));
    cmdOrder = form.button(QStringLiteral("cmdOrder"), QStringLiteral("Order to Company"));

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
    connect(cmdMinReport, &QPushButton::clicked, this, &StockMinimumTab::cmdMinReport_Click);
    connect(cmdOrder, &QPushButton::clicked, this, &StockMinimumTab::cmdOrder_Click);
}

void StockMinimumTab::fillCompanies() {
    const QSignalBlocker quiet(cboMinCompany);
    cboMinCompany->clear();
    frame::FillCombo(companiesById(), cboMinCompany, true, false);
}

void StockMinimumTab::applyRights() {
    const bool report = frame::hasRight(frame::Right::StoreReport);
    for (QWidget *w : {static_cast<QWidget *>(txtMinSearch), static_cast<QWidget *>(cboMinCompany), static_cast<QWidget *>(cmdMinReport),
                       static_cast<QWidget *>(cmdOrder)})
        w->setEnabled(report);
}

void StockMinimumTab::FillMinQtyGrid() {
    grdMin->fill(ItemStore::minQtyGrid(txtMinSearch->text(), companyOf(cboMinCompany->currentText()).value_or(0)),
                 frame::hasRight(frame::Right::StoreEdit));
    setColumnWidths(grdMin, {630, 1035, 5100, 1000, 1000, 1000});
}

void StockMinimumTab::cmdMinReport_Click() {
    frame::guard([] { frame::ShowReport(ItemStore::minQtyReport()); });
}

void StockMinimumTab::cmdOrder_Click() {
    frame::guard([this] {
        frame::ShowReport(ItemStore::orderToCompany(companyOf(cboMinCompany->currentText()).value_or(0), cboMinCompany->currentText()));
    });
}

}  // namespace stores
