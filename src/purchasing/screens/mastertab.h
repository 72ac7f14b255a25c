#pragma once
// What the four tabs of the particulars screen share: the list they edit, their grid (a double
// click copies a row into the boxes for a user who may edit), their next-code button, and the
// boxes the shared buttons read.
#include <QWidget>
#include <initializer_list>

#include "frame/data/masteronscreen.h"
#include "purchasing/masterliststore.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
class Form;
}  // namespace frame

namespace purchasing {

class MasterTab : public QWidget {
    Q_OBJECT
public:
    MasterTab(MasterList list, QWidget *parent = nullptr);

    MasterList list() const { return m_list; }
    // Refills the grid with every row (the tab's List routine).
    virtual void fill() = 0;
    // The boxes as the save reads them.
    virtual MasterRecord record() const = 0;
    // The code as typed in the code box.
    QString typedCode() const;
    // The code box shows this code.
    void showCode(qint64 code);
    // The next code of the list into the code box, offered for a new row.
    void proposeNextCode();
    // The screen blanked the code box: it names no row until the user types a code.
    void codeCleared() { m_onScreen.clear(); }
    void focusName();

    // The row under the code as stored, what its save compares read first, the focus on the
    // tab's box; false (the boxes left alone) when no row has the code.
    bool showStored(qint64 code);
    // Whether the code is the one the tab proposed for a new row, nothing loaded since, or the
    // row's it showed and this desk deleted.
    bool offers(qint64 code) const { return m_onScreen.target({code}).offered; }
    // What a save of the code compares: what the tab read when it showed that row, or read now
    // (before the replace question reads the row) when the tab shows another.
    frame::RecordRead readOf(qint64 code);
    // After a save of the code: read again, the boxes keeping what was typed.
    void takeRead(qint64 code);
    // The row under the code as the tab last showed or saved it; nothing when the tab showed
    // another (the code alone then tells the row).
    frame::Shown shown(qint64 code) const { return m_onScreen.shown({code}); }
    // What a Delete of the code acts on, read before its question: the row as the tab showed it,
    // or the one standing under a code typed; nothing when no row is stored under the code.
    std::optional<frame::Shown> toDelete(qint64 code) const { return m_onScreen.toDelete({code}); }
    // Why toDelete gave nothing, as the Delete says it before any question.
    frame::Refusal nothingToDelete(qint64 code) const { return MasterListStore::nothingToDeleteRefusal(m_list, m_onScreen, code); }
    // After a refused save of the code: the row as stored, or a new entry when it is gone; the
    // list as stored.
    void showAfterRefusal(std::optional<qint64> code);

protected:
    // The box of a field (the one the store names); nullptr when the tab has none.
    QLineEdit *box(MasterField field) const;
    // A stored row into the boxes, the focus on the tab's box.
    virtual void showRecord(const MasterRecord &record) = 0;
    frame::FlexGrid *makeGrid(frame::Form &form, const QString &name, const QString &caption);
    // A next-code button: the next code into the code box.
    QPushButton *makeNextCodeButton(frame::Form &form, const QString &name);
    // The code box, typed into: each edit the user makes there reaches the tab's hold.
    void watchCodeBox(QLineEdit *code);
    // Fills the grid from the statement, its data columns at these widths (twips).
    void fillGrid(const db::Statement &statement, std::initializer_list<int> widths);
    QString cell(int row, int column) const;

    MasterListStore m_store;

private:
    void gridDoubleClicked();

    MasterList m_list;
    frame::FlexGrid *m_grid = nullptr;
    // The row the tab last showed or saved, as read, or the code it proposed for a new one.
    frame::MasterOnScreen m_onScreen{MasterListStore::master(m_list)};
};

}  // namespace purchasing
