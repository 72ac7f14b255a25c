/*
 * Shows one supplier's payable ledger for a period and transaction type, with running balances and
 * totals, and prints the supplier's ledger report. Changing the supplier, dates or type shows
 * nothing new until Show List is pressed. Show List first rewrites the stored running balances,
 * then reads the criteria once and uses them for both the grid and the totals. The report works
 * from the pick alone and needs no earlier Show List.
 */
#include "purchasing/screens/supplierledgertab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/totals.h"
#include "platform/ui/clock.h"
#include "purchasing/screens/supplierpick.h"
#include "purchasing/supplieraccountstore.h"

namespace purchasing {

SupplierLedgerTab::SupplierLedgerTab(const SupplierAccountStore &store) : m_store(store) {
    frame::Form form(this);
    Frame3 = form.frame("Frame3", QStringLiteral("Criteria"));
    frame::Form criteria = form.within(Frame3);
    Text3 = criteria.lineEdit("Text3", "Search:");
    Combo3 = criteria.comboBox("Combo3", "Supplier:");
    DT1 = criteria.dateEdit("DT1", "From Date:");
    DT2 = criteria.dateEdit("DT2", "To Date:");
    Option1 = criteria.option("Option1", QStringLiteral("All"));
    Option2 = criteria.option("Option2", QStringLiteral("Debited"));
    Option3 = criteria.option("Option3", QStringLiteral("Credited"));
    Command12 = criteria.button("Command12", QStringLiteral("Show List"));
    Command13 = criteria.button("Command13", QStringLiteral("Report"));
    CmdClose = criteria.button("CmdClose", QStringLiteral("Close"));
    MSR = form.grid("MSR", frame::Caption::unlabelled(QStringLiteral("Supplier ledger")));
    Label11 = frame::totalLabel(form, "Label11", QStringLiteral("Total debit"));
    Label10 = frame::totalLabel(form, "Label10", QStringLiteral("Total credit"));
    // query() falls back to All when neither of the other two is checked, so the start state
    // matches it. The three buttons exclude one another because they share Frame3 as parent.
    Option1->setChecked(true);
    Combo3->setEditable(false);

    auto *fields = new QFormLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Text3, Combo3, DT1, DT2})
        frame::Form::addRow(fields, w);
    auto *types = new QHBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Transaction Type:")));
    for (QRadioButton *w : {Option1, Option2, Option3}) types->addWidget(w);
    types->addStretch();
    auto *inside = new QVBoxLayout(Frame3);
    inside->addLayout(fields);
    inside->addLayout(types);
    inside->addLayout(frame::Form::buttonRow({Command12, Command13, CmdClose}));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addWidget(MSR, 1);
    layout->addLayout(frame::totalsRow(Label11, Label10));
    frame::applyFieldConventions(this, {{.field = Text3, .filter = frame::KeyFilter::TextSafe, .next = Combo3}});

    followSearchBox(m_store, Text3, Combo3);
    connect(Command12, &QPushButton::clicked, this, &SupplierLedgerTab::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &SupplierLedgerTab::Command13_Click);
}

void SupplierLedgerTab::setThisMonth() {
    // The clock is read once so that both ends come from the same day: on 17 March the period is 1
    // to 17 March.
    const QDate today = ui::Clock::today();
    DT1->setDate(QDate(today.year(), today.month(), 1));
    DT2->setDate(today);
}

qint64 SupplierLedgerTab::supplier() const { return Combo3->count() == 0 ? 0 : frame::ComboCode(Combo3->currentText()); }

LedgerQuery SupplierLedgerTab::query() const {
    const EntryType type = Option2->isChecked() ? EntryType::Debited : Option3->isChecked() ? EntryType::Credited : EntryType::All;
    return {DT1->date(), DT2->date(), supplier(), type};
}

void SupplierLedgerTab::Command12_Click() {
    frame::guard([&] {
        // Rewrites all of the supplier's waiting balances and commits them before the list is
        // read; the last balance it returns is not needed here.
        m_store.RecalcRunningBalance(supplier());
        const LedgerQuery q = query();
        frame::FillGrid(m_store.ledger(q), MSR);
        // One width for each of the statement's seven columns, TrID to UserName, with 4500 for
        // Description.
        MSR->setColWidths(1, {750, 1200, 4500, 1000, 1000, 1000, 1500});
        const DebitCredit totals = m_store.ledgerTotals(q);
        Label11->setText(wholeUnits(totals.debit));
        Label10->setText(wholeUnits(totals.credit));
    });
}

void SupplierLedgerTab::Command13_Click() {
    // An empty pick prints nothing and gives no message. Otherwise neither the dates nor the type
    // reach the report; ledgerReport() rewrites the balances itself, so the stored ones are
    // current when it prints.
    if (Combo3->count() == 0 || Combo3->currentText().trimmed().isEmpty()) return;
    frame::guard([&] { frame::ShowReport(m_store.ledgerReport(supplier(), Combo3->currentText(), ui::Clock::today())); });
}

}  // namespace purchasing
