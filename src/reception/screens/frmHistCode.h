#pragma once
// The history codes: a code and its phrase of clinical history, listed and searched by the
// start of the code or any part of the phrase.
#include "frame/widgets/screen.h"
#include "reception/historycodes.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class frmHistCode : public frame::Screen {
    Q_OBJECT
public:
    explicit frmHistCode(QWidget *parent = nullptr);

    void ClearAll();
    void FillList(bool withSearch);
    void MSP_DblClick();
    void WanButton1_Click();  // Save
    void WanButton2_Click();  // Clear
    void WanButton4_Click();  // Close

private:
    void startNewCode();
    bool showCode(qint64 serial);

    HistoryCodes m_codes;
    // The row loaded from the list or written by the last save; 0 for a new code, whose
    // serial (shown beforehand in Label4) is taken only in the save.
    qint64 m_editing = 0;
    frame::RecordRead m_read;  // that row as read before it was shown
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    frame::FlexGrid *MSP = nullptr;
    QPushButton *WanButton1 = nullptr;
    QPushButton *WanButton2 = nullptr;
    QPushButton *WanButton4 = nullptr;
    QPushButton *WanButton6 = nullptr;
};

}  // namespace reception
