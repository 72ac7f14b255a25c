/*
 * Works on two levels: the filtered patient list PFG on the first tab, and the clicked patient's
 * visits MSPH on the second, whose current row decides the notes, the slip and the laboratory
 * record. PFG_Click carries a patient from one to the other by filling the labels and MSPH, then
 * shows the first visit's notes. Refilling the patient list leaves the second tab as it was until
 * a row is clicked. The slip therefore follows the patient in Label5 and MSPH, while the death
 * certificate follows PFG's current row.
 */
#include "reception/screens/frmPHistory.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/waitcursor.h"
#include "platform/ui/ui.h"
#include "reception/screens/fieldrows.h"
#include "reception/storedcolumns.h"

namespace reception {

using frame::Right;

namespace {

// PFG's columns after the row number.
constexpr int PidColumn = 1, NameColumn = 2, PrNoColumn = 3, ContactColumn = 5, AddressColumn = 6, AdmittedColumn = 9;
// Compared with the number in AdmittedColumn. Text there that is no number converts to 0 and so
// does not count as discharged.
constexpr int Discharged = 2;

}  // namespace

frmPHistory::frmPHistory(QWidget *parent)
    : Screen(QStringLiteral("frmPHistory"), QStringLiteral("Patient History"), parent, Qt::Window) {
    frame::Form form(this);
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Patient History"));
    QWidget *search = frame::Form::tab(SST, QStringLiteral("Patient Search"));
    QWidget *history = frame::Form::tab(SST, QStringLiteral("History"));
    frame::Form::tab(SST, QStringLiteral("Reports"));

    frame::Form s = form.within(search);
    Text1 = s.lineEdit(QStringLiteral("Text1"), "Name:");
    Text2 = s.lineEdit(QStringLiteral("Text2"), "Contact #:");
    Text3 = s.lineEdit(QStringLiteral("Text3"), "Address:");
    Text8 = s.lineEdit(QStringLiteral("Text8"), "PR No:");
    frame::storesNoText({Text1, Text2, Text3, Text8});  // a search
    Option1 = s.option(QStringLiteral("Option1"), QStringLiteral("All Patients"));
    Option2 = s.option(QStringLiteral("Option2"), QStringLiteral("OPD Patients"));
    Option3 = s.option(QStringLiteral("Option3"), QStringLiteral("Currently Admitted"));
    Option4 = s.option(QStringLiteral("Option4"), QStringLiteral("Discharged"));
    Option1->setChecked(true);
    PFG = s.grid(QStringLiteral("PFG"), frame::Caption::unlabelled(QStringLiteral("Patients")));
    WanButton1 = s.button(QStringLiteral("WanButton1"), QStringLiteral("Death Certificate"));
    QFormLayout *filters = fieldRows({Text1, Text2, Text3, Text8});
    auto *options = new QHBoxLayout;
    for (QRadioButton *o : {Option1, Option2, Option3, Option4}) options->addWidget(o);
    options->addStretch(1);
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->addLayout(filters);
    searchLayout->addLayout(options);
    searchLayout->addWidget(PFG, 1);
    searchLayout->addLayout(frame::Form::buttonRow({WanButton1}));

    frame::Form h = form.within(history);
    MSPH = h.grid(QStringLiteral("MSPH"), frame::Caption::unlabelled(QStringLiteral("Visits")));
    QGroupBox *Frame1 = h.frame(QStringLiteral("Frame1"), QStringLiteral("Patinet Main"));
    frame::Form f = form.within(Frame1);
    Label5 = f.label(QStringLiteral("Label5"), QStringLiteral("0"), QStringLiteral("PID:"));
    Label6 = f.label(QStringLiteral("Label6"), QString(), QStringLiteral("Name:"));
    Label7 = f.label(QStringLiteral("Label7"), QString(), QStringLiteral("Contact #"));
    Label8 = f.label(QStringLiteral("Label8"), QString(), QStringLiteral("Address:"));
    frame::showsStored({{Label6, stored::PatientName}, {Label7, stored::PatientContact}, {Label8, stored::PatientAddress}});
    auto *patient = new QFormLayout(Frame1);
    patient->addRow(new QLabel(QStringLiteral("PID:"), Frame1), Label5);
    patient->addRow(new QLabel(QStringLiteral("Name:"), Frame1), Label6);
    patient->addRow(new QLabel(QStringLiteral("Contact #"), Frame1), Label7);
    patient->addRow(new QLabel(QStringLiteral("Address:"), Frame1), Label8);
    // Builds a read-only note box directly, so its object name has to be set here. The accessible
    // name is used a second time below, as the text of the visible caption.
    const auto note = [&](const char *name, const char *caption) {
        auto *box = new QPlainTextEdit(history);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setAccessibleName(QString::fromLatin1(caption));
        return box;
    };
    Text4 = note("Text4", "History");
    Text5 = note("Text5", "Prescription");
    Text6 = note("Text6", "Tests Suggested");
    Text7 = note("Text7", "Advoice / Prevention");
    WanButton2 = h.button(QStringLiteral("WanButton2"), QStringLiteral("Print"));
    WanButton2->setToolTip(QStringLiteral("Print Patient Slip"));
    WanButton6 = h.button(QStringLiteral("WanButton6"), QStringLiteral("Lab"));
    WanButton6->setToolTip(QStringLiteral("See Lab Record"));
    auto *notes = new QGridLayout;
    int k = 0;
    // Two boxes side by side, each under its caption: k / 2 picks the pair of grid rows and k % 2
    // the column. For Text6, k is 2, which puts the caption at row 2 and the box at row 3, both in
    // column 0.
    for (QPlainTextEdit *box : {Text4, Text5, Text6, Text7}) {
        auto *caption = new QLabel(box->accessibleName(), history);
        caption->setBuddy(box);
        notes->addWidget(caption, (k / 2) * 2, k % 2);
        notes->addWidget(box, (k / 2) * 2 + 1, k % 2);
        ++k;
    }
    auto *top = new QHBoxLayout;
    top->addWidget(MSPH, 2);
    top->addWidget(Frame1, 1);
    auto *historyLayout = new QVBoxLayout(history);
    historyLayout->addLayout(top, 1);
    historyLayout->addLayout(notes, 2);
    historyLayout->addLayout(frame::Form::buttonRow({WanButton2, WanButton6}));

    WanButton5 = form.button(QStringLiteral("WanButton5"), QStringLiteral("Close"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SST, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton5}));
    resize(1050, 680);

    frame::applyFieldConventions(this, {{.field = Text1, .next = PFG}, {.field = Text2, .next = PFG}, {.field = Text3, .next = PFG}});
    for (QLineEdit *box : {Text1, Text2, Text3, Text8}) connect(box, &QLineEdit::textChanged, this, [this] { FillPatientList(); });
    // clicked comes once, from the option pressed. toggled would fire for the option switched off
    // as well as the one switched on and fill the list twice.
    for (QRadioButton *o : {Option1, Option2, Option3, Option4}) connect(o, &QRadioButton::clicked, this, [this] { FillPatientList(); });
    // Moving through the list by keyboard updates just the certificate button; a patient's visits
    // are loaded by a mouse click.
    connect(PFG, &QTableWidget::currentCellChanged, this, [this] { showCertificateButton(); });
    connect(PFG, &QTableWidget::cellClicked, this, [this] { PFG_Click(); });
    // The tab is turned only with the right that PFG_Click itself checks; without it nothing was
    // loaded and the search tab stays in front.
    connect(PFG, &QTableWidget::cellDoubleClicked, this, [this] {
        PFG_Click();
        if (frame::hasRight(Right::ReceptionReport)) SST->setCurrentIndex(1);
    });
    // Covers moves by keyboard and by mouse. The cellClicked connection after it also reloads the
    // notes when the clicked cell is already the current one.
    connect(MSPH, &QTableWidget::currentCellChanged, this, [this] { ShowVisitNotes(); });
    connect(MSPH, &QTableWidget::cellClicked, this, [this] { ShowVisitNotes(); });
    connect(WanButton1, &QPushButton::clicked, this, &frmPHistory::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmPHistory::WanButton2_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmPHistory::WanButton5_Click);
    connect(WanButton6, &QPushButton::clicked, this, &frmPHistory::WanButton6_Click);

    frame::guardLoad([this] {
        WanButton2->setEnabled(frame::hasRight(Right::ReceptionReport));
        // Stays off until ShowVisitNotes finds a visit with a laboratory order.
        WanButton6->setEnabled(false);
        FillPatientList();
    });
}

// Runs at each change of a search box and each click on an option, taking all the filters
// together. With Option1 checked the state stays VisitState::Any.
void frmPHistory::FillPatientList() {
    frame::guard([this] {
        frame::WaitCursor wait;
        // Filled by position: the texts must stand in the order in which HistoryFilters declares
        // its fields, or a box would filter by the wrong one.
        HistoryFilters f{Text1->text(), Text2->text(), Text3->text(), Text8->text(), VisitState::Any};
        if (Option2->isChecked()) f.state = VisitState::OutPatient;
        else if (Option3->isChecked()) f.state = VisitState::Admitted;
        else if (Option4->isChecked()) f.state = VisitState::Discharged;
        frame::FillGrid(PatientHistory::patientList(f), PFG);
        // The list starts at column 1, so its nine widths run from PidColumn to AdmittedColumn.
        PFG->setColWidths(1, {600, 2050, 1300, 675, 2000, 3000, 1030, 2000, 600});
        PFG->setRow(1);  // a refilled list stands on its first row
        // Called directly because the current cell may be the same as before the refill, in which
        // case currentCellChanged is not emitted although another patient now stands there.
        showCertificateButton();
    });
}

// Row 0 is the heading row, and an empty list has no row 1, so both bounds are checked before the
// cell is read.
void frmPHistory::showCertificateButton() {
    const int row = PFG->Row();
    const bool discharged = row >= 1 && row < PFG->Rows() && PFG->TextMatrix(row, AdmittedColumn).toInt() == Discharged;
    WanButton1->setVisible(discharged && frame::hasRight(Right::AdmissionReport));
}

// The patient's details are copied from the listed row; only the visits are queried, by the PID
// just placed in Label5. That label is later what tells WanButton2_Click that a patient was
// chosen.
void frmPHistory::PFG_Click() {
    if (!frame::hasRight(Right::ReceptionReport)) return;
    const int row = PFG->Row();
    if (row < 1 || row >= PFG->Rows()) return;
    frame::guard([&] {
        Label5->setText(PFG->TextMatrix(row, PidColumn));
        Label6->setText(PFG->TextMatrix(row, NameColumn));
        Label7->setText(PFG->TextMatrix(row, ContactColumn));
        Label8->setText(PFG->TextMatrix(row, AddressColumn));
        frame::FillGrid(PatientHistory::visitsOf(Label5->text().toLongLong()), MSPH);
        // Six widths for columns 1 to 6; the 0 hides the last.
        MSPH->setColWidths(1, {1125, 960, 1050, 1500, 1500, 0});
        MSPH->setRow(1);
        // The new patient's first visit can occupy the same cell as the former patient's, which
        // emits no currentCellChanged. Without this call the former patient's notes could remain
        // on show.
        ShowVisitNotes();
    });
}

// Empty when MSPH has no current visit row, as for a patient without visits; callers must allow
// for that.
QString frmPHistory::chosenVisit() const {
    const int row = MSPH->Row();
    return row >= 1 && row < MSPH->Rows() ? MSPH->TextMatrix(row, 1) : QString();
}

// Without a visit or without notes for it the four boxes are blanked, so they do not keep another
// visit's text.
void frmPHistory::ShowVisitNotes() {
    frame::guard([this] {
        const QString prNo = chosenVisit();
        const std::optional<HistoryNotes> n = prNo.isEmpty() ? std::nullopt : m_history.notes(prNo);
        Text4->setPlainText(n ? n->history : QString());
        Text5->setPlainText(n ? n->medicine : QString());
        Text6->setPlainText(n ? n->tests : QString());
        Text7->setPlainText(n ? n->advice : QString());
        // The order saves queries: the laboratory orders are looked up only once a visit is chosen
        // and the right is held.
        WanButton6->setEnabled(!prNo.isEmpty() && frame::hasRight(Right::ReceptionReport) && m_history.hasLaboratoryOrder(prNo));
    });
}

void frmPHistory::WanButton6_Click() {
    const QString prNo = chosenVisit();
    if (prNo.isEmpty()) return;
    frame::guard([&] { frame::openScreen(QStringLiteral("frmTestRep"), {}, {prNo, true}); });
}

void frmPHistory::WanButton2_Click() {
    // Label5 starts as "0", so 0 here means that no patient has been chosen yet, and the user is
    // sent back to the search tab.
    if (Label5->text().toLongLong() == 0) {
        ui::message(QStringLiteral("Select a Patient please."), QStringLiteral("Patient ??"), ui::Icon::Critical);
        SST->setCurrentIndex(0);
        return;
    }
    frame::guard([this] {
        // The slip is for the visit current in MSPH, not the latest one; if none comes back, no
        // report is opened.
        if (const auto slip = m_history.slip(chosenVisit(), frame::session().computerName, frame::session().settings.printHeadingPrescription))
            frame::ShowReport(*slip);
    });
}

// Uses PFG's current row and not Label5, so the certificate is for the highlighted patient even
// while another patient's history is loaded on the second tab.
void frmPHistory::WanButton1_Click() {
    const int row = PFG->Row();
    if (row < 1 || row >= PFG->Rows()) return;
    const QString prNo = PFG->TextMatrix(row, PrNoColumn);
    frame::guard([&] {
        const auto patient = m_history.nameAndCnic(prNo);
        // The screen opens even when nothing is found for the PR number, with empty texts in the
        // second and third arguments.
        frame::openScreen(QStringLiteral("frmDeathCert"), {}, {prNo, patient ? patient->first : QString(), patient ? patient->second : QString()});
    });
}

void frmPHistory::WanButton5_Click() { closeScreen(); }

}  // namespace reception
