#pragma once
// "Account Heads": the main heads, the account titles (create, edit, delete) and the titles
// attached to each program section.
#include "accounts/chartstore.h"
#include "accounts/masters.h"
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace accounts {

class SectionAccountsTab;

class frmAccHead : public frame::Screen {
    Q_OBJECT
public:
    explicit frmAccHead(QWidget *parent = nullptr);

    void ClearAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *FrmMn = nullptr;
    QTabWidget *SST = nullptr;
    frame::FlexGrid *MsMA = nullptr;
    QComboBox *Combo3 = nullptr;
    frame::FlexGrid *MSTTL = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *WBEdt = nullptr;
    SectionAccountsTab *sectionTab = nullptr;

    void buildTitlesTab(QWidget *page);
    void Form_Load();
    void SetUp();
    void ListTitles();
    void fillHeads(QComboBox *combo);
    void enableTitleBoxes(bool enabled);
    bool loadTitle(qint64 number, const QString &shownName);
    void showStoredTitle(qint64 number);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void WBEdt_Click();

    ChartStore m_store;
    qint64 m_createdHere = 0;     // the title this screen created: saving it again is no edit
    frame::MasterOnScreen m_title{titleTable()};  // the title loaded, or the number Clear offered
    bool m_filling = false;
};

}  // namespace accounts
