#pragma once
// The admission screen's "Lab Tests" tab: tests looked up in the laboratory catalogue and added
// to the current order's lines (each announced to the laboratory at once, pending until the
// save), discounts typed on the grid, removal, a new order, the list of the stay's orders, and
// the save that makes the order with its ledger rows. The reception's laboratory policy
// (reception/screens/laboratorypolicy.h) with the stay's header: the lines are typed, read from
// the order's ledger rows, the total is theirs, the save draws their tokens; the work rows follow
// them for the laboratory receipt.
#include <QList>
#include <QWidget>
#include <memory>

#include "reception/chargesave.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
class GridView;
}

namespace inpatient {

class AdmissionScreen;
class AdmissionLabReceipt;
class StayLabPolicy;

class AdmissionLabTab : public QWidget {
    Q_OBJECT
public:
    explicit AdmissionLabTab(AdmissionScreen &desk, QWidget *parent = nullptr);
    ~AdmissionLabTab() override;

    void reset();  // the screen's reset: the expected number, a new order, the entry emptied
    void setChargeControls(bool enabled);
    // The stored order labNo (0: none) with its tests, from the ledger; the alerts of tests left
    // unsaved are dropped first.
    void orderLoaded(int labNo);
    // A new order under the expected number, without tests (unsaved tests' alerts dropped).
    void newOrder();
    // "Test For" as the order in hand says (the stay's account was loaded).
    void RefreshLabGrid();
    // Those lines (every line for none) printed once more.
    void linesPrinted(const QList<int> &serials);
    void ListLabNumbers();
    void showDonors(const QStringList &donors);  // the blood donors of the PR number

    int labNo() const;  // the order in hand, always the number "Lab #" shows
    int lastLabNo() const { return m_lastLabNo; }  // the PR number's newest order, 0: none
    bool isNewOrder() const;  // no Lab row yet: the save takes its number
    bool listSaved() const { return m_listSaved; }
    // The token of the PR number's laboratory rows; empty until a save draws it.
    QString voucherToken() const { return m_voucherToken; }
    void keepVoucherToken(const QString &token);
    QString donorName() const;  // the donor the tests were taken from, empty for the patient
    // The serials of the lines chosen on the grid (the current one when none is selected).
    QList<int> chosenSerials() const;
    int lineCount() const;

    void LookUp();          // Enter in "Code:" or the look-up button
    void PickList_Take();   // Enter or double-click in the pick list
    void Add_Click();
    void Clear_Click();
    void Delete_Click();
    void NewOrder_Click();
    void Save_Click();
    void TestFor_Click();
    void LabList_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class StayLabPolicy;

    void build();
    void takeTest(int row);
    void hidePickList();
    void focusAfterPick();

    QLineEdit *testCode = nullptr, *testName = nullptr, *price = nullptr, *discount = nullptr, *net = nullptr, *labNumber = nullptr,
              *total = nullptr;
    QLineEdit *accountHead = nullptr;  // "Account Head:", the laboratory's title
    QLineEdit *entryCode = nullptr;    // the desk's code box; tests are looked up in the catalogue list
    QComboBox *donors = nullptr;       // the donor box of "Test For"
    QPushButton *lookUpButton = nullptr, *addButton = nullptr, *clearButton = nullptr, *deleteButton = nullptr, *newOrderButton = nullptr,
                *saveButton = nullptr;
    QRadioButton *forPatient = nullptr, *forDonor = nullptr;
    frame::FlexGrid *testList = nullptr;
    QListWidget *labNumbers = nullptr;
    frame::GridView *lines = nullptr;
    AdmissionLabReceipt *receipt = nullptr;

    AdmissionScreen &m_desk;
    std::unique_ptr<StayLabPolicy> m_policy;
    int m_lastLabNo = 0;
    bool m_listSaved = true;    // no unsaved change: the receipt may print
    QString m_voucherToken;
    bool m_enabled = false;
};

}  // namespace inpatient
