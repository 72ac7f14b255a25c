#pragma once
// The launcher: the page that fills the main window after a login, with twelve large
// buttons to the desks used most. Loading it reads the settings every screen uses for the
// rest of the session (letterhead, account period, open cash sessions, current printer,
// expiry alert) and sets the launcher's and the toolbar's buttons by the user's rights.
#include "frame/widgets/screen.h"

class QFrame;
class QLabel;
class QToolButton;

namespace frame {

class frmMain : public Screen {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);

    // Shown by the screen registry (always filling the main window): loads the settings
    // when a new login came since the last load, and renews the main window's caption.
    void presented() override;

    // The global settings load (under the failure convention: a lost connection reopens it
    // and runs the load once more).
    void Form_Load();
    // Enables each launcher button by its broad right, and shows the toolbar's buttons.
    void ApplyLauncherRights();
    // Every button but "Close" off (log off).
    void disableButtons();
    // The login (loginGeneration) the settings were last loaded for; -1 before any load.
    int loadedForLogin() const { return m_loadedFor; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetUp();
    void placeBackground();

    QLabel *Img;
    QFrame *Shape4;
    QLabel *Label4;
    QLabel *Label1;
    QFrame *Frame1;
    QFrame *Frame2;
    QFrame *Frame3;
    QFrame *Frame4;
    QList<QToolButton *> m_buttons;
    int m_loadedFor = -1;
};

}  // namespace frame
