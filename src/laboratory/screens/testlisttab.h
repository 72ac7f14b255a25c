#pragma once
// Tab 2 of "Test Entry", "Test List": the tests found by code or name and layout, the result
// sheet of the chosen one, opening a test on its tab, and deleting an unused test.
#include <QWidget>

#include "laboratory/cataloguestore.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmTestEntry;
struct TestEntryRights;

class TestListTab : public QWidget {
    Q_OBJECT
public:
    TestListTab(frmTestEntry &screen, QWidget *parent);

    void applyRights(const TestEntryRights &rights);
    void RefreshTestList();

private:
    void showDetail();
    void cmdDelete_Click();

    frmTestEntry &m_screen;
    CatalogueStore m_store;
    QRadioButton *optCode = nullptr;
    QRadioButton *optName = nullptr;
    QLineEdit *txtSearch = nullptr;
    QComboBox *cmbType3 = nullptr;
    frame::FlexGrid *grdTests = nullptr;
    frame::FlexGrid *grdDetail = nullptr;
    QPushButton *cmdDelete = nullptr;
};

}  // namespace laboratory
