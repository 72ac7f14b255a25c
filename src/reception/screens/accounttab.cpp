/*
 * Shows the ledger lines of one PR number with their net and received sums, and prints the patient
 * statement. The constructor builds the controls and sets them by the user's right; each
 * ShowAccountDetail call asks that right again, reads the lines once and takes both the grid and
 * the totals from that one set of rows. Printing works apart from the display: it goes by the
 * number standing in the PR Number box, not by the lines last shown.
 */
#include "reception/screens/accounttab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/rowset.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "reception/patientaccount.h"

namespace reception {

namespace {
// The statement's columns: SNO, Dat, Details, Amount, Disc, Net, Received.
constexpr int NetColumn = 5, ReceivedColumn = 6;
}  // namespace

AccountTab::AccountTab(QLineEdit *prNumberBox, QWidget *parent) : QWidget(parent), m_prNumberBox(prNumberBox) {
    setObjectName(QStringLiteral("AccountTab"));
    frame::Form form(this);
    ledgerLines = form.listGrid(QStringLiteral("MSAcc"), QStringLiteral("Accounts Detail"));
    m_heading = form.heading(QStringLiteral("accountsHeading"), QStringLiteral("Accounts Detail"));
    m_heading->setBuddy(ledgerLines);
    netTotal = form.lineEdit("Text26", "Net:");
    receivedTotal = form.lineEdit("Text27", "Rec:");
    for (QLineEdit *total : {netTotal, receivedTotal}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setMaximumWidth(frame::FlexGrid::twipsToPixels(1500, total));
        total->setText(QStringLiteral("0.00"));
    }
    printButton = form.button("WanButton2", "Print");

    auto *totals = new QHBoxLayout;
    totals->addWidget(printButton);
    totals->addStretch();
    for (QLineEdit *total : {netTotal, receivedTotal}) {
        totals->addWidget(frame::Form::captionLabel(total));
        totals->addWidget(total);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(ledgerLines, 1);
    layout->addLayout(totals);

    connect(printButton, &QPushButton::clicked, this, &AccountTab::WanButton2_Click);
    applyRights();
}

// Without the right the grid and its heading are hidden and Print is disabled. It runs at
// construction and at every load, so a changed answer takes effect with the next load.
void AccountTab::applyRights() {
    const bool allowed = frame::hasRight(frame::Right::ReceptionAccountReports);
    ledgerLines->setVisible(allowed);
    m_heading->setVisible(allowed);
    printButton->setEnabled(allowed);
}

// Switches the grid alone; Print follows the right and not this state.
void AccountTab::setEntryEnabled(bool on) { ledgerLines->setEnabled(on); }

void AccountTab::ShowAccountDetail(const QString &prNo) {
    applyRights();
    const frame::RowSet lines = frame::readRowSet(PatientAccount::lines(prNo));
    frame::FillGrid(lines, ledgerLines);
    // The grid stands one column to the right of the rows as read: Amount, column 3 of a row, is
    // grid column 4, and Received, column 6, is grid column 7. Hence eight widths for seven
    // columns, with 0 for SNO.
    ledgerLines->setColWidths(0, {600, 0, 1200, 3250, 1000, 700, 1000, 1000});
    // The grid's first column is its row number.
    for (int col = 4; col <= ReceivedColumn + 1; ++col) ledgerLines->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    // Summed over the rows as read, each amount exact to the cent: no second read on every load.
    db::Money net, received;
    for (const QVariantList &row : lines.rows) {
        net += db::Money::fromVariant(row.value(NetColumn));
        received += db::Money::fromVariant(row.value(ReceivedColumn));
    }
    netTotal->setText(net.toString());
    receivedTotal->setText(received.toString());
}

void AccountTab::WanButton2_Click() {
    frame::guard([this] {
        StatementOptions options;
        options.date = StatementDate::WithTimeInBrackets;
        options.bedLocation = true;
        options.heading = frame::session().settings.printHeadingPrescription;
        options.today = ui::Clock::today();
        // When there is no statement for the number in the box, nothing is shown.
        if (const auto statement = patientStatement(m_prNumberBox->text(), options)) frame::ShowReport(*statement);
    });
}

}  // namespace reception
