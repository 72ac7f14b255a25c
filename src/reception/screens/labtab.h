#pragma once
// The registration screen's "Lab Test" tab: picks tests from the laboratory catalogue into the
// desk's work lines, edits their discounts, removes them, and saves them as the visit's
// laboratory order with its charges. The screen tells the tab about the visit (Visit) and what
// to run after a save or an order chosen from the list.
//
//   LabTest = new LabTab(page);
//   LabTest->visit = [this] { return LabTab::Visit{m_prNo, m_tokens.laboratory, consultant, Text3->text()}; };
//   LabTest->orderChosen = [this](int order) { LoadAccount(2, order); };
//   LabTest->saved = [this] { ShowAccountDetail(); };
#include <QStringList>
#include <QWidget>
#include <functional>

#include "reception/laborder.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class ChargeGrid;

class LabTab : public QWidget {
    Q_OBJECT
public:
    struct Visit {
        QString prNo;
        QString voucherToken;  // LbRNDT2
        int consultant = 0;
        QString patientName;
    };

    explicit LabTab(QWidget *parent = nullptr);

    std::function<Visit()> visit;
    std::function<void(int order)> orderChosen;
    std::function<void()> saved;

    // A new visit: no lines, the expected number, a new order.
    void reset();
    // The visit's lines were loaded: the order they belong to (0: none yet), and whether the
    // visit is loaded (its orders listed).
    void orderLoaded(int order, bool visitLoaded);
    // The work lines were read again from the order's charges: removals not saved are undone.
    void linesReloaded();
    // Charge entry on a saved visit; a read-only visit keeps add, save and edits off.
    void setEntryEnabled(bool on, bool readOnly);
    void setOpenSession(int session);

    void FillLabGrid();
    void FillLabOrderList();
    void Text16_KeyPress(int keyAscii);
    void Command8_Click();
    void MSTList_KeyPress(int key);
    void WanButton9_Click();
    void WanButton10_Click();
    void WanButton8_Click();
    void WanButton3_Click();
    void WB11_Click();
    void List1_DblClick();

    // State the receipt and the other tabs read.
    int LabOrderNumber = 0;
    bool LabOrderIsNew = true;
    bool LabTabSaved = true;
    QString LineDiscountBeforeEdit;

    QLineEdit *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text23 = nullptr, *Text24 = nullptr, *Text22 = nullptr,
              *Text13 = nullptr;
    QPushButton *Command8 = nullptr, *WanButton9 = nullptr, *WanButton10 = nullptr, *WanButton8 = nullptr, *WanButton3 = nullptr,
                *WB11 = nullptr;
    QComboBox *Combo6 = nullptr;
    frame::FlexGrid *MSTList = nullptr;
    QListWidget *List1 = nullptr;
    ChargeGrid *MsTest = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void fillAccount();
    void pickTest(int row);
    void showTest(const QString &code, const QString &name, const QString &priceText);
    void hidePickList();
    void focusAfterPick();
    void showOrderNumber(int order);
    void applyRights();
    void showNet();

    LabOrders m_orders;
    QStringList m_removed;  // stored lines removed here since the load
    int m_openSession = 0;
    bool m_entry = false, m_readOnly = false, m_visitLoaded = false;
};

}  // namespace reception
