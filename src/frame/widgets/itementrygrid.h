#pragma once
// How every document screen types its lines (stock issue and return, consumption, test
// chemicals, purchase and purchase return, sale and sale return), written once: an entry row of
// boxes above a lines grid; Enter in the last box completes a line, which goes to the top of the
// grid (newest line on top, line numbers counting down); an item search pops up when a typed code
// or name start matches several items; lines are edited by number, Ctrl+F or double-click and
// deleted by Delete or Ctrl+Delete; the Clear and Print buttons (and the code box) answer F5, F4,
// F8 and F12. The grid never has fewer than 15 rows.
//
// A member describes itself by data and keeps its own boxes (made with frame::Form, named as its
// screen names them) and hands them over:
//
//   frame::ItemEntryDescription d;
//   d.columns = {{"S.No", 570, frame::AlignTopCentre}, {"Code", 2040}, {"Item Name", 7800},
//                {"Batch", 2475, frame::AlignBottomLeft}, {"Qty", 1620}, {"IssNo", 0}};
//   d.batchColumn = 3;                              // duplicate test on code and batch; -1: code only
//   d.itemQuery = [&](const QString &t) { return store.itemsMatching(t); };   // db::Statement
//   d.searchQuery = [&](const QString &t) { return store.itemSearch(t); };    // shown in the result grid
//   d.sameGroupQuery = ...;                          // optional: F7 in the result grid
//   d.nameTable = "Stock";                           // ShowItemName reads Name by Code here
//   d.workTable = "TempIssue";                       // optional: the work rows of typed lines
//   d.workColumns = {{1, "code"}, {2, "Name"}, {3, "Batch"}, {4, "Qty", frame::WorkValue::Whole}};
//   d.documentColumn = 5;                            // takes the number box's value on each line
//
//   class IssueLines : public frame::ItemEntryGrid {  // the member's own rules are overrides
//       bool lineAccepted() override;                 // its checks; call refuseDuplicate() where it
//                                                     // belongs among them
//       void itemChosen(const frame::ItemPick &item) override;   // fill batch default, move on
//       QVariantMap workValues(int row) override;     // add IssID, IssNo to the work row
//       void linesChanged() override;                 // totals, "Total Items:"
//   };
//   lines = new IssueLines(this, d, {.grid = MSFG, .lineNo = txtSno, .code = txtCode,
//                                    .name = txtName, .boxes = {{txtBatch, 3}, {txtQty, 4}},
//                                    .searchFrame = Frame4, .searchText = Text6,
//                                    .searchResult = DGp2, .save = cmdSave, .clear = cmdClear,
//                                    .print = cmdPrint, .pointList = Combo1, .time = lblTime,
//                                    .documentNumber = txtIssNo});
//   lines->SetGrid();                                 // in the screen's ClearAll
//
// Enter in the code box runs the item query (nothing while Save is disabled); the boxes after
// it are the member's (its own Enter checks through frame::applyFieldConventions), except Enter
// in the last listed box, which completes the line. Left arrow in a box moves to the box before
// it (from the code box to the unlocked line-number box). The member clears its boxes in its
// ClearAll and calls SetGrid; the grid knows nothing of saving or printing beyond clicking the
// buttons it was given.
#include <QList>
#include <QObject>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "frame/data/workrows.h"
#include "frame/widgets/cellalignment.h"
#include "platform/db/statement.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace frame {

class FlexGrid;
class Ticker;

struct GridColumn {
    QString caption;
    int width = 0;  // twips; 0 hides the column
    Qt::Alignment alignment = AlignCentreLeft;
};

// How a grid cell is stored in a work-table column: as text, a whole number (blank: 0) or a
// decimal (blank: 0).
enum class WorkValue { Text, Whole, Decimal };

struct WorkColumn {
    int gridColumn = 0;
    QString column;
    WorkValue kind = WorkValue::Text;
};

struct ItemEntryDescription {
    QList<GridColumn> columns;  // column 0 is the line number "S.No"
    int batchColumn = 3;        // LineExists compares code and this column; -1: code only
    int minimumRows = 15;       // the header and 14 lines
    // Enter in the code box: the items whose code is the text or whose name starts with it.
    std::function<db::Statement(const QString &typed)> itemQuery;
    // Every change of the search text; the result grid shows these rows (a "Code" and a "Name"
    // column among them).
    std::function<db::Statement(const QString &typed)> searchQuery;
    // F7 in the result grid, for the current result row's code; empty: F7 does nothing.
    std::function<db::Statement(const QString &code)> sameGroupQuery;
    // ShowItemName: the table whose Name is read by Code.
    QString nameTable;
    // The work table of typed lines (empty: none) and what of a grid line it keeps; the line
    // number is its "sno".
    QString workTable;
    QList<WorkColumn> workColumns;
    // The grid column that takes the value of the documentNumber box (-1: none).
    int documentColumn = -1;
    // Asked before Ctrl+Delete in the result grid removes the line (empty: the stores' and
    // purchase's "...from the Purchase?").
    QString searchDeleteQuestion;
};

struct EntryBox {
    QWidget *box = nullptr;  // a QLineEdit (others are kept by the member's own overrides)
    int column = -1;         // the grid column it fills; -1: none
};

struct ItemEntryControls {
    FlexGrid *grid = nullptr;
    QLineEdit *lineNo = nullptr;
    QLineEdit *code = nullptr;
    QLineEdit *name = nullptr;
    QList<EntryBox> boxes;  // the member's boxes after the name, in entry order; the last completes
    QWidget *searchFrame = nullptr;
    QLineEdit *searchText = nullptr;
    FlexGrid *searchResult = nullptr;
    QPushButton *save = nullptr;
    QPushButton *clear = nullptr;
    QPushButton *print = nullptr;        // none on the consumption and chemicals screens
    QComboBox *pointList = nullptr;      // none on the chemicals screen
    QLabel *time = nullptr;              // ShowClock writes here
    QLineEdit *documentNumber = nullptr; // the expected document number shown on the screen
};

// An item the user picked: from the item query's one row or from the result grid's current row.
struct ItemPick {
    QString code;
    QString name;
    QHash<QString, QString> fields;  // every column of the row, by lower-case name, as shown
    QString value(const QString &column) const { return fields.value(column.toLower()); }
};

class ItemEntryGrid : public QObject {
    Q_OBJECT
public:
    // The question texts every member shares.
    static const QString DeleteLineQuestion;       // Delete on the grid
    static const QString DeleteFromInvoiceQuestion; // Ctrl+Delete in the code box
    static const QString DeleteFromSearchQuestion;  // Ctrl+Delete in the result grid

    ItemEntryGrid(QWidget *screen, ItemEntryDescription description, const ItemEntryControls &controls);
    ~ItemEntryGrid() override;

    const ItemEntryDescription &description() const { return m_description; }
    const ItemEntryControls &controls() const { return m_controls; }
    // The work rows of typed lines; nullptr when the member has no work table.
    WorkRows *workRows() const { return m_work.get(); }

    // State of the lines.
    int lineCounter() const { return m_lineCounter; }  // the number the next new line gets
    int lineCount() const { return m_lineCount; }      // filled lines (CountLines)
    bool editing() const { return m_editing; }
    int editedRow() const { return m_editedRow; }
    bool saved() const { return m_saved; }
    void setSaved(bool saved) { m_saved = saved; }

    // The routines of the family.
    void SetGrid();
    void InsertRow(int row);
    bool LineExists(const QString &code, const QString &batch) const;
    void CountLines();
    void RenumberLines();
    void RestoreLineNo();
    void FocusSearchBox();
    void ShowSelectedLine();
    void EditGridLine(int row);
    void ShowItemName();
    void ShowClock();
    // The focus conventions of the grid's own boxes: the code and name boxes light yellow while
    // focused (the code box with its text selected), the line-number box digits only.
    void HighlightField();
    // Key handlers; true when the key was taken.
    bool SearchBoxKeys(int key);
    bool ButtonFunctionKeys(int key);

    // A cell of the lines grid; setCell also gives it its column's alignment.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);

    // Enter in the code box: the item query and what follows from its rows.
    void lookUpItem();
    // Enter in the line-number box: the line of that number into the entry row; false when no
    // line has it (the counter's own number starts a new line and gives true).
    bool editLineNumber();
    // Ctrl+F: the first line whose code is exactly the text, brought back for editing.
    bool editLineWithCode(const QString &code);
    // Enter in the last box: checks, then the line written (edited in place or new on top).
    bool CompleteLine();
    // The duplicate test of a new line on the code and batch in the boxes: shows "This Item is
    // already entered." (title "Double"), selects and focuses the batch box (or the code box)
    // and gives true when refused.
    bool refuseDuplicate();
    // The three deletes, each asking first; true when a line was removed.
    bool deleteCurrentLine();
    bool deleteLineWithCode(const QString &code, const QString &question);
    // Takes grid row `row` out: its work row, at least the minimum rows kept, counted and
    // renumbered (work rows too), the entry row back at the code box.
    void removeLine(int row);
    // Puts saved work lines back, the first typed line lowest: rows of the statement in line
    // order, their columns in workColumns order after "sno". Gives the number of lines restored.
    int restoreLines(const db::Statement &linesInOrder);
    // restoreLines from this owner's work rows.
    int restoreWorkLines();
    // Empties the point list and fills it from the statement (<IssID>, six blanks, <IssName>),
    // the first point selected.
    void fillPointList(const db::Statement &points);

    // The entry boxes emptied (line-number box: the counter), the edit flag cleared.
    void clearEntryRow();
    // The search text emptied, the result grid and the search frame hidden.
    void closeSearch();

    // The value of a grid cell in the form a work column keeps.
    static QVariant workValue(const QString &cellText, WorkValue kind);
    // The trimmed text of an entry box (line edit or combo box).
    static QString boxText(QWidget *box);
    // The entry box of the batch column (nullptr when the duplicate test is by code only).
    QWidget *batchBox() const;

protected:
    // Hooks a member overrides.
    // Its checks before a line is written; the default is the duplicate test of a new line.
    virtual bool lineAccepted();
    // Writes the entry row into grid row `row` (line number, code, name, boxes by column, the
    // document number).
    virtual void writeLine(int row);
    // What the work row of grid row `row` holds (workColumns by default).
    virtual QVariantMap workValues(int row);
    // After a line was written into the grid: the work row written (the first line of a new
    // document first removes the owner's earlier rows).
    virtual void lineWritten(int row, bool edited);
    // Brings grid row `row` back into the entry boxes; the focus goes to the code box.
    virtual void lineLoaded(int row);
    // An item picked (one row of the item query, or Enter in the result grid): code and name
    // boxes filled, the focus on the first box after the name.
    virtual void itemChosen(const ItemPick &item);
    // The item query found nothing; the member shows its own message.
    virtual void itemNotFound(const QString &typed);
    // The grid's current line changed to the item `code`.
    virtual void showItemInformation(const QString &code);
    // After lines were added, edited, removed or restored: counts and totals.
    virtual void linesChanged() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool codeBoxKey(int key, Qt::KeyboardModifiers modifiers);
    bool resultGridKey(int key, Qt::KeyboardModifiers modifiers);
    bool boxKey(int index, int key);
    void runSearch(const db::Statement &statement);
    std::optional<ItemPick> currentResultRow() const;
    void takeResultRow();
    void loadLine(int row);
    int firstRowWithCode(const QString &code) const;
    void ensureMinimumRows();
    QString documentNumberText() const;

    QWidget *m_screen;
    ItemEntryDescription m_description;
    ItemEntryControls m_controls;
    std::unique_ptr<WorkRows> m_work;
    Ticker *m_searchFocus = nullptr;
    Ticker *m_clock = nullptr;
    int m_lineCounter = 1;
    int m_lineCount = 0;
    bool m_editing = false;
    int m_editedRow = 0;
    bool m_saved = true;
    bool m_closingSearch = false;
};

}  // namespace frame
