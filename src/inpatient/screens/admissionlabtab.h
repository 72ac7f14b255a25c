#pragma once
// The admission screen's "Lab Tests" tab: tests looked up in the laboratory catalogue and added
// to the current order's lines (each announced to the laboratory at once, pending until the
// save), discounts in the grid, removal, a new order, the list of the stay's orders, and the
// save that makes the order with its ledger rows.
#include <QStringList>
#include <QWidget>

#include "inpatient/admissionlab.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}
namespace reception {
class ChargeGrid;
}

namespace inpatient {

class frmPatAdmission;

class AdmissionLabTab : public QWidget {
    Q_OBJECT
public:
    AdmissionLabTab(frmPatAdmission &screen, QWidget *parent);

    void reset();  // the screen's reset: the expected number, a new order, the entry emptied
    void setChargeControls(bool enabled);
    void showLabNumber(int number);
    void RefreshLabGrid();
    void ListLabNumbers();
    void removedCleared() { m_removed.clear(); }

    void LookUp();          // Enter in "Code:" or the look-up button
    void PickList_Take();   // Enter or double-click in the pick list
    void Add_Click();
    void Clear_Click();
    void Delete_Click();
    void NewOrder_Click();
    void Save_Click();
    void TestFor_Click();
    void LabList_DblClick();

    QLineEdit *txtTestCode = nullptr, *txtTestName = nullptr, *txtPrice = nullptr, *txtTestDisc = nullptr, *txtTestNet = nullptr,
              *txtLabNo = nullptr, *txtLabTotal = nullptr;
    QPushButton *cmdLookUp = nullptr, *cmdAddTest = nullptr, *cmdClearTest = nullptr, *cmdDeleteTest = nullptr, *cmdNewOrder = nullptr,
                *cmdSaveLab = nullptr;
    QRadioButton *optPatient = nullptr, *optDonor = nullptr;
    frame::FlexGrid *MsTestList = nullptr;
    QListWidget *lstLabNo = nullptr;
    reception::ChargeGrid *MsLab = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void showTest(int sno, const QString &code, const QString &name, const QString &price);
    void hidePickList();
    void focusAfterPick();
    void showNet();
    reception::LabLine lineAt(int row) const;

    frmPatAdmission &m_screen;
    AdmissionLab m_lab;
    QStringList m_removed;  // saved tests removed here since the order was loaded
    bool m_enabled = false;
};

}  // namespace inpatient
