/*
 * Lets the user put together a stock report from a value basis, an optional company, an optional
 * quantity comparison and a product type. The controls hold the whole choice: nothing is kept
 * between clicks, and BuildStockReportQuery reads them anew each time. fillCompanies and
 * applyRights supply the company list and the right to the report after construction.
 */
#include "stores/screens/stockreportingtab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "stores/companylists.h"
#include "stores/storedcolumns.h"

namespace stores {

StockReportingTab::StockReportingTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    QGroupBox *basis = form.frame(QStringLiteral("fraValue"), QStringLiteral("Value"));
    frame::Form b = form.within(basis);
    optCost = b.option(QStringLiteral("optCost"), QStringLiteral("Cost"));
    optTP = b.option(QStringLiteral("optTP"), QStringLiteral("TP"));
    optRetail = b.option(QStringLiteral("optRetail"), QStringLiteral("Retail"));
    // One basis is chosen from the start, and as radio buttons in one group they keep exactly one
    // checked.
    optCost->setChecked(true);
    auto *basisRow = new QHBoxLayout(basis);
    for (QRadioButton *o : {optCost, optTP, optRetail}) basisRow->addWidget(o);

    chkCompany = form.checkBox(QStringLiteral("chkCompany"), QStringLiteral("Company"));
    cboRepCompany = form.comboBox(QStringLiteral("cboRepCompany"), frame::Caption::unlabelled(QStringLiteral("Company")));
    chkQuantity = form.checkBox(QStringLiteral("chkQuantity"), QStringLiteral("Quantity"));
    cboComparison = form.comboBox(QStringLiteral("cboComparison"), frame::Caption::unlabelled(QStringLiteral("Comparison")));
    // BuildStockReportQuery casts the chosen row to QtyComparison, so the order of these texts
    // must match the order of that enum's values.
    cboComparison->addItems(ItemStore::quantityComparisons());
    txtQuantity = form.lineEdit(QStringLiteral("txtQuantity"), frame::Caption::unlabelled(QStringLiteral("Quantity to compare")));
    frame::storesNoText({txtQuantity});
    types = TypeOptions(form, QStringLiteral("fraRepType"), QStringLiteral("Product Type"),
                        {QStringLiteral("optRepAll"), QStringLiteral("optRepGeneral"), QStringLiteral("optRepSehatCard")},
                        QStringLiteral("imgRepSehatCard"));
    cmdReport = form.button(QStringLiteral("cmdReport"), QStringLiteral("Report"));

    // Made without a parent: the page layout takes ownership when the grid is added to it.
    auto *grid = new QGridLayout;
    grid->addWidget(chkCompany, 0, 0);
    grid->addWidget(cboRepCompany, 0, 1, 1, 2);
    grid->addWidget(chkQuantity, 1, 0);
    grid->addWidget(cboComparison, 1, 1);
    grid->addWidget(txtQuantity, 1, 2);
    auto *page = new QVBoxLayout(this);
    page->addWidget(basis);
    page->addLayout(grid);
    types.addTo(page);
    page->addLayout(frame::Form::buttonRow({cmdReport}));
    page->addStretch();

    frame::applyFieldConventions(this, {{.field = txtQuantity, .kind = frame::Kind::Count}});
    connect(cmdReport, &QPushButton::clicked, this, &StockReportingTab::cmdReport_Click);
}

// Emptied first, so that a repeated call does not leave old companies in the list.
void StockReportingTab::fillCompanies() {
    cboRepCompany->clear();
    frame::FillCombo(companiesById(), cboRepCompany, true, false);
}

void StockReportingTab::applyRights() { cmdReport->setEnabled(frame::hasRight(frame::Right::StoreReport)); }

// A box that is not ticked leaves its fields at the defaults of StockReportChoice, so text left in
// a combo or in the quantity has no effect on the report.
StockReportChoice StockReportingTab::BuildStockReportQuery() const {
    StockReportChoice c;
    // Retail is what remains when neither of the other two is checked.
    c.basis = optCost->isChecked() ? ValueBasis::Cost : optTP->isChecked() ? ValueBasis::TradePrice : ValueBasis::Retail;
    if (chkCompany->isChecked()) {
        // A ticked company box with an entry that yields no company gives 0; the entry's text goes
        // along in either case.
        c.company = companyOf(cboRepCompany->currentText()).value_or(0);
        c.companyEntry = cboRepCompany->currentText();
    }
    if (chkQuantity->isChecked()) {
        // A combo without a selection has index -1; qMax turns that into 0, the first comparison,
        // so no value outside the enum is cast from it.
        c.comparison = QtyComparison(qMax(0, cboComparison->currentIndex()));
        c.quantity = frame::countIn(txtQuantity);
    }
    c.type = types.type();
    return c;
}

void StockReportingTab::cmdReport_Click() {
    // Both reading the choice and showing the report run inside the guard, so a failure in either
    // is handled there.
    frame::guard([this] { frame::ShowReport(ItemStore::stockReport(BuildStockReportQuery())); });
}

}  // namespace stores
