#pragma once
// The administrator's screen: users, their rights and the administrator password. It opens
// locked (tabs hidden) and unlocks when the administrator password is typed.
#include <QHash>
#include "frame/data/masteronscreen.h"
#include "frame/data/masters.h"
#include "frame/data/recordread.h"
#include "frame/widgets/screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QListWidget;
class QTabWidget;
class QLabel;

namespace frame {

class FlexGrid;
class RightFlags;

class frmAdmin : public Screen {
    Q_OBJECT
public:
    explicit frmAdmin(QWidget *parent = nullptr);

    void Form_Load();
    // Hides the tabs until the administrator password is typed.
    void Lock();
    void ClearAll();
    void ListUsers();
    void USRLoad(int userId);
    void CLRCheck() {}

    void Command1_Click();  // unlock
    void Command2_Click();  // close
    void Command3_Click();  // save user
    void Command4_Click();  // clear
    void Command5_Click();  // delete user
    void Command6_Click();  // change administrator password
    void Command7_Click();  // clear
    void Command8_Click();  // save rights
    void GRD_DblClick();
    void Combo1_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUsersTab(QWidget *page);
    void buildAdministratorTab(QWidget *page);
    void buildRightsTab(QWidget *page);
    void buildSectionTab(int section, QWidget *page);
    void refillUserList(int chosen);
    void optionChosen(int filter);
    void sectionBoxClicked(int section);
    void updateLevelFrame();
    void showRights(const RightFlags &flags);
    RightFlags shownRights() const;
    int usersFilter() const;
    bool loadUser(int userId, const QString &shownName);
    void showStoredUser(int userId);
    void showRefusal(const Refusal &refusal);

    QWidget *Frame2;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
    QTabWidget *SST;
    FlexGrid *GRD;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QGroupBox *Frame1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QLineEdit *Text6;
    QCheckBox *Check9;
    QCheckBox *Check1;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command5;
    QLineEdit *Text7;
    QLineEdit *Text8;
    QLineEdit *Text9;
    QPushButton *Command6;
    QPushButton *Command7;
    QGroupBox *Frame3;
    QComboBox *Combo1;
    QLabel *Label7;
    QTabWidget *SST2;
    QListWidget *lstSections;
    QComboBox *Combo2 = nullptr;
    QGroupBox *Frame16 = nullptr;
    QRadioButton *Option4 = nullptr;
    QRadioButton *Option5 = nullptr;
    QPushButton *Command8;

    QCheckBox *m_sectionBoxes[12] = {};
    QGroupBox *m_sectionFrames[12] = {};
    QHash<QString, QCheckBox *> m_flagBoxes;  // by control name ("Ch5(3)")
    MasterOnScreen m_user{userTable()};    // the user loaded from the grid or last saved, or the id ClearAll offered
    QList<RecordRead> m_rightsRead; // the rights shown, as read, for their save to compare
    bool m_filling = false;
};

}  // namespace frame
