#pragma once
// The admission screen's "Lab Tests" tab: tests looked up in the laboratory catalogue and added
// to the current order's lines (each announced to the laboratory at once, pending until the
// save), discounts in the grid, removal, a new order, the list of the stay's orders, and the
// save that makes the order with its ledger rows.
#include <QStringList>
#include <QWidget>

#include "inpatient/admissionlab.h"

class QComboBox;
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

class AdmissionScreen;

class AdmissionLabTab : public QWidget {
    Q_OBJECT
public:
    explicit AdmissionLabTab(AdmissionScreen &desk, QWidget *parent = nullptr);

    void reset();  // the screen's reset: the expected number, a new order, the entry emptied
    void setChargeControls(bool enabled);
    // The work lines were just loaded again: with this saved order's tests, or for a new order.
    void orderLoaded(int labNo);
    void newOrder();
    // The pending alerts of the order in hand, given up before other lines are loaded.
    void abandonUnsaved();
    void RefreshLabGrid();
    void ListLabNumbers();
    void showDonors(const QStringList &donors);  // the blood donors of the PR number

    int labNo() const { return m_labNo; }
    int lastLabNo() const { return m_lastLabNo; }  // the PR number's newest order, 0: none
    bool isNewOrder() const { return m_isNewOrder; }
    bool listSaved() const { return m_listSaved; }
    // The token of the PR number's laboratory rows; empty until a save draws it.
    QString voucherToken() const { return m_voucherToken; }
    void keepVoucherToken(const QString &token);
    QString donorName() const;  // the donor the tests were taken from, empty for the patient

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
    QLineEdit *Text14 = nullptr;   // "Account Head:", the laboratory's title
    QComboBox *Combo11 = nullptr;  // the donor box of "Test For"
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
    void showLabNumber(int number);
    reception::LabLine lineAt(int row) const;

    AdmissionScreen &m_desk;
    AdmissionLab m_lab;
    int m_labNo = 0;            // the order in hand, always the number "Lab #" shows
    int m_lastLabNo = 0;
    bool m_isNewOrder = true;   // no Lab row yet: the save takes its number
    bool m_listSaved = true;    // no unsaved change: the receipt may print
    QString m_voucherToken;
    QStringList m_removed;  // saved tests removed here since the order was loaded
    bool m_enabled = false;
};

}  // namespace inpatient
