#pragma once
// The admission screen's "Charges" tab: a general charge found by serial or by the start of its
// name, its rate (open only where the price list and the user's rights allow), a discount, and
// Add, which writes it at once to the patient ledger; the stay's charges listed below, and a
// charge of the open admission session deleted again.
#include <QWidget>

#include "inpatient/admissioncharges.h"
#include "reception/generalcharges.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class AdmissionScreen;

class ChargesTab : public QWidget {
    Q_OBJECT
public:
    explicit ChargesTab(AdmissionScreen &desk, QWidget *parent = nullptr);

    void setChargeControls(bool enabled);
    void reset();           // the screen's reset: the entry emptied, the charges listed again
    void clearEntry();      // the clear button
    void FillChargesList();  // the stay's charges

    void Code_KeyPress();  // Enter in "Code"
    void PickList_KeyPress();
    void Add_Click();
    void Delete_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, by their names on the screen.
    QLabel *Heading = nullptr;
    QLineEdit *txtCode = nullptr, *txtName = nullptr, *txtRate = nullptr, *txtDisc = nullptr, *txtNet = nullptr, *txtAccount = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdClear = nullptr, *cmdDelete = nullptr;
    frame::FlexGrid *MsExp = nullptr, *MsCharges = nullptr;

    void build();
    void takeCharge(const reception::GeneralCharge &charge);
    void showNet();
    void cutDiscountToRate();

    AdmissionScreen &m_desk;
    AdmissionCharges m_charges;
    reception::GeneralChargeList m_list{reception::ChargeDesk::Admission};
    int m_chosenSerial = 0;  // the serial whose name, rate and account the boxes hold
    bool m_enabled = false;
};

}  // namespace inpatient
