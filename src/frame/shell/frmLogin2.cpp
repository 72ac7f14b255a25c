/*
 * Signs a user in and hands over to frmMain, filling the shared session on the way. The
 * constructor builds the panel and fills it from small local files holding the data server, the
 * last user and the hospital's name, so it can be shown before a database is reached. Login then
 * runs a fixed chain: connect, check the user, load the rights, write the inputs back to those
 * files, update the database, open frmMain and hide the login. The Administrator button takes a
 * shorter path that needs the connection but sets no user. Connecting and finding the install kind
 * go through two replaceable functions shared by the whole program.
 */
#include "frame/shell/frmLogin2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

#include "frame/admin/frmAdmin.h"
#include "frame/core/connectdatabase.h"
#include "frame/core/installkind.h"
#include "frame/core/localfiles.h"
#include "frame/core/loginsteps.h"
#include "frame/core/session.h"
#include "frame/core/version.h"
#include "frame/data/settingsstore.h"
#include "frame/data/storedcolumns.h"
#include "frame/data/userstore.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

bool connectByName(const QString &serverName) { return ConnectDatabase(serverName); }
bool installedOnServer() { return isServerInstallPath(QCoreApplication::applicationDirPath()); }

// A static inside the function is built on first use, so setConnector can be called at any time,
// even before the first login window exists.
frmLogin2::Connector &connector() {
    static frmLogin2::Connector c = connectByName;
    return c;
}

std::function<bool()> &installKindProbe() {
    static std::function<bool()> probe = installedOnServer;
    return probe;
}

// The login's own focus colour (red 255, green 255, blue 128).
const QColor LoginFocusColour{255, 255, 128};
// Doubles as a marker: while Label4 still shows this text, a login fetches the real hospital name
// from the settings. Changing it makes files that already hold the old text pass for a real name.
const QString DefaultTitle = QStringLiteral("WELKARA SUITE");

}  // namespace

// An empty function brings the default back, so a replacement can be undone. Command1_Click and
// Command888_Click ask for the connector at each click, so a change takes effect at once.
void frmLogin2::setConnector(Connector c) { connector() = c ? std::move(c) : connectByName; }
// Form_Load asks the probe, and the constructor runs Form_Load, so a replacement must be set
// before the window is made.
void frmLogin2::setInstallKindProbe(std::function<bool()> isServerInstall) {
    installKindProbe() = isServerInstall ? std::move(isServerInstall) : installedOnServer;
}

// The order matters: controls first, then the layouts and conventions that refer to them, and
// Form_Load and Form_Initialize last, because they write into nearly all of them.
frmLogin2::frmLogin2(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLogin2"));
    setWindowTitle(QStringLiteral("Login"));
    setAutoFillBackground(true);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Raised);
    Frame1->setMinimumWidth(460);
    Frame1->setMaximumWidth(560);
    Form form(Frame1);

    Pic1 = form.label("Pic1", QString(), QStringLiteral("Logo"));
    // Both logo loaders scale to Pic1->size(), so the size is fixed before either runs. The aspect
    // ratio is kept: a 192 x 96 picture is shown as 96 x 48.
    Pic1->setFixedSize(96, 96);
    Pic1->setAlignment(Qt::AlignCenter);

    Label12 = form.label("Label12", DefaultTitle);
    QFont titleFont = Label12->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    Label12->setFont(titleFont);
    // Until the hospital-name file is read, the labels show what that file starts with.
    Label4 = form.label("Label4", DefaultTitle);
    QFont nameFont = Label4->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.2);
    Label4->setFont(nameFont);
    Label5 = form.label("Label5", QStringLiteral("(..)"));
    // The hospital's name and address, as its settings hold them.
    showsStored({{Label4, stored::SettingValue}, {Label5, stored::SettingValue}});

    Label8 = form.mark("Label8", QStringLiteral("X"), QStringLiteral("Exit"));
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setToolTip(QStringLiteral("Exit"));
    Label8->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont xFont = Label8->font();
    xFont.setBold(true);
    Label8->setFont(xFont);

    Text1 = form.lineEdit("Text1", {QStringLiteral("Data Server:"), "Label1"});
    // Read-only until a double-click; eventFilter opens the box and closes it again when the focus
    // leaves.
    Text1->setReadOnly(true);
    Text1->setToolTip(QStringLiteral("Double-click to change the data server"));
    // The id box stands beside the name box, on the row of the name's caption.
    Text4 = form.password("Text4", Caption::unlabelled(QStringLiteral("User ID")));
    // Five characters keep the id at 99999 or less, so the conversion from qint64 to int in
    // CheckLogin cannot overflow.
    Text4->setMaxLength(5);
    Text4->setFixedWidth(70);
    Text2 = form.lineEdit("Text2", {QStringLiteral("User Name:"), "Label2"});
    Text3 = form.password("Text3", {QStringLiteral("Password:"), "Label3"});
    frame::storesNoText({Text1, Text2});  // where to sign in, and who

    Check1 = form.checkBox("Check1", QStringLiteral("Remember my Name"));
    Command1 = form.button("Command1", QStringLiteral("Login"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command1->setDefault(true);
    Command888 = form.button("Command888", QStringLiteral("Administrator"));
    Command888->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

    Label9 = form.label("Label9", QString(), QStringLiteral("Version"));
    Label7 = form.label("Label7", QString(), QStringLiteral("Install kind"));
    Label10 = form.label("Label10", QString(), QStringLiteral("Time"));
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image1 = form.label("Image1", QString(), QStringLiteral("Install kind"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(20, 20));
    Image1->setToolTip(QStringLiteral("Double-click to show the install kind"));
    // The captions come into being with their boxes, so they can be fetched only after those
    // exist. Text4 has none of its own and shares the row of Label2.
    Label1 = Form::captionLabel(Text1);
    Label2 = Form::captionLabel(Text2);
    Label3 = Form::captionLabel(Text3);

    // Heading: logo beside the title and the hospital's two lines, the exit mark in the corner.
    auto *headingText = new QVBoxLayout;
    headingText->addWidget(Label12);
    headingText->addWidget(Label4);
    headingText->addWidget(Label5);
    headingText->addStretch();
    auto *heading = new QHBoxLayout;
    heading->addWidget(Pic1, 0, Qt::AlignTop);
    heading->addLayout(headingText, 1);
    heading->addWidget(Label8, 0, Qt::AlignTop);

    auto *line = new QFrame(Frame1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    // Text1, Text3 and Check1 span columns 1 and 2, while the name row splits them between the 70
    // pixel id box and Text2. Only column 2 stretches, so extra width goes to the name.
    fields->addWidget(Text1, 0, 1, 1, 2);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Text4, 1, 1);
    fields->addWidget(Text2, 1, 2);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(Text3, 2, 1, 1, 2);
    fields->addWidget(Check1, 3, 1, 1, 2);
    fields->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command888);
    buttons->addStretch();
    buttons->addWidget(Command1);

    auto *footer = new QHBoxLayout;
    footer->addWidget(Image1);
    footer->addWidget(Label7);
    footer->addSpacing(12);
    footer->addWidget(Label9);
    footer->addStretch();
    footer->addWidget(Label10);

    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->setContentsMargins(18, 14, 18, 12);
    frameLayout->setSpacing(10);
    frameLayout->addLayout(heading);
    frameLayout->addWidget(line);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(buttons);
    frameLayout->addLayout(footer);

    // The frame sits in the middle of the window whatever its size.
    auto *outer = new QGridLayout(this);
    outer->addWidget(Frame1, 1, 1);
    // Spare height is shared 1 to 2: of 300 pixels, 100 go above the frame and 200 below, which
    // puts it somewhat above the centre. Spare width is shared evenly.
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 2);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    Form::tabOrder({Text1, Text4, Text2, Text3, Check1, Command1, Command888});

    // The chain runs from id to name to password. Text3 names no next box because Enter there
    // signs in, through the returnPressed connection below.
    applyFieldConventions(this, {
                                    {.field = Text1, .enterMovesInTabOrder = true, .selectAll = false},
                                    {.field = Text4, .kind = Kind::Count, .next = Text2},
                                    {.field = Text2, .next = Text3},
                                    {.field = Text3},
                                });
    // QLabel has no click signal, so the exit mark and the install-kind picture get their mouse
    // events through eventFilter. A box left out of this list would not be highlighted on focus.
    for (QWidget *w : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2), static_cast<QWidget *>(Text3),
                       static_cast<QWidget *>(Text4), static_cast<QWidget *>(Label8), static_cast<QWidget *>(Image1)})
        w->installEventFilter(this);

    connect(Text3, &QLineEdit::returnPressed, this, &frmLogin2::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmLogin2::Command1_Click);
    connect(Command888, &QPushButton::clicked, this, &frmLogin2::Command888_Click);

    Timer1 = new Ticker(QStringLiteral("Timer1"), 1000, this);
    connect(Timer1, &Ticker::timeout, this, &frmLogin2::Timer1_Timer);
    Timer1->start();

    Form_Load();
    Form_Initialize();
}

// Most files are created with defaults before they are read, so a first start follows the same
// path as later ones. The session's systemPath must be set before this runs.
void frmLogin2::Form_Load() {
    Session &s = session();
    // Each step stands alone: a file that cannot be read or written leaves its box as it is.
    s.isServerInstall = true;
    s.isServerInstall = installKindProbe()();
    Label9->setText(versionText());
    // The folder name is appended directly, so systemPath must end in a separator: "C:/Data/"
    // gives "C:/Data/WLK", but "C:/Data" would give "C:/DataWLK".
    QDir().mkpath(s.systemPath + QStringLiteral("WLK"));
    s.computerName = QSysInfo::machineHostName();
    createLocalFileIfMissing(localfile::ComputerName, {s.computerName});
    QDir().mkpath(s.systemPath + QStringLiteral("WLKMono"));
    createLocalFileIfMissing(localfile::InstallKind, {QStringLiteral("Server")});
    readLocalFile(localfile::InstallKind);  // kept for its own sake: the drive decides the kind
    Label7->setText(s.isServerInstall ? QStringLiteral("Server") : QStringLiteral("Client"));
    if (localFileExists(localfile::HospitalName)) {
        const QStringList lines = readLocalFile(localfile::HospitalName);
        // value() gives an empty string for a line that is not there, so a short file blanks a
        // label instead of reading past the end.
        Label4->setText(lines.value(0));
        Label5->setText(lines.value(1));
    } else {
        writeLocalFile(localfile::HospitalName, {DefaultTitle, QStringLiteral("(..)")});
    }
    // Without a stored choice the data server is this computer.
    createLocalFileIfMissing(localfile::DataServer, {s.computerName});
    // The name comes from the file, not from s.computerName. The file is created only when
    // missing, so the title keeps the first recorded name after the computer is renamed.
    setWindowTitle(QStringLiteral("Login (") + readLocalFileLine(localfile::ComputerName) + QStringLiteral(" )"));
    Text1->setText(readLocalFileLine(localfile::DataServer));
    // First line the id, second line the name; Command1_Click writes them back in the same order.
    createLocalFileIfMissing(localfile::LastUser, {QStringLiteral("0"), QStringLiteral("admin")});
    const QStringList lastUser = readLocalFile(localfile::LastUser);
    Text4->setText(lastUser.value(0));
    Text2->setText(lastUser.value(1));
    // A missing or unreadable file gives a null pixmap, and Pic1 is then hidden. LoadLogoPicture
    // can still show the picture from the settings after a login.
    const QPixmap logo(localFilePath(localfile::Logo));
    if (!logo.isNull()) Pic1->setPixmap(logo.scaled(Pic1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else Pic1->clear();
    Pic1->setVisible(!logo.isNull());
    Command888->setVisible(s.isServerInstall);
}

void frmLogin2::Form_Initialize() {
    // The id and name are already filled in from the last login, so the password is usually what
    // remains to be typed.
    Text3->setFocus();
    // The first tick comes a second after the start; this call keeps the clock from staying blank
    // until then.
    Timer1_Timer();
}

void frmLogin2::Timer1_Timer() { Label10->setText(ui::Clock::now().toString(QStringLiteral("HH:mm:ss"))); }

// Only the Base colour changes, and "off" means white, not whatever colour the box had before.
void frmLogin2::setHighlighted(QLineEdit *box, bool on) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, on ? LoginFocusColour : QColor(Qt::white));
    box->setPalette(palette);
}

// The two label cases return true and end the event there. The box cases only look on: the event
// goes further, so the boxes still do their own focus and mouse handling.
bool frmLogin2::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == Label8 && type == QEvent::MouseButtonRelease) {
        QCoreApplication::exit(0);
        return true;
    }
    if (watched == Image1 && type == QEvent::MouseButtonDblClick) {
        Label7->setVisible(!Label7->isVisible());
        return true;
    }
    if (watched == Text1) {
        if (type == QEvent::MouseButtonDblClick) {
            // Unlike the other boxes, Text1 is highlighted by the double-click that opens it, not
            // by focus, so the colour shows that it can be edited.
            Text1->setReadOnly(false);
            setHighlighted(Text1, true);
        } else if (type == QEvent::FocusOut) {
            Text1->setReadOnly(true);
            setHighlighted(Text1, false);
        }
    } else if (watched == Text2 || watched == Text3 || watched == Text4) {
        if (type == QEvent::FocusIn) setHighlighted(static_cast<QLineEdit *>(watched), true);
        else if (type == QEvent::FocusOut) setHighlighted(static_cast<QLineEdit *>(watched), false);
    }
    return QWidget::eventFilter(watched, event);
}

// Needs the connection made beforehand by Command1_Click. On success the session holds the user's
// name, rights and id; on failure the name and rights are emptied and the focus goes to the
// password.
bool frmLogin2::CheckLogin() {
    Session &s = session();
    // An id that is no number the box takes names no user.
    const Reading<qint64> typedId = readCount(Text4);
    // Id, name and password are checked in one call that answers with a user or nothing, so the
    // caller cannot tell which of them was wrong.
    const std::optional<SignedInUser> who = UserStore().CheckLogin(typedId ? int(*typedId) : -1, Text2->text(), Text3->text());
    if (!who) {
        s.userName.clear();
        s.rightFlags.clear();
        Text3->setFocus();
        return false;
    }
    s.userName = who->userName;
    UserRights(who->userId);
    s.userId = who->userId;
    return true;
}

void frmLogin2::UserRights(int userId) {
    // Emptied before the store is asked, so if reading throws, no rights of an earlier user
    // remain.
    session().rightFlags.clear();
    session().rightFlags = UserStore().UserRights(userId);
}

// Has its own try block because Command1_Click calls it midway: an exception passed on would skip
// opening frmMain and all that follows. Empty or undecodable bytes leave the present picture in
// place.
void frmLogin2::LoadLogoPicture() {
    try {
        const QByteArray bytes = SettingsStore().logoPicture();
        if (bytes.isEmpty()) return;
        QPixmap logo;
        if (!logo.loadFromData(bytes)) return;
        Pic1->setPixmap(logo.scaled(Pic1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        Pic1->setVisible(true);
    } catch (const std::exception &) {
        // The logo is a courtesy: a failure to show it changes nothing else.
    }
}

// The steps build on one another, and an exception in one skips all later ones, so a new step
// belongs after what it needs and before what may fail without harm to it.
void frmLogin2::Command1_Click() {
    guard(
        [&] {
            Session &s = session();
            const bool connected = connector()(Text1->text());
            // Written whether or not the connection succeeded, so the next start offers the server
            // last tried.
            writeLocalFile(localfile::DataServer, {Text1->text()});
            if (!connected) return;  // the connection's own message has been shown
            if (!CheckLogin()) {
                ui::message(QStringLiteral("User Name or Password is incorrect. can not login."), QStringLiteral("Login"), ui::Icon::Critical);
                return;
            }
            frmMD *main = frmMD::instance();
            // Comes after CheckLogin, which has just loaded the rights into the session. The main
            // window may be absent, hence the tests of main here and below.
            if (main) main->EnableMenusByRights();
            // Must stay ahead of the Check1 step, which may empty Text2; written later, the file
            // would lose the name.
            writeLocalFile(localfile::LastUser, {Text4->text(), Text2->text()});
            writeLocalFile(localfile::InstallKind, {Label7->text()});
            db::Connection &c = db::mainConnection();
            SettingsStore settings(c);
            // Only the file is written; Label4 keeps its text until Form_Load reads the file
            // again.
            if (Label4->text() == DefaultTitle)
                writeLocalFile(localfile::HospitalName, {settings.hospitalName(), settings.hospitalAddress()});
            // Runs before the daily jobs and the later settings reads, so they find the database
            // already updated.
            runDatabaseUpdate(c);
            runDailyJobsIfDue(c, ui::Clock::today(), s.isServerInstall);
            Check1->setChecked(settings.rememberMyName());
            if (!Check1->isChecked()) {
                Text2->clear();
                Text2->setFocus();
            }
            LoadLogoPicture();
            openScreen(QStringLiteral("frmMain"));
            if (main) main->hideLogin();
            const int source = settings.ensurePrescriptionSource();
            if (s.isServerInstall) runPostingRepair(c);
            s.prescriptionSource = QString::number(source);
            // Follows EnableMenusByRights, so the install kind has the last word on whether this
            // menu is visible.
            if (main) main->setMenuVisible(QStringLiteral("mnudatabase"), s.isServerInstall);
            // A client renews its copy at each login and so follows changes to the hospital's name
            // or address. A server install writes it only while the default title is shown.
            if (!s.isServerInstall) writeLocalFile(localfile::HospitalName, {settings.hospitalName(), settings.hospitalAddress()});
        },
        QStringLiteral("Login Error"));
}

// CheckLogin is not called here, so the session gets no user from this path; Lock is called as
// soon as the screen is open. The cast gives null when openScreen returns no frmAdmin, and Lock is
// then skipped.
void frmLogin2::Command888_Click() {
    guard(
        [&] {
            if (!connector()(Text1->text())) return;
            runDatabaseUpdate(db::mainConnection());
            if (auto *admin = qobject_cast<frmAdmin *>(openScreen(QStringLiteral("frmAdmin")))) admin->Lock();
        },
        QStringLiteral("Login Failed"));
}

// Resets the controls only and leaves the session alone. Text1 keeps the data server for the next
// user, and the focus goes to the id because, unlike at start, nothing is filled in.
void frmLogin2::ClearForLogOff() {
    Text4->clear();
    Text2->clear();
    Text3->clear();
    Check1->setChecked(false);
    Text4->setFocus();
}

}  // namespace frame
