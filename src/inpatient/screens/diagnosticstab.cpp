#include "inpatient/screens/diagnosticstab.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/screens/typedamount.h"
#include "platform/ui/ui.h"
#include "reception/screens/chargegrid.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace diaggrid {
// The grid's columns as the lines are read.
enum Column { PrNo, ActNo, Title, Item, Details, Price, Disc, Net, Computer, Session, Serial, SavedSerial, Token, Prints };
// The price list's columns after its counter: ACTNo, account_title, SNO, ExpName, Amount.
namespace priced {
enum Column { Account = 1, Title, Item, Name, Amount };
}
}  // namespace diaggrid



DiagnosticsTab::DiagnosticsTab(AdmissionScreen &desk, QWidget *parent)
    : QWidget(parent), m_desk(desk), m_diagnostics(frame::session().computerName) {
    setObjectName(QStringLiteral("DiagnosticsTab"));
    build();
}

void DiagnosticsTab::build() {
    frame::Form f(this);
    txtSearch = f.lineEdit("txtSearch", "Search:");
    MsPriceList = f.listGrid(QStringLiteral("MsPriceList"), QStringLiteral("Special diagnostics price list"));
    cmdAddUpdate = f.button("cmdAddUpdate", QStringLiteral("Add/Update"));
    cmdAddUpdate->setToolTip(QStringLiteral("Put the selected task to list"));
    cmdDeleteDiag = f.button("cmdDeleteDiag", QStringLiteral("Delete"));
    cmdDeleteDiag->setToolTip(QStringLiteral("Delete the selected Task in list above"));
    cmdSaveDiag = f.button("cmdSaveDiag", QStringLiteral("Save"));
    cmdSaveDiag->setToolTip(QStringLiteral("Save the above tasks"));
    MsDiagnostics = new reception::ChargeGrid(QStringLiteral("MsDiagnostics"), this);
    MsDiagnostics->setColumns({{QStringLiteral("PRNO")}, {QStringLiteral("ACTNo"), 690}, {QStringLiteral("AccTitle"), 1680},
                               {QStringLiteral("ID")}, {QStringLiteral("Details"), 3315}, {QStringLiteral("Price"), 800, true},
                               {QStringLiteral("Disc"), 800, false, true}, {QStringLiteral("Net"), 1100, true}, {QStringLiteral("CompN")},
                               {QStringLiteral("SnID")}, {QStringLiteral("SNO")}, {QStringLiteral("SvSNO")}, {QStringLiteral("TmpRNDT")},
                               {QStringLiteral("Prints")}},
                              {.price = diaggrid::Price, .discount = diaggrid::Disc, .net = diaggrid::Net, .session = diaggrid::Session});
    MsDiagnostics->setRefusal(QStringLiteral("Extra Large Discount."), QStringLiteral("Extra Large Discount"));
    MsDiagnostics->setOtherSessionsLocked(false);  // an earlier session's line takes discounts; only its removal is refused
    txtDiagTotal = f.lineEdit("txtDiagTotal", "TOTAL:");
    txtDiagTotal->setReadOnly(true);
    txtDiagTotal->setAlignment(Qt::AlignRight);

    auto *search = new QHBoxLayout;
    search->addWidget(frame::Form::captionLabel(txtSearch));
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdAddUpdate);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdSaveDiag);
    bottom->addWidget(cmdDeleteDiag);
    bottom->addWidget(new DiagnosticsReceiptBox(m_desk, *this, this));
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(txtDiagTotal));
    bottom->addWidget(txtDiagTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(MsPriceList, 2);
    layout->addWidget(MsDiagnostics, 2);
    layout->addLayout(bottom);

    connect(txtSearch, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillDiagnosticsPriceList(); }); });
    connect(cmdAddUpdate, &QPushButton::clicked, this, &DiagnosticsTab::AddUpdate_Click);
    connect(MsPriceList, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdAddUpdate->isEnabled()) AddUpdate_Click();
    });
    connect(cmdDeleteDiag, &QPushButton::clicked, this, &DiagnosticsTab::Delete_Click);
    connect(cmdSaveDiag, &QPushButton::clicked, this, &DiagnosticsTab::Save_Click);
    connect(MsDiagnostics, &reception::ChargeGrid::totalChanged, this, [this](db::Money total) { txtDiagTotal->setText(total.toString(0)); });
    MsDiagnostics->storeDiscount = [this](int row, db::Money discount) {
        m_diagnostics.lines().setDiscount(m_desk.visit().prNo, MsDiagnostics->value(row, diaggrid::Token), discount);
    };
}

void DiagnosticsTab::applyGridRights() {
    // Nothing is typed for a Sehat Card admission; a discount above the price is refused
    // whatever the user's rights (the grid does that).
    MsDiagnostics->setEditingAllowed(hasRight(Right::ReceptionDiscount) && !m_desk.isSehatCard());
}

void DiagnosticsTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{cmdAddUpdate, cmdDeleteDiag, cmdSaveDiag}) w->setEnabled(enabled);
    applyGridRights();
}

void DiagnosticsTab::linesLoaded() {
    m_removed.clear();
    m_voucherToken.clear();
}

void DiagnosticsTab::FillDiagnosticsPriceList() {
    frame::FillGrid(m_diagnostics.lines().priceList(txtSearch->text()), MsPriceList);
    MsPriceList->setColWidth(0, 0);
    MsPriceList->setColWidths(1, {600, 1770, 480, 5010, 825});
}

void DiagnosticsTab::RefreshDiagnosticsGrid() {
    MsDiagnostics->setOpenSession(frame::openSession(frame::CashDesk::Admission));
    MsDiagnostics->load(m_diagnostics.lines().grid(m_desk.visit().prNo));
    txtDiagTotal->setText(MsDiagnostics->total().toString(0));
    applyGridRights();
    // An emptied list can be saved too: that is how the last line leaves the ledger.
    cmdSaveDiag->setEnabled(m_enabled && (MsDiagnostics->rowCount() > 0 || !m_removed.isEmpty()));
}

void DiagnosticsTab::AddUpdate_Click() {
    frame::guard([this] {
        if (MsPriceList->Rows() <= 1) {
            ui::message(QStringLiteral("There is no job to add."), QStringLiteral("No Job"), ui::Icon::Critical);
            return;
        }
        const int row = std::max(MsPriceList->Row(), 1);  // the list's first item until another is chosen
        const AdmissionVisit &visit = m_desk.visit();
        const int session = frame::openSession(frame::CashDesk::Admission);
        reception::DiagnosticItem item;
        item.account = MsPriceList->TextMatrix(row, diaggrid::priced::Account).toInt();
        item.title = MsPriceList->TextMatrix(row, diaggrid::priced::Title);
        item.item = MsPriceList->TextMatrix(row, diaggrid::priced::Item).toInt();
        item.name = MsPriceList->TextMatrix(row, diaggrid::priced::Name);
        item.price = db::Money::fromString(MsPriceList->TextMatrix(row, diaggrid::priced::Amount)).roundedToUnits();
        reception::SpecialDiagStore &lines = m_diagnostics.lines();
        const bool twice = lines.sameItemLines(visit.prNo, item.account, item.item) > 0;
        if (visit.loaded) {
            if (twice && ui::questionDefaultNo(QStringLiteral("The Diognostic process already exist. Do you want to add another one?"),
                                               QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) {
                const QString replaced = m_diagnostics.renew(visit.prNo, item, session);
                if (!replaced.isEmpty()) m_removed << replaced;
            } else {
                lines.addLine(visit.prNo, item, session);
            }
        } else {
            if (twice && ui::questionDefaultNo(QStringLiteral("The Diaognastic process already exists. Do you want to add another one?"),
                                               QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes)
                return;
            lines.addLine(visit.prNo, item, session);
        }
        RefreshDiagnosticsGrid();
    });
}

void DiagnosticsTab::Delete_Click() {
    frame::guard([this] {
        const int row = MsDiagnostics->currentRow();
        if (row < 0 || row >= MsDiagnostics->rowCount()) return;
        const QString prNo = m_desk.visit().prNo;
        if (MsDiagnostics->value(row, diaggrid::Session).toInt() != frame::openSession(frame::CashDesk::Admission)) {
            ui::message(QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        const int account = MsDiagnostics->value(row, diaggrid::ActNo).toInt();
        const QString token = MsDiagnostics->value(row, diaggrid::Token);
        reception::SpecialDiagStore &lines = m_diagnostics.lines();
        if (!lines.hasLine(prNo, account, token)) return;
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected process entry?"), QStringLiteral("Delete"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        lines.deleteLine(prNo, account, token);
        if (MsDiagnostics->value(row, diaggrid::SavedSerial).toLongLong() > 0) m_removed << token;
        RefreshDiagnosticsGrid();
    });
}

void DiagnosticsTab::Save_Click() {
    frame::guard([this] {
        MsDiagnostics->commitPending();
        const frame::SaveOutcome<reception::SavedCharges> outcome =
            reception::saveCharges(m_diagnostics.lines().document({m_desk.visit().prNo, m_voucherToken, m_desk.consultant(), m_removed}),
                                   frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        if (outcome.saved()) m_voucherToken = outcome.saved()->voucherToken;
        m_removed.clear();
        RefreshDiagnosticsGrid();
        ui::message(QStringLiteral("Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_desk.ledgerChanged();
    });
}

}  // namespace inpatient
