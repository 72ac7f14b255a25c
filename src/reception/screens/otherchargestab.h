#pragma once
// The registration screen's " OPD General Exp." tab: an entry row of code, name, rate,
// discount and net for the general charges of title 119, the visit's lines below it, their
// save (each line a voucher of its own) and their receipt.
//
//   OtherCharges = new OtherChargesTab(host, page);
//   OtherCharges->reset();                        // the screen's reset
//   OtherCharges->LoadOtherCharges();             // the visit load
#include <QWidget>

#include "reception/generalcharges.h"
#include "reception/otherchargestore.h"
#include "reception/screens/chargetabhost.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class OtherChargesTab : public QWidget {
    Q_OBJECT
public:
    OtherChargesTab(ChargeTabHost host, QWidget *parent = nullptr);

    void reset();
    void setEntryEnabled(bool on, bool readOnly);
    void setOpenSession(int session) { m_openSession = session; }
    // The tab was chosen: the code box takes the focus when it can.
    void tabChosen();

    void LoadOtherCharges();
    void FillOtherGrid();
    void Text32_KeyPress();
    void MSExp_KeyPress();
    void WB4_Click();
    void WB5_Click();
    void WB12_Click();
    void WB9_Click();
    void WB10_Click();
    void WB1_Click();

    QLabel *Heading = nullptr;
    QLineEdit *Text32 = nullptr, *Text28 = nullptr, *Text29 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text34 = nullptr;
    frame::FlexGrid *MSExp = nullptr, *MSExL = nullptr;
    QPushButton *WB4 = nullptr, *WB5 = nullptr, *WB12 = nullptr, *WB9 = nullptr, *WB10 = nullptr, *WB1 = nullptr;
    QRadioButton *Option8 = nullptr, *Option7 = nullptr;
    QLabel *LbRNDt1E = nullptr;  // OtherLineToken

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void takeCharge(const GeneralCharge &charge);
    void showNet();
    void clearEntry();
    void changed();
    int readSession();

    ChargeTabHost m_host;
    OtherChargeStore m_store;
    GeneralChargeList m_list;
    int m_editingSerial = 0;
    int m_openSession = 0;
    bool m_saved = true;      // OtherChargesSaved
    bool m_editing = false;   // EditingOtherLine
    bool m_entryEnabled = false;
};

}  // namespace reception
