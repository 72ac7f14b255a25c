/*
 * Edits the chemicals one laboratory test uses, with their quantities, and saves them together as
 * the formula of that test. frmTestChemicals owns the controls, finds the test and loads its
 * stored lines, while FormulaPolicy gives the general document desk the rules of this document:
 * what is typed, which lines are accepted, how it is saved and cleared. The two share m_loadedTest
 * and m_read, which tie a save to the state that was loaded. Whether Save is enabled doubles as
 * the flag for whether lines may change. A load clears the desk first, then notes what was read,
 * then shows the lines.
 */
#include "laboratory/screens/frmTestChemicals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/entrylines.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/formulastore.h"
#include "laboratory/storedcolumns.h"
#include "platform/db/money.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

// At 1440 twips to the inch and 96 pixels to the inch, one pixel is 15 twips.
constexpr int TwipsPerPixel = 15;

// The widths are in twips and repeat those given to the entry boxes in build(), in the same order,
// so that each box stands in line with its column. Change a width in both places.
QList<frame::LineColumn<FormulaLine>> formulaColumns() {
    using frame::CellKind;
    return {frame::numberColumn<FormulaLine>(QStringLiteral("S.No"), 570, frame::AlignTopCentre),
            frame::fieldColumn(QStringLiteral("Code"), 2040, frame::AlignCentreLeft, CellKind::Text, &FormulaLine::code),
            frame::fieldColumn(QStringLiteral("Item Name"), 6270, frame::AlignBottomLeft, CellKind::Text, &FormulaLine::name),
            frame::fieldColumn(QStringLiteral("Qty/Unit"), 1530, frame::AlignBottomLeft, CellKind::Percent, &FormulaLine::qtyPerUnit),
            frame::fieldColumn(QStringLiteral("Qty/Test"), 1260, Qt::AlignCenter, CellKind::Percent, &FormulaLine::perTest),
            frame::fieldColumn(QStringLiteral("Unit"), 1260, frame::AlignCentreLeft, CellKind::Text, &FormulaLine::unit),
            frame::fieldColumn(QStringLiteral("Test/Day"), 1370, frame::AlignCentreLeft, CellKind::Count, &FormulaLine::perDay)};
}

// Zero becomes an empty box, so a line without a quantity does not look as if someone had typed 0.
QString shown(double value) { return value == 0 ? QString() : QString::number(value); }

// The message comes first and the focus last, since the box on screen takes the focus while it is
// open. The refused text is left selected, so the next key typed replaces it.
void refuse(const QString &text, const QString &title, QLineEdit *focus) {
    ui::message(text, title, ui::Icon::Critical);
    focus->selectAll();
    focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// What only the formula knows: its test, its lines, the chemical's known measure, its save.
class FormulaPolicy final : public frame::DocumentPolicy<Formula> {
public:
    // Hands the screen's controls to the picker and the desk, so build() must have created them
    // before a policy is constructed.
    explicit FormulaPolicy(frmTestChemicals &s)
        : m_s(s), m_lines(formulaColumns(), {.code = &FormulaLine::code}),
          m_picker(&s, {.items = [this](const QString &t) { return m_store.chemicals(t); },
                        .search = [this](const QString &t) { return m_store.chemicalSearch(t); },
                        .name = &FormulaStore::chemicalName},
                   frame::PickerControls().code(s.txtCode).name(s.txtName).searchFrame(s.Frame4).searchText(s.Text6).result(s.DGp2)),
          m_desk(&s, *this, m_lines, m_picker,
                 frame::DeskControls().status(s.lblStatus).lineNo(s.txtSno).code(s.txtCode).name(s.txtName)
                     .boxes({s.txtQtyPU, s.txtPerTest, s.txtUnit, s.txtPerDay}).grid(s.MSFG).save(s.cmdSave).clear(s.cmdClear)
                     .afterClear(s.txtTest)) {
    }

    frame::DocumentDesk &desk() { return m_desk; }
    frame::EntryLines<FormulaLine> &lines() { return m_lines; }
    FormulaStore &store() { return m_store; }

    // The test is taken from the box, not from m_loadedTest. Load T1, type T2 over it without
    // pressing Enter, and the lines of T1 go out under T2 with read and testShown left empty; with
    // T1 still in the box, both are filled in.
    Formula typedDocument() const override {
        Formula f{m_s.txtTest->text().trimmed(), {}, {}};
        for (const FormulaLine &l : m_lines.lines()) f.lines.append(l);
        // Held to what was loaded, the test as its name box shows it; a test typed without being
        // loaded replaces what it holds.
        if (f.test == m_s.m_loadedTest) {
            f.read = m_s.m_read;
            f.testShown = m_s.txtTestName->text().trimmed();
        }
        return f;
    }
    // The empty code is caught before the store is asked about it. Both refusals name txtTest as
    // the box to return to, and nullopt lets the save go ahead.
    std::optional<frame::ShownRefusal> check(const Formula &f) override {
        if (f.test.isEmpty()) return frame::ShownRefusal{QStringLiteral("Enter test code please."), QStringLiteral("Test?"), m_s.txtTest};
        if (!m_store.testExists(f.test))
            return frame::ShownRefusal{QStringLiteral("Test with code : %1 does not exist.").arg(f.test), QStringLiteral("Test?"), m_s.txtTest};
        return std::nullopt;
    }
    frame::DeskSaveStep save(const Formula &f) override {
        // The right passed along is the one LoadTestChemicals() tests before showing stored lines,
        // so the save knows whether this user could see what the formula already held.
        const frame::SaveOutcome<SavedFormula> outcome = saveFormula(f, frame::session().has(frame::Right::LaboratoryTestReport), db::mainConnection());
        // Worked out before the branches below, because showStoredFormula() clears and reloads the
        // screen the outcome belongs to.
        const frame::DeskSaveStep step = frame::deskSaveStep(outcome, &m_s, [](const SavedFormula &saved) { return qint64(saved.lines); });
        if (const SavedFormula *saved = outcome.saved()) {
            // The state just written becomes the one the next save is held to. With the old m_read
            // kept, a later save would be compared with a state that this save itself has
            // replaced.
            m_s.m_read = saved->read;
            ui::message(QStringLiteral("Record Saved."), QStringLiteral("Saved"), ui::Icon::Information);
        } else if (const frame::Refusal *refused = outcome.refusal(); refused && refused->meanwhile != frame::Meanwhile::Nothing) {
            // Another desk's doing: the formula as stored. A rule of the save keeps what is typed.
            m_s.showStoredFormula();
        }
        return step;
    }
    void print() override {}
    // Enabling Save again is what reopens a formula after a save, as formulaOpen() looks at
    // nothing else. m_loadedTest and m_read are emptied together, so that no later save is tied to
    // a test that has left the screen. txtTest is not touched, which is why callers set or clear
    // it themselves.
    void clearHeader() override {
        m_s.cmdSave->setEnabled(frame::session().has(frame::Right::LaboratoryTestSave));
        m_s.txtTestName->clear();
        m_s.m_loadedTest.clear();
        m_s.m_read = {};
        m_s.lblRetail->setText(QStringLiteral("Retail : "));
        m_s.lblQty->setText(QStringLiteral("Qty : "));
    }
    bool restoreHeader() override { return false; }  // no work rows
    int restoreLines() override { return 0; }

    // A formula saved cannot be saved again until Clear (Save disabled): no line is taken, changed
    // or dropped meanwhile, so that the grid never shows a formula that is not the one stored.
    bool formulaOpen() const { return m_s.cmdSave->isEnabled(); }
    // The line number is ignored: the answer holds for the whole formula. A user without the
    // LaboratoryTestSave right has Save disabled from the start and so can neither edit nor remove
    // a line.
    bool mayEdit(int) override { return formulaOpen(); }
    bool mayRemove(int) override { return formulaOpen(); }

    // Here 0 in edited means a new line and a positive number the line to be replaced. False means
    // the line was not taken, and nothing has been added or replaced by then, since the list is
    // changed only after the last check.
    bool completeLine(int edited) override {
        if (!formulaOpen()) return false;
        const QString code = m_s.txtCode->text().trimmed();
        // Asked for new lines only: a line being edited is itself in the list, and its own code
        // would count as a double.
        if (edited == 0 && m_desk.refuseDuplicate(code, {}, m_s.txtCode)) return false;
        // A new line names a chemical the laboratory's point holds, picked through the code box.
        if (edited == 0 && !m_store.isChemical(code)) {
            itemNotFound(code);
            m_s.txtCode->setFocus(Qt::OtherFocusReason);
            return false;
        }
        const double perUnit = frame::quantityIn(m_s.txtQtyPU), perTest = frame::quantityIn(m_s.txtPerTest);
        if (perUnit == 0) {
            refuse(QStringLiteral("Enter Quantity per unit Please"), QStringLiteral("Quantity"), m_s.txtQtyPU);
            return false;
        }
        if (perTest == 0) {
            refuse(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), m_s.txtPerTest);
            return false;
        }
        // Asked for edited lines as well, unlike the chemical check above, because the item of a
        // line stored earlier may no longer exist.
        if (!m_store.itemExists(code)) {
            refuse(QStringLiteral("Item with code : %1 does not exist").arg(code), QStringLiteral("No Item found"), m_s.txtCode);
            return false;
        }
        // Filled by position, so the values must keep the order of the fields in FormulaLine:
        // code, name, quantity per unit, quantity per test, unit, tests per day.
        FormulaLine line{code, m_s.txtName->text().trimmed(), perUnit, perTest, m_s.txtUnit->text().trimmed(), int(frame::countIn(m_s.txtPerDay))};
        if (edited > 0) m_lines.replace(edited, std::move(line));
        else m_lines.add(std::move(line));
        // Taking a line makes the grid differ from the stored formula, so the desk is told that
        // there is unsaved work.
        m_desk.setSaved(false);
        return true;
    }
    void loadLine(int number) override {
        const FormulaLine &l = m_lines.line(number);
        m_s.txtCode->setText(l.code);
        m_s.txtName->setText(l.name);
        m_s.txtQtyPU->setText(shown(l.qtyPerUnit));
        m_s.txtPerTest->setText(shown(l.perTest));
        m_s.txtUnit->setText(l.unit);
        m_s.txtPerDay->setText(QString::number(l.perDay));
        // Passing false locks the boxes without filling them, so the line shows the values it was
        // stored with and not those of another formula.
        lockKnownMeasure(l.code, false);
    }
    // The last chemical may have left the unit and the quantity per unit read-only. Without the
    // reset, a chemical with no known measure could not be given one.
    void clearEntry() override {
        for (QLineEdit *box : {m_s.txtQtyPU, m_s.txtPerTest, m_s.txtUnit, m_s.txtPerDay}) {
            box->clear();
            box->setReadOnly(false);
        }
    }
    void itemPicked(const frame::PickedItem &item) override {
        m_s.txtCode->setText(item.code);
        m_s.txtName->setText(item.name);
        if (item.has(QStringLiteral("retail"))) {
            m_s.lblRetail->setText(QStringLiteral("Retail : ") + db::Money::fromVariant(item.value(QStringLiteral("Retail"))).toString());
            m_s.lblQty->setText(QStringLiteral("Qty : ") + m_store.mainStoreNetQty(item.code));
        }
        // Must follow the code and name, and passes true so that a known measure is written into
        // the boxes as well as locked. The focus then goes to the quantity per unit even if it is
        // locked, and Enter there is still checked by boxEnter().
        lockKnownMeasure(item.code, true);
        m_s.txtQtyPU->setFocus(Qt::OtherFocusReason);
    }
    void itemNotFound(const QString &) override {
        ui::message(QStringLiteral("Item Not found. Please add the item in stock card first."), QStringLiteral("New Item"), ui::Icon::Critical);
    }
    void linesChanged() override { m_s.lblTotal->setText(QString::number(m_lines.lineCount())); }

    // One chemical is measured alike in every formula: its unit and quantity per unit come from
    // any formula naming it and cannot be changed here.
    void lockKnownMeasure(const QString &code, bool fill) {
        // Unit and quantity are treated separately. If another formula gives ml and 500, a pick
        // fills both boxes and locks them; if only ml is known, the quantity stays open. Both
        // locks are set anew on each call, so one left by the previous chemical is released when
        // nothing is known.
        const KnownMeasure known = m_store.knownMeasure(code);
        if (fill && !known.unit.isEmpty()) m_s.txtUnit->setText(known.unit);
        if (fill && !known.qtyPerUnit.isEmpty()) m_s.txtQtyPU->setText(known.qtyPerUnit);
        m_s.txtUnit->setReadOnly(!known.unit.isEmpty());
        m_s.txtQtyPU->setReadOnly(!known.qtyPerUnit.isEmpty());
    }

private:
    // The order of these members matters, as C++ constructs them in the order of declaration: the
    // desk is built from the lines and the picker, and the picker's searches use the store.
    // Destruction runs the other way, so the desk goes first.
    frmTestChemicals &m_s;
    FormulaStore m_store;
    frame::EntryLines<FormulaLine> m_lines;
    frame::ItemPicker m_picker;
    frame::DocumentDesk m_desk;
};

// The policy needs the controls from build(), and eventFilter() uses the policy, so the filters
// are installed after both. Qt asks the filter installed last first, which lets this screen judge
// a key before filters put on the same box while the policy was being built.
frmTestChemicals::frmTestChemicals() : Screen(QStringLiteral("frmTestChemicals"), QStringLiteral("Test Chemicals")) {
    build();
    m_policy = std::make_unique<FormulaPolicy>(*this);
    for (QObject *o : {static_cast<QObject *>(txtTest), static_cast<QObject *>(grdTests), static_cast<QObject *>(txtCode),
                       static_cast<QObject *>(txtQtyPU), static_cast<QObject *>(txtPerTest)})
        o->installEventFilter(this);
    connect(grdTests, &QTableWidget::cellDoubleClicked, this, [this] { frame::guard([this] { takePickedTest(); }); });
    frame::guardLoad([this] {
        m_policy->desk().ClearAll();
        hidePickList();
    });
}

// Defined here because FormulaPolicy is a complete type only in this file, and deleting the policy
// requires the complete type.
frmTestChemicals::~frmTestChemicals() = default;

void frmTestChemicals::build() {
    frame::Form form(this);
    lblTitle = form.label("lblTitle", QStringLiteral("TEST CHEMICALS"));
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblTitle->setFont(big);
    txtTest = form.lineEdit("txtTest", "Test:");
    txtTestName = form.lineEdit("txtTestName", frame::Caption::unlabelled(QStringLiteral("Test Name")));
    txtTestName->setReadOnly(true);
    lblStatus = form.label("lblStatus", QStringLiteral("S"), QStringLiteral("Status"));
    grdTests = form.grid("grdTests", frame::Caption::unlabelled(QStringLiteral("Tests")));

    auto *head = form.label("lblHead", QStringLiteral("S.No          Code               Chemical Name                                                                                "
                                                      "Qty/Unit          Qty/Test         Unit             Test/Day"));
    txtSno = form.lineEdit("txtSno", frame::Caption::unlabelled(QStringLiteral("S.No")));
    txtCode = form.lineEdit("txtCode", frame::Caption::unlabelled(QStringLiteral("Code")));
    txtName = form.lineEdit("txtName", frame::Caption::unlabelled(QStringLiteral("Chemical Name")));
    txtName->setReadOnly(true);
    txtQtyPU = form.lineEdit("txtQtyPU", frame::Caption::unlabelled(QStringLiteral("Qty/Unit")));
    txtPerTest = form.lineEdit("txtPerTest", frame::Caption::unlabelled(QStringLiteral("Qty/Test")));
    txtUnit = form.lineEdit("txtUnit", frame::Caption::unlabelled(QStringLiteral("Unit")));
    txtPerDay = form.lineEdit("txtPerDay", frame::Caption::unlabelled(QStringLiteral("Test/Day")));
    frame::storeInto({{txtTest, stored::TestCode}, {txtCode, stored::ChemicalItemCode}, {txtUnit, stored::ChemicalUnit}});
    frame::storesNoText({txtSno, txtQtyPU, txtPerTest, txtPerDay});
    txtCode->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    // Serves twice, for the widths and for the left-to-right order of the entry row. In whole
    // pixels 570 gives 38, 6270 gives 418, and 1370 gives 91 with the remainder dropped.
    const QList<QPair<QLineEdit *, int>> widths{{txtSno, 570},    {txtCode, 2040},   {txtName, 6270}, {txtQtyPU, 1530},
                                                {txtPerTest, 1260}, {txtUnit, 1260}, {txtPerDay, 1370}};
    for (const auto &[box, twips] : widths) box->setFixedWidth(twips / TwipsPerPixel);

    MSFG = form.gridView("MSFG", frame::Caption::unlabelled(QStringLiteral("Lines")));
    MSFG->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));
    Frame4 = form.frame("Frame4", QStringLiteral("Search"));
    frame::Form search = form.within(Frame4);
    Text6 = search.lineEdit("Text6", "Name:");
    frame::storesNoText({Text6});
    DGp2 = search.gridView("DGp2", frame::Caption::unlabelled(QStringLiteral("Search result")));
    auto *searchLayout = new QVBoxLayout(Frame4);
    searchLayout->addWidget(Text6);
    searchLayout->addWidget(DGp2);
    // Hidden until a search needs it; the policy passes this frame to the picker as its search
    // frame.
    Frame4->hide();

    lblRetail = form.label("lblRetail", QStringLiteral("Retail : "));
    lblQty = form.label("lblQty", QStringLiteral("Qty : "));
    auto *totalCaption = form.label("lblTotalCaption", QStringLiteral("Total Items:"));
    lblTotal = form.label("lblTotal", QStringLiteral("0"), QStringLiteral("Total Items"));
    cmdExit = form.button("cmdExit", QStringLiteral("&Exit "));
    cmdSave = form.button("cmdSave", QStringLiteral("&Save  (F5)"));
    cmdClear = form.button("cmdClear", QStringLiteral("&Clear"));

    auto *top = new QHBoxLayout;
    top->addWidget(lblTitle);
    top->addStretch();
    top->addWidget(lblStatus);
    auto *testRow = new QHBoxLayout;
    testRow->addWidget(frame::Form::captionLabel(txtTest));
    testRow->addWidget(txtTest);
    testRow->addWidget(txtTestName, 1);
    auto *entry = new QHBoxLayout;
    // No gap between the boxes, or the entry row would drift to the right of the grid columns it
    // is meant to match.
    entry->setSpacing(0);
    for (const auto &[box, twips] : widths) entry->addWidget(box);
    entry->addStretch();
    auto *labels = new QHBoxLayout;
    labels->addWidget(lblRetail);
    labels->addSpacing(20);
    labels->addWidget(lblQty);
    labels->addStretch();
    labels->addWidget(totalCaption);
    labels->addWidget(lblTotal);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, cmdClear, cmdExit}) buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(testRow);
    layout->addWidget(grdTests);
    layout->addWidget(head);
    layout->addLayout(entry);
    layout->addWidget(MSFG, 1);
    layout->addWidget(Frame4);
    layout->addLayout(labels);
    layout->addLayout(buttons);
    resize(1000, 600);
    connect(cmdExit, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    // txtSno and txtName are left out: the typist goes from the code straight to the quantities,
    // and the name is read-only.
    frame::Form::tabOrder({txtTest, txtCode, txtQtyPU, txtPerTest, txtUnit, txtPerDay, cmdSave, cmdClear, cmdExit});
    frame::applyFieldConventions(this, {{.field = txtQtyPU, .kind = frame::Kind::Quantity, .next = txtPerTest, .highlight = true},
                                        {.field = txtPerTest, .kind = frame::Kind::Quantity, .next = txtUnit, .highlight = true},
                                        {.field = txtUnit, .filter = frame::KeyFilter::TextSafe, .next = txtPerDay, .highlight = true},
                                        {.field = txtPerDay, .kind = frame::Kind::Count, .highlight = true}});
}

// Opens the screen on a given test as if its code had been typed and Enter pressed, so a code that
// matches several tests brings up the pick list here too. Without arguments the screen stays as it
// is.
void frmTestChemicals::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    txtTest->setText(arguments.first().toString());
    frame::guard([this] { TestBoxEnter(); });
}

void frmTestChemicals::TestBoxEnter() {
    const QString typed = txtTest->text().trimmed();
    if (typed.isEmpty()) return;
    frame::Recordset tests = frame::OpenRecordset(m_policy->store().tests(typed));
    // Two rows are enough to tell none, one and several apart, so the rest of a long result is not
    // collected.
    QList<QPair<QString, QString>> found;
    while (tests.next() && found.size() < 2) found.append({frame::valueText(tests.value(1)), frame::valueText(tests.value(2))});
    // No match leaves the formula on screen untouched and puts the cursor back in the test box.
    if (found.isEmpty()) {
        txtTest->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (found.size() == 1) {
        // The load comes before the boxes are written, because clearing the header empties the
        // test name.
        LoadTestChemicals(found.first().first);
        txtTest->setText(found.first().first);
        txtTestName->setText(found.first().second);
        txtCode->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The query is run afresh, since the recordset above has already been read from. The grid has
    // a leading column of its own, so the code, value 1 of the recordset, is in grid column 2, and
    // the name in column 3.
    frame::FillGrid(m_policy->store().tests(typed), grdTests);
    grdTests->setColWidths(0, {0, 600, 990, 3565, 735});
    grdTests->show();
    // Row 0 holds the headings, so the first match is row 1 and Enter takes it at once.
    grdTests->setRow(1);
    grdTests->setFocus(Qt::OtherFocusReason);
}

// Leaves txtTest and the test name to the caller, who must set them after this returns.
void frmTestChemicals::LoadTestChemicals(const QString &test) {
    // Another test's unsaved lines go without a question.
    m_policy->desk().ClearAll();
    hidePickList();
    // What the save will hold the formula to, read before the lines are shown (also when this
    // user is not shown them).
    m_read = frame::RecordRead::of(FormulaStore::record(test));
    // Set after ClearAll(), as clearHeader() empties both this and m_read. From here on
    // typedDocument() attaches the read state to the document while the box names this test.
    m_loadedTest = test;
    // Without this right the grid stays empty although the formula may have lines. m_read is set
    // all the same, so the save is still held to the stored state.
    if (frame::session().has(frame::Right::LaboratoryTestReport)) {
        std::vector<FormulaLine> lines;
        for (const FormulaLine &l : m_policy->store().formula(test)) lines.push_back(l);
        m_policy->lines().setLines(std::move(lines));
    }
    m_policy->desk().clearEntryRow();
}

void frmTestChemicals::showStoredFormula() {
    // A copy is needed: LoadTestChemicals() takes its argument by reference, and clearing the
    // header empties m_loadedTest while that argument is still in use.
    const QString test = m_loadedTest;
    if (test.isEmpty()) return;
    // The test may have been deleted in the meantime. There is then nothing to reload, and its
    // code is removed from the box as well.
    if (!m_policy->store().testExists(test)) {
        m_policy->desk().ClearAll();
        txtTest->clear();
        return;
    }
    LoadTestChemicals(test);
    txtTest->setText(test);
    // Its name as it stands: one made anew under the code since is shown as that one.
    txtTestName->setText(m_policy->store().testName(test));
}

void frmTestChemicals::takePickedTest() {
    const int row = grdTests->Row();
    // Refuses the heading row and a grid without matches. With three matches Rows() is 4, and rows
    // 1 to 3 are accepted.
    if (row < 1 || row >= grdTests->Rows()) return;
    // Both texts are copied out before the load, which cuts the pick list down to its heading row.
    const QString code = grdTests->TextMatrix(row, 2), name = grdTests->TextMatrix(row, 3);
    LoadTestChemicals(code);
    txtTest->setText(code);
    txtTestName->setText(name);
    txtCode->setFocus(Qt::OtherFocusReason);
}

void frmTestChemicals::hidePickList() {
    // Dropping the rows as well as hiding the grid leaves nothing for takePickedTest() to take
    // from an earlier search.
    grdTests->setRows(1);
    grdTests->hide();
}

// True means that the key has been dealt with and the cursor stays in the box; false lets Enter go
// on to its usual handling. An unreadable quantity is refused first, so the comparisons with zero
// work on a real number.
bool frmTestChemicals::boxEnter(QLineEdit *box) {
    const frame::Reading<double> typed = frame::readQuantity(box);
    if (!typed) {
        frame::showRefusal(typed.refusal, this);
        return true;
    }
    if (box == txtQtyPU && *typed == 0) {
        ui::message(QStringLiteral("Enter per unit qty."), QStringLiteral("Per Unit Qty"), ui::Icon::Critical);
        return true;
    }
    if (box == txtPerTest && *typed == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), ui::Icon::Critical);
        return true;
    }
    return false;
}

// Returning true swallows the key, and returning false passes it to the box and to any filter
// installed earlier. Anything but a key press goes straight to the base class.
bool frmTestChemicals::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == txtTest && frame::isEnterKey(key)) {
        frame::guard([this] { TestBoxEnter(); });
        return true;
    }
    if (watched == grdTests && (frame::isEnterKey(key) || key == Qt::Key_Escape)) {
        frame::guard([&] {
            // Escape closes the list without loading anything, so the formula on screen before the
            // search is kept.
            if (key == Qt::Key_Escape) {
                hidePickList();
                txtTest->setFocus(Qt::OtherFocusReason);
            } else {
                takePickedTest();
            }
        });
        return true;
    }
    if (watched == txtCode && frame::isEnterKey(key)) {
        // A chemical is picked only while the formula can be saved.
        if (!m_policy->formulaOpen()) return true;
        // A chemical already in the formula is not looked up again.
        const QString code = txtCode->text().trimmed();
        // Only for a new line, when editedNumber() is 0; while a line is being edited its own code
        // is in the list and would be refused.
        if (!code.isEmpty() && cmdSave->isEnabled() && m_policy->desk().editedNumber() == 0 && m_policy->lines().contains(code, {})) {
            ui::message(QStringLiteral("This Item is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
            return true;
        }
        // Lets Enter through, so that the code can be looked up by the handling the desk and
        // picker have for this box.
        return false;
    }
    if ((watched == txtQtyPU || watched == txtPerTest) && frame::isEnterKey(key)) return boxEnter(static_cast<QLineEdit *>(watched));
    return Screen::eventFilter(watched, event);
}

}  // namespace laboratory
