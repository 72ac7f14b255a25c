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
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/data/userstore.h"
#include "platform/db/error.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

QLineEdit *lineEdit(const char *name, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel *buddyLabel(const QString &caption, QWidget *buddy, QWidget *parent) {
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

const QString NoneEntry = QStringLiteral("-1      None");
const QString AllEntry = QStringLiteral("0      All");

}  // namespace

frmAdmin::frmAdmin(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAdmin"));
    setWindowTitle(QStringLiteral("Administrator"));

    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));

    Text1 = lineEdit("Text1", Frame2);
    Text1->setEchoMode(QLineEdit::Password);
    Command1 = button("Command1", QStringLiteral("Login"), Frame2);
    Command2 = button("Command2", QStringLiteral("Close"), Frame2);
    Text1->setMaximumWidth(280);
    auto *unlock = new QHBoxLayout;
    unlock->addWidget(buddyLabel(QStringLiteral("Enter Password:"), Text1, Frame2));
    unlock->addWidget(Text1, 1);
    unlock->addWidget(Command1);
    unlock->addWidget(Command2);
    unlock->addStretch(1);

    SST = new QTabWidget(Frame2);
    SST->setObjectName(QStringLiteral("SST"));
    SST->addTab(buildUsersTab(), QStringLiteral("Users"));
    SST->addTab(buildAdministratorTab(), QStringLiteral("Administrator Login"));
    SST->addTab(buildRightsTab(), QStringLiteral("User Rights"));

    auto *frameLayout = new QVBoxLayout(Frame2);
    frameLayout->addLayout(unlock);
    frameLayout->addWidget(SST, 1);
    frameLayout->addStretch(0);  // keeps the password row at the top while the tabs are hidden
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(Frame2, 20);
    outer->addStretch();

    applyFieldConventions(this, {
                                    {.field = Text2, .filter = KeyFilter::DigitsOnly, .enterMovesInTabOrder = true},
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
    connect(Option1, &QRadioButton::clicked, this, [this] { optionChosen(1); });
    connect(Option2, &QRadioButton::clicked, this, [this] { optionChosen(2); });
    connect(Option3, &QRadioButton::clicked, this, [this] { optionChosen(3); });
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool on) { Check1->setText(on ? QStringLiteral("Is Active? (Yes)") : QStringLiteral("Is Active? (No)")); });
    connect(Check9, &QCheckBox::toggled, this, [this](bool on) { Text6->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) Combo1_Click();
    });
    connect(SST, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2) guard([&] { refillUserList(); });
    });

    Form_Load();
}

QWidget *frmAdmin::buildUsersTab() {
    auto *page = new QWidget;
    GRD = new FlexGrid(page);
    GRD->setObjectName(QStringLiteral("GRD"));
    GRD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRD->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRD->setAccessibleName(QStringLiteral("Users"));
    Option1 = new QRadioButton(QStringLiteral("Active Only"), page);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Non Active Only"), page);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("Show All"), page);
    Option3->setObjectName(QStringLiteral("Option3"));
    auto *filters = new QHBoxLayout;
    filters->addWidget(Option1);
    filters->addWidget(Option2);
    filters->addWidget(Option3);
    filters->addStretch();

    Frame1 = new QGroupBox(QStringLiteral("Add /Edit Users"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text2 = lineEdit("Text2", Frame1);
    Text2->setMaximumWidth(90);
    Text3 = lineEdit("Text3", Frame1);
    Text4 = lineEdit("Text4", Frame1);
    Text5 = lineEdit("Text5", Frame1);
    Text6 = lineEdit("Text6", Frame1);
    Text6->setEchoMode(QLineEdit::Password);
    Check9 = new QCheckBox(QStringLiteral("Show Characters"), Frame1);
    Check9->setObjectName(QStringLiteral("Check9"));
    Check1 = new QCheckBox(QStringLiteral("Is Active? (No)"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command3 = button("Command3", QStringLiteral("Save"), Frame1);
    Command4 = button("Command4", QStringLiteral("Clear"), Frame1);
    Command5 = button("Command5", QStringLiteral("Delete"), Frame1);
    auto *form = new QFormLayout;
    form->addRow(buddyLabel(QStringLiteral("SNO:"), Text2, Frame1), Text2);
    form->addRow(buddyLabel(QStringLiteral("Name:"), Text3, Frame1), Text3);
    form->addRow(buddyLabel(QStringLiteral("Address:"), Text4, Frame1), Text4);
    form->addRow(buddyLabel(QStringLiteral("Ph. No:"), Text5, Frame1), Text5);
    form->addRow(buddyLabel(QStringLiteral("Password:"), Text6, Frame1), Text6);
    form->addRow(QString(), Check9);
    form->addRow(QString(), Check1);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(Command3);
    actions->addWidget(Command4);
    actions->addWidget(Command5);
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addLayout(form);
    frameLayout->addLayout(actions);
    frameLayout->addStretch();

    auto *listSide = new QVBoxLayout;
    listSide->addLayout(filters);
    listSide->addWidget(GRD, 1);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(listSide, 3);
    layout->addWidget(Frame1, 2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Text5);
    setTabOrder(Text5, Text6);
    setTabOrder(Text6, Check9);
    setTabOrder(Check9, Check1);
    setTabOrder(Check1, Command3);
    return page;
}

QWidget *frmAdmin::buildAdministratorTab() {
    auto *page = new QWidget;
    Text7 = lineEdit("Text7", page);
    Text8 = lineEdit("Text8", page);
    Text9 = lineEdit("Text9", page);
    for (QLineEdit *box : {Text7, Text8, Text9}) box->setEchoMode(QLineEdit::Password);
    Command6 = button("Command6", QStringLiteral("Save"), page);
    Command7 = button("Command7", QStringLiteral("Clear"), page);
    auto *form = new QFormLayout;
    form->addRow(buddyLabel(QStringLiteral("Old Password:"), Text7, page), Text7);
    form->addRow(buddyLabel(QStringLiteral("New Password:"), Text8, page), Text8);
    form->addRow(buddyLabel(QStringLiteral("Confirm Password :"), Text9, page), Text9);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(Command6);
    actions->addWidget(Command7);
    auto *column = new QVBoxLayout;
    column->addLayout(form);
    column->addLayout(actions);
    column->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(column, 1);
    layout->addStretch(1);
    return page;
}

QWidget *frmAdmin::buildRightsTab() {
    auto *page = new QWidget;
    Frame3 = new QGroupBox(QStringLiteral("User Information"), page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Combo1 = new QComboBox(Frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(260);
    Label7 = new QLabel(Frame3);
    Label7->setObjectName(QStringLiteral("Label7"));
    auto *userRow = new QHBoxLayout(Frame3);
    userRow->addWidget(buddyLabel(QStringLiteral("User Name:"), Combo1, Frame3));
    userRow->addWidget(Combo1);
    userRow->addWidget(Label7);
    userRow->addStretch();

    SST2 = new QTabWidget(page);
    SST2->setObjectName(QStringLiteral("SST2"));
    for (const SectionDef &section : sectionTable()) SST2->addTab(buildSectionTab(section.section), QLatin1String(section.tabCaption));
    Command8 = button("Command8", QStringLiteral("Save"), page);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(Command8);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Frame3);
    layout->addWidget(SST2, 1);
    layout->addLayout(actions);
    return page;
}

QWidget *frmAdmin::buildSectionTab(int section) {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    const SectionDef &def = sectionTable()[section - 1];
    auto *frame = new QGroupBox(QLatin1String(def.frameCaption), page);
    frame->setObjectName(QStringLiteral("Frame%1").arg(section + 3));
    m_sectionFrames[section - 1] = frame;
    auto *grid = new QGridLayout(frame);

    QList<const RightDef *> details;
    for (const RightDef &right : rightTable()) {
        if (right.section != section) continue;
        if (right.column == 0) {
            auto *box = new QCheckBox(QLatin1String(right.caption), page);
            box->setObjectName(QLatin1String(right.control));
            QFont bold = box->font();
            bold.setBold(true);
            box->setFont(bold);
            m_sectionBoxes[section - 1] = box;
            layout->addWidget(box);
            connect(box, &QCheckBox::clicked, this, [this, section] { sectionBoxClicked(section); });
        } else if (right.right != Right::RecoveryLevel2) {
            details << &right;
        }
    }
    auto makeBox = [&](const RightDef *right) {
        auto *box = new QCheckBox(QLatin1String(right->caption), frame);
        box->setObjectName(QLatin1String(right->control));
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
        int storeRow = 1, pharmacyRow = 1;
        for (const RightDef *right : details) {
            const bool isPharmacy = right->column >= 9;
            grid->addWidget(makeBox(right), isPharmacy ? pharmacyRow++ : storeRow++, isPharmacy ? 1 : 0);
        }
    } else {
        const int perColumn = details.size() > 8 ? (int(details.size()) + 1) / 2 : int(details.size());
        for (int i = 0; i < details.size(); ++i) grid->addWidget(makeBox(details[i]), i % qMax(1, perColumn), i / qMax(1, perColumn));
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(frame);

    if (section == 4) {
        Combo2 = new QComboBox(page);
        Combo2->setObjectName(QStringLiteral("Combo2"));
        Combo2->setMinimumWidth(260);
        auto *row = new QHBoxLayout;
        row->addWidget(buddyLabel(QStringLiteral("See Patient of "), Combo2, page));
        row->addWidget(Combo2);
        row->addStretch();
        layout->addLayout(row);
    }
    if (section == 12) {
        Frame16 = new QGroupBox(page);
        Frame16->setObjectName(QStringLiteral("Frame16"));
        Frame16->setAccessibleName(QStringLiteral("Recovery Level"));
        Option4 = new QRadioButton(QStringLiteral("Leval 1"), Frame16);
        Option4->setObjectName(QStringLiteral("Option4"));
        Option5 = new QRadioButton(QLatin1String(rightDef(Right::RecoveryLevel2).caption), Frame16);
        Option5->setObjectName(QLatin1String(rightDef(Right::RecoveryLevel2).control));
        Option4->setChecked(true);
        auto *levels = new QHBoxLayout(Frame16);
        levels->addWidget(Option4);
        levels->addWidget(Option5);
        levels->addStretch();
        Frame16->setVisible(false);
        layout->addWidget(Frame16);
    }
    layout->addStretch(1);
    return page;
}

bool frmAdmin::eventFilter(QObject *watched, QEvent *event) {
    // The user lists take no typed keys: an entry is only picked from the list.
    if ((watched == Combo1 || watched == Combo2) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAdmin::Form_Load() {
    guardLoad([&] {
        ClearAll();
        SettingsStore settings;
        settings.ensureAdministratorPassword(defaultAdministratorPassword(session().systemPath));
        refillUserList();
        const int filter = settings.ensureUsersGridFilter();
        (filter == 2 ? Option2 : filter == 3 ? Option3 : Option1)->setChecked(true);
        ListUsers();
        SST->setCurrentIndex(0);
        SST2->setCurrentIndex(0);
    });
}

void frmAdmin::Lock() {
    SST->setVisible(false);
    Text1->clear();
    Text1->setFocus();
}

int frmAdmin::usersFilter() const { return Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : 1; }

void frmAdmin::ClearAll() {
    ClearTextBoxes(this);
    m_loadedId = 0;
    Text6->setPlaceholderText(QString());
    m_proposedId = UserStore().nextUserId();
    Text2->setText(QString::number(m_proposedId));
    Combo2->clear();
    Combo2->addItem(NoneEntry);
    Combo2->addItem(AllEntry);
    FillComboSafe(UserStore::consultantsStatement(), Combo2, true, false);
    ListUsers();
}

void frmAdmin::ListUsers() {
    FillGrid(UserStore::listUsersStatement(usersFilter()), GRD);
    const int widths[] = {0, 600, 2000, 2400, 1500, 800};
    for (int col = 0; col < GRD->Cols() && col < 6; ++col) GRD->setColWidth(col, widths[col]);
}

void frmAdmin::refillUserList() {
    m_filling = true;
    Combo1->clear();
    try {
        FillCombo(UserStore::activeUsersStatement(), Combo1, true, false);
    } catch (...) {
        m_filling = false;
        throw;
    }
    m_filling = false;
    Combo1_Click();
}

void frmAdmin::optionChosen(int filter) {
    guard([&] {
        SettingsStore().setUsersGridFilter(filter);
        ListUsers();
    });
}

void frmAdmin::Command1_Click() {
    guard([&] {
        if (SettingsStore().verifyAdministratorPassword(Text1->text())) {
            SST->setVisible(true);
            session().userName = QStringLiteral("Administrator");
            return;
        }
        ui::message(QStringLiteral("Password Invalid. Can not login"), QStringLiteral("Login"), ui::Icon::Critical);
        Text1->setFocus();
    });
}

void frmAdmin::Command2_Click() {
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->close();
    else close();
}

void frmAdmin::GRD_DblClick() {
    const int row = GRD->Row();
    if (row < 1) return;
    Text2->setText(GRD->TextMatrix(row, 1));
    Text3->setText(GRD->TextMatrix(row, 2));
    Text4->setText(GRD->TextMatrix(row, 3));
    Text5->setText(GRD->TextMatrix(row, 4));
    // Stored passwords are hashes: the screen can only set a new one.
    Text6->clear();
    Text6->setPlaceholderText(QStringLiteral("(unchanged)"));
    Check1->setChecked(GRD->TextMatrix(row, 5).toInt() != 0);
    m_loadedId = Text2->text().toInt();
}

void frmAdmin::Command3_Click() {
    guard([&] {
        if (Text2->text().trimmed().isEmpty()) Text2->setText(QString::number(UserStore().nextUserId()));
        if (Text3->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter User Name please."), QStringLiteral("Name"), ui::Icon::Critical);
            Text3->setFocus();
            return;
        }
        if (Text4->text().trimmed().isEmpty()) Text4->setText(QStringLiteral("ABC"));
        if (Text5->text().trimmed().isEmpty()) Text5->setText(QStringLiteral("00"));
        UserEdit edit;
        const int typedId = Text2->text().trimmed().toInt();
        // The id ClearAll proposed is only a forecast: a new user takes the next free id when saved.
        if (!(m_loadedId == 0 && typedId == m_proposedId)) edit.userId = typedId;
        edit.name = Text3->text();
        edit.address = Text4->text();
        edit.contact = Text5->text();
        if (!Text6->text().isEmpty()) edit.newPassword = Text6->text();
        edit.active = Check1->isChecked();
        const int saved = UserStore().saveUser(edit);
        Text2->setText(QString::number(saved));
        m_loadedId = saved;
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
        const int userId = Text2->text().trimmed().toInt();
        UserStore users;
        switch (users.deleteRefusal(userId)) {
        case DeleteRefusal::AccountTransactions:
            ui::message(QStringLiteral("The User has some records in Account Transactions. Cannot delete it."), QStringLiteral("Delete"),
                        ui::Icon::Critical);
            return;
        case DeleteRefusal::OtherRecords:
            ui::message(QStringLiteral("The User has some records attached. Cannot delete it."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        case DeleteRefusal::None:
            break;
        }
        if (ui::question(QStringLiteral("Are you sure to delete this user?"), QString(), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
            return;
        users.deleteUser(userId);
        ListUsers();
    });
}

void frmAdmin::Command6_Click() {
    guard([&] {
        SettingsStore settings;
        if (!settings.verifyAdministratorPassword(Text7->text())) {
            ui::message(QStringLiteral("Administrator Password in incorrect. Re-try please."), QStringLiteral("Password"), ui::Icon::Critical);
            Text7->setFocus();
            return;
        }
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
    guard([&] { ClearAll(); });
    Text7->setFocus();
}

void frmAdmin::Combo1_Click() {
    const qint64 userId = ComboCode(Combo1->currentText());
    Label7->setText(Combo1->currentIndex() >= 0 ? QString::number(userId) : QString());
    USRLoad(int(userId));
}

void frmAdmin::showRights(const RightFlags &flags) {
    for (const SectionDef &section : sectionTable()) {
        QCheckBox *box = m_sectionBoxes[section.section - 1];
        box->setChecked(flags.at(section.section, 0));
        m_sectionFrames[section.section - 1]->setVisible(box->isChecked());
    }
    for (const RightDef &right : rightTable())
        if (QCheckBox *box = m_flagBoxes.value(QLatin1String(right.control))) box->setChecked(flags.at(right.section, right.column));
    const bool level2 = flags.has(Right::RecoveryLevel2);
    (level2 ? Option5 : Option4)->setChecked(true);
    updateLevelFrame();
}

RightFlags frmAdmin::shownRights() const {
    RightFlags flags;
    for (const SectionDef &section : sectionTable()) flags.set(section.section, 0, m_sectionBoxes[section.section - 1]->isChecked());
    for (const RightDef &right : rightTable())
        if (QCheckBox *box = m_flagBoxes.value(QLatin1String(right.control))) flags.set(right.right, box->isChecked());
    flags.set(Right::RecoveryLevel2, !Option4->isChecked());
    return flags;
}

void frmAdmin::USRLoad(int userId) {
    // Each step stands alone: what cannot be read leaves the boxes as they are.
    UserStore users;
    try {
        users.ADDRights(userId);
    } catch (const db::Error &) {
    }
    try {
        showRights(users.UserRights(userId));
    } catch (const db::Error &) {
    }
    try {
        const QString seePat = users.seePat(userId);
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
    if (!box->isChecked()) {
        for (const RightDef &right : rightTable())
            if (right.section == section)
                if (QCheckBox *detail = m_flagBoxes.value(QLatin1String(right.control))) detail->setChecked(false);
    }
    if (section == 12) updateLevelFrame();
}

void frmAdmin::updateLevelFrame() {
    const QCheckBox *recovery = m_flagBoxes.value(QLatin1String(rightDef(Right::RecoveryConfirmation).control));
    Frame16->setVisible(recovery && recovery->isChecked());
}

void frmAdmin::Command8_Click() {
    guard([&] {
        const int userId = int(ComboCode(Combo1->currentText()));
        if (userId <= 0) return;
        UserStore().saveRights(userId, shownRights(), Combo2->currentText());
        ui::message(QStringLiteral("User Right saved."), QStringLiteral("Rights"), ui::Icon::Information);
    });
}

}  // namespace frame
