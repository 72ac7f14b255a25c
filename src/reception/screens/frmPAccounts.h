#pragma once
// One PR number's patient ledger with its totals, following the PR number as it is typed, and
// its printed statement.
#include "frame/widgets/screen.h"
#include "reception/accountstatement.h"
#include "reception/patientstore.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class frmPAccounts : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPAccounts(QWidget *parent = nullptr);

    void ClearAll();
    void Text1_Change();
    void FillAccountGrid(const QString &prNo);
    void WanButton2_Click();  // Print
    void WanButton5_Click();  // Close

private:
    void showPatient(const QString &prNo);

    AccountStatement m_statement;
    PatientStore m_patients;
    QString m_prNo;  // the PR number shown
    QLineEdit *Text1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    frame::FlexGrid *MSPAcc = nullptr;
    QPushButton *WanButton2 = nullptr;
    QPushButton *WanButton5 = nullptr;
};

}  // namespace reception
