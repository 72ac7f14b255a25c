#pragma once
// Tab 3 of "Test Entry", "Test Headings": the report groups (numbered 1 to 100) and the moving
// of tests into a group.
#include <QWidget>

#include "frame/data/masteronscreen.h"
#include "laboratory/cataloguestore.h"
#include "laboratory/masters.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmTestEntry;
struct TestEntryRights;

class TestGroupsTab : public QWidget {
    Q_OBJECT
public:
    TestGroupsTab(frmTestEntry &screen, QWidget *parent);

    void applyRights(const TestEntryRights &rights);
    // The tab's part of ClearAll: the group list refilled, the grids, the next free number.
    void reset();
    void RefreshGroups();
    void RefreshGroupTests();
    void RefreshOtherTests();
    // The lowest free group number into "Head ID:"; kept as it is when all are taken.
    void nextGroupNumber();
    // The group list as stored now, the chosen group kept, and the tab's grids read again.
    void refillGroups();

private:
    // The group of that number into the boxes as stored (the name empty when there is none: its
    // number then read as free), and what its save will hold it to.
    void loadGroup(qint64 hid);
    void cmdSaveGroup_Click();
    void cmdDelGroup_Click();
    void moveSelectedTest();
    qint64 chosenGroup() const;

    frmTestEntry &m_screen;
    CatalogueStore m_store;
    bool m_canMove = false;
    // The group in the boxes as read, or the number offered for a new one ("Head ID:" is typed
    // into too: a number typed alone names the group under it).
    frame::MasterOnScreen m_group{testGroupTable()};
    frame::FlexGrid *grdGroups = nullptr;
    QLineEdit *txtHID = nullptr;
    QLineEdit *txtHName = nullptr;
    QPushButton *cmdNewGroup = nullptr;
    QPushButton *cmdSaveGroup = nullptr;
    QPushButton *cmdDelGroup = nullptr;
    QComboBox *cmbHead3 = nullptr;
    QLineEdit *txtGroupFilter = nullptr;
    frame::FlexGrid *grdGroupTests = nullptr;
    QLineEdit *txtOtherFilter = nullptr;
    frame::FlexGrid *grdOtherTests = nullptr;
    QPushButton *cmdMove = nullptr;
};

}  // namespace laboratory
