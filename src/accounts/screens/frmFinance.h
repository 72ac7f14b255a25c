#pragma once
// "Finance Section": the in-patients discharged on a day with what their ledger charged and
// received, and the two confirmations of their settlement ("Leval 1": the amount received;
// "Leval 2": the admission's charges paid).
#include "frame/widgets/screen.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace accounts {

class frmFinance : public frame::Screen {
    Q_OBJECT
public:
    explicit frmFinance(QWidget *parent = nullptr);

private:
    QFrame *FrmMn = nullptr;
    QPushButton *Command555 = nullptr;
    QTabWidget *SST = nullptr;
    // "Leval 1"
    QDateEdit *DTL1 = nullptr;
    QLineEdit *Text1 = nullptr;
    frame::FlexGrid *MSL1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *WB3 = nullptr;
    // "Leval 2"
    QDateEdit *DTL2 = nullptr;
    QLineEdit *Text4 = nullptr;
    frame::FlexGrid *MSL2 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *Label9 = nullptr;
    QPushButton *WB1 = nullptr;

    // The controls of one level's tab.
    struct Level {
        int number;
        QDateEdit *dated;
        QLineEdit *name;
        frame::FlexGrid *grid;
        QLabel *prNo;       // the PR number the button confirms (Label6, Label7)
        QLabel *prNoShown;  // the same beside it (Label5, Label8)
        QLineEdit *net;
        QLabel *status;
        QPushButton *confirm;
    };

    void buildLevel(QWidget *page, int number);
    Level level(int number) const;
    void Form_Load();
    void fillLevel(const Level &l);
    void showRow(const Level &l);
    void showStatus(const Level &l, bool confirmed);
    void confirmLevel(const Level &l, const QString &question, const QString &title);
    void WB3_Click();
    void WB1_Click();
};

}  // namespace accounts
