/*
 * Runs the sample collection screen: an order is searched for, shown, and given sample records,
 * beside a list of ordered tests. A search goes through LoadRecord, which shows a single match
 * through showOrder or offers several in a pick list whose keys eventFilter handles. The
 * laboratory number in txtSearch is shared state: showOrder writes it, and both the sample list
 * and the save read it back. m_editMode, m_sampleId and m_sampleRead decide whether a save adds a
 * sample or changes the one read, while m_orderDay and m_visitState decide whether the sample
 * buttons are open. Database work runs inside frame::guard, and code that depends on its success
 * checks the returned flag or a value that was set beforehand.
 */
#include "laboratory/screens/frmLabSample.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/data/dataaccess.h"
#include "frame/data/rowset.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/ordertestremoval.h"
#include "frame/widgets/refusalbox.h"
#include "laboratory/storedcolumns.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

using R = frame::Right;

// Columns of the filled grids (column 0 is the hidden counter).
constexpr int SId = 1, SPrNo = 6;
// Cell positions in grdTests. The click, delete and report handlers read a row back through them,
// so they have to follow the column order that orderTests returns, shifted by one for the counter.
constexpr int TPrNo = 2, TInvNo = 3, TRslt = 6, TCode = 7;
// Fields of an order match.
enum OrderField { OPrNo, OPid, OPName, OContact, ORDate, OEmpName, ODepName, OAdmitted, OInvNo };

// The day as the grids show dates.
QString dayText(const QVariant &v) { return frame::valueText(v); }

}  // namespace

// Creates the controls, lays them out, connects them and only then calls Form_Load, because the
// first load clears and fills nearly everything made before it.
frmLabSample::frmLabSample(QWidget *parent) : Screen(QStringLiteral("frmLabSample"), QStringLiteral("Lab Sample"), parent) {
    frame::Form form(this);
    QLabel *title = form.heading(QStringLiteral("lblTitle"), QStringLiteral("Lab Collection Point"));
    txtSearch = form.lineEdit(QStringLiteral("txtSearch"), QStringLiteral("Lab No./Name:"));
    txtPRNo = form.lineEdit(QStringLiteral("txtPRNo"), QStringLiteral("PR No:"));
    txtPName = form.lineEdit(QStringLiteral("txtPName"), QStringLiteral("Patient Name:"));
    txtRDate = form.lineEdit(QStringLiteral("txtRDate"), QStringLiteral("Reg Date:"));
    txtConsultant = form.lineEdit(QStringLiteral("txtConsultant"), QStringLiteral("Consultant:"));
    txtDepartment = form.lineEdit(QStringLiteral("txtDepartment"), QStringLiteral("Department"));
    // These boxes only display the order found. txtPRNo is also passed to the save, so it must not
    // be typed over.
    for (QLineEdit *shown : {txtPRNo, txtPName, txtRDate, txtConsultant, txtDepartment}) shown->setReadOnly(true);
    lblID = form.label(QStringLiteral("lblID"), QString(), QStringLiteral("ID:"));
    txtSample = form.lineEdit(QStringLiteral("txtSample"), QStringLiteral("Sample:"));
    txtTubeNo = form.lineEdit(QStringLiteral("txtTubeNo"), QStringLiteral("Tube #"));
    txtRemarks = form.lineEdit(QStringLiteral("txtRemarks"), QStringLiteral("Remarks:"));
    frame::storeInto({{txtSample, stored::SampleName}, {txtTubeNo, stored::SampleTube}, {txtRemarks, stored::SampleRemarks}});
    frame::storesNoText({txtSearch});
    grdSamples = form.listGrid(QStringLiteral("grdSamples"), QStringLiteral("Samples"));
    cmdSave = form.button(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdDelete = form.button(QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    cmdClear = form.button(QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    cmdEdit = form.button(QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    txtSearchName = form.lineEdit(QStringLiteral("txtSearchName"), QStringLiteral("Search by Name:"));
    frame::storesNoText({txtSearchName});
    cmdRefresh = form.button(QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    // The button shows only an icon, so the accessible name has to carry the caption for screen
    // readers.
    cmdRefresh->setText(QString());
    cmdRefresh->setAccessibleName(QStringLiteral("Refresh"));
    cmdRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    grdTests = form.listGrid(QStringLiteral("grdTests"), QStringLiteral("Ordered tests"));
    cmdTestReport = form.button(QStringLiteral("cmdTestReport"), QStringLiteral("Test Report"));
    cmdDeleteTest = form.button(QStringLiteral("cmdDeleteTest"), QStringLiteral("Delete Test"));
    cmdDeleteTest->setText(QString());
    cmdDeleteTest->setAccessibleName(QStringLiteral("Delete Test"));
    cmdDeleteTest->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdDeleteTest->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    cmdClearAll = form.button(QStringLiteral("cmdClearAll"), QStringLiteral("Clear All"));
    grdPick = form.listGrid(QStringLiteral("grdPick"), QStringLiteral("Orders found"));
    // Stays hidden until a search finds more than one order.
    grdPick->hide();
    lblDay = form.label(QStringLiteral("lblDay"), QStringLiteral("0"), QStringLiteral("Order day"));
    lblAdmitted = form.label(QStringLiteral("lblAdmitted"), QStringLiteral("0"), QStringLiteral("Visit state"));

    // Left: the order and its samples; right: the ordered tests.
    auto *order = new QFormLayout;
    for (QWidget *w : {static_cast<QWidget *>(txtSearch), static_cast<QWidget *>(txtPRNo), static_cast<QWidget *>(txtPName),
                       static_cast<QWidget *>(txtRDate), static_cast<QWidget *>(txtConsultant), static_cast<QWidget *>(txtDepartment)})
        frame::Form::addRow(order, w);
    auto *sample = new QFormLayout;
    sample->addRow(QStringLiteral("ID:"), lblID);
    for (QLineEdit *w : {txtSample, txtTubeNo, txtRemarks}) frame::Form::addRow(sample, w);
    auto *flags = new QHBoxLayout;
    flags->addWidget(lblDay);
    flags->addWidget(lblAdmitted);
    flags->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(order);
    left->addWidget(grdPick);
    left->addLayout(sample);
    left->addWidget(grdSamples, 1);
    left->addLayout(frame::Form::buttonRow({cmdSave, cmdDelete, cmdClear, cmdEdit, cmdClose}));
    left->addLayout(flags);

    auto *search = new QHBoxLayout;
    search->addWidget(frame::Form::captionLabel(txtSearchName));
    search->addWidget(txtSearchName, 1);
    search->addWidget(cmdRefresh);
    auto *right = new QVBoxLayout;
    right->addLayout(search);
    right->addWidget(grdTests, 1);
    right->addLayout(frame::Form::buttonRow({cmdTestReport, cmdDeleteTest, cmdClearAll}));

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto *page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(columns, 1);

    frame::applyFieldConventions(this, {{.field = txtSample, .next = txtTubeNo}, {.field = txtTubeNo, .next = txtRemarks}});
    // Enter on a blank box does nothing, so an empty search never reaches the store.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        if (!txtSearch->text().trimmed().isEmpty()) LoadRecord(txtSearch->text().trimmed());
    });
    connect(txtSearchName, &QLineEdit::returnPressed, this, &frmLabSample::RefreshOrderTests);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmLabSample::RefreshOrderTests);
    connect(cmdSave, &QPushButton::clicked, this, &frmLabSample::cmdSave_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLabSample::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLabSample::cmdDelete_Click);
    // Clear empties the sample entry and leaves the order's boxes and both lists alone; Clear All
    // further down empties the order and its sample list as well.
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        clearSample();
        txtSample->setFocus();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] {
        ClearAll();
        txtSearch->setFocus();
    });
    connect(grdTests, &QTableWidget::cellClicked, this, &frmLabSample::grdTests_Click);
    connect(grdTests, &QTableWidget::cellDoubleClicked, this, &frmLabSample::grdTests_DblClick);
    connect(cmdDeleteTest, &QPushButton::clicked, this, &frmLabSample::cmdDeleteTest_Click);
    connect(cmdTestReport, &QPushButton::clicked, this, &frmLabSample::cmdTestReport_Click);
    // The filter gives the pick list its Enter and Escape keys and closes it when the focus
    // leaves.
    grdPick->installEventFilter(this);

    Form_Load();
}

void frmLabSample::Form_Load() {
    frame::guardLoad([&] {
        ClearAll();
        RefreshOrderTests();
    });
}

// Without arguments value(0) is an invalid QVariant, whose text is empty, so the screen simply
// opens blank. A number is accepted as well as a name, since toString turns 42 into "42".
void frmLabSample::LoadRecord(const QVariantList &arguments) {
    const QString text = arguments.value(0).toString().trimmed();
    if (text.isEmpty()) return;
    txtSearch->setText(text);
    LoadRecord(text);
}

// Sets the buttons by the user's rights alone, without looking at the order. ClearAll relies on
// this to lift a block that SetSampleButtons set for the previous order. The report button is
// hidden without its right, the others are only disabled.
void frmLabSample::applyRights() {
    cmdSave->setEnabled(frame::hasRight(R::LabCollectionSave));
    cmdDelete->setEnabled(frame::hasRight(R::LabCollectionDelete));
    cmdEdit->setEnabled(frame::hasRight(R::LabCollectionEdit));
    cmdTestReport->setVisible(frame::hasRight(R::LaboratoryTestReport));
}

void frmLabSample::showFlags() {
    lblDay->setText(QString::number(m_orderDay));
    lblAdmitted->setText(QString::number(m_visitState));
}

void frmLabSample::clearSample() {
    // The number displayed for a new sample is only an expectation: cmdSave_Click passes 0 as the
    // id outside edit mode and shows the id that the save returns.
    frame::guard([&] { m_sampleId = m_store.expectedNumber(); });
    lblID->setText(QString::number(m_sampleId));
    m_orderDay = 0;
    m_visitState = 0;
    m_editMode = false;
    showFlags();
    for (QLineEdit *box : {txtSample, txtTubeNo, txtRemarks}) box->clear();
}

// Returns the screen to the state without an order. The list of ordered tests keeps its rows, but
// its delete button goes off until a row is clicked again.
void frmLabSample::ClearAll() {
    for (QLineEdit *box : {txtSearch, txtPRNo, txtPName, txtRDate, txtConsultant, txtDepartment, txtSearchName}) box->clear();
    clearSample();
    // One row means the heading row alone, as data rows start at 1.
    grdSamples->setRows(1);
    cmdDeleteTest->setEnabled(false);
    applyRights();
}

// One match is shown at once, several go to the pick list, and with none the order on the screen
// stays as it was.
void frmLabSample::LoadRecord(const QString &text) {
    frame::guard([&] {
        const frame::RowSet found = frame::readRowSet(m_store.orderMatches(text));
        if (found.rows.size() == 1) {
            showOrder(found.rows.first());
        } else if (found.rows.size() > 1) {
            frame::FillGrid(found, grdPick);
            grdPick->show();
            // Selecting the first match lets Enter accept it straight away. The focus must then
            // move to the grid, because the filter sees the keys only while the grid has it.
            grdPick->setRow(1);
            grdPick->setFocus();
        }
    });
}

// Takes a row in OrderField order, zero-based and without the grid's counter column. The search
// text is replaced by the order's own number first, because RefreshSamples at the end reads it
// from that box.
void frmLabSample::showOrder(const QVariantList &row) {
    txtSearch->setText(row.value(OInvNo).toString());
    txtPRNo->setText(row.value(OPrNo).toString());
    txtPName->setText(row.value(OPName).toString());
    txtRDate->setText(dayText(row.value(ORDate)));
    txtConsultant->setText(row.value(OEmpName).toString());
    txtDepartment->setText(row.value(ODepName).toString());
    txtSample->clear();
    txtRemarks->clear();
    txtSample->setFocus();
    // Only the date part counts. An order registered earlier today gives 1 and one from yesterday
    // gives 2; a missing date also gives 2, since an invalid date never equals today.
    m_orderDay = row.value(ORDate).toDate() == ui::Clock::today() ? 1 : 2;
    m_visitState = row.value(OAdmitted).toInt();
    showFlags();
    // Must follow the two assignments above, which it reads to decide on the buttons.
    SetSampleButtons();
    RefreshSamples();
}

// Day 2 with visit state 0 or 2 closes the buttons, day 2 with state 1 leaves them open, and day 1
// leaves them open whatever the state.
void frmLabSample::SetSampleButtons() {
    // Samples of an earlier day's order are added, changed or deleted only while the patient
    // is in the ward.
    const bool closedDay = m_orderDay == 2 && m_visitState != 1;
    // The right is tested again here, so an open day does not enable a button the user may not
    // use.
    cmdSave->setEnabled(!closedDay && frame::hasRight(R::LabCollectionSave));
    cmdDelete->setEnabled(!closedDay && frame::hasRight(R::LabCollectionDelete));
    cmdEdit->setEnabled(!closedDay && frame::hasRight(R::LabCollectionEdit));
}

// Works from the number in txtSearch and not from a stored order id, so that box must hold the
// order's number before this is called.
void frmLabSample::RefreshSamples() {
    frame::guard([&] {
        frame::FillGrid(m_store.samples(leadingNumber(txtSearch->text())), grdSamples);
        grdSamples->setColWidths(0, {0, 500, 1100, 900, 1400, 800, 1200, 1400, 0});
    });
}

// Lists ordered tests across orders, narrowed by the name box, and does not depend on the order
// that is loaded.
void frmLabSample::RefreshOrderTests() {
    frame::guard([&] {
        frame::FillGrid(m_store.orderTests(txtSearchName->text()), grdTests);
        grdTests->setColWidths(0, {0, 0, 1300, 700, 2000, 2000, 600, 900});
    });
    // Refilling replaces the rows for which grdTests_Click checked the right to delete, so a row
    // has to be clicked again. It stands outside the guard and so applies after a failed read too.
    cmdDeleteTest->setEnabled(false);
}

void frmLabSample::hidePickList() {
    grdPick->setRows(1);
    grdPick->hide();
}

// Handles events of the pick list only. Enter and Escape return true and go no further; everything
// else, the loss of focus included, passes on to the base class.
bool frmLabSample::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grdPick) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const int row = grdPick->Row();
                if (row >= 1) {
                    // The grid's counter column shifts each field by one: OInvNo is field 8, so
                    // the number is in cell 9. It is copied before hidePickList removes the rows.
                    const QString order = grdPick->TextMatrix(row, OInvNo + 1);
                    txtSearch->setText(order);
                    // Searches again by the chosen number instead of using the row itself, so the
                    // order is read afresh and shown along the same path as a direct search.
                    LoadRecord(order);
                }
                // showOrder moves the focus to txtSample, so the FocusOut branch may already have
                // closed the list; closing it twice changes nothing.
                hidePickList();
                txtSample->setFocus();
                return true;
            }
            if (key == Qt::Key_Escape) {
                hidePickList();
                txtSearch->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && grdPick->isVisible()) {
            // The visibility test above keeps a list that is already hidden from being closed
            // again when it loses the focus.
            hidePickList();
        }
    }
    return frame::Screen::eventFilter(watched, event);
}

// Checks sample and tube number in turn, stopping at the first blank one with the cursor in it,
// then saves. Three outcomes follow: a failed call ends here with the entry kept, a refusal
// reloads what is stored, and a success takes over the stored id.
void frmLabSample::cmdSave_Click() {
    if (txtSample->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Sample / Specimine collected plesase."), QStringLiteral("Sample"), ui::Icon::Critical);
        txtSample->setFocus();
        return;
    }
    if (txtTubeNo->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Tube Number plesase."), QStringLiteral("Tube #"), ui::Icon::Critical);
        txtTubeNo->setFocus();
        return;
    }
    // The default is written into the box, so the user sees the same remarks that are stored.
    if (txtRemarks->text().trimmed().isEmpty()) txtRemarks->setText(BlankSampleRemarks);
    frame::SaveOutcome<SavedSample> outcome;
    const bool ran = frame::guard([&] {
        // A new sample goes out with an empty read and id 0. An edited one carries its id and the
        // record as it was read, which the store holds the save against.
        outcome = m_store.save({txtPRNo->text(), leadingNumber(txtSearch->text()), txtSample->text(), txtTubeNo->text(), txtRemarks->text(),
                                m_editMode ? m_sampleRead : frame::RecordRead()},
                               m_editMode ? m_sampleId : 0, ui::Clock::now());
    });
    if (!ran) return;
    if (const frame::Refusal *refused = outcome.refusal()) {
        frame::showRefusal(*refused, this);
        // The sample as stored (the entry cleared when it is gone), and the lists as they stand.
        if (m_editMode) editSample(m_sampleId);
        RefreshSamples();
        RefreshOrderTests();
        return;
    }
    // Taking over the read from the save matters in edit mode: a second save is then held against
    // the row just written and not against the one first loaded.
    m_sampleId = outcome.saved()->id;
    m_sampleRead = outcome.saved()->read;
    lblID->setText(QString::number(m_sampleId));
    RefreshSamples();
    ui::message(QStringLiteral("Record Saved."), QStringLiteral("Saved"), ui::Icon::Information);
}

void frmLabSample::cmdEdit_Click() {
    const int row = grdSamples->Row();
    // Row 0 is the heading, so nothing is selected below 1.
    if (row < 1) return;
    editSample(grdSamples->TextMatrix(row, SId).toInt());
}

void frmLabSample::editSample(int id) {
    frame::guard([&] {
        // What the save will hold the sample to, read before the boxes are filled.
        frame::RecordRead read = frame::RecordRead::of(SampleStore::record(id));
        const std::optional<SampleEntry> stored = m_store.sample(id);
        if (!stored) {
            // Gone meanwhile: nothing to edit; a new sample is entered.
            clearSample();
            RefreshSamples();
            return;
        }
        // The members change only once the sample is known to exist, so a read that fails before
        // this point leaves the current entry and mode untouched.
        m_sampleId = id;
        m_sampleRead = std::move(read);
        lblID->setText(QString::number(m_sampleId));
        // The save takes the laboratory number from this box, so it is set to the number stored
        // with the sample.
        txtSearch->setText(QString::number(stored->labNo));
        txtSample->setText(stored->sample);
        txtTubeNo->setText(stored->tubeNo);
        txtRemarks->setText(stored->remarks);
        m_editMode = true;
    });
}

void frmLabSample::cmdDelete_Click() {
    // The row the user chose in the list; none: said so, nothing asked.
    const int row = frame::rowToDelete(grdSamples);
    if (row == 0 || grdSamples->TextMatrix(row, SId).isEmpty()) return;
    if (!frame::askToDeleteRow(grdSamples, row, QStringLiteral("Do you want to delete the selected record?"))) return;
    // The row is identified by PR number and sample id together. The list is reread whether or not
    // the call succeeds, so it shows what is stored.
    frame::guard([&] { m_store.remove(grdSamples->TextMatrix(row, SPrNo), grdSamples->TextMatrix(row, SId).toInt()); });
    RefreshSamples();
}

// Decides whether the clicked test may be deleted. The charge is looked up only for a row whose
// result cell reads "No"; for other rows, or when the lookup fails, removable stays false and the
// button is off.
void frmLabSample::grdTests_Click() {
    const int row = grdTests->Row();
    bool removable = false;
    if (row >= 1 && grdTests->TextMatrix(row, TRslt) == QLatin1String("No"))
        frame::guard([&] { removable = chargeInOpenSession(grdTests->TextMatrix(row, TPrNo), grdTests->TextMatrix(row, TInvNo).toInt()); });
    cmdDeleteTest->setEnabled(removable);
}

// Loads the order of the double-clicked test on the left side, as if its number had been typed
// into the search box.
void frmLabSample::grdTests_DblClick() {
    const int row = grdTests->Row();
    if (row < 1) return;
    const QString order = grdTests->TextMatrix(row, TInvNo);
    txtSearch->setText(order);
    if (!order.trimmed().isEmpty()) LoadRecord(order.trimmed());
}

void frmLabSample::cmdDeleteTest_Click() {
    const int row = frame::rowToDelete(grdTests);
    // The result cell is tested again because the current row can change, by keyboard for
    // instance, without a click that would reset the button.
    if (row == 0 || grdTests->TextMatrix(row, TRslt) != QLatin1String("No")) return;
    if (!frame::askToDeleteRow(grdTests, row, QStringLiteral("Do you want to delete the selected test entry?"))) return;
    // Keeps two kinds of failure apart: ran is false when the call itself failed, while a text in
    // refused is a reason to show the user. Empty after a completed call means that the test was
    // removed.
    std::optional<QString> refused;
    const bool ran = frame::guard([&] {
        refused = removeOrderedTest({grdTests->TextMatrix(row, TPrNo), grdTests->TextMatrix(row, TInvNo).toInt(), grdTests->TextMatrix(row, TCode)});
    });
    if (!ran) return;
    // The list is reread before either message, so the row's current state is already visible
    // behind the box. The cells needed for the removal were read earlier.
    RefreshOrderTests();
    if (refused) {
        ui::message(*refused, QStringLiteral("Delete"), ui::Icon::Critical);
        return;
    }
    ui::message(QStringLiteral("The selected test is deleted."), QStringLiteral("Deleted"), ui::Icon::Information);
}

void frmLabSample::cmdTestReport_Click() {
    const int row = grdTests->Row();
    if (row < 1) return;
    // Opens the report screen by its name and hands it the order's number as the only argument.
    frame::openScreen(QStringLiteral("frmTestRep"), {}, {grdTests->TextMatrix(row, TInvNo).toInt()});
}

}  // namespace laboratory
