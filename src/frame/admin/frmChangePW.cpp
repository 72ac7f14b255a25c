#include "frame/admin/frmChangePW.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/guard.h"
#include "frame/core/session.h"
#include "frame/data/userstore.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

QLabel *named(const char *name, const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

frmChangePW::frmChangePW(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmChangePW"));
    setWindowTitle(QStringLiteral("Change Password"));

    auto *title = named("Label1", QStringLiteral("Change User Password"), this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    Label8 = named("Label8", QString(), this);
    Label6 = named("Label6", QString(), this);
    Label8->setAccessibleName(QStringLiteral("User ID:"));
    Label6->setAccessibleName(QStringLiteral("User Name:"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit *box : {Text3, Text1, Text2}) box->setEchoMode(QLineEdit::Password);
    auto *label2 = named("Label2", QStringLiteral("Enter Previous Password"), this);
    auto *label3 = named("Label3", QStringLiteral("Enter New Password"), this);
    auto *label4 = named("Label4", QStringLiteral("Confirm New Password"), this);
    label2->setBuddy(Text3);
    label3->setBuddy(Text1);
    label4->setBuddy(Text2);
    Command1 = new QPushButton(QStringLiteral("Save"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto *grid = new QGridLayout;
    grid->addWidget(named("Label7", QStringLiteral("User ID:"), this), 0, 0);
    grid->addWidget(Label8, 0, 1);
    grid->addWidget(named("Label5", QStringLiteral("User Name:"), this), 1, 0);
    grid->addWidget(Label6, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(label3, 3, 0);
    grid->addWidget(Text1, 3, 1);
    grid->addWidget(label4, 4, 0);
    grid->addWidget(Text2, 4, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *form = new QWidget(this);
    form->setMaximumWidth(460);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title);
    column->addLayout(grid);
    column->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();

    setTabOrder(Text3, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    applyFieldConventions(this, {{.field = Text3}, {.field = Text1}, {.field = Text2}});
    connect(Command1, &QPushButton::clicked, this, &frmChangePW::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmChangePW::Command2_Click);
    Form_Load();
}

void frmChangePW::Form_Load() {
    Label6->setText(session().userName);
    Label8->setText(QString::number(session().userId));
}

void frmChangePW::Command1_Click() {
    guard([&] {
        UserStore users;
        const int userId = Label8->text().toInt();
        if (!users.verifyPassword(userId, Text3->text())) {
            ui::message(QStringLiteral("Previous Password Invalid. Retype it again please."), QStringLiteral("Password"), ui::Icon::Critical);
            Text3->setFocus();
            return;
        }
        if (Text1->text() != Text2->text()) {
            ui::message(QStringLiteral("New password did not confirme. Correct it please."), QStringLiteral("Password"), ui::Icon::Critical);
            Text2->setFocus();
            return;
        }
        users.setPassword(userId, Text2->text());
        ui::message(QStringLiteral("Password changed successfully."), QStringLiteral("Password"), ui::Icon::Information);
    });
}

void frmChangePW::Command2_Click() {
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->close();
    else close();
}

}  // namespace frame
