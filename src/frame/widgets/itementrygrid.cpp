/*
 * Turns key presses on an entry row of boxes into rows of a lines grid and, when a work table is
 * named, into matching work rows. Keys arrive through eventFilter, which passes them to a handler
 * for the control concerned; an item lookup fills the boxes and CompleteLine moves them into the
 * grid. The line counter, the filled-line count and the edit state tie these paths together, so
 * whatever adds, removes or restores lines must leave them agreeing with the grid. Row 0 is the
 * header and filled lines lie together from row 1 down. SetGrid has to lay out the columns before
 * lines are written.
 */
#include "frame/widgets/itementrygrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

#include "frame/data/dataaccess.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace frame {

const QString ItemEntryGrid::DeleteLineQuestion = QStringLiteral("Do you want to delete this item?");
const QString ItemEntryGrid::DeleteFromInvoiceQuestion = QStringLiteral("Do you want to delete this item from the invoice?");
const QString ItemEntryGrid::DeleteFromSearchQuestion = QStringLiteral("Do you want to delete this item from the Purchase?");

namespace {

// A null button counts as disabled, so a screen without a Print button needs no test of its own.
bool enabled(const QPushButton *button) { return button && button->isEnabled(); }

// The record supplies only the column names; the values come from the recordset's current row, so
// rows must already stand on a row. Names are lower-cased because ItemPick::value lower-cases what
// it is asked for.
ItemPick pickFromRecord(const QSqlRecord &record, const Recordset &rows) {
    ItemPick pick;
    for (int c = 0; c < record.count(); ++c) pick.fields.insert(record.fieldName(c).toLower(), valueText(rows.value(c)));
    pick.code = pick.value(QStringLiteral("code"));
    pick.name = pick.value(QStringLiteral("name"));
    return pick;
}

}  // namespace

ItemEntryGrid::ItemEntryGrid(QWidget *screen, ItemEntryDescription description, const ItemEntryControls &controls)
    : QObject(screen), m_screen(screen), m_description(std::move(description)), m_controls(controls) {
    // Without a work table m_work stays null, and every use of it has to test for that.
    if (!m_description.workTable.isEmpty()) m_work = std::make_unique<WorkRows>(m_description.workTable);

    // Started by lookUpItem when several items match; FocusSearchBox stops it at its first tick,
    // so one start gives one move of the focus.
    m_searchFocus = new Ticker(QStringLiteral("SearchFocusTimer"), 10, this);
    connect(m_searchFocus, &Ticker::timeout, this, &ItemEntryGrid::FocusSearchBox);
    m_clock = new Ticker(QStringLiteral("ClockTimer"), 1000, this);
    connect(m_clock, &Ticker::timeout, this, &ItemEntryGrid::ShowClock);
    m_clock->start();

    HighlightField();
    m_controls.lineNo->setReadOnly(true);

    // The line-number box, the code box, the grid and every listed box must exist, as filters are
    // installed on them untested. The search controls, Clear, Print and the point list may be null
    // and are added only when present.
    QList<QObject *> watched{m_controls.lineNo, m_controls.code, m_controls.grid};
    for (const EntryBox &b : std::as_const(m_controls.boxes)) watched << b.box;
    for (QObject *o : {static_cast<QObject *>(m_controls.searchText), static_cast<QObject *>(m_controls.searchResult),
                       static_cast<QObject *>(m_controls.clear), static_cast<QObject *>(m_controls.print),
                       static_cast<QObject *>(m_controls.pointList)})
        if (o) watched << o;
    for (QObject *o : std::as_const(watched)) o->installEventFilter(this);

    if (m_controls.searchText)
        connect(m_controls.searchText, &QLineEdit::textChanged, this, [this](const QString &text) {
            // closeSearch empties this box itself, and that change must not start a search.
            if (m_closingSearch || !m_description.searchQuery) return;
            guard([&] { runSearch(m_description.searchQuery(text)); });
        });
    connect(m_controls.grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { guard([&] { EditGridLine(row + 1); }); });
    connect(m_controls.grid, &QTableWidget::currentCellChanged, this, [this] { guard([&] { ShowSelectedLine(); }); });
    closeSearch();
}

ItemEntryGrid::~ItemEntryGrid() = default;

void ItemEntryGrid::HighlightField() {
    QList<FieldRule> rules{
        {.field = m_controls.lineNo, .filter = KeyFilter::DigitsOnly},
        {.field = m_controls.code, .highlight = true},
        {.field = m_controls.name, .highlight = true, .selectAll = false},
    };
    if (m_controls.searchText) rules << FieldRule{.field = m_controls.searchText, .filter = KeyFilter::TextSafe};
    applyFieldConventions(m_screen, rules);
}

// The text goes in by grid row, but the table item behind it sits one row lower in number, hence
// row - 1. Header cells and columns beyond the described ones get no alignment.
void ItemEntryGrid::setCell(int row, int col, const QString &text) {
    FlexGrid *g = m_controls.grid;
    g->setTextMatrix(row, col, text);
    if (row > 0 && col < m_description.columns.size())
        if (QTableWidgetItem *item = g->item(row - 1, col)) item->setTextAlignment(m_description.columns[col].alignment);
}

QString ItemEntryGrid::cell(int row, int col) const { return m_controls.grid->TextMatrix(row, col); }

// Empties the grid and starts the numbering at 1 again. The work rows are not touched here: the
// default lineWritten removes them when the next line numbered 1 is inserted. The entry boxes, the
// edit flag and the saved flag also stay as they are.
void ItemEntryGrid::SetGrid() {
    FlexGrid *g = m_controls.grid;
    g->Clear();
    g->setCols(int(m_description.columns.size()));
    g->setRows(m_description.minimumRows);
    for (int c = 0; c < m_description.columns.size(); ++c) {
        g->setTextMatrix(0, c, m_description.columns[c].caption);
        g->setColWidth(c, m_description.columns[c].width);
    }
    m_lineCounter = 1;
    m_lineCount = 0;
}

// Frees a row by moving the rows below it down one. The contents of the last row are lost, so
// CompleteLine adds a row first when the grid is full.
void ItemEntryGrid::InsertRow(int row) {
    FlexGrid *g = m_controls.grid;
    // Copying runs from the bottom up; from the top down, the first row copied would be repeated
    // through all the rows below it.
    for (int r = g->Rows() - 1; r > row; --r)
        for (int c = 0; c < g->Cols(); ++c) setCell(r, c, cell(r - 1, c));
    for (int c = 0; c < g->Cols(); ++c) setCell(row, c, QString::number(m_lineCounter));
}

// Only the wanted texts are trimmed, not the cells. That matches the default writeLine, which
// stores code and boxes trimmed; an override that stores padded text would escape this test.
bool ItemEntryGrid::LineExists(const QString &code, const QString &batch) const {
    const QString wantedCode = code.trimmed(), wantedBatch = batch.trimmed();
    for (int r = 1; r < m_controls.grid->Rows(); ++r)
        if (cell(r, 1) == wantedCode && (m_description.batchColumn < 0 || cell(r, m_description.batchColumn) == wantedBatch))
            return true;
    return false;
}

// A row counts as filled when its number cell is not blank, whatever its other cells hold.
void ItemEntryGrid::CountLines() {
    m_lineCount = 0;
    for (int r = 1; r < m_controls.grid->Rows(); ++r)
        if (!cell(r, 0).trimmed().isEmpty()) ++m_lineCount;
}

// Relies on a fresh m_lineCount and on the filled rows being the top ones. With three lines, rows
// 1 to 3 get 3, 2 and 1, and the counter and the line-number box become 4.
void ItemEntryGrid::RenumberLines() {
    for (int k = 1; k <= m_lineCount; ++k) setCell(k, 0, QString::number(m_lineCount - k + 1));
    m_lineCounter = m_lineCount + 1;
    m_controls.lineNo->setText(QString::number(m_lineCounter));
}

// Runs when the line-number box loses the focus. The box is unlocked only by Left in the code box,
// so it is locked again here, and an emptied box shows the next number.
void ItemEntryGrid::RestoreLineNo() {
    m_controls.lineNo->setReadOnly(true);
    if (m_controls.lineNo->text().trimmed().isEmpty()) m_controls.lineNo->setText(QString::number(m_lineCounter));
}

// The cursor goes behind the text with nothing selected, so further typing extends the search
// instead of replacing it.
void ItemEntryGrid::FocusSearchBox() {
    m_searchFocus->stop();
    if (!m_controls.searchText) return;
    m_controls.searchText->setFocus(Qt::OtherFocusReason);
    m_controls.searchText->deselect();
    m_controls.searchText->setCursorPosition(int(m_controls.searchText->text().size()));
}

bool ItemEntryGrid::SearchBoxKeys(int key) {
    FlexGrid *result = m_controls.searchResult;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One row means only the header, so there is nothing to pick and Enter returns to the code
        // box.
        if (result && result->Rows() > 1) {
            result->setFocus(Qt::OtherFocusReason);
        } else {
            closeSearch();
            m_controls.code->setFocus(Qt::OtherFocusReason);
        }
        return true;
    case Qt::Key_Escape:
        closeSearch();
        m_controls.code->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Down:
        if (result) result->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void ItemEntryGrid::ShowSelectedLine() {
    const int row = m_controls.grid->Row();
    if (row < 1) return;
    const QString code = cell(row, 1);
    if (!code.trimmed().isEmpty()) showItemInformation(code);
}

// Loads the line through its number rather than its row, because writeLine later takes an edited
// line's number from that box. A blank row just leads back to the code box.
void ItemEntryGrid::EditGridLine(int row) {
    if (row < 1 || cell(row, 0).trimmed().isEmpty()) {
        m_controls.code->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_controls.lineNo->setText(cell(row, 0));
    editLineNumber();
}

// Runs whenever the code box loses the focus and replaces the name box's text. With a name table
// given, this also replaces a name that itemChosen has just set, when the focus leaves the code
// box at that moment.
void ItemEntryGrid::ShowItemName() {
    if (m_description.nameTable.isEmpty()) return;
    const QVariant name = LookupValue(m_description.nameTable, QStringLiteral("Name"), QStringLiteral("Code = ?"),
                                      {m_controls.code->text().trimmed()});
    const QString text = valueText(name);
    // A result that reads "0" is shown as an empty name.
    m_controls.name->setText(text == QLatin1String("0") ? QString() : text);
}

void ItemEntryGrid::ShowClock() {
    if (m_controls.time) m_controls.time->setText(ui::Clock::now().toString(QStringLiteral("HH:mm:ss")));
}

// The four function keys are taken even when their button is missing or disabled, so they never
// reach the focused control.
bool ItemEntryGrid::ButtonFunctionKeys(int key) {
    switch (key) {
    case Qt::Key_F5:
        if (enabled(m_controls.save)) m_controls.save->click();
        return true;
    case Qt::Key_F4:
        if (enabled(m_controls.save)) {
            // click() runs directly connected handlers before it returns, so the state of Save
            // tested next is already the outcome of this save.
            m_controls.save->click();
            // Printing follows only a save that went through (Save is disabled once saved).
            if (enabled(m_controls.print) && !m_controls.save->isEnabled()) m_controls.print->click();
        }
        return true;
    case Qt::Key_F8:
        if (enabled(m_controls.print)) m_controls.print->click();
        return true;
    case Qt::Key_F12:
        if (enabled(m_controls.clear)) m_controls.clear->click();
        return true;
    default:
        return false;
    }
}

// One match is taken at once, several open the search, none goes to itemNotFound. With Save
// disabled nothing happens, so a finished document takes no new items.
void ItemEntryGrid::lookUpItem() {
    const QString typed = m_controls.code->text();
    if (typed.trimmed().isEmpty() || !enabled(m_controls.save)) return;
    Recordset rows = OpenRecordset(m_description.itemQuery(typed));
    // Whether there are none, one or several is all that matters: two rows are enough to read.
    std::optional<ItemPick> first;
    bool several = false;
    if (rows.next()) {
        // The first row is copied before the second next(), which moves the recordset off it.
        first = pickFromRecord(rows.record(), rows);
        several = rows.next();
    }
    if (!first) {
        itemNotFound(typed);
    } else if (!several) {
        itemChosen(*first);
    } else if (m_controls.searchText) {
        // setText with the same text emits no textChanged, so an unchanged search text has to be
        // searched directly. Otherwise the change itself runs the search through the connection
        // made in the constructor.
        if (m_controls.searchText->text() == typed) runSearch(m_description.searchQuery(typed));
        else m_controls.searchText->setText(typed);
        if (m_controls.searchFrame) m_controls.searchFrame->show();
        // The focus moves a moment later by the ticker, after this key press has been dealt with.
        m_searchFocus->start();
    }
}

// With three lines the counter is 4: typing 4 goes to the code box for a new line, typing 1 loads
// row 3, and typing 9 gives false and changes nothing.
bool ItemEntryGrid::editLineNumber() {
    const QString text = m_controls.lineNo->text().trimmed();
    if (text.isEmpty()) return false;
    const int number = text.toInt();
    if (number == m_lineCounter) {
        m_controls.code->setFocus(Qt::OtherFocusReason);
        return true;
    }
    for (int r = 1; r <= m_lineCount && r < m_controls.grid->Rows(); ++r) {
        if (cell(r, 0).trimmed().toInt() == number) {
            loadLine(r);
            return true;
        }
    }
    return false;
}

// The code is compared as given, without trimming. The line number goes into its box before the
// line is loaded, since writeLine reads it from there when the edited line is completed.
bool ItemEntryGrid::editLineWithCode(const QString &code) {
    if (code.isEmpty()) return false;
    const int row = firstRowWithCode(code);
    if (row < 1) return false;
    m_controls.lineNo->setText(cell(row, 0));
    loadLine(row);
    return true;
}

// The edit state is set before the hook, so an override of lineLoaded already sees editing() and
// editedRow() for this line.
void ItemEntryGrid::loadLine(int row) {
    m_editing = true;
    m_editedRow = row;
    lineLoaded(row);
}

// Searches from the top, so when a code was entered with several batches the newest of those lines
// is found. 0, the header's row, means not found.
int ItemEntryGrid::firstRowWithCode(const QString &code) const {
    for (int r = 1; r < m_controls.grid->Rows(); ++r)
        if (!cell(r, 0).trimmed().isEmpty() && cell(r, 1) == code) return r;
    return 0;
}

// A refusal leaves the grid, the work rows and the boxes as they were. Otherwise the order
// matters: writeLine and the hooks still need the edit state and the boxes, which clearEntryRow
// resets, and linesChanged comes last so that it sees the final counts.
bool ItemEntryGrid::CompleteLine() {
    if (!lineAccepted()) return false;
    const bool edited = m_editing;
    int row = m_editedRow;
    if (!edited) {
        // The header takes one row, so 15 rows hold 14 lines. When the counter is 15 the grid
        // grows to 16 rows, and the shift in InsertRow pushes no line out.
        if (m_lineCounter >= m_controls.grid->Rows()) m_controls.grid->setRows(m_controls.grid->Rows() + 1);
        InsertRow(1);
        row = 1;
    }
    writeLine(row);
    // Raised only after writeLine has used the old value, and before clearEntryRow shows the new
    // one in the line-number box.
    if (!edited) ++m_lineCounter;
    lineWritten(row, edited);
    CountLines();
    clearEntryRow();
    m_saved = false;
    m_controls.code->setFocus(Qt::OtherFocusReason);
    linesChanged();
    return true;
}

QWidget *ItemEntryGrid::batchBox() const {
    for (const EntryBox &b : m_controls.boxes)
        if (b.column == m_description.batchColumn) return b.box;
    return nullptr;
}

bool ItemEntryGrid::refuseDuplicate() {
    // A line being edited is still in the grid and would be found as its own duplicate.
    if (m_editing) return false;
    auto *batch = qobject_cast<QLineEdit *>(batchBox());
    if (!LineExists(m_controls.code->text(), batch ? batch->text() : QString())) return false;
    ui::message(QStringLiteral("This Item is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
    QLineEdit *focus = batch ? batch : m_controls.code;
    focus->setFocus(Qt::OtherFocusReason);
    focus->selectAll();
    return true;
}

bool ItemEntryGrid::deleteCurrentLine() {
    const int row = m_controls.grid->Row();
    if (row < 1 || cell(row, 0).trimmed().isEmpty()) return false;
    if (ui::questionDefaultNo(DeleteLineQuestion) != ui::Answer::Yes) return false;
    removeLine(row);
    return true;
}

// The user is asked before the line is looked for, so false can mean a blank code, a No or a code
// that is not in the grid. With several lines of that code only the topmost goes.
bool ItemEntryGrid::deleteLineWithCode(const QString &code, const QString &question) {
    if (code.trimmed().isEmpty()) return false;
    if (ui::questionDefaultNo(question) != ui::Answer::Yes) return false;
    const int row = firstRowWithCode(code);
    if (row < 1) return false;
    removeLine(row);
    return true;
}

void ItemEntryGrid::removeLine(int row) {
    // Read before the grid row goes, as this number is the key of the work row.
    const int number = cell(row, 0).trimmed().toInt();
    m_controls.grid->removeRow(row - 1);
    ensureMinimumRows();
    if (m_work) {
        m_work->removeLine(number);
        m_work->renumber();
    }
    // RenumberLines works from m_lineCount, so the count has to come first.
    CountLines();
    RenumberLines();
    // Lines below the removed one have moved up, so the remembered edit row may now hold another
    // line. With the edit ended, the next completed line is added as a new one.
    m_editing = false;
    m_controls.code->setFocus(Qt::OtherFocusReason);
    closeSearch();
    linesChanged();
}

void ItemEntryGrid::ensureMinimumRows() {
    FlexGrid *g = m_controls.grid;
    if (g->Rows() < m_description.minimumRows) g->setRows(m_description.minimumRows);
}

// All rows are read first because the place of each depends on how many there are: of three, the
// first goes to grid row 3 and the last to row 1. An empty result returns 0 and leaves grid and
// counter alone.
int ItemEntryGrid::restoreLines(const db::Statement &linesInOrder) {
    QList<QStringList> lines;
    Recordset rows = OpenRecordset(linesInOrder);
    while (rows.next()) {
        QStringList line;
        for (int c = 0; c < rows.columnCount(); ++c) line << valueText(rows.value(c));
        lines << line;
    }
    const int n = int(lines.size());
    if (n == 0) return 0;
    FlexGrid *g = m_controls.grid;
    // One row more than the lines, for the header.
    if (n + 1 > g->Rows()) g->setRows(n + 1);
    for (int k = 1; k <= n; ++k) {
        const QStringList &line = lines[k - 1];
        const int row = n - k + 1;
        setCell(row, 0, line.value(0));
        // Column 0 of the statement is the line number, so work column i is found at i + 1. A
        // column the statement lacks gives an empty cell.
        for (int i = 0; i < m_description.workColumns.size(); ++i)
            setCell(row, m_description.workColumns[i].gridColumn, line.value(i + 1));
        if (m_description.documentColumn >= 0) setCell(row, m_description.documentColumn, documentNumberText());
    }
    // The next number follows from the count alone, so the restored lines are expected to be
    // numbered 1 to n without gaps.
    m_lineCounter = n + 1;
    CountLines();
    m_controls.lineNo->setText(QString::number(m_lineCounter));
    m_saved = false;
    linesChanged();
    return n;
}

// The columns are asked for in the order restoreLines reads them: the number, then workColumns in
// their own order.
int ItemEntryGrid::restoreWorkLines() {
    if (!m_work) return 0;
    QStringList columns{QStringLiteral("sno")};
    for (const WorkColumn &w : std::as_const(m_description.workColumns)) columns << w.column;
    return restoreLines(m_work->rows(columns));
}

void ItemEntryGrid::fillPointList(const db::Statement &points) {
    if (!m_controls.pointList) return;
    m_controls.pointList->clear();
    FillCombo(points, m_controls.pointList, true, false);
}

// Only line edits are emptied; a combo box among the boxes keeps its choice. The line-number box
// takes the counter, so the counter must be up to date before this runs.
void ItemEntryGrid::clearEntryRow() {
    m_controls.code->clear();
    m_controls.name->clear();
    for (const EntryBox &b : std::as_const(m_controls.boxes))
        if (auto *line = qobject_cast<QLineEdit *>(b.box)) line->clear();
    m_controls.lineNo->setText(QString::number(m_lineCounter));
    m_editing = false;
    m_editedRow = 0;
}

void ItemEntryGrid::closeSearch() {
    // clear() emits textChanged at once. Without the flag that would run a search for an empty
    // text, and runSearch would show the result grid again.
    m_closingSearch = true;
    if (m_controls.searchText) m_controls.searchText->clear();
    m_closingSearch = false;
    if (m_controls.searchResult) m_controls.searchResult->hide();
    if (m_controls.searchFrame) m_controls.searchFrame->hide();
}

// Whole gives 0 for anything that is not a whole number, so both a blank and "12.5" become 0.
// Decimal only tests the text and passes it on as typed: "2.50" stays "2.50" with no rounding
// through a double, and "abc" becomes "0".
QVariant ItemEntryGrid::workValue(const QString &cellText, WorkValue kind) {
    const QString text = cellText.trimmed();
    switch (kind) {
    case WorkValue::Whole:
        return text.toLongLong();
    case WorkValue::Decimal: {
        bool ok = false;
        text.toDouble(&ok);
        return ok ? text : QStringLiteral("0");
    }
    case WorkValue::Text:
        break;
    }
    return text;
}

QString ItemEntryGrid::documentNumberText() const {
    return m_controls.documentNumber ? m_controls.documentNumber->text().trimmed() : QString();
}

// A null pointer or another kind of widget gives an empty text.
QString ItemEntryGrid::boxText(QWidget *box) {
    if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text().trimmed();
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->currentText().trimmed();
    return {};
}

// ---- hooks: the defaults every member starts from ----

bool ItemEntryGrid::lineAccepted() { return !refuseDuplicate(); }

// An override must still put the number into column 0: counting, renumbering and the work row all
// read it from there.
void ItemEntryGrid::writeLine(int row) {
    // A new line takes the counter, not the box, whose text the user may have changed without
    // loading a line. An edited line keeps the number that was put in the box when it was loaded.
    const QString number = m_editing ? m_controls.lineNo->text().trimmed() : QString::number(m_lineCounter);
    setCell(row, 0, number);
    setCell(row, 1, m_controls.code->text().trimmed());
    setCell(row, 2, m_controls.name->text().trimmed());
    for (const EntryBox &b : std::as_const(m_controls.boxes))
        if (b.column >= 0) setCell(row, b.column, boxText(b.box));
    if (m_description.documentColumn >= 0) setCell(row, m_description.documentColumn, documentNumberText());
}

QVariantMap ItemEntryGrid::workValues(int row) {
    QVariantMap values;
    for (const WorkColumn &w : std::as_const(m_description.workColumns))
        values.insert(w.column, workValue(cell(row, w.gridColumn), w.kind));
    return values;
}

// Takes the line number from the grid cell just written, so it must run after writeLine. Without a
// work table there is nothing to do.
void ItemEntryGrid::lineWritten(int row, bool edited) {
    if (!m_work) return;
    const int number = cell(row, 0).trimmed().toInt();
    const QVariantMap values = workValues(row);
    if (edited) {
        // A line whose work row went meanwhile (a viewer empties them) is written anew.
        if (m_work->update(number, values) == 0) m_work->insert(number, values);
        return;
    }
    // The first line of a new document: whatever an earlier, unsaved one left goes.
    if (number == 1) m_work->removeAll();
    m_work->insert(number, values);
}

void ItemEntryGrid::lineLoaded(int row) {
    m_controls.code->setText(cell(row, 1));
    m_controls.name->setText(cell(row, 2));
    // Boxes that fill no grid column keep their text, and only line edits are filled; an override
    // has to bring back the rest.
    for (const EntryBox &b : std::as_const(m_controls.boxes))
        if (auto *line = qobject_cast<QLineEdit *>(b.box); line && b.column >= 0) line->setText(cell(row, b.column));
    m_controls.code->setFocus(Qt::OtherFocusReason);
}

void ItemEntryGrid::itemChosen(const ItemPick &item) {
    m_controls.code->setText(item.code);
    m_controls.name->setText(item.name);
    // With no boxes listed the focus stays where it is, and an override must move it.
    if (!m_controls.boxes.isEmpty()) m_controls.boxes.first().box->setFocus(Qt::OtherFocusReason);
}

void ItemEntryGrid::itemNotFound(const QString &) {}

void ItemEntryGrid::showItemInformation(const QString &) {}

// ---- the result grid ----

void ItemEntryGrid::runSearch(const db::Statement &statement) {
    FlexGrid *result = m_controls.searchResult;
    if (!result) return;
    FillGrid(statement, result);
    // Column 0 is hidden and carries no data, which is why currentResultRow starts at column 1.
    result->setColWidth(0, 0);
    // The first result becomes the current row, so Enter takes it without any arrow key.
    if (result->Rows() > 1) result->setRow(1);
    result->show();
    if (m_controls.searchFrame) m_controls.searchFrame->show();
}

// Gives nothing while the result grid is hidden, so rows left from an earlier search cannot be
// picked. The keys are the lower-cased header captions, so the search query must name its columns
// as the item query does for itemChosen to find the same fields.
std::optional<ItemPick> ItemEntryGrid::currentResultRow() const {
    const FlexGrid *result = m_controls.searchResult;
    if (!result || !result->isVisible() || result->Rows() < 2) return std::nullopt;
    // Without a current row Row() may lie below 1; the first result is then used instead of the
    // header.
    const int row = std::max(result->Row(), 1);
    ItemPick pick;
    for (int c = 1; c < result->Cols(); ++c) pick.fields.insert(result->TextMatrix(0, c).toLower(), result->TextMatrix(row, c));
    pick.code = pick.value(QStringLiteral("code"));
    pick.name = pick.value(QStringLiteral("name"));
    return pick;
}

void ItemEntryGrid::takeResultRow() {
    const std::optional<ItemPick> pick = currentResultRow();
    if (!pick) return;
    itemChosen(*pick);
    // The search closes only after itemChosen has returned, so if that throws, the results stay
    // open behind the error message.
    closeSearch();
}

bool ItemEntryGrid::resultGridKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        guard([&] { takeResultRow(); });
        return true;
    }
    if (key == Qt::Key_Escape) {
        closeSearch();
        m_controls.code->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Without a result row this is empty; the keys below are still taken but do nothing.
    const std::optional<ItemPick> pick = currentResultRow();
    if (ctrl && key == Qt::Key_F) {
        // The search stays open when no line of the grid has this code, so another result can be
        // tried.
        if (pick && editLineWithCode(pick->code)) closeSearch();
        return true;
    }
    if (ctrl && key == Qt::Key_Delete) {
        const QString question = m_description.searchDeleteQuestion.isEmpty() ? DeleteFromSearchQuestion : m_description.searchDeleteQuestion;
        if (pick) guard([&] { deleteLineWithCode(pick->code, question); });
        return true;
    }
    // Without a query for the group, F7 is not taken and goes on to the result grid.
    if (key == Qt::Key_F7 && m_description.sameGroupQuery) {
        if (pick) guard([&] { runSearch(m_description.sameGroupQuery(pick->code)); });
        return true;
    }
    return false;
}

// ---- keys ----

bool ItemEntryGrid::codeBoxKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // guardField rather than guard, so that after an error the focus is back on the code box.
        guardField(m_controls.code, [&] { lookUpItem(); });
        return true;
    }
    if (ctrl && key == Qt::Key_F) {
        editLineWithCode(m_controls.code->text());
        return true;
    }
    if (ctrl && key == Qt::Key_Delete) {
        guard([&] { deleteLineWithCode(m_controls.code->text(), DeleteFromInvoiceQuestion); });
        return true;
    }
    // Plain Left leaves the box wherever the cursor stands in the text; Ctrl+Left still moves
    // within it.
    if (key == Qt::Key_Left && !ctrl) {
        // Unlocked only for this visit; RestoreLineNo locks the box when the focus leaves it.
        m_controls.lineNo->setReadOnly(false);
        m_controls.lineNo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return ButtonFunctionKeys(key);
}

// Enter in any box but the last is not taken, so the member's own handling of it still runs. Left
// in the first box leads to the code box, in the others to the box listed before.
bool ItemEntryGrid::boxKey(int index, int key) {
    if (key == Qt::Key_Left) {
        QWidget *before = index == 0 ? static_cast<QWidget *>(m_controls.code) : m_controls.boxes[index - 1].box;
        before->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && index == m_controls.boxes.size() - 1) {
        guard([&] { CompleteLine(); });
        return true;
    }
    return false;
}

// Returning true keeps the key from the control, false lets the control handle it as usual.
// Controls the screen does not have are null and never equal the watched object.
bool ItemEntryGrid::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_controls.lineNo) RestoreLineNo();
        else if (watched == m_controls.code) ShowItemName();
        // The control must still see its own focus event, so this is never taken.
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();

    if (watched == m_controls.code) return codeBoxKey(key, modifiers);
    if (watched == m_controls.lineNo) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard([&] { editLineNumber(); });
            return true;
        }
        return false;
    }
    if (watched == m_controls.grid) {
        // Ctrl+Delete is left out here; it deletes a line only from the code box and the result
        // grid.
        if (key == Qt::Key_Delete && !(modifiers & Qt::ControlModifier)) {
            guard([&] { deleteCurrentLine(); });
            return true;
        }
        return false;
    }
    if (watched == m_controls.searchText) return SearchBoxKeys(key);
    if (watched == m_controls.searchResult) return resultGridKey(key, modifiers);
    if (watched == m_controls.clear || watched == m_controls.print) return ButtonFunctionKeys(key);
    if (watched == m_controls.pointList) {
        // A point is picked with the arrows or the mouse; typed letters would jump to entries.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_controls.code->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Arrow keys carry no text and Tab's is not printable, so both still reach the combo box.
        return !keyEvent->text().isEmpty() && keyEvent->text().at(0).isPrint();
    }
    for (int i = 0; i < m_controls.boxes.size(); ++i)
        if (watched == m_controls.boxes[i].box) return boxKey(i, key);
    return false;
}

}  // namespace frame
