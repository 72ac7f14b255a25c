/*
 * Shows and saves the hospital's heading lines, logo, heading switches and database location. The
 * switches are written as soon as a box is toggled, the logo when a file is picked, and the
 * location on leaving its field or picking a file; the heading lines wait for Save. Each write
 * hands SettingsStore the RecordRead kept from when the setting was shown, and a refusal goes
 * through refused, which shows everything again as stored. What is saved is also copied where this
 * desk uses it: the session's settings and two local files.
 */
#include "frame/admin/frmInfo.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/admin/updown.h"
#include "frame/core/localfiles.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/data/storedcolumns.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

const QString InfoTitle = QStringLiteral("Information");

// The switch each heading box writes, and the session value that follows it.
int switchRow(const QString &box) {
    if (box == QLatin1String("Check3")) return 1;
    if (box == QLatin1String("Check4")) return 2;
    // Check1, the one other box connected to Check_Click.
    return 5;
}

}  // namespace

// Turns a file picked on this computer into its folder's network path. With the computer name
// DESK1, "C:\Data\x.mdb" is cut after the last separator to "C:\Data\", loses its drive to become
// "\Data\", and comes back as "\\DESK1\Data\" with the closing separator kept. A name without a
// separator gives cut -1, so the folder is empty and only the computer's part remains.
QString networkFolder(const QString &chosenFile, const QString &computerName) {
    const qsizetype cut = std::max(chosenFile.lastIndexOf(u'\\'), chosenFile.lastIndexOf(u'/'));
    QString folder = chosenFile.left(cut + 1);
    // Static, so the pattern is built on the first call and reused by later ones.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(folder).hasMatch()) folder = folder.mid(2);
    return QStringLiteral("\\\\") + computerName + folder;
}

frmInfo::frmInfo(QWidget *parent) : Screen(QStringLiteral("frmInfo"), QStringLiteral("Hospital Information"), parent) {
    Form form(this);
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Hospital Information"));
    QWidget *general = Form::tab(SST, QStringLiteral("General"));
    QWidget *prescription = Form::tab(SST, QStringLiteral("Prescreption Page"));
    Frame1 = form.within(general).frame(QStringLiteral("Frame1"), QString());
    Frame2 = form.within(prescription).frame(QStringLiteral("Frame2"), QString());
    Form in1 = form.within(Frame1);
    Form in2 = form.within(Frame2);

    Text4 = in1.lineEdit(QStringLiteral("Text4"), Caption::unlabelled(QStringLiteral("Heading")));
    Text4->setAlignment(Qt::AlignCenter);
    QFont bold = Text4->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    Text4->setFont(bold);
    Text1 = in1.lineEdit(QStringLiteral("Text1"), QStringLiteral("Hospital Name:"));
    Text5 = in1.lineEdit(QStringLiteral("Text5"), QStringLiteral("Address:"));
    Text3 = in1.lineEdit(QStringLiteral("Text3"), QStringLiteral("Contact Number:"));
    frame::storeInto({{Text1, stored::SettingValue}, {Text5, stored::SettingValue}, {Text3, stored::SettingValue}});
    pic1 = in1.label(QStringLiteral("pic1"), QString(), QStringLiteral("Hospital Logo:"));
    pic1->setFixedSize(160, 120);
    pic1->setFrameShape(QFrame::StyledPanel);
    pic1->setAlignment(Qt::AlignCenter);
    Command2 = in1.button(QStringLiteral("Command2"), QStringLiteral("Browse for logo..."));
    Check4 = in1.checkBox(QStringLiteral("Check4"), QStringLiteral("Print Heading on all Other Reports"));
    Text2 = in1.lineEdit(QStringLiteral("Text2"), QStringLiteral("Database Location:"));
    frame::storesNoText({Text4, Text2});  // a heading shown, and where this desk finds its data
    Command999 = in1.button(QStringLiteral("Command999"), QString());
    Command999->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command999->setAccessibleName(QStringLiteral("Choose Database Location"));

    Check3 = in2.checkBox(QStringLiteral("Check3"), QStringLiteral("Print Heading on Prescription"));
    Check1 = in2.checkBox(QStringLiteral("Check1"), QStringLiteral("Print Doctor Name and info  in Prescription Headings area"));
    Text11 = in2.lineEdit(QStringLiteral("Text11"), QStringLiteral("Main Report Top Margins:"));
    frame::storesNoText({Text11});
    Text11->setMaximumWidth(60);
    // Given the range 0 to 9999 for the margin in Text11. Form_Load disables both, so the margin
    // can be seen but not changed.
    UpDown1 = new UpDown(QStringLiteral("UpDown1"), Text11, 0, 9999, Frame2);

    Frame4 = form.frame(QStringLiteral("Frame4"), QString());
    Form in4 = form.within(Frame4);
    Command1 = in4.button(QStringLiteral("Command1"), QStringLiteral("Save"));
    Command3 = in4.button(QStringLiteral("Command3"), QStringLiteral("Clear"));
    Command4 = in4.button(QStringLiteral("Command4"), QStringLiteral("Close"));

    auto *fields = new QFormLayout;
    Form::addRow(fields, Text1);
    Form::addRow(fields, Text5);
    Form::addRow(fields, Text3);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(pic1);
    logoRow->addWidget(Command2, 0, Qt::AlignBottom);
    logoRow->addStretch();
    fields->addRow(new QLabel(QStringLiteral("Hospital Logo:"), Frame1), logoRow);
    fields->addRow(QString(), Check4);
    auto *locationRow = new QHBoxLayout;
    locationRow->addWidget(Text2);
    locationRow->addWidget(Command999);
    fields->addRow(Form::captionLabel(Text2), locationRow);
    auto *column1 = new QVBoxLayout(Frame1);
    column1->addWidget(Text4);
    column1->addLayout(fields);
    column1->addStretch();

    auto *marginRow = new QHBoxLayout;
    marginRow->addWidget(Form::captionLabel(Text11));
    marginRow->addWidget(Text11);
    marginRow->addWidget(UpDown1);
    marginRow->addStretch();
    auto *column2 = new QVBoxLayout(Frame2);
    column2->addWidget(Check3);
    column2->addWidget(Check1);
    column2->addLayout(marginRow);
    column2->addStretch();
    for (QWidget *page : {general, prescription}) {
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(page == general ? Frame1 : Frame2);
    }

    auto *buttons = new QHBoxLayout(Frame4);
    buttons->addStretch();
    for (QPushButton *b : {Command1, Command3, Command4}) buttons->addWidget(b);
    buttons->addStretch();

    // The tab control and the buttons stay centred however the window is sized.
    auto *panel = new QWidget(this);
    panel->setMaximumWidth(640);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(SST);
    panelLayout->addWidget(Frame4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch();

    Form::tabOrder({Text1, Text5, Text3, Command2, Check4, Text2, Command999, Command1, Command3, Command4});
    // The location is saved on leaving its field. The filter sees that as a FocusOut event,
    // whereas QLineEdit's editingFinished would also fire on Enter.
    Text2->installEventFilter(this);
    // toggled fires for changes made by code as well as by the user, which is why showSettings
    // blocks the boxes' signals while it sets them.
    for (QCheckBox *box : {Check3, Check4, Check1}) connect(box, &QCheckBox::toggled, this, [this, box] { Check_Click(box); });
    connect(Command1, &QPushButton::clicked, this, &frmInfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInfo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmInfo::ClearAll);
    connect(Command4, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(Command999, &QPushButton::clicked, this, &frmInfo::Command999_Click);
    Form_Load();
}

void frmInfo::Form_Load() {
    // This heading and the margin of 600 are fixed texts put back at each load; they don't come
    // from the store.
    Text4->setText(QStringLiteral("HOSPITAL INFORMATION"));
    Text11->setText(QStringLiteral("600"));
    guardLoad([&] { showSettings(); });
    const bool allowed = session().has(Right::HospitalInfo);
    // Without the right, saving, choosing a logo and the three switches are disabled. The list's
    // type is spelled out because buttons and check boxes have no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command2, Check1, Check3, Check4}) w->setEnabled(allowed);
    UpDown1->setEnabled(false);
    Text11->setEnabled(false);
}

// Every setting as stored, each read kept first for its write to compare: on opening, and after
// a write refused for another desk's change.
void frmInfo::showSettings() {
    SettingsStore settings;
    // The records are read before the values on purpose. Were it the other way round, a change
    // stored between the two reads would be in the kept record but not on the screen, and the next
    // save would overwrite it unnoticed.
    m_headingRead = RecordRead::ofEach(SettingsStore::headingRecords());
    // The same three rows that switchRow returns; the map is keyed by row so that Check_Click
    // finds the read belonging to its box.
    for (int row : {1, 2, 5}) m_switchRead.insert(row, RecordRead::of(SettingsStore::headingSwitchRecord(row)));
    m_locationRead = RecordRead::of(SettingsStore::locationRecord());
    const SettingsStore::HospitalHeading h = settings.hospitalHeading();
    Text1->setText(h.name);
    Text5->setText(h.address);
    Text3->setText(h.contacts);
    {
        // Setting the boxes from the stored values writes nothing back: they are the stored values.
        const QSignalBlocker b3(Check3), b4(Check4), b1(Check1);
        Check3->setChecked(h.headingOnPrescription);
        Check4->setChecked(h.headingOnReports);
        Check1->setChecked(h.doctorBlock);
    }
    // Check_Click doesn't run while the signals are blocked, so the session's copies of the two
    // heading switches are brought up to date here.
    GlobalSettings &g = session().settings;
    g.printHeadingPrescription = h.headingOnPrescription;
    g.printHeadingReports = h.headingOnReports;
    Text2->setText(settings.databaseLocation());
    // Kept trimmed because Text2_LostFocus compares trimmed text; otherwise stray spaces in the
    // stored value would look like an edit.
    m_locationShown = Text2->text().trimmed();
    LoadLogoPicture();
}

// A write refused for another desk's change: said, and every setting shown as stored.
bool frmInfo::refused(const std::optional<Refusal> &refusal) {
    // False lets the caller carry on. On true the caller must return at once, since the screen has
    // already been filled anew.
    if (!refusal) return false;
    ui::message(refusal->text, refusal->title, ui::Icon::Critical);
    // Replaces whatever was typed but not saved, and renews the kept reads, so that a second
    // attempt compares with the settings as they now stand.
    showSettings();
    return true;
}

// Empties the screen only: nothing is written, and the check boxes and kept reads stay. Leaving
// the emptied location field doesn't erase the stored location either, since Text2_LostFocus
// ignores an empty text.
void frmInfo::ClearAll() {
    for (QLineEdit *box : {Text4, Text1, Text5, Text3, Text2, Text11}) box->clear();
    pic1->clear();
}

void frmInfo::LoadLogoPicture() {
    pic1->clear();
    // Kept even when there is no picture, as the first logo stored needs a read to compare with
    // too.
    m_logoRead = RecordRead::of(SettingsStore::logoRecord());
    const QByteArray bytes = SettingsStore().logoPicture();
    QPixmap logo;
    // No stored bytes, or bytes that QPixmap can't decode, leave the label blank without a
    // message.
    if (bytes.isEmpty() || !logo.loadFromData(bytes)) return;
    // Fitted into the fixed 160 by 120 label with its proportions kept: a picture of 800 by 400
    // becomes 160 by 80.
    pic1->setPixmap(logo.scaled(pic1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmInfo::Check_Click(QCheckBox *box) {
    const int row = switchRow(box->objectName());
    const bool on = box->isChecked();
    guard([&] {
        // On a refusal showSettings has already put the box back to its stored state with signals
        // blocked, so that correction doesn't start another write.
        if (refused(SettingsStore().setHeadingSwitch(row, on, m_switchRead.value(row)))) return;
        // The write has changed the record, so it is read again; with the old read the next toggle
        // of this box would be compared with a state that is gone.
        m_switchRead.insert(row, RecordRead::of(SettingsStore::headingSwitchRecord(row)));
        GlobalSettings &g = session().settings;
        // The session follows only once the write has succeeded. Row 5 has no copy among the
        // session values set here.
        if (row == 1) g.printHeadingPrescription = on;
        if (row == 2) g.printHeadingReports = on;
    });
}

bool frmInfo::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text2 && event->type() == QEvent::FocusOut) Text2_LostFocus();
    // The event is passed on, not swallowed, because the line edit needs its own FocusOut
    // handling.
    return Screen::eventFilter(watched, event);
}

void frmInfo::Text2_LostFocus() {
    const QString location = Text2->text().trimmed();
    // Left as shown, nothing is written: a location another desk stored meanwhile stays.
    if (location.isEmpty() || location == m_locationShown) return;
    guard([&] { writeLocation(location); });
}

// Shared by the typed and the picked location; both callers run it inside guard. After a
// successful write the kept read and m_locationShown move on together, so leaving the field again
// unchanged writes nothing.
void frmInfo::writeLocation(const QString &location) {
    if (refused(SettingsStore().setDatabaseLocation(location, m_locationRead))) return;
    m_locationRead = RecordRead::of(SettingsStore::locationRecord());
    m_locationShown = location;
    Text2->setText(location);
}

void frmInfo::Command999_Click() {
    guard([&] {
        SettingsStore settings;
        QString start = settings.databaseLocation().trimmed();
        // With no location stored yet, the dialog starts in the session's system path.
        if (start.isEmpty()) start = session().systemPath;
        const QString chosen = ui::openFileName(QStringLiteral("Database Location"), start, QStringLiteral("All Files (*.mdb *.ldb)"));
        // A cancelled dialog returns an empty path, which has no file name, so the location stays
        // as it is.
        if (QFileInfo(chosen).fileName().isEmpty()) return;
        // The file only points out the folder: its own name is dropped, and the folder is stored
        // under this computer's network name.
        writeLocation(networkFolder(chosen, session().computerName));
    });
}

void frmInfo::Command2_Click() {
    const QString chosen = ui::openFileName(QStringLiteral("Hospital Logo"), QString(), QStringLiteral("Graphics Files (*.jpg)"));
    if (chosen.isEmpty()) return;
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::message(QStringLiteral("Error selecting file.\n") + file.errorString(), QString(), ui::Icon::None);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return;
    guard([&] {
        // The store comes first: when it refuses, the local copy of the logo is left as it was.
        if (refused(SettingsStore().storeLogo(bytes, m_logoRead))) return;
        // Shows the picture as stored and renews m_logoRead, so that another logo can be chosen
        // without reopening the screen.
        LoadLogoPicture();
        // The report runner loads the logo from this file; it is replaced whole, and nothing
        // else in its folder is touched.
        const QString target = localFilePath(localfile::Logo);
        // Creates the folder when it isn't there yet, since opening a file for writing doesn't
        // create missing folders.
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        QFile out(target);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    });
}

void frmInfo::Command1_Click() {
    // Gives the message and moves the focus to the box at fault. It returns nothing, which allows
    // "return refuse(...)" in the checks below: the first blank field ends the save before
    // anything is written.
    auto refuse = [&](const QString &text, QLineEdit *box) {
        ui::message(text, InfoTitle, ui::Icon::Critical);
        box->setFocus();
    };
    if (Text1->text().trimmed().isEmpty()) return refuse(QStringLiteral("Enter Clinic Name Please"), Text1);
    if (Text5->text().trimmed().isEmpty()) return refuse(QStringLiteral("Enter Clinic Address Please"), Text5);
    if (Text3->text().trimmed().isEmpty()) return refuse(QStringLiteral("Enter Clinic Contacts Please"), Text3);
    guard([&] {
        // The heading lines as read, and the two switches the save writes as their boxes last did.
        const QList<RecordRead> read = m_headingRead + QList<RecordRead>{m_switchRead.value(1), m_switchRead.value(2)};
        // The texts go to the store as typed; the trimming above served only to test for blanks.
        const std::optional<Refusal> refusal = SettingsStore().saveHospitalHeading({.name = Text1->text(),
                                                                                    .address = Text5->text(),
                                                                                    .contacts = Text3->text(),
                                                                                    .headingOnPrescription = Check3->isChecked(),
                                                                                    .headingOnReports = Check4->isChecked(),
                                                                                    .doctorBlock = Check1->isChecked()},
                                                                                   read);
        if (refused(refusal)) return;
        // Renewed so that a second Save from the same open screen compares with the lines just
        // written.
        m_headingRead = RecordRead::ofEach(SettingsStore::headingRecords());
        // Name, address, contacts: the order matters to whatever reads the file, as the lines
        // carry no labels here.
        writeLocalFile(localfile::HospitalName, {Text1->text(), Text5->text(), Text3->text()});
        // The heading texts take effect for this session at once, trimmed. The switches aren't
        // copied here because Check_Click set them when their boxes were toggled.
        GlobalSettings &g = session().settings;
        g.headerName = Text1->text().trimmed();
        g.headerAddress = Text5->text().trimmed();
        g.headerPhone = Text3->text().trimmed();
        ui::message(QStringLiteral("Information Seved"), InfoTitle, ui::Icon::Information);
    });
}

}  // namespace frame
