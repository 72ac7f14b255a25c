#pragma once
// The consultant's page: the day's visits of the consultant the user is set to see, and the
// chosen visit's four notes (history, prescription, advice, laboratory proposals) composed
// from the history codes and the prescription lists, saved, printed on the visit slip; the
// visit's laboratory results and special-diagnostic reports opened for viewing only.
#include "frame/widgets/screen.h"
#include "reception/consultantstore.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class frmConsultant : public frame::Screen {
    Q_OBJECT
public:
    explicit frmConsultant(QWidget *parent = nullptr);

    void ClearAll();
    void LoadDayList();
    void LoadVisitNotes();
    void ApplyConsultantLocks();

    void MSP_Click();  // choose the current row's visit
    void Text1_KeyPress(int keyAscii);
    void Text2_KeyPress(int keyAscii);
    void Text4_KeyPress(int keyAscii);
    void Text5_KeyPress(int keyAscii);
    void Combo1_KeyPress(int keyAscii);
    void Combo2_KeyPress(int keyAscii);
    void MSPr_KeyPress(int keyAscii);
    void MSPr_DblClick();
    void WanButton1_Click();  // Save
    void WanButton2_Click();  // Print
    void WanButton3_Click();  // Clear
    void WanButton4_Click();  // Laboratory Tests
    void WanButton5_Click();  // Close
    void openSpecialDiagnostics(int tab);  // WanButton6 to WanButton10

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    bool patientChosen() const;
    QString currentRowPrNumber() const;
    void lockDayList();
    void unlockDayList();
    void hideMedicineList();
    void showStoredNotes();

    ConsultantStore m_store;
    QString m_prNo = QStringLiteral("0");  // the chosen visit's PR number
    frame::RecordRead m_read;              // its notes as this page read them, before showing them
    bool m_dayListLocked = false;
    bool m_loading = false;

    QGroupBox *FrmMn = nullptr;
    QDateEdit *DTP = nullptr;
    QComboBox *Combo3 = nullptr;
    QPushButton *WanButton11 = nullptr;
    frame::FlexGrid *MSP = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    frame::FlexGrid *MSPr = nullptr;
    QComboBox *Combo1 = nullptr;
    QPlainTextEdit *Text6 = nullptr;
    QComboBox *Combo2 = nullptr;
    QPlainTextEdit *Text7 = nullptr;
    QPlainTextEdit *Text8 = nullptr;
    QPushButton *WanButton1 = nullptr;
    QPushButton *WanButton2 = nullptr;
    QPushButton *WanButton3 = nullptr;
    QPushButton *WanButton4 = nullptr;
    QPushButton *WanButton5 = nullptr;
    QList<QPushButton *> m_diagnostics;  // WanButton6 to WanButton10, in tab order 0 to 4
};

}  // namespace reception
