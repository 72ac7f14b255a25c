#include "purchasing/screens/frmSuppAcc.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "purchasing/screens/supplierdetailstab.h"
#include "purchasing/screens/supplierledgertab.h"
#include "purchasing/screens/supplierpick.h"
#include "purchasing/screens/suppliervouchertab.h"

namespace purchasing {

frmSuppAcc::frmSuppAcc() : Screen(QStringLiteral("frmSuppAcc"), QStringLiteral("Supplier Accounts")) {
    frame::Form form(this);
    LbSec = form.heading(QStringLiteral("LbSec"), QStringLiteral("Supplier Accounts"));
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Supplier Accounts"));
    details = new SupplierDetailsTab(m_store);
    voucher = new SupplierVoucherTab(m_store, [this] {
        details->setToday();
        details->Command7_Click();
    });
    ledger = new SupplierLedgerTab(m_store);
    SST->addTab(voucher, QStringLiteral("Transaction Entry"));
    SST->addTab(details, QStringLiteral("&Transaction Details"));
    SST->addTab(ledger, QStringLiteral("Report"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LbSec);
    layout->addWidget(SST, 1);
    connect(SST, &QTabWidget::currentChanged, this, &frmSuppAcc::SST_Click);
    for (QPushButton *close : {voucher->Command5, details->WanButton1, ledger->CmdClose}) connect(close, &QPushButton::clicked, this, &Screen::closeScreen);
    Form_Load();
}

void frmSuppAcc::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

void frmSuppAcc::SetUp() {
    ClearAll();
    voucher->SetUp();
    details->Command7_Click();
}

void frmSuppAcc::ClearAll() {
    frame::ClearTextBoxes(this);
    // An empty search box lists every supplier; setting it empty again sends no change.
    fillSupplierPick(m_store, {}, voucher->Combo1);
    fillSupplierPick(m_store, {}, details->Combo2);
    fillSupplierPick(m_store, {}, ledger->Combo3);
    voucher->clear();
    details->setToday();
    ledger->setThisMonth();
    const bool reports = frame::session().has(frame::Right::AccountsReport);
    for (QWidget *w : std::initializer_list<QWidget *>{details->Cmd_Rep, details->Combo2, details->Command7, ledger->Command12, ledger->Command13})
        w->setEnabled(reports);
}

void frmSuppAcc::SST_Click(int tab) {
    if (tab == 1) details->Command7_Click();
}

}  // namespace purchasing
