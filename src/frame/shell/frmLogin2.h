#pragma once
// The login window: the first screen of every run and the one log off returns to.
#include <QWidget>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class Ticker;

class frmLogin2 : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin2(QWidget *parent = nullptr);

    // How the window opens the shared connection for a data-server name (ConnectDatabase unless
    // replaced) and how it tells the install kind (the program folder's file system unless
    // replaced); tests replace both, and an empty function puts the program's own back.
    using Connector = std::function<bool(const QString &serverName)>;
    static void setConnector(Connector connector);
    static void setInstallKindProbe(std::function<bool()> isServerInstall);

    void Form_Load();
    void Form_Initialize();
    void Command1_Click();
    void Command888_Click();
    bool CheckLogin();
    void UserRights(int userId);
    void LoadLogoPicture();
    // Log off: empty id, name and password, "Remember my Name" cleared, focus on the id box.
    void ClearForLogOff();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Timer1_Timer();
    void setHighlighted(QLineEdit *box, bool on);

    QFrame *Frame1;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QCheckBox *Check1;
    QPushButton *Command1;
    QPushButton *Command888;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label12;
    QLabel *Pic1;
    QLabel *Image1;
    Ticker *Timer1;  // the clock in the corner, on the clock service
};

}  // namespace frame
