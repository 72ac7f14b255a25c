#pragma once
// "Database Managment": the administrator empties chosen groups of tables for a new year or a
// fresh start. The boxes stay locked until the administrator password is typed here.
#include "frame/widgets/screen.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace upkeep {

class frmDataClear : public frame::Screen {
    Q_OBJECT
public:
    explicit frmDataClear(QWidget *parent = nullptr);

    void WanButton1_Click();  // Login
    void WanButton2_Click();  // Clear Selected Data
    void WanButton5_Click();  // Close

private:
    void setUnlocked(bool unlocked);
    void passOn(int box, bool checked);

    QLineEdit *Text1;
    QPushButton *WanButton1;
    QPushButton *WanButton2;
    QPushButton *WanButton5;
    QGroupBox *Frame2;
    QCheckBox *Check[21] = {};  // Check[1] ... Check[20], as the screen numbers them
};

}  // namespace upkeep
