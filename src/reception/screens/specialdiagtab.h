#pragma once
// The registration screen's "&Special Diagnosting" tab: the section-7 price list with its
// search, the visit's special-diagnostic lines with their discounts, their save and receipt.
//
//   Diagnostics = new SpecialDiagTab(host, page);
//   Diagnostics->reset();                         // the screen's reset
//   Diagnostics->setEntryEnabled(true, readOnly); // a visit loaded or saved
#include <QWidget>

#include "reception/screens/chargetabhost.h"
#include "reception/specialdiagstore.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class ChargeGrid;

class SpecialDiagTab : public QWidget {
    Q_OBJECT
public:
    SpecialDiagTab(ChargeTabHost host, QWidget *parent = nullptr);

    void reset();
    // The visit's lines were loaded again from the ledger.
    void linesLoaded();
    void setEntryEnabled(bool on, bool readOnly);
    void setOpenSession(int session);

    void FillSpecialPriceList();
    void FillSpecialGrid();
    void WBadd_Click();
    void WanButton4_Click();
    void WanButton11_Click();
    void WanButton6_Click();

    QLineEdit *Text14 = nullptr;
    frame::FlexGrid *MsExLab = nullptr;
    QPushButton *WBadd = nullptr;
    ChargeGrid *DgGen = nullptr;
    QLineEdit *Text25 = nullptr;
    QPushButton *WanButton11 = nullptr, *WanButton4 = nullptr, *WanButton6 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;

private:
    enum Column { PrNo, Account, Title, Item, Details, Price, Disc, Net, Computer, Session, Serial, Saved, Token, Prints };
    void build();
    void showTotal();
    QList<int> chosenRows() const;

    ChargeTabHost m_host;
    SpecialDiagStore m_store;
    int m_openSession = 0;
    QStringList m_removed;  // saved lines removed here since the load
};

}  // namespace reception
