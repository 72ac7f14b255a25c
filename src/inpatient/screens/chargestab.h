#pragma once
// The admission screen's "Charges" tab: a general charge found by serial or by the start of its
// name, its rate (open only where the price list and the user's rights allow), a discount, and
// Add, which writes it at once to the patient ledger; the stay's charges listed below, and a
// charge of the open admission session deleted again, at once too. A charge desk
// (reception/screens/chargedesk.h) with the general charges' policy: each Add and each Delete
// is a save of the stay's charges.
#include <QWidget>
#include <memory>

#include "reception/screens/generalchargespolicy.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class GridView;
}

namespace inpatient {

class AdmissionScreen;
class StayChargesPolicy;

class ChargesTab : public QWidget {
    Q_OBJECT
public:
    explicit ChargesTab(AdmissionScreen &desk, QWidget *parent = nullptr);
    ~ChargesTab() override;

    void setChargeControls(bool enabled);
    void reset();           // the screen's reset: the entry emptied, the charges listed again
    void clearEntry();      // the clear button
    void FillChargesList();  // the stay's charges, from its ledger

    void Add_Click();
    void Delete_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class StayChargesPolicy;

    void build();
    void cutDiscountToRate();

    QLabel *heading = nullptr;
    reception::GeneralEntry entry;
    QPushButton *addButton = nullptr, *clearButton = nullptr, *deleteButton = nullptr;
    frame::GridView *pickList = nullptr, *charges = nullptr;

    AdmissionScreen &m_desk;
    std::unique_ptr<StayChargesPolicy> m_policy;
    bool m_enabled = false;
};

}  // namespace inpatient
