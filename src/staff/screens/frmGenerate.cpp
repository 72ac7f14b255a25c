/*
 * Runs, closes and prints the monthly salary from one window. The constructor builds the controls,
 * connects the buttons and ends with load(), which proposes a month in Combo1, lists the created
 * months in MSM and sets the buttons by the user's rights. Generating and closing act on the text
 * in Combo1, while printing takes the month from the selected row of MSM, so the two can differ. A
 * successful run refreshes only the list; a confirmed close goes through load() again.
 */
#include "staff/screens/frmGenerate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/waitcursor.h"
#include "platform/db/error.h"
#include "platform/report/layout.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/screens/frmSalaryRep.h"
#include "frame/widgets/refusalbox.h"
#include "staff/storedcolumns.h"

namespace staff {

frmGenerate::frmGenerate(QWidget *parent) : Screen(QStringLiteral("frmGenerate"), QStringLiteral("Salary Generations"), parent, Qt::Window) {
    frame::Form form(this);
    QGroupBox *months = form.frame(QStringLiteral("Frame1"), QStringLiteral("Created Months"));
    MSM = form.within(months).listGrid(QStringLiteral("MSM"), QStringLiteral("Created Months"));
    auto *monthsLayout = new QVBoxLayout(months);
    monthsLayout->addWidget(MSM);

    Combo1 = form.comboBox(QStringLiteral("Combo1"), {QStringLiteral("Generate Salary for the Month:"), "Label1"});
    // Being editable is what lets load() put the proposed month in with setEditText without a
    // matching list entry. NoInsert keeps a month typed and confirmed with Enter from being added
    // to the list.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    frame::storeInto({{Combo1, stored::SalaryMonth}});
    Label1 = frame::Form::captionLabel(Combo1);

    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Generate Salary"));
    Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Close this Month"));
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Print Salary Report"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Close"));

    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(Label1);
    monthRow->addWidget(Combo1, 1);
    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("FrmMn"));
    auto *inner = new QVBoxLayout(frm);
    inner->addWidget(months, 1);
    inner->addLayout(monthRow);
    inner->addLayout(frame::Form::buttonRow({Command1, Command4, Command3, Command2}));
    auto *layout = new QHBoxLayout(this);
    // The stretches 1, 10 and 1 centre the group and give it about ten twelfths of the width.
    layout->addStretch(1);
    layout->addWidget(frm, 10);
    layout->addStretch(1);
    resize(620, 480);

    connect(Command1, &QPushButton::clicked, this, &frmGenerate::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmGenerate::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &frmGenerate::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmGenerate::Command2_Click);
    // Kept last, since load() writes to the combo box, the grid and the buttons created above.
    frame::guardLoad([this] { load(); });
}

// Also runs after a confirmed close, where it replaces whatever month was typed and enables
// Command1 again if a finished run had switched it off.
void frmGenerate::load() {
    Combo1->setEditText(m_store.proposedMonth(ui::Clock::today()));
    fillMonths();
    const bool mayGenerate = frame::hasRight(frame::Right::StaffSalaryGenerate);
    // The open month is offered again: a second run restates it.
    Command1->setEnabled(mayGenerate);
    Command4->setEnabled(mayGenerate);
    // Printing hangs on a right of its own, so a user may print without being allowed to generate
    // or close.
    Command3->setEnabled(frame::hasRight(frame::Right::StaffSalaryReports));
}

void frmGenerate::fillMonths() {
    frame::FillGrid(SalaryRunStore::createdMonths(), MSM);
    MSM->setColWidths(1, {800, 1000, 1800, 500});
    MSM->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    MSM->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    // Row 0 is the heading, so more than one row means at least one month. Selecting the first
    // gives Command3_Click a month at once; each refill moves the selection back there.
    if (MSM->Rows() > 1) MSM->setRow(1);
}

void frmGenerate::Command1_Click() {
    frame::guard([this] {
        // The inner lambda is called on the spot so that the wait cursor ends with it, before a
        // refusal or the completion message is shown.
        const frame::SaveOutcome<SalaryRun> out = [&] {
            const frame::WaitCursor busy;
            return GenerateSalary(Combo1->currentText(), frame::SaveContext::fromSession(), db::mainConnection());
        }();
        if (const frame::Refusal *refused = out.refusal()) return frame::showRefusal(*refused, this);
        // Reached only after success. A refused run leaves the button enabled, so the month can be
        // corrected and tried again.
        Command1->setEnabled(false);
        fillMonths();
        ui::message(QStringLiteral("Salary Update Completed"), QStringLiteral("Salary"), ui::Icon::Information);
    });
}

void frmGenerate::Command4_Click() {
    frame::guard([this] {
        if (ui::questionDefaultNo(QStringLiteral("Are you sure to close thismonth?"), QStringLiteral("Close Month")) != ui::Answer::Yes) return;
        if (!m_store.CloseMonth(Combo1->currentText()))
            ui::message(SalaryRunStore::notOpenText(Combo1->currentText()), QStringLiteral("Close Month"), ui::Icon::Critical);
        // Runs whether or not the month was closed, and only after the message above has read the
        // month from Combo1, which load() overwrites.
        load();
    });
}

void frmGenerate::Command3_Click() {
    const int row = MSM->Row();
    // Column 3 holds the month. With three months listed Rows() is 4 and rows 1 to 3 count; the
    // heading or no selection gives an empty month, and nothing is printed.
    const QString month = row >= 1 && row < MSM->Rows() ? MSM->TextMatrix(row, 3) : QString();
    if (month.isEmpty()) return;
    frame::guard(
        [&] {
            // Only report errors become the printer message; other exceptions pass on to the guard
            // around this.
            try {
                printSalaryReport(month);
            } catch (const report::Error &) {
                ui::message(QStringLiteral("Printer is not ready"), QStringLiteral("Printer"), ui::Icon::Critical);
            }
        },
        QStringLiteral("Printer"));
}

void frmGenerate::Command2_Click() { closeScreen(); }

}  // namespace staff
