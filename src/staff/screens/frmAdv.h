#pragma once
// Advances paid to employees in cash or by bank cheque, the employee's advance ledger and his
// monthly deduction, and the printed ledger.
#include "frame/widgets/screen.h"
#include "staff/advancestore.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class PaymentModeFrame;

class frmAdv : public frame::Screen {
    Q_OBJECT
public:
    explicit frmAdv(QWidget *parent = nullptr);

    void ClearAll();
    void LoadAdvanceStaff();        // Enter in Text1, or a click on Image3
    void DG_Pick();                 // Enter or a double click in the search grid
    void Command1_Click();          // Clear
    void Command2_Click();          // Save
    void Command3_Click();          // Report
    void Command4_Click();          // Close

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void loadEmployee(qint64 eid, const QString &name);
    void ShowAdvanceGrid(qint64 eid);
    void hideSearch();
    void totalAdvance();
    void enableSave();

    AdvanceStore m_store;
    qint64 m_loaded = 0;   // the employee the search loaded; 0 before
    bool m_saved = false;  // one advance per load
    QString m_name;        // his name as loaded
    frame::RecordRead m_read;  // his standing deduction as read before it was shown
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QLabel *Image3 = nullptr;
    PaymentModeFrame *m_mode = nullptr;
    frame::FlexGrid *MSG = nullptr, *DG = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

}  // namespace staff
