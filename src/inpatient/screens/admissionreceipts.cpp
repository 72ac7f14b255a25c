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
#include "inpatient/screens/admissionhooks.h"
#include "inpatient/screens/admissionlabtab.h"
#include "inpatient/screens/diagnosticstab.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/chargegrid.h"
#include "reception/screens/receiptprinting.h"

namespace inpatient {

namespace {

// The work grids' columns the receipts read.
constexpr int LabLineSerial = 8;      // MsLab's SNO
constexpr int DiagnosticAccount = 1;  // MsDiagnostics' ACTNo
constexpr int DiagnosticToken = 12;   // MsDiagnostics' TmpRNDT
constexpr int LedgerSerial = 1;       // MsAccount's SNO

QString boxText(frmPatAdmission &screen, const char *name) {
    if (auto *line = screen.findChild<QLineEdit *>(QLatin1String(name))) return line->text();
    if (auto *list = screen.findChild<QComboBox *>(QLatin1String(name))) return list->currentText();
    return {};
}

void refuseNoRecord() { ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical); }

}  // namespace

PatientHead patientHead(frmPatAdmission &screen) {
    const AdmissionScreenState &st = screen.state();
    PatientHead h;
    h.prNo = st.CurrentPrNo.trimmed();
    h.name = boxText(screen, "Text3");
    h.age = boxText(screen, "Text4");
    h.gender = boxText(screen, "Combo1");
    h.contact = boxText(screen, "Text6");
    h.bed = st.BedLocation;
    h.pid = st.CurrentPatientId;
    h.sehatCard = screen.isSehatCard();
    return h;
}

void printAdmissionSlip(frmPatAdmission &screen) {
    frame::guard([&screen] {
        // The visit shown, not the one the navigation last stepped to: a save does not move that.
        const auto slip = AdmissionPrints(frame::session().computerName)
                              .slip(screen.state().CurrentVisitSno, frame::session().settings.printHeadingPrescription);
        if (slip) frame::ShowReport(*slip);
    });
}

void printStatement(frmPatAdmission &screen) {
    frame::guard([&screen] {
        const auto statement =
            PrintPatientStatement(screen.state().CurrentPrNo, ui::Clock::today(), frame::session().settings.printHeadingPrescription);
        if (statement) frame::ShowReport(*statement);
    });
}

void printAccountSummary(frmPatAdmission &screen) {
    frame::guard([&screen] {
        const QString prNo = screen.state().CurrentPrNo.trimmed();
        if (prNo.isEmpty()) return;
        GroupedReport summary = PrintAccountSummary(prNo, screen.patientName(), boxText(screen, "Combo5"));
        frame::SetReportHeader(summary.layout);
        frame::ShowGroupedReport(summary.layout, summary.data);
    });
}

void printGeneralReceipt(frmPatAdmission &screen, qint64 ledgerSno) {
    frame::guard([&screen, ledgerSno] {
        PatientHead head = patientHead(screen);
        head.bed = boxText(screen, "Combo8") + QStringLiteral(" (") + boxText(screen, "Combo9") + u')';
        if (const auto receipt = AdmissionPrints(frame::session().computerName).generalReceipt(ledgerSno, head)) frame::ShowReport(*receipt);
    });
}

namespace {

// Once per screen, at its first reset: by then every tab has made its controls, whichever was
// installed first.
void wireAccountPrints(frmPatAdmission &screen) {
    static const char *const Wired = "admissionPrintsWired";
    if (screen.property(Wired).toBool()) return;
    screen.setProperty(Wired, true);
    frmPatAdmission *desk = &screen;
    const auto wire = [desk](const char *name, auto handler) {
        if (auto *button = desk->findChild<QPushButton *>(QLatin1String(name))) QObject::connect(button, &QPushButton::clicked, desk, handler);
    };
    wire("cmdAccountsPrint", [desk] { printStatement(*desk); });
    wire("cmdGroupAccounts", [desk] { printAccountSummary(*desk); });
    wire("cmdReceipt", [desk] {
        auto *ledger = desk->findChild<frame::FlexGrid *>(QStringLiteral("MsAccount"));
        if (!ledger || ledger->Row() < 1 || ledger->Row() >= ledger->Rows()) return;
        printGeneralReceipt(*desk, ledger->TextMatrix(ledger->Row(), LedgerSerial).toLongLong());
    });
}

}  // namespace

void installAdmissionPrints() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AdmissionHooks &hooks = admissionHooks();
    auto before = hooks.ClearAll;
    hooks.ClearAll = [before](frmPatAdmission &screen) {
        if (before) before(screen);
        wireAccountPrints(screen);
    };
}

AdmissionLabReceipt::AdmissionLabReceipt(frmPatAdmission &screen, AdmissionLabTab &lab, QWidget *parent)
    : QGroupBox(parent), m_screen(screen), m_lab(lab) {
    setObjectName(QStringLiteral("LabReceipt"));
    frame::Form f(this);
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
    // Several tests may be chosen for the receipt.
    m_lab.MsLab->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lab.MsLab->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_lab.MsLab, &reception::ChargeGrid::totalChanged, this, [this] {
        cmdPrintLab->setEnabled(m_lab.MsLab->rowCount() > 0 && frame::hasRight(frame::Right::ReceptionSave));
    });
    connect(cmdPrintLab, &QPushButton::clicked, this, &AdmissionLabReceipt::PrintLab_Click);
}

void AdmissionLabReceipt::PrintLab_Click() {
    frame::guard([this] {
        AdmissionScreenState &st = m_screen.state();
        if (!st.LabListSaved) {
            ui::message(QStringLiteral("Save the test record and then try to print."), QStringLiteral("Print"), ui::Icon::Critical);
            return;
        }
        LabChoice choice{st.CurrentPrNo.trimmed(), st.CurrentLabNo, {}};
        if (optPrintSelected->isChecked()) {
            reception::ChargeGrid *grid = m_lab.MsLab;
            for (const QModelIndex &index : grid->selectionModel()->selectedRows()) choice.serials << grid->value(index.row(), LabLineSerial).toInt();
            if (choice.serials.isEmpty() && grid->currentRow() >= 0) choice.serials << grid->value(grid->currentRow(), LabLineSerial).toInt();
            if (choice.serials.isEmpty()) choice.serials << -1;  // nothing chosen: nothing to print
        }
        PatientHead head = patientHead(m_screen);
        if (m_lab.optDonor->isChecked()) head.donor = m_screen.labDonorBox()->currentText();
        AdmissionPrints prints(frame::session().computerName);
        const auto receipt = prints.laboratory(choice, head, frame::session().settings.printHeadingReports);
        if (!receipt) {
            refuseNoRecord();
            return;
        }
        reception::printChargeReceipt(*receipt, prints.options(reception::ChargeReceiptKind::Laboratory));
        prints.countLaboratory(choice);
        m_lab.RefreshLabGrid();
    });
}

DiagnosticsReceiptBox::DiagnosticsReceiptBox(frmPatAdmission &screen, DiagnosticsTab &diagnostics, QWidget *parent)
    : QGroupBox(parent), m_screen(screen), m_diagnostics(diagnostics) {
    setObjectName(QStringLiteral("DiagnosticsReceipt"));
    frame::Form f(this);
    optPrintGroup = f.option("optPrintGroup", "Print Group");
    optPrintSelected = f.option("optPrintSelectedDiag", "Print selected");
    optPrintGroup->setChecked(true);
    cmdPrintDiag = f.button("cmdPrintDiag", "Print");
    cmdPrintDiag->setToolTip(QStringLiteral("Print the Tests Slip"));
    auto *row = new QHBoxLayout(this);
    row->addWidget(optPrintGroup);
    row->addWidget(optPrintSelected);
    row->addWidget(cmdPrintDiag);
    connect(cmdPrintDiag, &QPushButton::clicked, this, &DiagnosticsReceiptBox::PrintDiag_Click);
}

void DiagnosticsReceiptBox::PrintDiag_Click() {
    frame::guard([this] {
        reception::ChargeGrid *grid = m_diagnostics.MsDiagnostics;
        const int row = grid->currentRow();
        if (row < 0) {
            refuseNoRecord();
            return;
        }
        reception::DiagnosticChoice choice;
        if (optPrintGroup->isChecked()) choice.account = grid->value(row, DiagnosticAccount).toInt();
        else choice.tokens << grid->value(row, DiagnosticToken);
        const PatientHead head = patientHead(m_screen);
        QDate admitted;
        if (auto *date = m_screen.findChild<QDateEdit *>(QStringLiteral("DT1"))) admitted = date->date();
        AdmissionPrints prints(frame::session().computerName);
        const auto receipt = prints.specialDiagnostics(choice, head, admitted, frame::session().settings.printHeadingReports);
        if (!receipt) {
            refuseNoRecord();
            return;
        }
        reception::printChargeReceipt(*receipt, prints.options(reception::ChargeReceiptKind::SpecialDiagnostics));
        prints.countSpecialDiagnostics(head.prNo, choice);
        m_diagnostics.RefreshDiagnosticsGrid();
    });
}

}  // namespace inpatient
