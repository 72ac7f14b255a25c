/*
 * Declares a screen that fills its two user labels in Form_Load, checks and saves the three boxes
 * in Command1_Click and closes in Command2_Click.
 */
#pragma once
// The signed-in user replaces his own password.
#include "frame/widgets/screen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class frmChangePW : public Screen {
    Q_OBJECT
public:
    explicit frmChangePW(QWidget *parent = nullptr);
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

private:
    QLabel *Label6;
    QLabel *Label8;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QPushButton *Command1;
    QPushButton *Command2;
};

}  // namespace frame
