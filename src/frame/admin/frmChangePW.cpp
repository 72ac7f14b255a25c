/*
 * Shows who is signed in, checks his previous password and stores a new one. Label8 also carries
 * the user's id: Form_Load writes it there from the session and Command1_Click parses it back, so
 * the label must hold the bare number. A save passes two checks in order, the previous password
 * and then the match of the two new entries; a failed check gives a message, puts the focus on a
 * box to retype and stores nothing.
 */
#include "frame/admin/frmChangePW.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/core/session.h"
#include "frame/data/storedcolumns.h"
#include "frame/data/userstore.h"
#include "frame/widgets/storedlabels.h"
#include "platform/ui/ui.h"

namespace frame {

frmChangePW::frmChangePW(QWidget *parent) : Screen(QStringLiteral("frmChangePW"), QStringLiteral("Change Password"), parent) {
    Form form(this);
    auto *title = form.label("Label1", QStringLiteral("Change User Password"));
    QFont font = title->font();
    font.setBold(true);
    // Scaled from the font in use and not set to a fixed size: 10 points become 13.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    Label8 = form.label("Label8", QString(), QStringLiteral("User ID:"));
    Label6 = form.label("Label6", QString(), QStringLiteral("User Name:"));
    showsStored({{Label6, stored::UserName}});
    Text3 = form.password("Text3", {QStringLiteral("Enter Previous Password"), "Label2"});
    Text1 = form.password("Text1", {QStringLiteral("Enter New Password"), "Label3"});
    Text2 = form.password("Text2", {QStringLiteral("Confirm New Password"), "Label4"});
    Command1 = form.button("Command1", QStringLiteral("Save"));
    Command2 = form.button("Command2", QStringLiteral("Close"));

    auto *grid = new QGridLayout;
    grid->addWidget(form.label("Label7", QStringLiteral("User ID:")), 0, 0);
    grid->addWidget(Label8, 0, 1);
    grid->addWidget(form.label("Label5", QStringLiteral("User Name:")), 1, 0);
    grid->addWidget(Label6, 1, 1);
    // Rows 0 and 1 hold the id and the name, so the three boxes land in rows 2, 3 and 4.
    int row = 2;
    for (QLineEdit *box : {Text3, Text1, Text2}) {
        grid->addWidget(Form::captionLabel(box), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    QHBoxLayout *buttons = Form::buttonRow({Command1, Command2});
    auto *panel = new QWidget(this);
    panel->setMaximumWidth(460);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title);
    column->addLayout(grid);
    column->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();

    // Previous, new, confirmation: the order of use, which is not the order of the boxes' numbers.
    Form::tabOrder({Text3, Text1, Text2, Command1, Command2});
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
        // Compared exactly as typed, with no trimming and no folding of case, so "abc" and "Abc"
        // don't match.
        if (Text1->text() != Text2->text()) {
            ui::message(QStringLiteral("New password did not confirme. Correct it please."), QStringLiteral("Password"), ui::Icon::Critical);
            Text2->setFocus();
            return;
        }
        // Reached only after both checks have passed. The screen stays open afterwards, with the
        // boxes as they were.
        users.setPassword(userId, Text2->text());
        ui::message(QStringLiteral("Password changed successfully."), QStringLiteral("Password"), ui::Icon::Information);
    });
}

void frmChangePW::Command2_Click() { closeScreen(); }

}  // namespace frame
