#pragma once
// The registration screen's "Lab Test" tab: tests picked from the laboratory catalogue as the
// lines of one order of the visit, their discounts typed on the grid, removed, and saved as the
// visit's laboratory order with its charges; the visit's orders listed, one chosen to load. A
// charge desk (chargedesk.h) with the laboratory policy (laboratorypolicy.h).
//
//   LabTest = new LabTab(host, page);
//   LabTest->reset();                              // a new visit
//   LabTest->orderLoaded(labNo, true);             // a visit loaded with its order
#include <QList>
#include <QWidget>
#include <memory>

#include "reception/screens/chargetabhost.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class GridView;
}

namespace reception {

class ReceptionLabPolicy;

class LabTab : public QWidget {
    Q_OBJECT
public:
    explicit LabTab(ChargeTabHost host, QWidget *parent = nullptr);
    ~LabTab() override;

    // A new visit: no lines, the expected number, a new order.
    void reset();
    // The visit's lines were loaded (the work rows copied): the order they belong to (0: none
    // yet), and whether the visit is loaded (its orders listed).
    void orderLoaded(int order, bool visitLoaded);
    // The order's lines read again as stored: removals and additions not saved are dropped.
    void linesReloaded();
    // Charge entry on a saved visit; a read-only visit keeps add, save and edits off.
    void setEntryEnabled(bool on, bool readOnly);
    // The tab was chosen: the code box takes the focus when it can.
    void tabChosen();

    // The order on the tab (its expected number while new), and whether it is saved as shown.
    int orderNumber() const;
    bool orderIsNew() const;
    bool isSaved() const;
    // The serials of the lines chosen for the receipt: the selected lines, else the current one.
    QList<int> chosenSerials() const;
    // Those lines (every line for none) printed once more.
    void linesPrinted(const QList<int> &serials);

    void FillLabOrderList();
    void Command8_Click();
    void WanButton9_Click();
    void WanButton10_Click();
    void WanButton8_Click();
    void WanButton3_Click();
    void WB11_Click();
    void List1_DblClick();

private:
    friend class ReceptionLabPolicy;

    void build();
    void fillAccount();

    QLineEdit *code = nullptr, *testName = nullptr, *price = nullptr, *discount = nullptr, *net = nullptr, *orderNumberBox = nullptr,
              *total = nullptr;
    QPushButton *searchButton = nullptr, *addButton = nullptr, *clearEntryButton = nullptr, *newOrderButton = nullptr,
                *saveButton = nullptr, *deleteButton = nullptr;
    QComboBox *account = nullptr;
    frame::GridView *pickList = nullptr, *lines = nullptr;
    QListWidget *orders = nullptr;

    ChargeTabHost m_host;
    std::unique_ptr<ReceptionLabPolicy> m_policy;
    bool m_visitLoaded = false;
};

}  // namespace reception
