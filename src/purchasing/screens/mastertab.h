#pragma once
// What the four tabs of the particulars screen share: the list they edit, their grid (a double
// click copies a row into the boxes for a user who may edit), their next-code button, and the
// boxes the shared buttons read.
#include <QWidget>
#include <initializer_list>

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
    // The next code of the list into the code box.
    void proposeNextCode();
    void focusName();

protected:
    // The box of a field (the one the store names); nullptr when the tab has none.
    QLineEdit *box(MasterField field) const;
    // The grid's row copied into the boxes, the focus on the tab's box.
    virtual void loadRow(int row) = 0;
    frame::FlexGrid *makeGrid(frame::Form &form, const QString &name, const QString &caption);
    // A next-code button: the next code into the code box.
    QPushButton *makeNextCodeButton(frame::Form &form, const QString &name);
    // Fills the grid from the statement, its data columns at these widths (twips).
    void fillGrid(const db::Statement &statement, std::initializer_list<int> widths);
    QString cell(int row, int column) const;

    MasterListStore m_store;

private:
    void gridDoubleClicked();

    MasterList m_list;
    frame::FlexGrid *m_grid = nullptr;
};

}  // namespace purchasing
