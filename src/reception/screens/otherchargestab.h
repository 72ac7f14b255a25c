#pragma once
// The registration screen's " OPD General Exp." tab: an entry row of code, name, rate,
// discount and net for the general charges of title 119, the visit's lines below it, their
// save (each line a voucher of its own) and their receipt. A charge desk (chargedesk.h) with
// the general charges' policy.
//
//   OtherCharges = new OtherChargesTab(host, page);
//   OtherCharges->reset();                        // the screen's reset
//   OtherCharges->LoadOtherCharges();             // the visit load
#include <QWidget>
#include <memory>

#include "reception/otherchargestore.h"
#include "reception/screens/chargetabhost.h"
#include "reception/screens/generalchargespolicy.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class GridView;
}

namespace reception {

class OtherChargesPolicy;

class OtherChargesTab : public QWidget {
    Q_OBJECT
public:
    OtherChargesTab(ChargeTabHost host, QWidget *parent = nullptr);
    ~OtherChargesTab() override;

    void reset();
    void setEntryEnabled(bool on, bool readOnly);
    // The tab was chosen: the code box takes the focus when it can.
    void tabChosen();

    void LoadOtherCharges();
    void WB4_Click();
    void WB5_Click();
    void WB12_Click();
    void WB9_Click();
    void WB10_Click();
    void WB1_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class OtherChargesPolicy;

    void build();
    void showSaveButton();
    int currentLine() const;

    QLabel *heading = nullptr;
    GeneralEntry entry;
    QLineEdit *total = nullptr;
    frame::GridView *pickList = nullptr, *lines = nullptr;
    QPushButton *addButton = nullptr, *clearEntryButton = nullptr, *takeBackButton = nullptr, *deleteButton = nullptr,
                *saveButton = nullptr, *printButton = nullptr;
    QRadioButton *allCharges = nullptr, *selectedOnly = nullptr;
    QLabel *lineToken = nullptr;  // the token of the line taken back

    ChargeTabHost m_host;
    OtherChargeStore m_store;
    std::unique_ptr<OtherChargesPolicy> m_policy;
    bool m_entryEnabled = false;
};

}  // namespace reception
