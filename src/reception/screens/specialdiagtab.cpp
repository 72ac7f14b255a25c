#include "reception/screens/specialdiagtab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/ledger/savecontext.h"
#include "platform/ui/ui.h"
#include "reception/screens/chargegrid.h"
#include "reception/screens/receiptprinting.h"

namespace reception {

using frame::hasRight;
using frame::Right;

SpecialDiagTab::SpecialDiagTab(ChargeTabHost host, QWidget *parent)
    : QWidget(parent), m_host(std::move(host)), m_store(frame::session().computerName) {
    setObjectName(QStringLiteral("SpecialDiagnostics"));
    build();
}

void SpecialDiagTab::build() {
    frame::Form f(this);
    Text14 = f.lineEdit("Text14", "Search:");
    MsExLab = f.listGrid("MsExLab", QStringLiteral("Special diagnostic price list"));
    WBadd = f.button("WBadd", "Add/Update");
    WBadd->setToolTip(QStringLiteral("Put the selected task to list"));
    DgGen = new ChargeGrid(QStringLiteral("DgGen"), this);
    DgGen->setColumns({{QStringLiteral("PRNO")}, {QStringLiteral("ACTNo"), 690}, {QStringLiteral("AccTitle"), 1680}, {QStringLiteral("ID")},
                       {QStringLiteral("Details"), 3315}, {QStringLiteral("Price"), 800, true}, {QStringLiteral("Disc"), 800, true},
                       {QStringLiteral("Net"), 1100, true}, {QStringLiteral("CompN")}, {QStringLiteral("SnID")}, {QStringLiteral("SNO")},
                       {QStringLiteral("SvSNO")}, {QStringLiteral("TmpRNDT")}, {QStringLiteral("Prints")}},
                      {.price = Price, .discount = Disc, .net = Net, .session = Session});
    DgGen->setRefusal(QStringLiteral("Extra Large Discount."), QStringLiteral("Extra Large Discount"));
    // Several lines may be chosen for the receipt.
    DgGen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DgGen->setSelectionBehavior(QAbstractItemView::SelectRows);
    Text25 = f.lineEdit("Text25", "TOTAL:");
    Text25->setReadOnly(true);
    WanButton11 = f.button("WanButton11", "Save");
    WanButton11->setToolTip(QStringLiteral("Save the above tasks"));
    WanButton4 = f.button("WanButton4", "Delete");
    WanButton4->setToolTip(QStringLiteral("Delete the selected Task in list above"));
    WanButton6 = f.button("WanButton6", "Print");
    WanButton6->setToolTip(QStringLiteral("Print the Tests Slip"));
    Option3 = f.option("Option3", "Print Group");
    Option4 = f.option("Option4", "Print selected");
    Option4->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    search->addWidget(frame::Form::captionLabel(Text14));
    search->addWidget(Text14, 1);
    search->addWidget(WBadd);
    layout->addLayout(search);
    layout->addWidget(MsExLab, 1);
    layout->addWidget(DgGen, 1);
    auto *bottom = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(Option3), static_cast<QWidget *>(Option4), static_cast<QWidget *>(WanButton6)})
        bottom->addWidget(w);
    bottom->addStretch();
    bottom->addWidget(WanButton4);
    bottom->addWidget(WanButton11);
    bottom->addWidget(frame::Form::captionLabel(Text25));
    bottom->addWidget(Text25);
    layout->addLayout(bottom);

    connect(Text14, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillSpecialPriceList(); }); });
    connect(MsExLab, &QTableWidget::cellDoubleClicked, this, [this] { WBadd_Click(); });
    connect(WBadd, &QPushButton::clicked, this, &SpecialDiagTab::WBadd_Click);
    connect(WanButton4, &QPushButton::clicked, this, &SpecialDiagTab::WanButton4_Click);
    connect(WanButton11, &QPushButton::clicked, this, &SpecialDiagTab::WanButton11_Click);
    connect(WanButton6, &QPushButton::clicked, this, &SpecialDiagTab::WanButton6_Click);
    connect(DgGen, &ChargeGrid::totalChanged, this, [this](db::Money total) { Text25->setText(total.toString(0)); });
    DgGen->storeDiscount = [this](int row, db::Money discount) {
        m_store.setDiscount(m_host.visit().prNo, DgGen->value(row, Token), discount);
    };
}

void SpecialDiagTab::reset() {
    m_removed.clear();
    FillSpecialPriceList();
    FillSpecialGrid();
}

void SpecialDiagTab::linesLoaded() {
    m_removed.clear();
    FillSpecialGrid();
}

void SpecialDiagTab::setOpenSession(int session) {
    m_openSession = session;
    DgGen->setOpenSession(session);
}

void SpecialDiagTab::setEntryEnabled(bool on, bool readOnly) {
    const bool entry = on && !readOnly;
    WBadd->setEnabled(entry && hasRight(Right::ReceptionSave));
    WanButton11->setEnabled(entry && hasRight(Right::ReceptionSave));
    WanButton4->setEnabled(entry && hasRight(Right::ReceptionDelete));
    MsExLab->setEnabled(entry && hasRight(Right::ReceptionReport));
    Text14->setEnabled(entry);
    DgGen->setEditingAllowed(entry && hasRight(Right::ReceptionDiscount));
    WanButton6->setEnabled(hasRight(Right::ReceptionReport));
}

void SpecialDiagTab::FillSpecialPriceList() {
    frame::FillGrid(m_store.priceList(Text14->text()), MsExLab);
    MsExLab->setColWidths(0, {0, 600, 1770, 480, 5010, 825});
}

void SpecialDiagTab::FillSpecialGrid() {
    DgGen->load(m_store.grid(m_host.visit().prNo));
    showTotal();
}

void SpecialDiagTab::showTotal() { Text25->setText(DgGen->total().toString(0)); }

void SpecialDiagTab::WBadd_Click() {
    frame::guard([this] {
        if (MsExLab->Rows() <= 1) {
            ui::message(QStringLiteral("There is no job to add."), QStringLiteral("No Job"), ui::Icon::Critical);
            return;
        }
        const int row = qMax(1, MsExLab->Row());
        DiagnosticItem item{MsExLab->TextMatrix(row, 1).toInt(), MsExLab->TextMatrix(row, 2), MsExLab->TextMatrix(row, 3).toInt(),
                            MsExLab->TextMatrix(row, 4), db::Money::fromString(MsExLab->TextMatrix(row, 5))};
        const VisitOnScreen visit = m_host.visit();
        if (m_store.sameItemLines(visit.prNo, item.account, item.item) > 0) {
            // The two desks' wordings of the same question stay as they were learnt.
            const QString text = visit.loaded ? QStringLiteral("The Diognostic process already exist. Do you want to add another one?")
                                              : QStringLiteral("The Diaognastic process already exists. Do you want to add another one?");
            if (ui::questionDefaultNo(text, QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) return;
        }
        m_store.addLine(visit.prNo, item, m_openSession);
        FillSpecialGrid();
    });
}

void SpecialDiagTab::WanButton4_Click() {
    frame::guard([this] {
        const int row = DgGen->currentRow();
        if (row < 0) return;
        if (DgGen->value(row, Session).toInt() != m_openSession) {
            ui::message(QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        const QString prNo = m_host.visit().prNo;
        const int account = DgGen->value(row, Account).toInt();
        const QString token = DgGen->value(row, Token);
        if (!m_store.hasLine(prNo, account, token)) return;
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected process entry?"), QStringLiteral("Delete"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        if (DgGen->value(row, Saved).toLongLong() > 0) m_removed << token;
        m_store.deleteLine(prNo, account, token);
        FillSpecialGrid();
    });
}

void SpecialDiagTab::WanButton11_Click() {
    frame::guard([this] {
        DgGen->commitPending();
        const VisitOnScreen visit = m_host.visit();
        if (visit.sno == 0) return;
        const frame::SaveOutcome<SavedCharges> outcome = saveCharges(m_store.document({visit.prNo, visit.diagnosticsToken, visit.consultant, m_removed}),
                                                                     frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        m_removed.clear();
        FillSpecialGrid();
        ui::message(QStringLiteral("Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        if (m_host.accountsChanged) m_host.accountsChanged();
    });
}

QList<int> SpecialDiagTab::chosenRows() const {
    QList<int> rows;
    for (const QModelIndex &index : DgGen->selectionModel()->selectedRows()) rows << index.row();
    if (rows.isEmpty() && DgGen->currentRow() >= 0) rows << DgGen->currentRow();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SpecialDiagTab::WanButton6_Click() {
    frame::guard([this] {
        DgGen->commitPending();
        const VisitOnScreen visit = m_host.visit();
        DiagnosticChoice choice;
        const QList<int> rows = chosenRows();
        if (Option3->isChecked()) {
            if (DgGen->currentRow() >= 0) choice.account = DgGen->value(DgGen->currentRow(), Account).toInt();
        } else {
            for (int row : rows) choice.tokens << DgGen->value(row, Token);
        }
        ChargeReceipts receipts(m_store.computer());
        const auto request = choice.account == 0 && choice.tokens.isEmpty()
                                 ? std::nullopt
                                 : receipts.specialDiagnostics(choice, visit.head, frame::session().settings.printHeadingReports);
        if (!request) {
            ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
            return;
        }
        printChargeReceipt(*request, receipts.options(ChargeReceiptKind::SpecialDiagnostics));
        receipts.countSpecialDiagnostics(visit.prNo, choice);
        FillSpecialGrid();
    });
}

}  // namespace reception
