/*
 * Lets an administrator maintain users, change the administrator password and set each user's
 * rights, on three tabs that Lock hides and the right password shows. The constructor builds the
 * tabs, connects the signals and then calls Form_Load, which fills the lists. m_user remembers
 * whether the user form stands for a loaded record or an offered id, and m_rightsRead holds the
 * rights as last read; both go to UserStore on a save, which can refuse it when another desk has
 * changed the record. After a refusal the screen reloads what is stored now, so typed changes give
 * way to it.
 */
#include "frame/admin/frmAdmin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/data/storedcolumns.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/refusalbox.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/data/userstore.h"
#include "frame/widgets/storedtext.h"
#include "platform/db/error.h"
#include "platform/ui/ui.h"
#include "frame/data/masters.h"

namespace frame {

namespace {

// Both fixed entries are written like the listed ones, code first and then the name, so that
// USRLoad can compare them by code as well.
const QString NoneEntry = QStringLiteral("-1      None");
const QString AllEntry = QStringLiteral("0      All");

// The name of a "5      amina" entry.
QString nameOfEntry(const QString &entry) { return entry.simplified().section(u' ', 1); }

}  // namespace

frmAdmin::frmAdmin(QWidget *parent) : Screen(QStringLiteral("frmAdmin"), QStringLiteral("Administrator"), parent) {
    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Form form(Frame2);

    Text1 = form.password("Text1", QStringLiteral("Enter Password:"));
    Command1 = form.button("Command1", QStringLiteral("Login"));
    Command2 = form.button("Command2", QStringLiteral("Close"));
    Text1->setMaximumWidth(280);
    auto *unlock = new QHBoxLayout;
    unlock->addWidget(Form::captionLabel(Text1));
    unlock->addWidget(Text1, 1);
    unlock->addWidget(Command1);
    unlock->addWidget(Command2);
    unlock->addStretch(1);

    SST = form.tabs("SST", QStringLiteral("Administrator"));
    buildUsersTab(Form::tab(SST, QStringLiteral("Users")));
    buildAdministratorTab(Form::tab(SST, QStringLiteral("Administrator Login")));
    buildRightsTab(Form::tab(SST, QStringLiteral("User Rights")));

    auto *frameLayout = new QVBoxLayout(Frame2);
    frameLayout->addLayout(unlock);
    frameLayout->addWidget(SST, 1);
    frameLayout->addStretch(0);  // keeps the password row at the top while the tabs are hidden
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(Frame2, 20);
    outer->addStretch();

    applyFieldConventions(this, {
                                    {.field = Text2, .kind = Kind::Count, .enterMovesInTabOrder = true},
                                    {.field = Text3, .filter = KeyFilter::TextSafe, .enterMovesInTabOrder = true},
                                    {.field = Text4, .filter = KeyFilter::TextSafe, .enterMovesInTabOrder = true},
                                    {.field = Text5, .filter = KeyFilter::TextSafe, .enterMovesInTabOrder = true},
                                    {.field = Text6, .enterMovesInTabOrder = true},
                                    {.field = Text1},
                                    {.field = Text7},
                                    {.field = Text8},
                                    {.field = Text9},
                                });
    Combo1->installEventFilter(this);
    Combo2->installEventFilter(this);

    connect(Text1, &QLineEdit::returnPressed, this, &frmAdmin::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAdmin::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAdmin::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmAdmin::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmAdmin::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmAdmin::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmAdmin::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmAdmin::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &frmAdmin::Command8_Click);
    connect(GRD, &QTableWidget::cellDoubleClicked, this, &frmAdmin::GRD_DblClick);
    // The filter buttons use clicked, which Qt emits for the user's action but not for setChecked.
    // Form_Load can therefore restore the stored filter without writing it back.
    connect(Option1, &QRadioButton::clicked, this, [this] { optionChosen(1); });
    connect(Option2, &QRadioButton::clicked, this, [this] { optionChosen(2); });
    connect(Option3, &QRadioButton::clicked, this, [this] { optionChosen(3); });
    // The caption follows toggled, which also fires when code ticks the box, so ClearAll and
    // loadUser need not set the text themselves.
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool on) { Check1->setText(on ? QStringLiteral("Is Active? (Yes)") : QStringLiteral("Is Active? (No)")); });
    connect(Check9, &QCheckBox::toggled, this, [this](bool on) { Text6->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    // Filling the list changes the current index several times; m_filling keeps those changes from
    // loading rights for entries that are only passing through.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) Combo1_Click();
    });
    // Index 2 is the rights tab. Each time it is opened the users are listed again, which takes in
    // those added or removed on the first tab, and the first user's rights are loaded; ticks not
    // yet saved are lost. It also restores the choice in Combo2, whose entries ClearAll rebuilds
    // without choosing the user's own.
    connect(SST, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2) guard([&] { refillUserList(0); });
    });

    // Has to come last: it writes to widgets from the three tabs and counts on the connections
    // above, for instance to turn the Check1 caption to Yes.
    Form_Load();
}

void frmAdmin::buildUsersTab(QWidget *page) {
    Form form(page);
    GRD = form.grid("GRD", Caption::unlabelled(QStringLiteral("Users")));
    GRD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRD->setSelectionBehavior(QAbstractItemView::SelectRows);
    Option1 = form.option("Option1", QStringLiteral("Active Only"));
    Option2 = form.option("Option2", QStringLiteral("Non Active Only"));
    Option3 = form.option("Option3", QStringLiteral("Show All"));
    auto *filters = new QHBoxLayout;
    filters->addWidget(Option1);
    filters->addWidget(Option2);
    filters->addWidget(Option3);
    filters->addStretch();

    Frame1 = form.frame("Frame1", QStringLiteral("Add /Edit Users"));
    Form user = form.within(Frame1);
    Text2 = user.lineEdit("Text2", QStringLiteral("SNO:"));
    Text2->setMaximumWidth(90);
    watchNumberBox(Text2, m_user);
    Text3 = user.lineEdit("Text3", QStringLiteral("Name:"));
    Text4 = user.lineEdit("Text4", QStringLiteral("Address:"));
    Text5 = user.lineEdit("Text5", QStringLiteral("Ph. No:"));
    frame::storeInto({{Text3, stored::UserName}, {Text4, stored::UserAddress}, {Text5, stored::UserContact}});
    frame::storesNoText({Text2});  // the user's number
    Text6 = user.password("Text6", QStringLiteral("Password:"));
    Check9 = user.checkBox("Check9", QStringLiteral("Show Characters"));
    // The caption matches the unticked state the box starts in; from then on the toggled handler
    // changes it.
    Check1 = user.checkBox("Check1", QStringLiteral("Is Active? (No)"));
    Command3 = user.button("Command3", QStringLiteral("Save"));
    Command4 = user.button("Command4", QStringLiteral("Clear"));
    Command5 = user.button("Command5", QStringLiteral("Delete"));
    auto *fields = new QFormLayout;
    for (QWidget *box : {Text2, Text3, Text4, Text5, Text6}) Form::addRow(fields, box);
    fields->addRow(QString(), Check9);
    fields->addRow(QString(), Check1);
    QHBoxLayout *actions = Form::buttonRow({Command3, Command4, Command5});
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(actions);
    frameLayout->addStretch();

    auto *listSide = new QVBoxLayout;
    listSide->addLayout(filters);
    listSide->addWidget(GRD, 1);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(listSide, 3);
    layout->addWidget(Frame1, 2);
    Form::tabOrder({Text2, Text3, Text4, Text5, Text6, Check9, Check1, Command3});
}

void frmAdmin::buildAdministratorTab(QWidget *page) {
    Form form(page);
    Text7 = form.password("Text7", QStringLiteral("Old Password:"));
    Text8 = form.password("Text8", QStringLiteral("New Password:"));
    Text9 = form.password("Text9", QStringLiteral("Confirm Password :"));
    Command6 = form.button("Command6", QStringLiteral("Save"));
    Command7 = form.button("Command7", QStringLiteral("Clear"));
    auto *fields = new QFormLayout;
    for (QWidget *box : {Text7, Text8, Text9}) Form::addRow(fields, box);
    QHBoxLayout *actions = Form::buttonRow({Command6, Command7});
    auto *column = new QVBoxLayout;
    column->addLayout(fields);
    column->addLayout(actions);
    column->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(column, 1);
    layout->addStretch(1);
}

void frmAdmin::buildRightsTab(QWidget *page) {
    Form form(page);
    Frame3 = form.frame("Frame3", QStringLiteral("User Information"));
    Form user = form.within(Frame3);
    Combo1 = user.comboBox("Combo1", QStringLiteral("User Name:"));
    Combo1->setMinimumWidth(260);
    Label7 = user.label("Label7", QString(), QStringLiteral("User ID"));
    auto *userRow = new QHBoxLayout(Frame3);
    userRow->addWidget(Form::captionLabel(Combo1));
    userRow->addWidget(Combo1);
    userRow->addWidget(Label7);
    userRow->addStretch();

    SST2 = form.tabs("SST2", QStringLiteral("User Rights"));
    // Twelve tab captions do not fit one row at the screen's normal size: the sections are
    // chosen from a list beside the flags, which shows every caption whole.
    lstSections = form.listBox("lstSections", Caption::unlabelled(QStringLiteral("Sections")));
    // The tab and the list row of a section are added in the same pass, so row n belongs to tab n.
    // The two connections below pass the index straight across and depend on that.
    for (const SectionDef &section : sectionTable()) {
        buildSectionTab(section.section, Form::tab(SST2, QLatin1String(section.tabCaption)));
        lstSections->addItem(QLatin1String(section.tabCaption));
    }
    SST2->tabBar()->hide();
    lstSections->setCurrentRow(0);
    // The widest caption plus the frame on both sides and 8 pixels to spare, so the list takes no
    // more width than its captions need.
    lstSections->setMaximumWidth(lstSections->sizeHintForColumn(0) + 2 * lstSections->frameWidth() + 8);
    connect(lstSections, &QListWidget::currentRowChanged, SST2, &QTabWidget::setCurrentIndex);
    // Together with the connection above this keeps list and tabs in step whichever one changes
    // first, as when Form_Load sets the tab. It does not run in a circle, because Qt emits these
    // signals only when the index really changes.
    connect(SST2, &QTabWidget::currentChanged, lstSections, [this](int index) { lstSections->setCurrentRow(index); });
    Command8 = form.button("Command8", QStringLiteral("Save"));
    QHBoxLayout *actions = Form::buttonRow({Command8});

    auto *sections = new QHBoxLayout;
    sections->addWidget(lstSections);
    sections->addWidget(SST2, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Frame3);
    layout->addLayout(sections, 1);
    layout->addLayout(actions);
}

// Builds one section's page: the section's own box on top, below it a frame with the detail flags.
// Sections count from 1 while the arrays count from 0, hence section - 1 throughout.
// sectionTable() has to be in section order, because the entry is found by position and not by its
// number.
void frmAdmin::buildSectionTab(int section, QWidget *page) {
    Form form(page);
    auto *layout = new QVBoxLayout(page);
    const SectionDef &def = sectionTable()[section - 1];
    // Frame names run on from the three frames named in the code: section 1 gets Frame4 and
    // section 12 gets Frame15, which leaves Frame16 for the recovery level.
    QGroupBox *frame = form.frame(QStringLiteral("Frame%1").arg(section + 3), QLatin1String(def.frameCaption));
    m_sectionFrames[section - 1] = frame;
    auto *grid = new QGridLayout(frame);

    QList<const RightDef *> details;
    for (const RightDef &right : rightTable()) {
        if (right.section != section) continue;
        // Column 0 is the right to the section as a whole and becomes the bold box above the
        // frame. The other rights are gathered for the frame, except RecoveryLevel2, which is
        // shown as a radio button further down.
        if (right.column == 0) {
            QCheckBox *box = form.checkBox(QLatin1String(right.control), QLatin1String(right.caption));
            QFont bold = box->font();
            bold.setBold(true);
            box->setFont(bold);
            m_sectionBoxes[section - 1] = box;
            layout->addWidget(box);
            // Uses clicked and not toggled: showRights sets this box from code, and that must not
            // run the handler, which clears the details when the box is off.
            connect(box, &QCheckBox::clicked, this, [this, section] { sectionBoxClicked(section); });
        } else if (right.right != Right::RecoveryLevel2) {
            details << &right;
        }
    }
    Form rights = form.within(frame);
    auto makeBox = [&](const RightDef *right) {
        QCheckBox *box = rights.checkBox(QLatin1String(right->control), QLatin1String(right->caption));
        // Boxes are kept under their control name, which showRights, shownRights and
        // sectionBoxClicked use to get from a right to its box. The section's own box is not in
        // this map, so looking up a column 0 right gives null.
        m_flagBoxes.insert(QLatin1String(right->control), box);
        if (section == 12) connect(box, &QCheckBox::clicked, this, &frmAdmin::updateLevelFrame);
        return box;
    };
    if (section == 7) {
        // Main store rights in the first column, pharmacy rights in the second.
        auto *store = new QLabel(QStringLiteral("Main Store"), frame);
        auto *pharmacy = new QLabel(QStringLiteral("Pharmacy"), frame);
        for (QLabel *heading : {store, pharmacy}) {
            QFont f = heading->font();
            f.setBold(true);
            heading->setFont(f);
        }
        grid->addWidget(store, 0, 0);
        grid->addWidget(pharmacy, 0, 1);
        // Row 0 holds the headings. Each column counts its own rows, so a store right and a
        // pharmacy right can share a row however the table mixes them; column 9 and up is
        // pharmacy.
        int storeRow = 1, pharmacyRow = 1;
        for (const RightDef *right : details) {
            const bool isPharmacy = right->column >= 9;
            grid->addWidget(makeBox(right), isPharmacy ? pharmacyRow++ : storeRow++, isPharmacy ? 1 : 0);
        }
    } else {
        // Up to 8 flags stay in one column; more are split in two, the first taking the odd one.
        // With 11 flags perColumn is 6, so flags 0 to 5 fill column 0 and flag 6 starts column 1
        // at row 0.
        const int perColumn = details.size() > 8 ? (int(details.size()) + 1) / 2 : int(details.size());
        for (int i = 0; i < details.size(); ++i) grid->addWidget(makeBox(details[i]), i % qMax(1, perColumn), i / qMax(1, perColumn));
    }
    // Column 2 stays empty and takes the spare width, which keeps the flag columns together at the
    // left.
    grid->setColumnStretch(2, 1);
    layout->addWidget(frame);

    // Only section 4 carries the choice of whose patients the user sees. Combo2 is therefore
    // created here, and ClearAll and USRLoad need this page to have been built.
    if (section == 4) {
        Combo2 = form.comboBox("Combo2", QStringLiteral("See Patient of "));
        Combo2->setMinimumWidth(260);
        auto *row = new QHBoxLayout;
        row->addWidget(Form::captionLabel(Combo2));
        row->addWidget(Combo2);
        row->addStretch();
        layout->addLayout(row);
    }
    if (section == 12) {
        Frame16 = form.frame("Frame16", QString());
        Frame16->setAccessibleName(QStringLiteral("Recovery Level"));
        Form levels = form.within(Frame16);
        Option4 = levels.option("Option4", QStringLiteral("Leval 1"));
        // This option stands for a right in the table, so its name and caption come from there.
        // Option4 has no right of its own: it means that RecoveryLevel2 is not given.
        Option5 = levels.option(QLatin1String(rightDef(Right::RecoveryLevel2).control), QLatin1String(rightDef(Right::RecoveryLevel2).caption));
        Option4->setChecked(true);
        auto *levelRow = new QHBoxLayout(Frame16);
        levelRow->addWidget(Option4);
        levelRow->addWidget(Option5);
        levelRow->addStretch();
        // Hidden until updateLevelFrame finds the recovery confirmation flag ticked.
        Frame16->setVisible(false);
        layout->addWidget(Frame16);
    }
    layout->addStretch(1);
}

bool frmAdmin::eventFilter(QObject *watched, QEvent *event) {
    // The user lists take no typed keys: an entry is only picked from the list.
    if ((watched == Combo1 || watched == Combo2) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true swallows the key. Only keys whose text starts with a printable character
        // are stopped, and a space counts as one; arrows, Tab and Enter pass on, so the list can
        // still be worked from the keyboard.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAdmin::Form_Load() {
    guardLoad([&] {
        // Goes before refillUserList, because that ends in USRLoad, which looks for the user's
        // entry in Combo2, and ClearAll is what fills Combo2.
        ClearAll();
        SettingsStore settings;
        settings.ensureAdministratorPassword(defaultAdministratorPassword(session().systemPath));
        refillUserList(0);
        // A stored 2 or 3 picks the matching button and any other value picks Option1. The list is
        // then read again, since ClearAll has already listed the users before this filter was
        // known.
        const int filter = settings.ensureUsersGridFilter();
        (filter == 2 ? Option2 : filter == 3 ? Option3 : Option1)->setChecked(true);
        ListUsers();
        SST->setCurrentIndex(0);
        SST2->setCurrentIndex(0);
    });
}

// Hiding the tabs leaves what they hold as it is; only the password box is emptied, ready for the
// next login through Command1_Click.
void frmAdmin::Lock() {
    SST->setVisible(false);
    Text1->clear();
    Text1->setFocus();
}

// Falls back to 1, active users only, when no button is chosen yet, as in the first ClearAll
// during Form_Load.
int frmAdmin::usersFilter() const { return Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : 1; }

void frmAdmin::ClearAll() {
    ClearTextBoxes(this);
    // A new user may log in once saved, so the form proposes an active one.
    Check1->setChecked(true);
    Text6->setPlaceholderText(QString());
    const qint64 offered = UserStore().nextUserId();
    // From here on the id in the box counts as offered and not as loaded: a save makes a new user,
    // and a delete names nobody.
    m_user.offer({offered});
    setNumberBox(Text2, QString::number(offered));
    Combo2->clear();
    Combo2->addItem(NoneEntry);
    Combo2->addItem(AllEntry);
    FillComboSafe(UserStore::consultantsStatement(), Combo2, true, false);
    ListUsers();
}

void frmAdmin::ListUsers() {
    FillGrid(UserStore::listUsersStatement(usersFilter()), GRD);
    const int widths[] = {0, 600, 2000, 2400, 1500, 800};
    // The first column gets width 0. The loop stops at the grid's column count or at the six
    // widths, whichever is less, so a narrower result is no problem.
    for (int col = 0; col < GRD->Cols() && col < 6; ++col) GRD->setColWidth(col, widths[col]);
}

// The active users listed again, the entry of `chosen` chosen when he is listed, the first
// otherwise; his rights shown.
void frmAdmin::refillUserList(int chosen) {
    // Held while the list is emptied, filled and set to the chosen entry, and released on an
    // exception too; left on, it would make the screen ignore later choices.
    m_filling = true;
    Combo1->clear();
    try {
        FillCombo(UserStore::activeUsersStatement(), Combo1, true, false);
    } catch (...) {
        m_filling = false;
        throw;
    }
    selectCode(Combo1, chosen);
    m_filling = false;
    // Called directly because the index changes above were ignored. The rights are thus loaded
    // once, also when the same entry ends up chosen again.
    Combo1_Click();
}

void frmAdmin::optionChosen(int filter) {
    guard([&] {
        // Stored as well as applied, so that the next Form_Load starts with the same filter.
        SettingsStore().setUsersGridFilter(filter);
        ListUsers();
    });
}

void frmAdmin::Command1_Click() {
    guard([&] {
        // Success only shows the tabs and changes the session's user name; the lists behind them
        // were already filled by Form_Load. A wrong password leaves the tabs as they are and puts
        // the cursor back in the box.
        if (SettingsStore().verifyAdministratorPassword(Text1->text())) {
            SST->setVisible(true);
            session().userName = QStringLiteral("Administrator");
            return;
        }
        ui::message(QStringLiteral("Password Invalid. Can not login"), QStringLiteral("Login"), ui::Icon::Critical);
        Text1->setFocus();
    });
}

void frmAdmin::Command2_Click() { closeScreen(); }

void frmAdmin::GRD_DblClick() {
    const int row = GRD->Row();
    // Row 0 is the heading, so a double click there loads nobody. In the rows below, column 1
    // holds the id and column 2 the name.
    if (row < 1) return;
    guard([&] {
        // Deleted since the list was read: the list shows who is left.
        if (!loadUser(GRD->TextMatrix(row, 1).toInt(), GRD->TextMatrix(row, 2))) ListUsers();
    });
}

// The user into the boxes as stored now, his read kept first for the save to compare; false
// when there is no such user.
bool frmAdmin::loadUser(int userId, const QString &shownName) {
    RecordRead read = RecordRead::of(UserStore::userRecord(userId, shownName));
    const std::optional<UserRow> stored = UserStore().user(userId);
    if (!stored) return false;
    // Handed over only once the user is known to exist, so a failed load leaves both m_user and
    // the boxes with whatever they stood for before.
    m_user.loaded(std::move(read));
    setNumberBox(Text2, QString::number(stored->userId));
    Text3->setText(stored->name);
    Text4->setText(stored->address);
    Text5->setText(stored->contact);
    // Stored passwords are hashes: the screen can only set a new one.
    Text6->clear();
    Text6->setPlaceholderText(QStringLiteral("(unchanged)"));
    Check1->setChecked(stored->active);
    return true;
}

// After a save or delete another desk's change refused: the user as another desk left him (or
// the one made anew under his id), or a cleared form when he is gone.
void frmAdmin::showStoredUser(int userId) {
    const std::optional<UserRow> now = UserStore().user(userId);
    // The name comes from the row just read, so a user made anew under the id is loaded under his
    // own name. loadUser reads once more and can still find him gone, and that too ends in a
    // cleared form.
    if (!now || !loadUser(userId, now->name)) ClearAll();
}

// The qualified name is needed: inside the class, the plain name would find this method and call
// it again without end.
void frmAdmin::showRefusal(const Refusal &refusal) { frame::showRefusal(refusal, this); }

void frmAdmin::Command3_Click() {
    guard([&] {
        // A blank id is a new user's: the screen offers the next free one, which the save takes,
        // or the one after should another desk take it first.
        if (Text2->text().trimmed().isEmpty()) {
            const qint64 offered = UserStore().nextUserId();
            m_user.offer({offered});
            setNumberBox(Text2, QString::number(offered));
        }
        if (Text3->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter User Name please."), QStringLiteral("Name"), ui::Icon::Critical);
            Text3->setFocus();
            return;
        }
        // A blank address or phone number is saved as these fixed texts. They are put into the
        // boxes first, so the user sees what is stored.
        if (Text4->text().trimmed().isEmpty()) Text4->setText(QStringLiteral("ABC"));
        if (Text5->text().trimmed().isEmpty()) Text5->setText(QStringLiteral("00"));
        UserEdit edit;
        const int typedId = int(countIn(Text2));
        // The id offered is a new user's, the next free one when another desk took it.
        const MasterTarget at = m_user.target({typedId});
        edit.userId = typedId;
        edit.read = at.read;
        edit.offered = at.offered;
        edit.name = Text3->text();
        edit.address = Text4->text();
        edit.contact = Text5->text();
        // An empty box sends no new password at all, which is what the (unchanged) hint in the box
        // stands for.
        if (!Text6->text().isEmpty()) edit.newPassword = Text6->text();
        edit.active = Check1->isChecked();
        const SaveOutcome<int> outcome = UserStore().saveUser(edit);
        if (const Refusal *refused = outcome.refusal()) {
            showRefusal(*refused);
            // The form takes the stored state in place of what was typed, together with a fresh
            // read, so a later Save is compared with the other desk's version.
            showStoredUser(typedId);
            ListUsers();
            return;
        }
        const int saved = *outcome.saved();
        // The id can differ from the one shown. If 12 was offered and another desk saved under 12
        // first, the store may answer 13; the box has to follow, or the next Save or Delete would
        // be about another user.
        setNumberBox(Text2, QString::number(saved));
        // A second Save of the same user compares with what this one wrote.
        m_user.loaded(RecordRead::of(UserStore::userRecord(saved, edit.name)));
        // Emptied so that a second Save does not set the same password again.
        Text6->clear();
        Text6->setPlaceholderText(QStringLiteral("(unchanged)"));
        ListUsers();
    });
}

void frmAdmin::Command4_Click() {
    guard([&] { ClearAll(); });
}

void frmAdmin::Command5_Click() {
    guard([&] {
        const int userId = int(countIn(Text2));
        UserStore users;
        // The user loaded is known by the name shown: never one made under his id after he was
        // deleted; an id typed names the user standing under it. An id Clear offered, freed by
        // this screen's delete or typed with no user under it names none, whoever saves under it
        // since, and neither does the user loaded once another desk deleted him: said so, and
        // nothing asked.
        const std::optional<Shown> shown = m_user.toDelete({userId});
        if (!shown) {
            ui::message(m_user.nothingToDeleteText({userId}, QStringLiteral("user")), QStringLiteral("Delete"), ui::Icon::Information);
            // Reads the list again before leaving, so a row for a user who is already gone
            // disappears.
            return ListUsers();
        }
        // Asked before the question, so nobody has to confirm a delete that cannot happen.
        if (const std::optional<Refusal> owned = users.deleteRefusal(userId)) return showRefusal(*owned);
        if (ui::questionDefaultNo(QStringLiteral("Are you sure to delete this user?"), QString(), ui::Icon::Question) != ui::Answer::Yes)
            return;
        // Counted again with the user held: records he saved since the question keep him.
        const MasterRemoval removal = users.deleteUser(userId, *shown);
        if (removal.refusal) {
            showRefusal(*removal.refusal);
            // The form is reloaded only when the user it shows is gone. After any other refusal he
            // still stands, and the boxes keep their contents.
            if (removal.refusal->meanwhile == frame::Meanwhile::Gone) showStoredUser(userId);
        } else if (!removal.removed) {
            // The user stood when the question was asked: another desk deleted him since.
            ui::message(deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
        }
        // Reached after a refusal, a user already deleted and a real delete alike. The boxes still
        // show the user just deleted, until Clear or another user replaces him.
        ListUsers();
    });
}

void frmAdmin::Command6_Click() {
    guard([&] {
        SettingsStore settings;
        // The old password is asked for here as well, apart from the login that showed the tabs,
        // and it is checked before the new one is looked at.
        if (!settings.verifyAdministratorPassword(Text7->text())) {
            ui::message(QStringLiteral("Administrator Password in incorrect. Re-try please."), QStringLiteral("Password"), ui::Icon::Critical);
            Text7->setFocus();
            return;
        }
        // Compared exactly, without trimming, so a stray space in one box counts as a difference.
        // Nothing has been written yet at this point.
        if (Text9->text() != Text8->text()) {
            ui::message(QStringLiteral("Confirm password does not match. Retry it please"), QStringLiteral("Password"), ui::Icon::Critical);
            Text8->setFocus();
            return;
        }
        settings.setAdministratorPassword(Text8->text());
        ui::message(QStringLiteral("Login Changed"), QStringLiteral("Login"), ui::Icon::Information);
    });
}

void frmAdmin::Command7_Click() {
    // Runs the same ClearAll as the user form, so a user loaded there is dropped and a new id
    // offered, not just these three boxes emptied. The cursor is set outside the guard and so
    // moves in either case.
    guard([&] { ClearAll(); });
    Text7->setFocus();
}

void frmAdmin::Combo1_Click() {
    const qint64 userId = ComboCode(Combo1->currentText());
    // With nobody listed the label is left blank instead of showing a code read from an empty
    // entry.
    Label7->setText(Combo1->currentIndex() >= 0 ? QString::number(userId) : QString());
    USRLoad(int(userId));
}

void frmAdmin::showRights(const RightFlags &flags) {
    for (const SectionDef &section : sectionTable()) {
        QCheckBox *box = m_sectionBoxes[section.section - 1];
        // setChecked does not emit clicked, so sectionBoxClicked does not run here, and its frame
        // has to be shown or hidden on the next line.
        box->setChecked(flags.at(section.section, 0));
        m_sectionFrames[section.section - 1]->setVisible(box->isChecked());
    }
    for (const RightDef &right : rightTable())
        if (QCheckBox *box = m_flagBoxes.value(QLatin1String(right.control))) box->setChecked(flags.at(right.section, right.column));
    // RecoveryLevel2 has no box in m_flagBoxes, so the loop above passes over it and the two
    // options are set here.
    const bool level2 = flags.has(Right::RecoveryLevel2);
    (level2 ? Option5 : Option4)->setChecked(true);
    updateLevelFrame();
}

// The reverse of showRights: section boxes go to column 0, flags to their own right, and the
// chosen option to RecoveryLevel2. A right added to the screen has to be handled in both methods,
// or a save would lose it.
RightFlags frmAdmin::shownRights() const {
    RightFlags flags;
    for (const SectionDef &section : sectionTable()) flags.set(section.section, 0, m_sectionBoxes[section.section - 1]->isChecked());
    for (const RightDef &right : rightTable())
        if (QCheckBox *box = m_flagBoxes.value(QLatin1String(right.control))) flags.set(right.right, box->isChecked());
    // Read from the options whether or not their frame is visible, as hiding the frame does not
    // change the choice.
    flags.set(Right::RecoveryLevel2, !Option4->isChecked());
    return flags;
}

void frmAdmin::USRLoad(int userId) {
    // Each step stands alone: what cannot be read leaves the boxes as they are.
    UserStore users;
    try {
        // Comes ahead of the reads below, so that m_rightsRead and the boxes both reflect the
        // state after it. Here and in the later steps only database errors are swallowed; other
        // exceptions go on to the caller.
        users.ADDRights(userId);
    } catch (const db::Error &) {
    }
    try {
        // Read before the boxes are filled: a change landing in between refuses the save.
        m_rightsRead = RecordRead::ofEach(UserStore::rightsRecords(userId, nameOfEntry(Combo1->currentText())));
    } catch (const db::Error &) {
        // Without this the read of the user shown before would remain and be compared with the
        // wrong record on the next save.
        m_rightsRead = {};
    }
    try {
        showRights(users.UserRights(userId));
    } catch (const db::Error &) {
    }
    try {
        const QString seePat = users.seePat(userId);
        // The whole entry is looked for first, then the code alone. If "5      amina" was stored
        // and the list now says "5      amina k", the text fails but code 5 still finds her. When
        // neither matches, the index stays -1 and no entry is chosen.
        int index = Combo2->findText(seePat);
        if (index < 0 && !seePat.trimmed().isEmpty()) {
            for (int i = 0; i < Combo2->count(); ++i)
                if (ComboCode(Combo2->itemText(i)) == ComboCode(seePat)) index = i;
        }
        Combo2->setCurrentIndex(index);
    } catch (const db::Error &) {
    }
    CLRCheck();
}

void frmAdmin::sectionBoxClicked(int section) {
    QCheckBox *box = m_sectionBoxes[section - 1];
    m_sectionFrames[section - 1]->setVisible(box->isChecked());
    // Unticking a section also takes away its details, as their frame is now hidden and
    // shownRights would still collect them. Ticking it again shows them all off.
    if (!box->isChecked()) {
        for (const RightDef &right : rightTable())
            if (right.section == section)
                if (QCheckBox *detail = m_flagBoxes.value(QLatin1String(right.control))) detail->setChecked(false);
    }
    // Clearing the flags from code emits no clicked, so the recovery level frame has to be updated
    // by hand.
    if (section == 12) updateLevelFrame();
}

void frmAdmin::updateLevelFrame() {
    const QCheckBox *recovery = m_flagBoxes.value(QLatin1String(rightDef(Right::RecoveryConfirmation).control));
    Frame16->setVisible(recovery && recovery->isChecked());
}

void frmAdmin::Command8_Click() {
    guard([&] {
        const int userId = int(ComboCode(Combo1->currentText()));
        // A code of 0 or less is no user, as when the list is empty, and there is nothing to save.
        if (userId <= 0) return;
        if (const std::optional<Refusal> refused = UserStore().saveRights(userId, shownRights(), Combo2->currentText(), m_rightsRead)) {
            showRefusal(*refused);
            // The rights as stored now (and their read again); a deleted user leaves the list, and
            // one made anew under his id is listed under his own name.
            if (refused->meanwhile != Meanwhile::Gone && UserStore().user(userId)) USRLoad(userId);
            else refillUserList(userId);
            return;
        }
        // Read again after the save, otherwise the next Save would compare with the rights from
        // before this one and take the screen's own change for another desk's.
        m_rightsRead = RecordRead::ofEach(UserStore::rightsRecords(userId, nameOfEntry(Combo1->currentText())));
        ui::message(QStringLiteral("User Right saved."), QStringLiteral("Rights"), ui::Icon::Information);
    });
}

}  // namespace frame
