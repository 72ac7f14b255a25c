/*
 * Keeps the blood donors of one patient: the upper frame shows whose donors they are, the entry
 * boxes hold one donor, and the grid lists those stored. LoadRecord puts the patient in the
 * labels, and the PR number is read back from its label for the store; Form_Activate, fillGrid and
 * Save do nothing while that label is empty. Whether Save adds or changes a donor hangs on
 * m_editedSerial, which loadDonor and a good save set and clearEntry puts back to 0. m_read goes
 * along with it and must describe the same donor, since the store gets both in one save.
 */
#include "inpatient/screens/frmBlood.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/screens/fieldrows.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "inpatient/storedcolumns.h"
#include "platform/db/dialect.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/storedcolumns.h"

namespace inpatient {

namespace {
// The blank first entry stands for no group. The lookups below fall back to index 0, so it has to
// stay first: an empty or unlisted group then shows as blank and not as some real group.
const QStringList DonorBloodGroups{QStringLiteral(" "),     QStringLiteral("A+ive"),  QStringLiteral("A-ive"),
                              QStringLiteral("B+ive"), QStringLiteral("B-ive"),  QStringLiteral("AB+ive"),
                              QStringLiteral("AB-ive"), QStringLiteral("O+ive"), QStringLiteral("O-ive")};
// The grid's columns after its counter.
enum DonorColumn { DonorSerial = 1 };
}  // namespace

frmBlood::frmBlood(QWidget *parent) : Screen(QStringLiteral("frmBlood"), QStringLiteral("Blood Donation"), parent, Qt::Window) {
    frame::Form form(this);
    QGroupBox *patient = form.frame("fraPatient", "Patient Information");
    frame::Form p = form.within(patient);
    lblPRNO = p.label("lblPRNO", QString(), "PRNO");
    lblPID = p.label("lblPID", QString(), "PID:");
    lblName = p.label("lblName", QString(), "Name:");
    lblConsultant = p.label("lblConsultant", QString(), "Consultant:");
    frame::showsStored({{lblName, reception::stored::PatientName}, {lblConsultant, reception::stored::ConsultantName}});
    lblBloodGroup = p.label("lblBloodGroup", QString(), "Blood Group:");
    auto *patientGrid = new QGridLayout(patient);
    const QStringList captions{QStringLiteral("PRNO"), QStringLiteral("PID:"), QStringLiteral("Name:"), QStringLiteral("Consultant:"),
                               QStringLiteral("Blood Group:")};
    const QList<QLabel *> values{lblPRNO, lblPID, lblName, lblConsultant, lblBloodGroup};
    // Two caption and value pairs to a row: cell 3, the consultant, goes to row 3 / 2 = 1 with its
    // caption in column 2 and its value in column 3. Captions and values are matched by position,
    // so both lists must keep the same order.
    for (int cell = 0; cell < values.size(); ++cell) {
        patientGrid->addWidget(new QLabel(captions[cell], patient), cell / 2, (cell % 2) * 2);
        patientGrid->addWidget(values[cell], cell / 2, (cell % 2) * 2 + 1);
    }

    QGroupBox *entry = form.frame("fraEntry", "Blood Donar Entry");
    frame::Form e = form.within(entry);
    txtSNo = e.lineEdit("txtSNo", "S.No:");
    txtSNo->setReadOnly(true);  // the save numbers a new donor
    dtpDate = e.dateEdit("dtpDate", "Date:");
    txtName = e.lineEdit("txtName", "Name:");
    txtAddress = e.lineEdit("txtAddress", "Address:");
    txtCNIC = e.lineEdit("txtCNIC", "CNIC:");
    txtContact = e.lineEdit("txtContact", "Contact:");
    txtManagedBy = e.lineEdit("txtManagedBy", "Managed By:");
    frame::storeInto({{txtName, stored::DonorName}, {txtAddress, stored::DonorAddress}, {txtCNIC, stored::DonorCnic},
                      {txtContact, stored::DonorContact}, {txtManagedBy, stored::DonationManagedBy}});
    cboBloodGroup = e.comboBox("cboBloodGroup", "Blood Group");
    cboBloodGroup->setEditable(false);
    cmdSave = e.button("cmdSave", "Save");
    cmdNew = e.button("cmdNew", "New");
    cmdLoad = e.button("cmdLoad", "Load Selected");
    cmdDelete = e.button("cmdDelete", "Delete");
    cmdClose = e.button("cmdClose", "Close");
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(fieldRows({txtSNo, dtpDate, txtName, txtAddress, txtCNIC, txtContact, txtManagedBy, cboBloodGroup}));
    entryLayout->addLayout(frame::Form::buttonRow({cmdSave, cmdNew, cmdLoad, cmdDelete, cmdClose}));

    MSBlood = form.listGrid("MSBlood", "Blood donors");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(entry);
    layout->addWidget(MSBlood, 1);
    resize(760, 640);

    frame::applyFieldConventions(this, {{.field = txtName, .filter = frame::KeyFilter::TextSafe, .next = txtAddress},
                                        {.field = txtAddress, .filter = frame::KeyFilter::TextSafe, .next = txtCNIC},
                                        {.field = txtCNIC, .filter = frame::KeyFilter::TextSafe, .next = txtContact},
                                        {.field = txtContact, .filter = frame::KeyFilter::TextSafe, .next = txtManagedBy},
                                        {.field = txtManagedBy, .filter = frame::KeyFilter::TextSafe, .next = cboBloodGroup}});
    connect(cmdSave, &QPushButton::clicked, this, &frmBlood::cmdSave_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmBlood::cmdNew_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmBlood::cmdLoad_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBlood::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBlood::cmdClose_Click);
    connect(MSBlood, &QTableWidget::cellDoubleClicked, this, &frmBlood::cmdLoad_Click);

    // The groups must be in the list before clearEntry, which looks one up by its text.
    cboBloodGroup->addItems(DonorBloodGroups);
    clearEntry();
}

QString frmBlood::prNo() const { return lblPRNO->text().trimmed(); }

void frmBlood::LoadRecord(const QVariantList &arguments) {
    const QVariantList &args = arguments;
    QList<QLabel *> labels{lblPRNO, lblPID, lblName, lblConsultant, lblBloodGroup};
    for (int i = 0; i < labels.size(); ++i) labels[i]->setText(args.value(i).toString());
    const int group = cboBloodGroup->findText(lblBloodGroup->text().trimmed());
    cboBloodGroup->setCurrentIndex(qMax(0, group));
    Form_Activate();
}

void frmBlood::Form_Activate() {
    frame::guard([this] {
        if (prNo().isEmpty()) return;
        // Only an empty box gets the expected serial, so showing the screen again does not put a
        // new number over a loaded donor's.
        if (txtSNo->text().isEmpty()) txtSNo->setText(QString::number(m_store.nextSerial(prNo())));
        fillGrid();
    });
}

// Leaves the serial box empty; callers that want a new donor follow with Form_Activate, which
// fills it. Dropping m_editedSerial and m_read together makes the next save a new donor.
void frmBlood::clearEntry() {
    for (QLineEdit *box : {txtSNo, txtName, txtAddress, txtCNIC, txtContact, txtManagedBy}) box->clear();
    m_editedSerial = 0;
    m_read = {};
    dtpDate->setDate(ui::Clock::today());
    const int group = cboBloodGroup->findText(lblBloodGroup->text().trimmed());
    cboBloodGroup->setCurrentIndex(qMax(0, group));
}

void frmBlood::fillGrid() {
    if (prNo().isEmpty()) return;
    frame::FillGrid(BloodDonorStore::grid(prNo()), MSBlood);
    MSBlood->setColWidths(1, {500, 765, 1365, 1050, 1005, 1230, 1125, 1170});
}

int frmBlood::selectedSerial() const {
    const int row = MSBlood->currentRow();
    // currentRow counts the data rows from 0 and TextMatrix has its heading at 0, so the third
    // donor is row 2 there and 3 here. A result of 0 means nothing is chosen or the cell holds no
    // number.
    return row < 0 ? 0 : MSBlood->TextMatrix(row + 1, DonorSerial).toInt();
}

void frmBlood::cmdSave_Click() {
    frame::guard([this] {
        if (prNo().isEmpty()) return;
        if (txtName->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter donar name please."), QStringLiteral("Donar"), ui::Icon::Information);
            txtName->setFocus();
            return;
        }
        // Blank address, CNIC and contact are filled with short filler text and saved so; only the
        // donor's name and the managing name are required.
        if (txtAddress->text().trimmed().isEmpty()) txtAddress->setText(QStringLiteral(".."));
        if (txtCNIC->text().trimmed().isEmpty()) txtCNIC->setText(QStringLiteral("000"));
        if (txtContact->text().trimmed().isEmpty()) txtContact->setText(QStringLiteral("00"));
        if (txtManagedBy->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter Manged by name please."), QStringLiteral("Managed By"), ui::Icon::Information);
            txtManagedBy->setFocus();
            return;
        }
        // Serial 0 asks for a new donor and the store picks its number, so the one shown in txtSNo
        // is not sent. m_read goes with it for the comparison with what is stored now.
        const frame::SaveOutcome<int> saved =
            m_store.save({prNo(), m_editedSerial, dtpDate->date(), txtName->text(), txtAddress->text(), txtCNIC->text(), txtContact->text(),
                          txtManagedBy->text(), cboBloodGroup->currentText(), m_read});
        if (const frame::Refusal *refused = saved.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            // The donors as stored, the one in the boxes among them.
            fillGrid();
            // An edited donor is shown again as stored, dropping what was typed; a refused new
            // donor stays in the boxes for another try.
            if (m_editedSerial > 0) loadDonor(m_editedSerial);
            return;
        }
        // From here the boxes hold a stored donor: a second Save changes this one and adds no
        // other. The read is taken afresh, or that save would be compared with the state before
        // this one.
        m_editedSerial = *saved.saved();
        m_read = m_store.readDonor(prNo(), m_editedSerial);
        txtSNo->setText(QString::number(m_editedSerial));
        fillGrid();
    });
}

void frmBlood::cmdNew_Click() {
    frame::guard([this] {
        clearEntry();
        Form_Activate();
    });
}

void frmBlood::cmdLoad_Click() {
    frame::guard([this] {
        const int sno = selectedSerial();
        if (sno != 0) loadDonor(sno);
    });
}

void frmBlood::loadDonor(int sno) {
    // Read before the donor that is shown: a change made between the two reads then differs from
    // m_read and can be noticed at the save. In the other order it would count as seen though the
    // boxes never showed it.
    m_read = m_store.readDonor(prNo(), sno);
    const std::optional<BloodDonor> d = m_store.donor(prNo(), sno);
    if (!d) {
        clearEntry();
        Form_Activate();
        return;
    }
    m_editedSerial = d->sno;
    txtSNo->setText(QString::number(d->sno));
    dtpDate->setDate(d->date);
    txtName->setText(d->name);
    // A stored empty group is looked up as the single space of the first entry; a group the list
    // does not hold ends there too.
    cboBloodGroup->setCurrentIndex(qMax(0, cboBloodGroup->findText(d->bloodGroup.isEmpty() ? QStringLiteral(" ") : d->bloodGroup)));
    txtAddress->setText(d->address);
    txtCNIC->setText(d->cnic);
    txtContact->setText(d->contact);
    txtManagedBy->setText(d->managedBy);
}

void frmBlood::cmdDelete_Click() {
    frame::guard([this] {
        // The donor the user chose in the list; none: said so, nothing asked.
        const int row = frame::rowToDelete(MSBlood);
        const int sno = row == 0 ? 0 : MSBlood->TextMatrix(row, DonorSerial).toInt();
        if (sno == 0) return;
        if (!frame::askToDeleteRow(MSBlood, row, QStringLiteral("Do you want to delete the selected record?"), QStringLiteral("Delete?"))) return;
        if (const std::optional<frame::Refusal> refused = m_store.remove(prNo(), sno))
            ui::message(refused->text, refused->title, ui::Icon::Critical);
        // Runs after a refusal too, so the list shows what is stored now.
        fillGrid();
    });
}

// The desk's lists are refilled before this screen closes. shown() gives null when no admission
// screen exists, and then there is nothing to refill.
void frmBlood::cmdClose_Click() {
    // The laboratory orders pick donors from the admission desk's lists.
    if (frmPatAdmission *desk = frmPatAdmission::shown()) desk->LoadBldDonar();
    closeScreen();
}

}  // namespace inpatient
