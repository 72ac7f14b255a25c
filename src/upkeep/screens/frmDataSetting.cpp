/*
 * Builds a maintenance screen over the main database and routes its buttons to the backup,
 * typed-statement and closing-repair functions. The constructor lays out the widgets, connects
 * them and ends with Form_Load, which hides the repair buttons, tests the user's right and shows
 * the stored backup folder. The repair tools run in a fixed order: Label4 reveals Command2, then
 * Command2 and Command3 each reveal the next button once their own work has returned without an
 * error. Command2 also opens the closing connection before Command3 can ask for it.
 */
#include "upkeep/screens/frmDataSetting.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/waitcursor.h"
#include "platform/db/backup.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "upkeep/backupjob.h"
#include "upkeep/closingrepair.h"
#include "upkeep/typedsql.h"

namespace upkeep {

namespace {

// An empty folder is shown as a single space, the same text the label starts with. Code that reads
// the path back from the label has to trim it, as CmdBackup_Click does.
QString shownFolder(const QString &folder) { return folder.isEmpty() ? QStringLiteral(" ") : folder; }

}  // namespace

frmDataSetting::frmDataSetting() : Screen(QStringLiteral("frmDataSetting"), QStringLiteral("Data Settings and Backup")) {
    frame::Form form(this);
    FrmMn = form.frame(QStringLiteral("FrmMn"), QString());
    frame::Form in = form.within(FrmMn);

    auto *present = new QHBoxLayout;
    QLabel *Label3 = in.label(QStringLiteral("Label3"), QStringLiteral("Present Location:"));
    Label2 = in.label(QStringLiteral("Label2"), QStringLiteral(" "), QStringLiteral("Present Location"));
    present->addWidget(Label3);
    present->addWidget(Label2, 1);

    QGroupBox *location = in.frame(QStringLiteral("Frame1"), QStringLiteral("Set Data Backup Location"));
    Command8 = in.within(location).button(QStringLiteral("Command8"), QStringLiteral("Set Location"));
    auto *locationRow = new QHBoxLayout(location);
    locationRow->addWidget(Command8);
    locationRow->addStretch();

    CmdBackup = in.button(QStringLiteral("CmdBackup"), QStringLiteral("Backup"));
    Check1 = in.checkBox(QStringLiteral("Check1"), QStringLiteral("Open Backup Location"));
    Check1->setChecked(true);
    auto *backupRow = new QHBoxLayout;
    backupRow->addWidget(CmdBackup);
    backupRow->addWidget(Check1);
    backupRow->addStretch();

    Text2 = in.lineEdit(QStringLiteral("Text2"), {QStringLiteral("Statement"), "Label1"});
    frame::storesNoText({Text2});
    Command4 = in.button(QStringLiteral("Command4"), QStringLiteral("Execute"));
    auto *statement = new QFormLayout;
    frame::Form::addRow(statement, Text2);
    statement->addRow(frame::Form::buttonRow({Command4}));

    Label4 = in.mark(QStringLiteral("Label4"), QStringLiteral(".."), QStringLiteral("Show repair tools"));
    Command2 = in.button(QStringLiteral("Command2"), QStringLiteral("Qty Check"));
    Command3 = in.button(QStringLiteral("Command3"), QStringLiteral("Check2"));
    Command5 = in.button(QStringLiteral("Command5"), QStringLiteral("Issued Batches"));
    Label5 = in.label(QStringLiteral("Label5"), QString(), QStringLiteral("Progress"));
    auto *tools = new QHBoxLayout;
    // The casts give the braced list one element type; with labels and buttons mixed, the loop
    // could not deduce it.
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3),
                       static_cast<QWidget *>(Command5), static_cast<QWidget *>(Label5)})
        tools->addWidget(w);
    tools->addStretch();

    auto *inner = new QVBoxLayout(FrmMn);
    inner->addLayout(present);
    inner->addWidget(location);
    inner->addLayout(backupRow);
    inner->addLayout(statement);
    inner->addLayout(tools);

    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Close"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(FrmMn);
    outer->addLayout(frame::Form::buttonRow({Command1}));

    connect(Command8, &QPushButton::clicked, this, &frmDataSetting::Command8_Click);
    connect(CmdBackup, &QPushButton::clicked, this, &frmDataSetting::CmdBackup_Click);
    connect(Command4, &QPushButton::clicked, this, &frmDataSetting::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDataSetting::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDataSetting::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &frmDataSetting::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDataSetting::Command1_Click);
    // A QLabel has no clicked signal, so the click is picked up in eventFilter.
    Label4->installEventFilter(this);
    // Has to come last, because it uses the buttons and the label created above.
    Form_Load();
}

// Acts on the release of any mouse button over Label4 and consumes that event. Everything else
// goes on to the base class, which may have filtering of its own.
bool frmDataSetting::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) {
        Label4_Click();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void frmDataSetting::Form_Load() {
    // Hidden before the guarded part, so the tools start out of sight even when the right is
    // missing or reading the folder fails.
    Command2->setVisible(false);
    Command3->setVisible(false);
    Command5->setVisible(false);
    frame::guardLoad([this] {
        // The menu asks for the right too; a screen opened by name must not skip it.
        if (!frame::session().has(frame::Right::BackupDatabase)) {
            ui::message(QStringLiteral("You do not have the rights to backup the database."), QStringLiteral("Backup"), ui::Icon::Critical);
            // Disabling the screen disables its child widgets with it, and the return leaves the
            // stored folder unread.
            setEnabled(false);
            return;
        }
        Label2->setText(shownFolder(backupFolder(db::mainConnection())));
    });
}

void frmDataSetting::Command8_Click() {
    frame::guard([this] {
        db::Connection &c = db::mainConnection();
        const QString start = backupFolder(c);
        const QString chosen = ui::folderName(QStringLiteral("Set Data Backup Location"), start.isEmpty() ? QDir::homePath() : start);
        // A cancelled dialog gives an empty name, and the stored folder then stays as it was.
        if (chosen.isEmpty()) return;
        // The folder is stored with exactly one added slash where it lacks one: D:/Backups becomes
        // D:/Backups/, while D:/ is kept as it is.
        const QString folder = chosen.endsWith(u'/') ? chosen : chosen + u'/';
        setBackupFolder(c, folder);
        // Set after the save, so a failed save leaves the old folder on show.
        Label2->setText(shownFolder(folder));
    });
}

void frmDataSetting::CmdBackup_Click() {
    frame::guard([this] {
        db::Connection &c = db::mainConnection();
        db::shrinkDatabase(c);
        const QString folder = backupFolder(c);
        // The empty case needs its own test, because QDir takes an empty path as the current
        // directory, which would pass as an existing folder.
        if (folder.isEmpty() || !QDir(folder).exists()) {
            ui::message(QStringLiteral("Distination Folder does not exist."), QStringLiteral("Distination"), ui::Icon::Critical);
            return;
        }
        if (ui::question(QStringLiteral("Do you want to backup database?"), QStringLiteral("Backup")) != ui::Answer::Yes) return;
        {
            frame::WaitCursor wait;
            backupNow(c, ui::Clock::now());
        }
        ui::message(QStringLiteral("Data Backup completed successfully."), QStringLiteral("Backup"), ui::Icon::Information);
        if (Check1->isChecked()) ui::openUrl(QUrl::fromLocalFile(Label2->text().trimmed()));
    });
}

void frmDataSetting::Command4_Click() {
    if (Text2->text().trimmed().isEmpty()) return;
    // Caught here instead of through frame::guard, as in frmManageData, so that a failure is shown
    // and the typed statement is not repeated behind the user's back. "Updated" appears only when
    // the whole call has returned.
    try {
        executeTypedSql(db::mainConnection(), Text2->text());
        ui::message(QStringLiteral("Updated"), QStringLiteral("Statement"), ui::Icon::Information);
    } catch (const db::Error &error) {
        ui::message(error.message(), QString(), ui::Icon::None);
    }
}

void frmDataSetting::Label4_Click() { Command2->setVisible(true); }

// The repairs call this from inside their loop, while the event loop is waiting for the click
// handler to return. setText alone would only schedule a redraw, so repaint draws the count, such
// as "3 / 120", at once.
void frmDataSetting::showProgress(int row, int total) {
    Label5->setText(QStringLiteral("%1 / %2").arg(row).arg(total));
    Label5->repaint();
}

void frmDataSetting::Command2_Click() {
    frame::guard([this] {
        frame::WaitCursor wait;
        // Opened before the check starts; if opening or checking throws, Command3 stays hidden and
        // this step can be tried again.
        db::Connection &closing = openClosingConnection(frame::session());
        QtyCheck(db::mainConnection(), closing, [this](int row, int total) { showProgress(row, total); });
        Command3->setVisible(true);
    });
}

void frmDataSetting::Command3_Click() {
    // Disabled before the work starts and not enabled again here, so the button starts one run for
    // each opened screen, whether or not that run succeeds.
    Command3->setEnabled(false);
    frame::guard([this] {
        frame::WaitCursor wait;
        Check2(db::mainConnection(), closingConnection(frame::session()), [this](int row, int total) { showProgress(row, total); });
        Command5->setVisible(true);
    });
}

// The last tool works on the main database alone, so it needs no closing connection, and it
// reports no progress to Label5.
void frmDataSetting::Command5_Click() {
    frame::guard([] {
        frame::WaitCursor wait;
        IssuedBatches(db::mainConnection());
    });
}

void frmDataSetting::Command1_Click() { closeScreen(); }

}  // namespace upkeep
