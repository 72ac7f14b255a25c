/*
 * Builds the launcher page and reloads it when the login has changed. The constructor lays out a
 * banner and four rows of buttons taken from the command table, so a button's object name is also
 * the key by which its command is found again later. On each presentation the page compares the
 * login it last loaded for with the current one and, if they differ, runs Form_Load(), which hands
 * SetUp() to the load guard. SetUp() fills the shared session with the settings first and then
 * sets the labels, the buttons and the expiry alert.
 */
#include "frame/shell/frmMain.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSysInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/shell/commandicon.h"
#include "frame/shell/commands.h"
#include "frame/widgets/guard.h"
#include "frame/core/localfiles.h"
#include "frame/widgets/savepicture.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/data/mainwindowstore.h"
#include "frame/core/session.h"
#include "frame/core/version.h"
#include "frame/data/storedcolumns.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedlabels.h"
#include "platform/ui/clock.h"

namespace frame {

frmMain::frmMain(QWidget *parent) : Screen(QStringLiteral("frmMain"), QStringLiteral("Main"), parent) {
    setFillsMainWindow(true);

    // In no layout: placeBackground() sizes it to the page, and lowering it keeps it from covering
    // the banner and the buttons.
    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setScaledContents(true);
    Img->lower();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 16, 24, 24);

    Shape4 = new QFrame(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setStyleSheet(QStringLiteral("#Shape4 { background: rgba(255, 255, 255, 190); border: 1px solid #5a7fa8; border-radius: 8px; }"));
    auto *banner = new QVBoxLayout(Shape4);
    banner->setContentsMargins(32, 10, 32, 10);
    // Shows the hospital's name, as its settings hold it, once signed in.
    Label4 = Form(Shape4).label(QStringLiteral("Label4"), QStringLiteral("WELKARA SUITE"));
    showsStored({{Label4, stored::SettingValue}});
    Label4->setAlignment(Qt::AlignCenter);
    QFont title = Label4->font();
    title.setPointSize(20);
    title.setBold(true);
    Label4->setFont(title);
    Label4->setStyleSheet(QStringLiteral("color: #16406e;"));
    Label1 = new QLabel(Shape4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    banner->addWidget(Label4);
    banner->addWidget(Label1);

    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(Shape4);
    top->addStretch();
    outer->addLayout(top);
    outer->addStretch(1);

    // Four frames of three buttons, one above the other, sharing their left edge.
    auto *column = new QVBoxLayout;
    column->setSpacing(14);
    // Pointers to the members, so that each pass can store its own frame: i = 1 makes "Frame2" and
    // sets Frame2.
    QFrame **frames[] = {&Frame1, &Frame2, &Frame3, &Frame4};
    for (int i = 0; i < 4; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setStyleSheet(QStringLiteral("#%1 { background: rgba(255, 255, 255, 150); border-radius: 8px; }").arg(frame->objectName()));
        auto *row = new QHBoxLayout(frame);
        row->setSpacing(18);
        for (const Command *c : commandsAt(Place::LauncherButton)) {
            // The command's parent names its row: one whose parent is "Frame3" is added only in
            // the third pass, in the order the table gives.
            if (c->parent != frame->objectName()) continue;
            auto *button = new QToolButton(frame);
            button->setObjectName(c->name);
            button->setText(c->caption);
            button->setIcon(commandIcon(commandInitials(c->caption), commandColour(i), 64));
            button->setIconSize(QSize(64, 64));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setMinimumSize(150, 110);
            button->setAutoRaise(true);
            QFont f = button->font();
            f.setPointSize(11);
            f.setBold(true);
            button->setFont(f);
            // The handler keeps the pointer c, not a copy, so the command must outlive the button.
            connect(button, &QToolButton::clicked, this, [c] { runCommand(*c); });
            row->addWidget(button);
            m_buttons.append(button);
        }
        *frames[i] = frame;
        column->addWidget(frame);
    }
    auto *middle = new QHBoxLayout;
    middle->addStretch();
    middle->addLayout(column);
    middle->addStretch();
    outer->addLayout(middle);
    // Spare height is shared 1 to 2 with the stretch above the buttons: of 300 spare pixels, 100
    // go above and 200 below.
    outer->addStretch(2);
}

void frmMain::placeBackground() {
    // At least 1 by 1, because a painter cannot begin on an empty pixmap.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    QPixmap background(size);
    QPainter p(&background);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(214, 230, 245));
    g.setColorAt(1, QColor(160, 192, 224));
    p.fillRect(background.rect(), g);
    p.end();
    Img->setPixmap(background);
    Img->setGeometry(0, 0, size.width(), size.height());
    Img->lower();
}

void frmMain::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeBackground();
}

void frmMain::presented() {
    if (m_loadedFor != loginGeneration()) Form_Load();
    // A maximized child keeps the frame's caption it saw last; give it the current one.
    refreshMainWindowCaption();
}

void frmMain::Form_Load() {
    // Recorded before the load runs, so presenting the page again within the same login does not
    // load again, however the load ended.
    m_loadedFor = loginGeneration();
    guardLoad([this] { SetUp(); });
}

void frmMain::SetUp() {
    Session &s = session();
    placeBackground();
    MainWindowStore::removeInfoRowsBelowOne();
    Label1->setText(versionText());
    s.computerName = QSysInfo::machineHostName();
    SavePicture();
    s.settings = MainWindowStore::readGlobalSettings(s.userId, ui::Clock::today());
    refreshMainWindowCaption();
    const QString hospital = readLocalFileLine(localfile::HospitalName).toUpper();
    // An empty name leaves the label as it is: the built-in text, or the name set by an earlier
    // load.
    if (!hospital.isEmpty()) Label4->setText(hospital);
    ApplyLauncherRights();
    setExpiryAlert(s.settings.expiryAlertCount);
}

void frmMain::ApplyLauncherRights() {
    for (QToolButton *button : m_buttons)
        if (const Command *c = findCommand(button->objectName())) button->setEnabled(gateOpen(*c));
    applyToolbarRights();
}

void frmMain::disableButtons() {
    for (QToolButton *button : m_buttons) {
        // Unlike ApplyLauncherRights(), which leaves a button without a command as it was, this
        // turns such a button off.
        const Command *c = findCommand(button->objectName());
        button->setEnabled(c && c->gate == Gate::Always);
    }
}

}  // namespace frame
