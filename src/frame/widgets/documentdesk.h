#pragma once
// The controller every document screen uses (stock issue and return, purchase and its return,
// sale and its return, and every later voucher of lines): the saved state and its label, the
// save sequence (check, ask, save, saved state), Restore Unsaved, Clear, Print, the function
// keys, the clock and the point list, and the entry row above the lines grid. The document's
// own steps come from its policy (frame::DeskPolicy); the lines are a frame::EntryLines<Line>,
// the item look-up a frame::ItemPicker, the work rows a frame::WorkLineMirror.
//
//   m_desk = new frame::DocumentDesk(this, m_policy, m_lines, *m_picker,
//       frame::DeskControls().number(txtIssNo).status(lblStatus).lineNo(txtSno).code(txtCode).name(txtName)
//           .boxes({txtBatch, txtQty}).grid(MSFG).save(cmdSave).print(cmdPrint).clear(cmdClear)
//           .restore(cmdRestore).pointList(Combo1).time(lblTime).afterClear(Combo1));
//   m_desk->ClearAll();
//
// The entry row: Enter in the line-number box brings that line back (its own next number goes
// to the code box), Left in the code box unlocks the line-number box, Left in a box goes to
// the box before it, Enter in the last box completes the line (policy.completeLine), then the
// entry row is emptied and the code box focused. Ctrl+F in the code box edits the line with
// that code, Ctrl+Delete deletes it, Up goes to the header box given as aboveCode; Delete on the
// grid deletes the line the user chose there (clicked, or moved to with the keys), and with none
// chosen (the lines filled, saved, loaded or changed since, or the grid only focused) removes
// nothing and says so, asking nothing; a double click edits a line. Each delete asks first.
//
// The function keys (code box, Clear, Print and the boxes given to takeFunctionKeys): F5 saves,
// F4 saves and then prints while Print is enabled, F8 prints, F12 clears; a desk may map them
// otherwise (DeskSettings::keys).
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <utility>

#include "platform/db/statement.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace frame {

class DeskPolicy;
class GridView;
class ItemPicker;
class LinesModel;
class Ticker;

// The controls a screen hands its desk, each set by the part it plays; only the desk reads them,
// so no other code reaches the screen's controls through them.
class DeskControls {
public:
    // The expected document number, then the saved one.
    DeskControls &number(QLineEdit *box) { m_number = box; return *this; }
    DeskControls &status(QLabel *label) { m_status = label; return *this; }  // the saved state
    // None on a desk whose lines are taken back from the grid only.
    DeskControls &lineNo(QLineEdit *box) { m_lineNo = box; return *this; }
    DeskControls &code(QLineEdit *box) { m_code = box; return *this; }
    DeskControls &name(QLineEdit *box) { m_name = box; return *this; }
    // The entry boxes after the name, in order.
    DeskControls &boxes(QList<QWidget *> boxes) { m_boxes = std::move(boxes); return *this; }
    DeskControls &grid(GridView *grid) { m_grid = grid; return *this; }
    // Completes the entry row as Enter in the last box does; none on most desks.
    DeskControls &add(QPushButton *button) { m_add = button; return *this; }
    DeskControls &save(QPushButton *button) { m_save = button; return *this; }
    DeskControls &print(QPushButton *button) { m_print = button; return *this; }  // none on some desks
    DeskControls &clear(QPushButton *button) { m_clear = button; return *this; }
    DeskControls &restore(QPushButton *button) { m_restore = button; return *this; }  // Restore Unsaved
    DeskControls &pointList(QComboBox *list) { m_pointList = list; return *this; }  // none on some desks
    DeskControls &time(QLabel *label) { m_time = label; return *this; }  // the clock; none: no clock
    DeskControls &afterClear(QWidget *widget) { m_afterClear = widget; return *this; }  // takes the focus after Clear
    // Takes the focus after a line is completed; none: the code box.
    DeskControls &afterLine(QWidget *widget) { m_afterLine = widget; return *this; }
    // Up in the code box goes here; none: Up stays.
    DeskControls &aboveCode(QWidget *widget) { m_aboveCode = widget; return *this; }

private:
    friend class DocumentDesk;

    QLineEdit *m_number = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_lineNo = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QList<QWidget *> m_boxes;
    GridView *m_grid = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_restore = nullptr;
    QComboBox *m_pointList = nullptr;
    QLabel *m_time = nullptr;
    QWidget *m_afterClear = nullptr;
    QWidget *m_afterLine = nullptr;
    QWidget *m_aboveCode = nullptr;
};

enum class DeskAction { Save, SaveThenPrint, Print, Clear };

struct DeskSettings {
    QString savedText = QStringLiteral("S");
    QString unsavedText = QStringLiteral("N");
    QString savedColour = QStringLiteral("#008000");
    QString unsavedColour = QStringLiteral("#FF0000");
    QString saveQuestion = QStringLiteral("Do you want to save these records?");  // empty: Save asks nothing
    QString saveTitle = QStringLiteral("Accounts");
    // Asked (No as default) before Restore Unsaved replaces unsaved lines.
    QString restoreQuestion;
    QString restoreTitle = QStringLiteral("Not Saved");
    // Asked (No as default) before Clear drops unsaved lines; empty: Clear asks nothing.
    QString clearQuestion;
    QString clearTitle;
    // After a save Save stays enabled, for a desk whose Save is inert until the lines change
    // (the policy's check stops it quietly) rather than greyed.
    bool saveStaysEnabled = false;
    QList<QPair<int, DeskAction>> keys{{Qt::Key_F5, DeskAction::Save},
                                       {Qt::Key_F4, DeskAction::SaveThenPrint},
                                       {Qt::Key_F8, DeskAction::Print},
                                       {Qt::Key_F12, DeskAction::Clear}};
};

class DocumentDesk : public QObject {
    Q_OBJECT
public:
    // The question texts of the deletes.
    static const QString DeleteLineQuestion;        // Delete on the grid
    static const QString DeleteFromInvoiceQuestion; // Ctrl+Delete in the code box
    static const QString DeleteFromSearchQuestion;  // Ctrl+Delete in the result grid

    DocumentDesk(QWidget *screen, DeskPolicy &policy, LinesModel &lines, ItemPicker &picker, const DeskControls &controls,
                 DeskSettings settings = {});
    ~DocumentDesk() override;

    // Saved: nothing typed since the last save, clear or load. The status label follows.
    bool isSaved() const { return m_saved; }
    void setSaved(bool saved);
    // The line being edited in the entry row; 0 while a new line is typed.
    int editedNumber() const { return m_editedNumber; }

    // The buttons' handlers.
    void Save();
    void Print();
    void Clear();
    void RestoreUnsaved();
    // Everything back to a new document: search closed, lines and entry row emptied, the
    // policy's header, Save by the rights (the policy's clearHeader), saved state.
    void ClearAll();

    // Runs the key's action; true when the key is one of the desk's.
    bool functionKey(int key);
    // The function keys also work in this box.
    void takeFunctionKeys(QWidget *box);

    // Line `number` into the entry row for editing (the line number shown); false when none or
    // when the policy refuses it (DeskPolicy::mayEdit).
    bool editLine(int number);
    bool editLineWithCode(const QString &code);
    // Line `number` removed after the question, which names the line as the grid shows it
    // (frame::askToDeleteRow); true when removed. The policy may refuse first
    // (DeskPolicy::mayRemove), before anything is asked.
    bool deleteLine(int number, const QString &question, const QString &title = {});
    // The line the user chose on the grid, for a Delete (frame::chosenRow): none chosen, or a
    // blank row, says so (frame::nothingChosenText, `title`) and gives 0.
    int lineToDelete(const QString &title = QStringLiteral("Delete")) const;
    // The line the user chose removed after the question (lineToDelete, then deleteLine); none
    // chosen: said so, nothing asked.
    bool deleteChosenLine(const QString &question, const QString &title = {});
    // The duplicate test of a new line: "This Item is already entered." (title "Double"), the
    // focus box selected; true when refused. Edited lines pass.
    bool refuseDuplicate(const QString &code, const QString &batch, QLineEdit *focus);
    // The line number, code, name and policy's boxes emptied; the next number shown.
    void clearEntryRow();
    // The entry row's line checked and written (the Add button, Enter in the last box).
    void completeLine();

    // The point list filled from the statement (<id>, six blanks, <name>), the first chosen;
    // the point chosen (0 when none) and the one whose id the work rows held.
    void fillPointList(const db::Statement &points);
    int point() const;
    void choosePoint(int id);

    void showClock();

    // The lines chosen on the grid: the selected ones, else the current one; none: empty.
    QList<int> chosenLines() const;
    // The grid's cells typed into, where its columns take them.
    void setCellsEditable(bool editable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run(DeskAction action);
    bool enabled(QPushButton *button) const;
    bool codeKey(int key, Qt::KeyboardModifiers modifiers);
    bool boxKey(int index, int key);
    bool lineNoKey(int key);
    void showNextNumber();
    void restoreLineNo();

    QWidget *m_screen;
    DeskPolicy &m_policy;
    LinesModel &m_lines;
    ItemPicker &m_picker;
    DeskControls m_controls;
    DeskSettings m_settings;
    QList<QObject *> m_keyBoxes;
    Ticker *m_clock = nullptr;
    bool m_saved = true;
    int m_editedNumber = 0;
};

}  // namespace frame
