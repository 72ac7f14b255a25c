#pragma once
// "Data Settings and Backup": the backup folder, a backup on demand, the typed-statement box and
// the three stock repair tools over the closing database (revealed one after another).
#include "frame/widgets/screen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace upkeep {

class frmDataSetting : public frame::Screen {
    Q_OBJECT
public:
    frmDataSetting();

    void Form_Load();
    void Command8_Click();
    void CmdBackup_Click();
    void Command4_Click();
    void Label4_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showProgress(int row, int total);

    QGroupBox *FrmMn = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *CmdBackup = nullptr;
    QCheckBox *Check1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr;
};

}  // namespace upkeep
