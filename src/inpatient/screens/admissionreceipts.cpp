/*
 * Prints what the admission desk hands out, from the slip and the account papers to the laboratory
 * and special-diagnostics receipts. The functions take the visit from the screen, have
 * AdmissionPrints or a report function build the paper, and show or print it if there is one. The
 * two test receipts go further: once printed, they are counted in the store and then on the lines
 * shown, in that order. AdmissionLabReceipt is the box of buttons that does this for the
 * laboratory tab, which switches it on through showPrintable().
 */
#include "inpatient/screens/admissionreceipts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/flexgrid.h"
#include "inpatient/screens/admissionscreen.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/laboratoryview.h"
#include "reception/screens/receiptprinting.h"

namespace inpatient {

namespace {

void refuseNoRecord() { ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical); }

}  // namespace

void printAdmissionSlip(const AdmissionScreen &desk) {
    frame::guard([&desk] {
        // The visit shown, not the one the navigation last stepped to: a save does not move that.
        const auto slip = AdmissionPrints(frame::session().computerName)
                              .slip(desk.visit().sno, frame::session().settings.printHeadingPrescription);
        // A visit without a slip prints nothing and gives no message.
        if (slip) frame::ShowReport(*slip);
    });
}

void printStatement(const AdmissionScreen &desk) {
    frame::guard([&desk] {
        const auto statement =
            PrintPatientStatement(desk.visit().prNo, ui::Clock::today(), frame::session().settings.printHeadingPrescription);
        if (statement) frame::ShowReport(*statement);
    });
}

void printAccountSummary(const AdmissionScreen &desk) {
    frame::guard([&desk] {
        const QString prNo = desk.visit().prNo.trimmed();
        if (prNo.isEmpty()) return;
        GroupedReport summary = PrintAccountSummary(prNo, ui::Clock::today(), desk.patientName(), desk.consultantText());
        // The header is written into the layout, so this must come before the report is shown.
        frame::SetReportHeader(summary.layout);
        frame::ShowGroupedReport(summary.layout, summary.data);
    });
}

void printGeneralReceipt(const AdmissionScreen &desk, qint64 ledgerSno) {
    frame::guard([&desk, ledgerSno] {
        PatientHead head = desk.patientHead();
        // patientHead() returns a copy, so adding the bed here changes this receipt and not the
        // screen.
        head.bed = desk.bedText();
        if (const auto receipt = AdmissionPrints(frame::session().computerName).generalReceipt(ledgerSno, head)) frame::ShowReport(*receipt);
    });
}

// The screen and the laboratory view are kept as references and must outlive the box. The donor is
// kept as a function and asked at print time, so a choice made after the box was built still
// counts.
AdmissionLabReceipt::AdmissionLabReceipt(AdmissionScreen &desk, reception::LaboratoryView &lab, std::function<QString()> donorName,
                                         QWidget *parent)
    : QGroupBox(parent), m_desk(desk), m_lab(lab), m_donorName(std::move(donorName)) {
    setObjectName(QStringLiteral("LabReceipt"));
    frame::Form f(this);
    // Radio buttons exclude one another within the same parent; being children of this box, the
    // pair does not disturb other options on the tab.
    optPrintAll = f.option("optPrintAll", "Print All");
    optPrintSelected = f.option("optPrintSelected", "Print Selected");
    optPrintAll->setChecked(true);
    cmdPrintLab = f.button("cmdPrintLab", "Print");
    cmdPrintLab->setToolTip(QStringLiteral("Print the Tests Slip"));
    cmdPrintLab->setEnabled(false);
    auto *row = new QHBoxLayout(this);
    row->addWidget(optPrintAll);
    row->addWidget(optPrintSelected);
    row->addWidget(cmdPrintLab);
    connect(cmdPrintLab, &QPushButton::clicked, this, &AdmissionLabReceipt::PrintLab_Click);
}

// Governs only the button. Whether the lines are saved is checked on the click, so the button can
// be on while an order still has unsaved tests.
void AdmissionLabReceipt::showPrintable(bool hasLines) {
    cmdPrintLab->setEnabled(hasLines && frame::hasRight(frame::Right::ReceptionSave));
}

// Prints only what is stored: an unsaved list or one the view refuses as changed stops here,
// before a receipt is built.
void AdmissionLabReceipt::PrintLab_Click() {
    frame::guard([this] {
        if (!m_lab.isSaved()) {
            ui::message(QStringLiteral("Save the test record and then try to print."), QStringLiteral("Print"), ui::Icon::Critical);
            return;
        }
        if (m_lab.printRefusedAsChanged()) return;
        LabChoice choice{m_desk.visit().prNo.trimmed(), m_lab.orderNumber(), {}};
        if (optPrintSelected->isChecked()) {
            choice.serials = m_lab.chosenSerials();
            if (choice.serials.isEmpty()) choice.serials << -1;  // nothing chosen: nothing to print
        }
        PatientHead head = m_desk.patientHead();
        head.donor = m_donorName();
        AdmissionPrints prints(frame::session().computerName);
        const auto receipt = prints.laboratory(choice, head, frame::session().settings.printHeadingReports);
        if (!receipt) {
            refuseNoRecord();
            return;
        }
        // Counting follows printing, so a refused receipt, or one whose printing throws, is not
        // counted as printed.
        reception::printChargeReceipt(*receipt, prints.options(reception::ChargeReceiptKind::Laboratory));
        prints.countLaboratory(choice);
        m_lab.linesPrinted(choice.serials);
    });
}

// A group is found by the current line's account and a single line by its token, so a group may be
// printed from a line that is not saved yet.
void printDiagnosticsReceipt(const AdmissionScreen &desk, reception::DiagnosticsView &view, bool group) {
    const reception::ChargeLine *line = view.currentLine();
    // A line not saved yet has no ledger row to print: its token is drawn by the save.
    if (!line || (!group && line->token.isEmpty())) {
        refuseNoRecord();
        return;
    }
    reception::DiagnosticChoice choice;
    if (group) choice.account = line->account;
    else choice.tokens << line->token;
    const PatientHead head = desk.patientHead();
    AdmissionPrints prints(frame::session().computerName);
    const auto receipt = prints.specialDiagnostics(choice, head, desk.admissionDate(), frame::session().settings.printHeadingReports);
    if (!receipt) {
        refuseNoRecord();
        return;
    }
    reception::printChargeReceipt(*receipt, prints.options(reception::ChargeReceiptKind::SpecialDiagnostics));
    prints.countSpecialDiagnostics(head.prNo, choice);
    // Empty tokens mark a group: for account 40 the stored lines of account 40 are counted, for a
    // single line just its own token.
    view.countPrinted(choice.tokens.isEmpty() ? view.storedOfAccount(choice.account) : choice.tokens);
}

}  // namespace inpatient
