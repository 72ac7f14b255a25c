/*
 * Edits one test that has a single result line: its header fields together with unit, result and
 * range. The code leads through the screen's LoadTest, and LoadSingleLineTest() fills the boxes.
 * m_code, m_read and m_lineRead belong together: they name the test shown and hold the header and
 * line as they were read, and a save of that same test hands both reads to the store. After a save
 * the tab announces the code to the screen, and retake() brings in what was written elsewhere.
 */
#include "laboratory/screens/singlelinetab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/data/dataaccess.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/screens/frmTestEntry.h"
#include "laboratory/screens/testentrylists.h"
#include "laboratory/storedcolumns.h"
#include "platform/db/connection.h"
#include "platform/ui/ui.h"

namespace laboratory {

SingleLineTab::SingleLineTab(frmTestEntry &screen, QWidget *parent) : QWidget(parent), m_screen(screen) {
    frame::Form form(this);
    txtCode2 = form.lineEdit(QStringLiteral("txtCode2"), QStringLiteral("Code:"));
    txtName2 = form.lineEdit(QStringLiteral("txtName2"), QStringLiteral("Test Name:"));
    txtUnit = form.lineEdit(QStringLiteral("txtUnit"), QStringLiteral("Unit:"));
    txtResult = form.lineEdit(QStringLiteral("txtResult"), QStringLiteral("Initial Result:"));
    txtPrice2 = form.lineEdit(QStringLiteral("txtPrice2"), QStringLiteral("Price:"));
    cmbHead2 = form.comboBox(QStringLiteral("cmbHead2"), QStringLiteral("Heading:"));
    txtRange = form.lineEdit(QStringLiteral("txtRange"), QStringLiteral("Range:"));
    frame::storeInto({{txtCode2, stored::TestCode}, {txtName2, stored::TestName}, {txtUnit, stored::LineUnit},
                      {txtResult, stored::LineResult}, {txtRange, stored::LineRange}});
    frame::storesNoText({txtPrice2});
    cmbType2 = form.comboBox(QStringLiteral("cmbType2"), QStringLiteral("Type:"));
    txtAcc2 = form.lineEdit(QStringLiteral("txtAcc2"), QStringLiteral("Account Head:"));
    // The account is shown as an entry with code and name that the save takes apart again, so it
    // is set by the code and not typed.
    txtAcc2->setReadOnly(true);
    lblSNo2 = form.label(QStringLiteral("lblSNo2"), QString(), QStringLiteral("S.No."));
    cmdSave2 = form.button(QStringLiteral("cmdSave2"), QStringLiteral("Save Test"));
    cmdClear2 = form.button(QStringLiteral("cmdClear2"), QStringLiteral("Clear"));

    auto *fields = new QFormLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{txtCode2, txtName2, txtUnit, txtResult, txtPrice2, cmbHead2, txtRange, cmbType2, txtAcc2})
        frame::Form::addRow(fields, w);
    fields->addRow(new QLabel(QStringLiteral("S.No."), this), lblSNo2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({cmdSave2, cmdClear2}));
    layout->addStretch();

    // These links make the order in which the fields follow one another: name, unit, result,
    // price, range.
    frame::applyFieldConventions(this, {{.field = txtName2, .filter = frame::KeyFilter::TextSafe, .next = txtUnit},
                                        {.field = txtUnit, .next = txtResult},
                                        {.field = txtResult, .next = txtPrice2},
                                        {.field = txtPrice2, .kind = frame::Kind::Amount, .next = txtRange}});

    connect(txtCode2, &QLineEdit::returnPressed, this, &SingleLineTab::txtCode2_Enter);
    connect(cmdSave2, &QPushButton::clicked, this, &SingleLineTab::cmdSave2_Click);
    connect(cmdClear2, &QPushButton::clicked, this, [this] { m_screen.ClearAll(); });
}

void SingleLineTab::applyRights(const TestEntryRights &rights) {
    cmdSave2->setEnabled(rights.save);
    txtCode2->setEnabled(rights.edit);
}

// Brings the tab to its state before any test is loaded. Code and reads are dropped together, so
// that a later save cannot be held to a test that is no longer shown.
void SingleLineTab::reset(qint64 nextSno) {
    lblSNo2->setText(QString::number(nextSno));
    fillLayoutList(cmbType2, true);
    cmbHead2->clear();
    m_screen.fillGroupList(cmbHead2);
    txtAcc2->setText(m_screen.defaultAccount());
    m_code.clear();
    m_read = m_lineRead = {};
}

void SingleLineTab::focusCode() { txtCode2->setFocus(); }

void SingleLineTab::refillGroups() { refillGroupList(cmbHead2); }

// An empty combo takes index -1, which is Qt's value for no current entry.
void SingleLineTab::resetGroup() { cmbHead2->setCurrentIndex(cmbHead2->count() ? 0 : -1); }

// Changes the box alone: nothing is loaded and m_code stays, so until a load or save the typed
// code and the test shown may differ.
void SingleLineTab::setCode(const QString &code) { txtCode2->setText(code); }

void SingleLineTab::txtCode2_Enter() {
    frame::guardField(txtCode2, [&] { m_screen.LoadTest(txtCode2->text().trimmed()); });
}

// The boxes are emptied before the lookup, so a code that is not found, or a test of a layout
// other than C or D, leaves them blank with the price at 0 instead of showing the previous test's
// values.
void SingleLineTab::LoadSingleLineTest(const QString &code) {
    for (QLineEdit *box : {txtName2, txtUnit, txtResult, txtRange}) box->clear();
    txtPrice2->setText(QStringLiteral("0"));
    cmbHead2->setCurrentIndex(-1);
    // What the save will hold the test and its line to, read before what is shown.
    frame::RecordRead read = frame::RecordRead::of(CatalogueStore::test(code));
    frame::RecordRead lineRead = frame::RecordRead::of(CatalogueStore::singleLine(code));
    // With the reads taken first, a change stored in between makes the save's comparison differ;
    // the other way round, the read would hold values the user never saw.
    const std::optional<LoadedTest> test = m_store.singleLineTest(code);
    if (!test || (test->header.layout != QLatin1String("C") && test->header.layout != QLatin1String("D"))) return;
    m_code = test->header.code;
    // The reads become the tab's own only now, once the test is known to belong here, and in step
    // with m_code.
    m_read = std::move(read);
    m_lineRead = std::move(lineRead);
    txtCode2->setText(test->header.code);
    lblSNo2->setText(QString::number(test->sno));
    txtName2->setText(test->header.name);
    txtUnit->setText(test->unit);
    txtResult->setText(test->result);
    frame::showAmount(txtPrice2, test->header.price);
    chooseGroup(cmbHead2, test->group);
    chooseLayout(cmbType2, test->header.layout);
    txtRange->setText(test->range);
    // The test's own account title, so that a second save keeps its revenue where it was.
    const frame::Row account = frame::ReadRow(CatalogueStore::accountTitle(test->header.account), 2);
    txtAcc2->setText(test->header.account ? accountEntry(test->header.account, account[1].toString().trimmed()) : m_screen.defaultAccount());
}

// Checks account, code, name and heading in that order and stops at the first one missing, before
// anything is written. The record is then built from the boxes, stored, and the tab's own state
// renewed from the outcome.
void SingleLineTab::cmdSave2_Click() {
    frame::guard([&] {
        if (refuseMissingAccount(txtAcc2)) return;
        if (refuseMissingField(txtCode2, QStringLiteral("Enter Test Code please."), QStringLiteral("Code"))) return;
        if (refuseMissingField(txtName2, QStringLiteral("Enter Test Name please."), QStringLiteral("Name"))) return;
        if (cmbHead2->currentText().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter Test heading please."), QStringLiteral("Head Name"), ui::Icon::Critical);
            cmbHead2->setFocus();
            return;
        }
        // A blank price counts as 0, and the box is set first so that it shows what is saved.
        if (txtPrice2->text().trimmed().isEmpty()) txtPrice2->setText(QStringLiteral("0"));
        SingleLineTest t;
        t.code = txtCode2->text().trimmed();
        // A code other than the test shown is taken as it stands (an existing one edited, a new
        // one added): this save asks nothing.
        if (t.code == m_code) {
            t.read = m_read;
            t.lineRead = m_lineRead;
        }
        // Name and code both come from the same combo text, so the store gets the pair as the user
        // saw it.
        t.groupName = comboName(cmbHead2->currentText());
        t.accountName = comboName(txtAcc2->text());
        t.name = txtName2->text();
        t.group = frame::ComboCode(cmbHead2->currentText());
        // The layout is the first letter of the entry, the same single letter that the load
        // compares with C and D.
        t.layout = cmbType2->currentText().left(1);
        t.price = frame::amountIn(txtPrice2);
        t.account = frame::ComboCode(txtAcc2->text());
        t.unit = txtUnit->text();
        t.result = txtResult->text();
        t.range = txtRange->text();
        const frame::SaveOutcome<SavedTest> outcome = m_store.saveSingleLine(t);
        // A refusal leaves before m_code and the reads are touched, so the tab still stands for
        // the test it showed before the save.
        if (const frame::Refusal *refused = outcome.refusal()) return m_screen.showRefusedTest(*refused, t.code, SingleLineBoxes);
        m_code = t.code;
        // The outcome carries fresh reads of what was just written. Without them a second save
        // would be compared with the state before the first one.
        m_read = outcome.saved()->test;
        m_lineRead = outcome.saved()->line;
        lblSNo2->setText(QString::number(outcome.saved()->sno));
        // t.range was taken earlier, so the store was handed the text as typed; the dot is put
        // into the box afterwards.
        if (txtRange->text().trimmed().isEmpty()) txtRange->setText(QStringLiteral("."));
        // Announced after the tab's own code and reads are up to date, so that whatever follows
        // from it finds them matching the stored test.
        m_screen.wrote(this, {t.code});
        ui::message(QStringLiteral("Record Saved."), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

// Empties the test but leaves the heading, type and account as chosen, ready for another test of
// the same kind. With m_code blank, retake() does nothing until a test is loaded or saved again.
void SingleLineTab::clearTest() {
    for (QLineEdit *box : {txtCode2, txtName2, txtUnit, txtResult, txtRange}) box->clear();
    txtPrice2->setText(QStringLiteral("0"));
    m_code.clear();
    m_read = m_lineRead = {};
    lblSNo2->setText(QString::number(m_store.nextTestNumber()));
}

// Called with the code of a test written elsewhere; ignored unless it is the test shown here. Only
// fields that changed in the database are overwritten, so unsaved typing in the others survives.
void SingleLineTab::retake(const QString &code) {
    if (m_code.isEmpty() || !m_store.sameCode(m_code, code)) return;
    db::Connection &c = db::mainConnection();
    // Both comparisons are made before either read is replaced, because the lists of changed
    // fields below are drawn from them.
    const frame::RecordCheck header = m_read.compare(c), line = m_lineRead.compare(c);
    if (header.state == frame::RecordState::Gone) return clearTest();
    // The reads first, then what is shown, as a load takes them.
    if (header.state != frame::RecordState::Unchanged) m_read = frame::RecordRead::of(CatalogueStore::test(m_code));
    if (line.state != frame::RecordState::Unchanged) m_lineRead = frame::RecordRead::of(CatalogueStore::singleLine(m_code));
    const std::optional<LoadedTest> test = m_store.singleLineTest(m_code);
    // The test can still disappear between the comparison and this load, so the result is checked
    // again.
    if (!test) return clearTest();
    // The print order moves the number without changing the read.
    lblSNo2->setText(QString::number(test->sno));
    // If the price was changed elsewhere from 200 to 250 while a new unit is being typed here, the
    // price box shows 250 and the unit box keeps the typing.
    showHeaderFields({txtName2, txtPrice2, cmbHead2, cmbType2, txtAcc2}, *test,
                     changedFields(header, {testfield::Name, testfield::Price, testfield::Group, testfield::Layout, testfield::Account}),
                     m_screen.defaultAccount());
    const QStringList lineFields = changedFields(line, {testfield::Unit, testfield::Result, testfield::Range});
    if (lineFields.contains(testfield::Unit)) txtUnit->setText(test->unit);
    if (lineFields.contains(testfield::Result)) txtResult->setText(test->result);
    if (lineFields.contains(testfield::Range)) txtRange->setText(test->range);
}

}  // namespace laboratory
