#pragma once
// Patients' visits and admissions looked up, a visit's consultant notes read, its slip
// reprinted, its laboratory record and a discharged patient's death certificate opened.
#include "frame/widgets/screen.h"
#include "reception/patienthistory.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace reception {

class frmPHistory : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPHistory(QWidget *parent = nullptr);

    void FillPatientList();
    void ShowVisitNotes();
    void PFG_Click();
    void WanButton1_Click();  // Death Certificate
    void WanButton2_Click();  // reprint the slip
    void WanButton5_Click();  // Close
    void WanButton6_Click();  // the laboratory record

private:
    void showCertificateButton();
    QString chosenVisit() const;  // PR number of MSPH's current row

    PatientHistory m_history;
    QTabWidget *SST = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text8 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    frame::FlexGrid *PFG = nullptr;
    frame::FlexGrid *MSPH = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QPlainTextEdit *Text4 = nullptr;
    QPlainTextEdit *Text5 = nullptr;
    QPlainTextEdit *Text6 = nullptr;
    QPlainTextEdit *Text7 = nullptr;
    QPushButton *WanButton1 = nullptr;
    QPushButton *WanButton2 = nullptr;
    QPushButton *WanButton5 = nullptr;
    QPushButton *WanButton6 = nullptr;
};

}  // namespace reception
