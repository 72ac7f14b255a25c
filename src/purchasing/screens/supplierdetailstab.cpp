/*
 * Lists one supplier's payable lines for a period with their debit and credit totals, and prints
 * the period's supplier vouchers. Typing in the search box refills the pick; a change of the pick,
 * choosing an entry and Show List all lead to the same handler, which reads the dates and the pick
 * afresh. No result is kept between runs, so the widgets hold all the state. Set the dates before
 * filling the pick, because filling it can already run the list.
 */
#include "purchasing/screens/supplierdetailstab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/totals.h"
#include "platform/ui/clock.h"
#include "purchasing/screens/supplierpick.h"
#include "purchasing/storedcolumns.h"
#include "purchasing/supplieraccountstore.h"

namespace purchasing {

SupplierDetailsTab::SupplierDetailsTab(const SupplierAccountStore &store) : m_store(store) {
    frame::Form form(this);
    Text2 = form.lineEdit("Text2", "Search Supplier:");
    frame::storesNoText({Text2});
    Combo2 = form.comboBox("Combo2", frame::Caption::unlabelled(QStringLiteral("Supplier")));
    DtF = form.dateEdit("DtF", "From Date:");
    DtT = form.dateEdit("DtT", "To Date:");
    Command7 = form.button("Command7", QStringLiteral("Show List"));
    Cmd_Rep = form.button("Cmd_Rep", QStringLiteral("Report"));
    WanButton1 = form.button("WanButton1", QStringLiteral("Close"));
    MSTrD = form.grid("MSTrD", frame::Caption::unlabelled(QStringLiteral("Transaction details")));
    Label8 = frame::totalLabel(form, "Label8", QStringLiteral("Total debit"));
    Label9 = frame::totalLabel(form, "Label9", QStringLiteral("Total credit"));
    Combo2->setEditable(false);

    auto *filters = new QFormLayout;
    auto *search = new QHBoxLayout;
    search->addWidget(Text2, 1);
    search->addWidget(Combo2, 2);
    filters->addRow(frame::Form::captionLabel(Text2), search);
    frame::Form::addRow(filters, DtF);
    frame::Form::addRow(filters, DtT);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(frame::Form::buttonRow({Command7, Cmd_Rep, WanButton1}));
    layout->addWidget(MSTrD, 1);
    layout->addLayout(frame::totalsRow(Label8, Label9));
    frame::applyFieldConventions(this, {{.field = Text2, .filter = frame::KeyFilter::TextSafe, .next = Combo2}});

    followSearchBox(m_store, Text2, Combo2);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &SupplierDetailsTab::Command7_Click);
    // activated also fires when the user picks the entry already shown, which changes no index, so
    // that choice lists the lines again.
    connect(Combo2, &QComboBox::activated, this, &SupplierDetailsTab::Command7_Click);
    connect(Command7, &QPushButton::clicked, this, &SupplierDetailsTab::Command7_Click);
    connect(Cmd_Rep, &QPushButton::clicked, this, &SupplierDetailsTab::Cmd_Rep_Click);
    connect(WanButton1, &QPushButton::clicked, this, &SupplierDetailsTab::closeClicked);
}

// No date change is connected to the list, so new dates show only after the next Show List or
// choice in the pick.
void SupplierDetailsTab::setToday() {
    DtF->setDate(ui::Clock::today());
    DtT->setDate(ui::Clock::today());
}

void SupplierDetailsTab::fillSuppliers() { fillSupplierPick(m_store, {}, Combo2); }

void SupplierDetailsTab::applyRights() {
    const bool reports = frame::session().has(frame::Right::AccountsReport);
    for (QWidget *w : std::initializer_list<QWidget *>{Cmd_Rep, Combo2, Command7}) w->setEnabled(reports);
}

// An empty pick gives 0, which the store takes as no supplier picked. This case does occur: a
// refill clears the pick first, and the index change runs the list at that moment.
qint64 SupplierDetailsTab::supplier() const { return Combo2->count() == 0 ? 0 : frame::ComboCode(Combo2->currentText()); }

void SupplierDetailsTab::Command7_Click() {
    frame::guard([&] {
        frame::FillGrid(m_store.payableLines(DtF->date(), DtT->date(), supplier()), MSTrD);
        MSTrD->setColWidths(1, {750, 1020, 690, 1500, 750, 1035, 1035, 5000, 900, 900, 1065});
        // The totals come from a query of their own, so its dates and supplier must stay the same
        // as the grid's.
        const DebitCredit totals = m_store.payableTotals(DtF->date(), DtT->date(), supplier());
        Label8->setText(wholeUnits(totals.debit));
        Label9->setText(wholeUnits(totals.credit));
    });
}

// The report selects by the supplier voucher location, not by the payable account, so its filter
// also admits the vouchers' against lines, which the grid leaves out.
void SupplierDetailsTab::Cmd_Rep_Click() {
    frame::guard([&] { frame::ShowReport(m_store.voucherReport(DtF->date(), DtT->date(), supplier(), ui::Clock::today())); });
}

}  // namespace purchasing
