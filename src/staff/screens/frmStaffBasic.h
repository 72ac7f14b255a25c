#pragma once
// The staff basics: categories, duty types, staff types and designations, one tab each, with
// one row of buttons acting on the tab that shows.
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "staff/staffbasics.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmStaffBasic : public frame::Screen {
    Q_OBJECT
public:
    explicit frmStaffBasic(QWidget *parent = nullptr);

    // The next opening shows this tab instead of the first (the register sends the user to a
    // missing list).
    static void openNextTimeOn(int tab);

    void ClearAll();
    void WanButton1_Click();  // Save
    void WanButton2_Click();  // Clear
    void WanButton3_Click();  // Delete
    void Command4_Click();    // Report
    void WanButton4_Click();  // Close

private:
    BasicList showing() const;
    QLineEdit *idBox(BasicList list) const;
    QLineEdit *nameBox(BasicList list) const;
    frame::FlexGrid *gridOf(BasicList list) const;
    void fillGrid(BasicList list);
    // After a save or delete: the list's grid, and the pick lists it feeds.
    void showChanged(BasicList list);
    void fillCategoryLists();
    void fillStaffTypes();
    void edit(BasicList list, int row);
    // The stored row in its tab's boxes, read before it is shown; the tab emptied for a new row
    // when another desk deleted it.
    void showRow(BasicList list, qint64 id);
    // The tab's boxes emptied for a new row, its ID box offering the number expected.
    void startNew(BasicList list);
    void offerNumber(BasicList list);
    // After a refusal for what another desk did: the row as stored, every grid and list read again.
    void showStored(BasicList list, const frame::Refusal &refusal);

    StaffBasicsStore m_store;
    // Per tab, the row its boxes hold: read when it was double-clicked or saved here, else the
    // number its ID box offers for a new row (which another desk may take first).
    // "Designation ID:" is typed into (watched); the other id boxes are read-only.
    frame::MasterOnScreen m_rows[4]{frame::MasterOnScreen(basicsMaster(BasicList::Category)), frame::MasterOnScreen(basicsMaster(BasicList::DutyType)),
                                    frame::MasterOnScreen(basicsMaster(BasicList::StaffType)), frame::MasterOnScreen(basicsMaster(BasicList::Designation))};
    QTabWidget *SST = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    frame::FlexGrid *MSCt = nullptr, *MSDT = nullptr, *MSST = nullptr, *MSDg = nullptr;
    QPushButton *WanButton1 = nullptr, *WanButton2 = nullptr, *WanButton3 = nullptr, *Command4 = nullptr, *WanButton4 = nullptr;
};

}  // namespace staff
