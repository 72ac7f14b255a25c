/*
 * Builds the tab for tests of layout A or B and keeps three levels in step: the test in the boxes,
 * its headings, and the lines of the current heading. Loading a test fills the headings, the
 * current heading decides which lines are read, and each grid writes a changed row through its own
 * writer. Beside the data shown, the tab keeps a read of the test, of the headings and of the
 * lines; writes are held to these, and a successful write replaces the read it outdates. Rows are
 * written under m_code, the test loaded, and not under whatever the code box says.
 */
#include "laboratory/screens/testsheettab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/data/dataaccess.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedcells.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/screens/frmTestEntry.h"
#include "frame/widgets/refusalbox.h"
#include "laboratory/screens/sheetgrid.h"
#include "laboratory/screens/testentrylists.h"
#include "laboratory/storedcolumns.h"
#include "platform/db/connection.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

// Columns of the headings grid (column 0 is the hidden counter).
constexpr int HCode = 1, HSno = 2, HHeading = 3, HPno = 4;
// Columns of the lines grid.
constexpr int LineCode = 1, LineHsno = 2, LineDsno = 3, LineDes = 4, LineUnit = 5, LineResult = 6, LineRange = 7, LineDpno = 8;

// Text that is empty or not a number gives 0, which the code here takes as "no number yet" for
// headings and lines.
qint64 number(const frame::FlexGrid *grid, int row, int col) { return grid->TextMatrix(row, col).trimmed().toLongLong(); }

}  // namespace

TestSheetTab::TestSheetTab(frmTestEntry &screen, QWidget *parent) : QWidget(parent), m_screen(screen) { build(); }

void TestSheetTab::build() {
    frame::Form form(this);
    QGroupBox *basics = form.frame(QStringLiteral("Frame1"), QStringLiteral("Test Basics"));
    frame::Form b = form.within(basics);
    txtCode = b.lineEdit(QStringLiteral("txtCode"), QStringLiteral("Code:"));
    txtName = b.lineEdit(QStringLiteral("txtName"), QStringLiteral("Test Name:"));
    txtPrice = b.lineEdit(QStringLiteral("txtPrice"), QStringLiteral("Price:"));
    cmbHead = b.comboBox(QStringLiteral("cmbHead"), QStringLiteral("Report Heading:"));
    cmbType = b.comboBox(QStringLiteral("cmbType"), QStringLiteral("Type:"));
    txtAcc = b.lineEdit(QStringLiteral("txtAcc"), QStringLiteral("Account Head:"));
    txtAcc->setReadOnly(true);
    frame::storeInto({{txtCode, stored::TestCode}, {txtName, stored::TestName}});
    frame::storesNoText({txtPrice});
    lblSNo = b.label(QStringLiteral("lblSNo"), QString(), QStringLiteral("S.No."));
    auto *snoCaption = new QLabel(QStringLiteral("S.No."), basics);
    cmdSave = b.button(QStringLiteral("cmdSave"), QStringLiteral("Save Test"));
    cmdClear = b.button(QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    auto *fields = new QFormLayout;
    for (QWidget *w : {static_cast<QWidget *>(txtCode), static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtPrice),
                       static_cast<QWidget *>(cmbHead), static_cast<QWidget *>(cmbType), static_cast<QWidget *>(txtAcc)})
        frame::Form::addRow(fields, w);
    fields->addRow(snoCaption, lblSNo);
    auto *basicsLayout = new QVBoxLayout(basics);
    basicsLayout->addLayout(fields);
    basicsLayout->addLayout(frame::Form::buttonRow({cmdSave, cmdClear}));

    QGroupBox *headings = form.frame(QStringLiteral("Frame2"), QStringLiteral("Headings"));
    grdHeadings = new SheetGrid(QStringLiteral("grdHeadings"), QStringLiteral("Headings"), headings,
                                {.keyColumn = HSno, .closedColumns = {HCode, HSno}, .hiddenColumns = {HCode}});
    frame::storeCellsInto(grdHeadings, {{HHeading, stored::SheetHeading}});
    frame::cellsStoreNoText(grdHeadings, {HPno});
    frame::Form h = form.within(headings);
    cmdHUp = h.button(QStringLiteral("cmdHUp"), QStringLiteral("Heading Up"));
    cmdHDown = h.button(QStringLiteral("cmdHDown"), QStringLiteral("Heading Down"));
    auto *headingsLayout = new QVBoxLayout(headings);
    headingsLayout->addWidget(grdHeadings, 1);
    headingsLayout->addLayout(frame::Form::buttonRow({cmdHUp, cmdHDown}));

    QGroupBox *lines = form.frame(QStringLiteral("Frame3"), QStringLiteral("Description"));
    grdLines = new SheetGrid(QStringLiteral("grdLines"), QStringLiteral("Description"), lines,
                             {.keyColumn = LineDsno, .closedColumns = {LineCode, LineHsno, LineDsno}, .hiddenColumns = {LineCode, LineHsno}});
    frame::storeCellsInto(grdLines, {{LineDes, stored::LineDescription},
                                     {LineUnit, stored::LineUnit},
                                     {LineResult, stored::LineResult},
                                     {LineRange, stored::LineRange}});
    frame::cellsStoreNoText(grdLines, {LineDpno});
    frame::Form l = form.within(lines);
    cmdLUp = l.button(QStringLiteral("cmdLUp"), QStringLiteral("Line Up"));
    cmdLDown = l.button(QStringLiteral("cmdLDown"), QStringLiteral("Line Down"));
    // One editor serves the whole lines grid: it stays hidden until openRangeEditor fills it from
    // the current row, and closeRangeEditor puts the text back.
    txtRangeEditor = new QPlainTextEdit(lines);
    txtRangeEditor->setObjectName(QStringLiteral("txtRangeEditor"));
    txtRangeEditor->setAccessibleName(QStringLiteral("Range"));
    txtRangeEditor->hide();
    frame::storeInto({{txtRangeEditor, stored::LineRange}});
    // Escape and the loss of focus belong to the editor, so the tab sees them only through this
    // filter; without it the text typed there would not get back to the grid.
    txtRangeEditor->installEventFilter(this);
    auto *hint = new QLabel(QStringLiteral("HINT:  Double click the Range box to view vertically and then Esc to save"), lines);
    auto *linesLayout = new QVBoxLayout(lines);
    linesLayout->addWidget(grdLines, 1);
    linesLayout->addWidget(txtRangeEditor);
    linesLayout->addWidget(hint);
    linesLayout->addLayout(frame::Form::buttonRow({cmdLUp, cmdLDown}));

    auto *top = new QHBoxLayout;
    top->addWidget(basics);
    top->addWidget(headings, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lines, 1);

    frame::applyFieldConventions(this, {{.field = txtName, .filter = frame::KeyFilter::TextSafe, .next = txtPrice},
                                        {.field = txtPrice, .kind = frame::Kind::Amount, .next = cmbHead}});

    // The grids call these when a row is to be stored, and headingRowChange forces the call for a
    // line through commitRow.
    grdHeadings->setWriter([this](int row) { writeHeadingRow(row); });
    grdLines->setWriter([this](int row) { writeLineRow(row); });
    connect(txtCode, &QLineEdit::returnPressed, this, &TestSheetTab::txtCode_Enter);
    connect(cmdSave, &QPushButton::clicked, this, &TestSheetTab::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &TestSheetTab::cmdClear_Click);
    connect(cmdHUp, &QPushButton::clicked, this, &TestSheetTab::cmdHUp_Click);
    connect(cmdHDown, &QPushButton::clicked, this, &TestSheetTab::cmdHDown_Click);
    connect(cmdLUp, &QPushButton::clicked, this, &TestSheetTab::cmdLUp_Click);
    connect(cmdLDown, &QPushButton::clicked, this, &TestSheetTab::cmdLDown_Click);
    // A move within the same heading must not refill the lines, so only a change of row goes on to
    // headingRowChange.
    connect(grdHeadings, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous) frame::guard([&] { headingRowChange(); });
    });
    connect(grdLines, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous) readCurrentLine();
    });
    connect(grdLines, &QTableWidget::cellDoubleClicked, this, [this](int, int) { openRangeEditor(); });
}

// The two flags are kept because the grids receive them as arguments of fill; a change of rights
// therefore reaches the cells with the next LoadHeadings or LoadLines, while the buttons and the
// code box follow at once.
void TestSheetTab::applyRights(const TestEntryRights &rights) {
    m_canSave = rights.save;
    m_canEdit = rights.edit;
    cmdSave->setEnabled(rights.save);
    txtCode->setEnabled(rights.edit);
    for (QPushButton *b : {cmdHUp, cmdHDown, cmdLUp, cmdLDown}) b->setEnabled(rights.edit);
}

void TestSheetTab::reset(qint64 nextSno) {
    lblSNo->setText(QString::number(nextSno));
    fillLayoutList(cmbType, false);
    cmbHead->clear();
    m_screen.fillGroupList(cmbHead);
    txtAcc->setText(m_screen.defaultAccount());
    forgetTest();
}

// No test loaded: the grids emptied and closed until a code is read.
void TestSheetTab::forgetTest() {
    // The code goes first: should emptying a grid set off a row write, the writers find no test
    // loaded and return. The empty code also makes retake do nothing.
    m_code.clear();
    m_read = {};
    m_heading = m_line = 0;
    grdHeadings->empty();
    grdLines->empty();
    grdHeadings->setEnabled(false);
    grdLines->setEnabled(false);
}

void TestSheetTab::focusCode() { txtCode->setFocus(); }

void TestSheetTab::setCode(const QString &code) { txtCode->setText(code); }

void TestSheetTab::txtCode_Enter() {
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty()) return;
    // The code goes to the screen and not straight to LoadMultiTest, because a test of another
    // layout does not open on this tab.
    frame::guardField(txtCode, [&] { m_screen.LoadTest(code); });
}

void TestSheetTab::LoadMultiTest(const QString &code) {
    // The boxes are emptied first, so that a test that cannot be read in full never shows
    // (and a save never writes) what the previous test left in them.
    txtName->clear();
    txtPrice->setText(QStringLiteral("0"));
    cmbHead->setCurrentIndex(-1);
    // What the save will hold the test to, read before what is shown.
    frame::RecordRead read = frame::RecordRead::of(CatalogueStore::test(code));
    // With this order, a change made by another desk between the two reads leaves m_read older
    // than the boxes, so comparing it later shows the difference. The other way round, old boxes
    // would go with a new read and the change could be overwritten unnoticed.
    const std::optional<LoadedTest> test = m_store.multiTest(code);
    // m_code and m_read are set only past this point, so a code that is unknown or has another
    // layout does not become the test loaded here.
    if (!test || (test->header.layout != QLatin1String("A") && test->header.layout != QLatin1String("B"))) return;
    txtCode->setText(test->header.code);
    lblSNo->setText(QString::number(test->sno));
    txtName->setText(test->header.name);
    frame::showAmount(txtPrice, test->header.price);
    chooseLayout(cmbType, test->header.layout);
    chooseGroup(cmbHead, test->group);
    // The account shown is the test's own, so that saving it again keeps its revenue where it
    // was booked.
    const frame::Row account = frame::ReadRow(CatalogueStore::accountTitle(test->header.account), 2);
    txtAcc->setText(test->header.account ? accountEntry(test->header.account, account[1].toString().trimmed()) : m_screen.defaultAccount());
    m_code = test->header.code;
    m_read = std::move(read);
    // m_code has to be set by now, because LoadHeadings ends in headingRowChange, which reads the
    // lines under m_code and not under the code passed to it.
    LoadHeadings(m_code);
    grdHeadings->setEnabled(true);
}

void TestSheetTab::LoadHeadings(const QString &code) {
    // The read is taken before the rows shown, for the same reason as in LoadMultiTest. Heading
    // writes and swaps are held to it.
    m_headingsRead = frame::RecordRead::of(CatalogueStore::headingRows(code));
    grdHeadings->fill(CatalogueStore::headings(code), m_canSave, m_canEdit);
    grdHeadings->setColWidths(HSno, {700, 3000, 700});
    {
        // The first heading made current without a word: its lines are read once, just below.
        const QSignalBlocker quiet(grdHeadings);
        if (grdHeadings->storedRows() > 0) grdHeadings->setCurrentCell(0, HHeading);
    }
    // Called directly because the signals were blocked above. It also runs for a test without
    // headings, so that lines of the test shown before do not stay in the lower grid.
    headingRowChange();
}

void TestSheetTab::LoadLines(const QString &code, qint64 heading) {
    m_linesRead = frame::RecordRead::of(CatalogueStore::lineRows(code, heading));
    grdLines->fill(CatalogueStore::lines(code, heading), m_canSave, m_canEdit);
    grdLines->setColWidths(LineDsno, {700, 2500, 1000, 1200, 2500, 700});
    // When table row 0 is already current, no change of row is signalled; that is why the callers
    // here run readCurrentLine themselves afterwards.
    if (grdLines->storedRows() > 0) grdLines->setCurrentCell(0, LineDes);
}

void TestSheetTab::headingRowChange() {
    // A line typed under the heading being left is written before its grid is refilled.
    grdLines->commitRow(grdLines->Row());
    const int row = grdHeadings->Row();
    // This must come after the commit above: a new line without a heading number takes m_heading,
    // so changing it first would file the line under the heading being entered. With no current
    // row, or an unnumbered one, the result is 0 and the lines grid is closed.
    m_heading = row > 0 ? number(grdHeadings, row, HSno) : 0;
    grdLines->setEnabled(m_heading > 0);
    LoadLines(m_code, m_heading);
    readCurrentLine();
}

void TestSheetTab::readCurrentLine() {
    const int row = grdLines->Row();
    m_line = row > 0 ? number(grdLines, row, LineDsno) : 0;
}

void TestSheetTab::writeHeadingRow(int row) {
    // Rows belong to the test loaded on the tab, whatever has been typed into the code box since.
    if (m_code.isEmpty()) return;
    HeadingRow h{.code = m_code, .hsno = number(grdHeadings, row, HSno),
                 .heading = grdHeadings->TextMatrix(row, HHeading), .hpno = number(grdHeadings, row, HPno)};
    // The write is held to the headings as last read and to the test itself. On a refusal the
    // function leaves before any cell or read is touched here, and showStored takes over.
    const frame::SaveOutcome<WrittenRow<HeadingRow>> outcome = m_store.writeHeading(h, grdHeadings->Rows() - 1, m_headingsRead, m_read.shown({m_code}));
    if (const frame::Refusal *refused = outcome.refusal()) return showStored(*refused);
    h = outcome.saved()->row;
    // The store hands back a read that includes this row. Keeping the old one would make the next
    // heading written look like a conflict with this one.
    m_headingsRead = outcome.saved()->grid;
    grdHeadings->setTextMatrix(row, HCode, h.code);
    grdHeadings->setTextMatrix(row, HSno, QString::number(h.hsno));
    grdHeadings->setTextMatrix(row, HPno, QString::number(h.hpno));
    // A heading just typed can take lines at once: if its number cell was empty and the store gave
    // it 3, m_heading becomes 3 and the lines grid opens, with no change of row needed.
    m_heading = h.hsno;
    grdLines->setEnabled(m_heading > 0);
    // Tells the screen which test was written and by which tab, so that other tabs showing it can
    // take it again; retake is this tab's side of that.
    m_screen.wrote(this, {m_code});
}

void TestSheetTab::writeLineRow(int row) {
    if (m_code.isEmpty()) return;
    LineRow l{.code = m_code, .hsno = number(grdLines, row, LineHsno), .dsno = number(grdLines, row, LineDsno),
              .des = grdLines->TextMatrix(row, LineDes), .unit = grdLines->TextMatrix(row, LineUnit),
              .result = grdLines->TextMatrix(row, LineResult), .range = grdLines->TextMatrix(row, LineRange),
              .dpno = number(grdLines, row, LineDpno)};
    // A line typed in a new row has no heading number in its hidden column, so it takes the
    // current heading's. A stored line keeps its own.
    if (l.hsno == 0) l.hsno = m_heading;
    if (l.hsno == 0) return;  // a line needs its heading
    const frame::SaveOutcome<WrittenRow<LineRow>> outcome = m_store.writeLine(l, grdLines->Rows() - 1, m_linesRead, m_read.shown({m_code}));
    if (const frame::Refusal *refused = outcome.refusal()) return showStored(*refused);
    l = outcome.saved()->row;
    // As with the headings, the new read replaces the old one, so that the next line is compared
    // with the grid as this write left it.
    m_linesRead = outcome.saved()->grid;
    grdLines->setTextMatrix(row, LineCode, l.code);
    grdLines->setTextMatrix(row, LineHsno, QString::number(l.hsno));
    grdLines->setTextMatrix(row, LineDsno, QString::number(l.dsno));
    grdLines->setTextMatrix(row, LineDpno, QString::number(l.dpno));
    m_line = l.dsno;
    m_screen.wrote(this, {m_code});
}

void TestSheetTab::cmdSave_Click() {
    frame::guard([&] {
        if (refuseMissingAccount(txtAcc)) return;
        if (refuseMissingField(txtCode, QStringLiteral("Enter Test Code please."), QStringLiteral("Code"))) return;
        if (refuseMissingField(txtName, QStringLiteral("Enter Test Name please."), QStringLiteral("Name"))) return;
        // An empty price is put into the box as 0 before the amount is read, so the user sees the
        // value that is stored.
        if (txtPrice->text().trimmed().isEmpty()) txtPrice->setText(QStringLiteral("0"));
        const db::Money price = frame::amountIn(txtPrice);
        const QString code = txtCode->text().trimmed();
        // A code other than the test shown is held to what it is as the question is asked.
        frame::RecordRead read = code == m_code ? m_read : frame::RecordRead::of(CatalogueStore::test(code));
        // Saving over a stored test needs a clear Yes; closing the question or taking its default
        // leaves everything as it was. A code not stored yet is saved without asking.
        if (m_store.exists(code) &&
            ui::questionDefaultNo(QStringLiteral("A test with this code is already exist. Do you want to change?"), QStringLiteral("Change?")) !=
                ui::Answer::Yes)
            return;
        // Group and account are taken apart from the text shown, code and name separately, and the
        // layout is the first letter of the type's text: an entry starting with "B" is stored as
        // "B".
        TestHeader t{.code = code, .name = txtName->text(), .group = frame::ComboCode(cmbHead->currentText()),
                     .layout = cmbType->currentText().left(1), .price = price,
                     .account = frame::ComboCode(txtAcc->text()), .groupName = comboName(cmbHead->currentText()),
                     .accountName = comboName(txtAcc->text()), .read = std::move(read)};
        const frame::SaveOutcome<SavedTest> outcome = m_store.saveTest(t);
        // The code is passed along because m_code may still name another test, or none, when the
        // save is refused.
        if (const frame::Refusal *refused = outcome.refusal()) return showStored(*refused, code);
        lblSNo->setText(QString::number(outcome.saved()->sno));
        m_code = code;
        m_read = outcome.saved()->test;
        // The code may have been changed before saving, so the grids are read again under it;
        // otherwise they would go on showing the headings of the test loaded before, while their
        // rows were written under the new code.
        LoadHeadings(m_code);
        grdHeadings->setEnabled(true);
        m_screen.wrote(this, {code});
    });
}

void TestSheetTab::showStored(const frame::Refusal &refused, const QString &code) {
    // Row writers pass no code, and their refusals are then shown for the test loaded.
    m_screen.showRefusedTest(refused, code.isEmpty() ? m_code : code, MultiTestBoxes);
}

void TestSheetTab::refillGroups() { refillGroupList(cmbHead); }

void TestSheetTab::cmdClear_Click() {
    frame::guard([&] {
        clearTest();
        m_screen.resetSingleLineGroup();
    });
}

void TestSheetTab::clearTest() {
    txtCode->clear();
    txtName->clear();
    txtPrice->setText(QStringLiteral("0"));
    forgetTest();
    lblSNo->setText(QString::number(m_store.nextTestNumber()));
    // An index of -1 stands for no choice and is used when the group list is empty; otherwise the
    // first group is chosen.
    cmbHead->setCurrentIndex(cmbHead->count() ? 0 : -1);
    cmbType->setCurrentIndex(0);
}

void TestSheetTab::retake(const QString &code) {
    // The store decides whether two codes name the same test, so a different spelling of the code
    // that it treats as equal is recognised too.
    if (m_code.isEmpty() || !m_store.sameCode(m_code, code)) return;
    db::Connection &c = db::mainConnection();
    // This compares the read with the database before anything is read anew; the result also says
    // which fields changed, and showHeaderFields below touches those boxes alone.
    const frame::RecordCheck header = m_read.compare(c);
    if (header.state == frame::RecordState::Gone) return clearTest();
    // The read first, then what is shown, as a load takes them.
    if (header.state != frame::RecordState::Unchanged) m_read = frame::RecordRead::of(CatalogueStore::test(m_code));
    const std::optional<LoadedTest> test = m_store.multiTest(m_code);
    if (!test) return clearTest();
    // The print order moves the number without changing the read.
    lblSNo->setText(QString::number(test->sno));
    showHeaderFields({txtName, txtPrice, cmbHead, cmbType, txtAcc}, *test,
                     changedFields(header, {testfield::Name, testfield::Price, testfield::Group, testfield::Layout, testfield::Account}),
                     m_screen.defaultAccount());
    // LoadHeadings reads the lines as well, so they are compared only when the headings are
    // unchanged. In that case the current heading stays; after changed headings the first stored
    // one becomes current.
    if (m_headingsRead.compare(c).state != frame::RecordState::Unchanged) {
        LoadHeadings(m_code);
    } else if (m_linesRead.compare(c).state != frame::RecordState::Unchanged) {
        LoadLines(m_code, m_heading);
        readCurrentLine();
    }
}

// A step of -1 moves up and 1 moves down, and both rows must be stored ones. With 3 headings, down
// from row 3 gives neighbour 4 and nothing happens; up from row 1 gives neighbour 0, so nothing is
// swapped but the test is still loaded again.
void TestSheetTab::moveHeading(int step) {
    frame::guard([&] {
        const int rows = grdHeadings->storedRows();
        if (rows < 2) return;
        const int row = grdHeadings->Row();
        const int neighbour = row + step;
        const bool swapping = row >= 1 && row <= rows && neighbour >= 1 && neighbour <= rows;
        if (swapping) {
            if (const std::optional<frame::Refusal> refused =
                    m_store.swapHeadings(m_code, number(grdHeadings, row, HSno), number(grdHeadings, neighbour, HSno), m_headingsRead)) {
                // After a refusal the rows shown are out of date, so the test is loaded again and
                // no row is chosen; the user moves the heading anew from what is stored.
                frame::showRefusal(*refused, &m_screen);
                txtCode->setText(m_code);
                m_screen.LoadTest(m_code);
                return;
            }
        } else if (step > 0) {
            return;  // down from the last heading: nothing
        }
        // Up from the first heading still reloads, as Enter in the code box does.
        txtCode->setText(m_code);
        m_screen.LoadTest(m_code);
        // The reload made the first heading current. Moving row 3 up gives neighbour 2, which is
        // table row 1, so the selection follows the heading to its new place and repeated clicks
        // move it on.
        if (neighbour >= 1 && neighbour <= rows) grdHeadings->setCurrentCell(neighbour - 1, HHeading);
        if (swapping) m_screen.wrote(this, {m_code});
    });
}

// Works as moveHeading does, but within one heading: only the lines are read again, so the test's
// boxes and the current heading stay as they are, even after a refusal.
void TestSheetTab::moveLine(int step) {
    frame::guard([&] {
        const int rows = grdLines->storedRows();
        if (rows < 2) return;
        const int row = grdLines->Row();
        const int neighbour = row + step;
        const bool swapping = row >= 1 && row <= rows && neighbour >= 1 && neighbour <= rows;
        if (!swapping) {
            if (step > 0) return;
        } else if (const std::optional<frame::Refusal> refused = m_store.swapLines(m_code, m_heading, number(grdLines, row, LineDsno),
                                                                                   number(grdLines, neighbour, LineDsno), m_linesRead)) {
            frame::showRefusal(*refused, &m_screen);
            LoadLines(m_code, m_heading);
            readCurrentLine();
            return;
        }
        LoadLines(m_code, m_heading);
        if (neighbour >= 1 && neighbour <= rows) grdLines->setCurrentCell(neighbour - 1, LineDes);
        // Needed even after setCurrentCell, which signals no change when the row was already
        // current; m_line would otherwise keep the number from before the move.
        readCurrentLine();
        if (swapping) m_screen.wrote(this, {m_code});
    });
}

void TestSheetTab::openRangeEditor() {
    const int row = grdLines->Row();
    if (row < 1) return;
    txtRangeEditor->setPlainText(grdLines->TextMatrix(row, LineRange));
    txtRangeEditor->show();
    txtRangeEditor->setFocus();
}

void TestSheetTab::closeRangeEditor() {
    // Closing can be asked for twice, since hiding the editor or moving the focus after Escape
    // brings a FocusOut that leads back here. The second call finds the editor hidden and stops.
    if (!txtRangeEditor->isVisible()) return;
    const int row = grdLines->Row();
    txtRangeEditor->hide();
    // Text equal to the cell's is not put back, so opening the editor and leaving it unchanged
    // does not touch the row.
    if (row >= 1 && grdLines->TextMatrix(row, LineRange) != txtRangeEditor->toPlainText())
        grdLines->setCellText(row, LineRange, txtRangeEditor->toPlainText());
}

bool TestSheetTab::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtRangeEditor) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            closeRangeEditor();
            grdLines->setFocus();
            // Returning true ends the key press here, so Escape closes the editor and does not
            // travel on to the widgets around it.
            return true;
        }
        // Leaving the editor in any other way keeps the text too. The event then goes on to the
        // base class and the editor, which still has to handle its loss of focus.
        if (event->type() == QEvent::FocusOut) closeRangeEditor();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace laboratory
