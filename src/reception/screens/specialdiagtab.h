#pragma once
// The registration screen's "&Special Diagnosting" tab: the section-7 price list with its
// search, the visit's special-diagnostic lines with their discounts, their save and receipt. A
// charge desk (chargedesk.h) with the diagnostics policy (diagnosticspolicy.h).
//
//   Diagnostics = new SpecialDiagTab(host, page);
//   Diagnostics->reset();                         // the screen's reset
//   Diagnostics->setEntryEnabled(true, readOnly); // a visit loaded or saved
#include <QWidget>
#include <memory>

#include "reception/screens/chargetabhost.h"
#include "reception/specialdiagstore.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
class GridView;
}

namespace reception {

class ReceptionDiagnosticsPolicy;

class SpecialDiagTab : public QWidget {
    Q_OBJECT
public:
    SpecialDiagTab(ChargeTabHost host, QWidget *parent = nullptr);
    ~SpecialDiagTab() override;

    void reset();
    // The visit's lines read again from the ledger.
    void linesLoaded();
    void setEntryEnabled(bool on, bool readOnly);
    bool isSaved() const;

    void FillSpecialPriceList();
    void WBadd_Click();
    void WanButton4_Click();
    void WanButton11_Click();
    void WanButton6_Click();

private:
    friend class ReceptionDiagnosticsPolicy;

    void build();

    QLineEdit *search = nullptr, *total = nullptr;
    frame::FlexGrid *priceList = nullptr;
    frame::GridView *lines = nullptr;
    QPushButton *addButton = nullptr, *saveButton = nullptr, *deleteButton = nullptr, *printButton = nullptr;
    QRadioButton *printGroup = nullptr, *printSelected = nullptr;

    ChargeTabHost m_host;
    SpecialDiagStore m_store;
    std::unique_ptr<ReceptionDiagnosticsPolicy> m_policy;
};

}  // namespace reception
