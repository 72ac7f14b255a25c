#pragma once
// The laboratory receipt's controls on the "Lab Test" tab: Option5 "Print All", Option6
// "Print Selected" and WanButton14 "Print", printing the saved order's lines on the roll
// (rptRecThermOPD), counted, shown or printed at once as DefOptions say.
//
//   auto *receipt = new LabReceiptBox(LabTest, chargeHost, labPage);
#include <QGroupBox>

#include "reception/screens/chargetabhost.h"

class QPushButton;
class QRadioButton;

namespace reception {

class LaboratoryView;

class LabReceiptBox : public QGroupBox {
    Q_OBJECT
public:
    LabReceiptBox(LaboratoryView *lab, ChargeTabHost host, QWidget *parent = nullptr);

    void WanButton14_Click();

private:
    QRadioButton *printAll = nullptr, *printSelected = nullptr;
    QPushButton *printButton = nullptr;

    LaboratoryView *m_lab;
    ChargeTabHost m_host;
};

}  // namespace reception
