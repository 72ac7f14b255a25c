/*
 * Collects a patient status and up to two date ranges, and hands them as one filter to either a
 * printed list or a spreadsheet export. BuildPatientListQueries is the single place where the
 * controls become conditions, so both outputs select by the same rules. The constructor sets the
 * starting dates and checks, then ties each date pair to its check box and the discharge frame to
 * the Discharged option. The export passes its rows through a hidden grid and brackets the work
 * with setBusy, which must be called in pairs.
 */
#include "inpatient/screens/frmSCRep2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"

namespace inpatient {

frmSCRep2::frmSCRep2(QWidget *parent) : Screen(QStringLiteral("frmSCRep2"), QStringLiteral("Sehat Card Report"), parent) {
    buildControls();
    const QDate today = ui::Clock::today();
    const QDate monthStart(today.year(), today.month(), 1);
    // The default admission range starts thirty days before the first of this month, which is not
    // a calendar month: on 20 May it starts on 1 April, on 20 April it starts on 2 March.
    DTP1->setDate(monthStart.addDays(-30));
    DTP2->setDate(today);
    DTP3->setDate(monthStart);
    DTP4->setDate(today);
    // This is set before Frame2 is connected below. The frame starts out visible, which suits
    // Discharged; starting with the other option would need the frame hidden by hand.
    Option2->setChecked(true);
    Check1->setChecked(true);
    Check2->setChecked(false);
    for (auto [check, from, to] : {std::tuple{Check1, DTP1, DTP2}, std::tuple{Check2, DTP3, DTP4}}) {
        // The signal reports changes only, so the starting state of each date pair is set
        // directly.
        from->setEnabled(check->isChecked());
        to->setEnabled(check->isChecked());
        connect(check, &QCheckBox::toggled, this, [from, to](bool on) {
            from->setEnabled(on);
            to->setEnabled(on);
        });
    }
    connect(Option2, &QRadioButton::toggled, Frame2, &QWidget::setVisible);
    connect(cmdReport, &QPushButton::clicked, this, &frmSCRep2::cmdReport_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmSCRep2::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
}

void frmSCRep2::buildControls() {
    auto *outer = new QVBoxLayout(this);
    frame::Form form(this);
    QGroupBox *status = form.frame(QStringLiteral("Frame3"), QStringLiteral("Status"));
    frame::Form inStatus = form.within(status);
    Option1 = inStatus.option(QStringLiteral("Option1"), QStringLiteral("Presently Admitted"));
    Option2 = inStatus.option(QStringLiteral("Option2"), QStringLiteral("Discharged"));
    auto *statusRow = new QHBoxLayout(status);
    statusRow->addWidget(Option1);
    statusRow->addWidget(Option2);
    outer->addWidget(status);

    // The control parameters are references to the member pointers, so each call creates the
    // widgets and also stores them in the members. The box has to be created first because the
    // other controls are placed within it.
    auto range = [&](QGroupBox *&box, const QString &name, QCheckBox *&check, const QString &checkName, const QString &caption,
                     QDateEdit *&from, const QString &fromName, QDateEdit *&to, const QString &toName) {
        box = form.frame(name, QString());
        frame::Form in = form.within(box);
        check = in.checkBox(checkName, caption);
        from = in.dateEdit(fromName, QStringLiteral("From"));
        to = in.dateEdit(toName, QStringLiteral("To"));
        for (QDateEdit *d : {from, to}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        auto *rows = new QFormLayout(box);
        rows->addRow(check);
        frame::Form::addRow(rows, from);
        frame::Form::addRow(rows, to);
        outer->addWidget(box);
    };
    range(Frame1, QStringLiteral("Frame1"), Check1, QStringLiteral("Check1"), QStringLiteral("Admission Date"), DTP1, QStringLiteral("DTP1"),
          DTP2, QStringLiteral("DTP2"));
    range(Frame2, QStringLiteral("Frame2"), Check2, QStringLiteral("Check2"), QStringLiteral("Discharged Date"), DTP3,
          QStringLiteral("DTP3"), DTP4, QStringLiteral("DTP4"));

    MSF1 = form.grid(QStringLiteral("MSF1"), frame::Caption::unlabelled(QStringLiteral("Sehat Card patients")));
    // Kept out of the layout as well as hidden; cmdExcel_Click uses it only to carry rows to
    // FlexExcel.
    MSF1->hide();
    lblWait = form.label(QStringLiteral("lblWait"), QStringLiteral("Wait Please !"), QStringLiteral("Export"));
    lblWait->hide();
    PG = new QProgressBar(this);
    PG->setObjectName(QStringLiteral("PG"));
    PG->hide();
    outer->addWidget(lblWait);
    outer->addWidget(PG);
    outer->addStretch();
    cmdReport = form.button(QStringLiteral("cmdReport"), QStringLiteral("Report"));
    cmdExcel = form.button(QStringLiteral("cmdExcel"), QStringLiteral("Excel Report"));
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    outer->addLayout(frame::Form::buttonRow({cmdReport, cmdExcel, cmdClose}));
}

PatientListFilter frmSCRep2::BuildPatientListQueries() const {
    PatientListFilter f;
    f.discharged = Option2->isChecked();
    if (Check1->isChecked()) f.admission = DateRange{DTP1->date(), DTP2->date()};
    // The discharge range counts only for discharged patients. Check2 may still be ticked inside
    // the hidden Frame2 after a switch to Presently Admitted, and its dates must not limit that
    // list.
    if (f.discharged && Check2->isChecked()) f.discharge = DateRange{DTP3->date(), DTP4->date()};
    return f;
}

void frmSCRep2::cmdReport_Click() {
    frame::guard([&] { frame::ShowReport(SehatCardReports::patientListReport(BuildPatientListQueries(), ui::Clock::today())); });
}

void frmSCRep2::setBusy(bool busy) {
    // Qt keeps override cursors on a stack, so every call with true needs one with false, or the
    // wait cursor stays.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    lblWait->setVisible(busy);
    // Enabling a frame again does not wake date boxes whose check is off: Qt keeps a child's own
    // disabled state apart from its parent's.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdReport, cmdExcel, cmdClose, Frame1, Frame2}) w->setEnabled(!busy);
}

void frmSCRep2::cmdExcel_Click() {
    setBusy(true);
    frame::guard([&] {
        frame::FillGrid(SehatCardReports::patientSheet(BuildPatientListQueries()), MSF1);
        frame::FlexExcel(MSF1, PG);
    });
    // Outside the guarded block, so the cursor and the controls come back after a failure that the
    // guard handles.
    setBusy(false);
}

}  // namespace inpatient
