#pragma once
// Tab 4 of "Test Entry", "Test Print Order": the tests in listing order, moved up and down one
// place at a time, and the price list of all tests.
#include <QWidget>

#include "laboratory/cataloguestore.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmTestEntry;
struct TestEntryRights;

class PrintOrderTab : public QWidget {
    Q_OBJECT
public:
    PrintOrderTab(frmTestEntry &screen, QWidget *parent);

    void applyRights(const TestEntryRights &rights);
    void RefreshPrintOrder();
    // After another tab of the screen wrote tests: the list read again when what it holds of
    // them changed (a test added, renamed, retyped or deleted), the chosen test kept.
    void retake();

private:
    void swap(int step);
    void cmdOrderReport_Click();

    frmTestEntry &m_screen;
    CatalogueStore m_store;
    frame::RecordRead m_read;  // the listed tests' places, as a swap holds them
    QLineEdit *txtOrderSearch = nullptr;
    QLineEdit *txtOrderType = nullptr;
    frame::FlexGrid *grdOrder = nullptr;
    QPushButton *cmdTestUp = nullptr;
    QPushButton *cmdTestDown = nullptr;
    QPushButton *cmdOrderReport = nullptr;
};

}  // namespace laboratory
