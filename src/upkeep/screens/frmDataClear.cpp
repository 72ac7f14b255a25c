/*
 * Builds a form of numbered tick boxes and hands the ticked numbers to DataClearing, which does
 * the clearing. The constructor creates the boxes, wires their toggles to passOn, and only then
 * ticks the two keep boxes and locks the form. After that a valid password unlocks it through
 * setUnlocked, ticks spread along boxLinks, and WanButton2_Click collects the result once the user
 * confirms. The box number ties the captions, the Check array, the links and the clearing
 * together.
 */
#include "upkeep/screens/frmDataClear.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/waitcursor.h"
#include "platform/ui/ui.h"
#include "upkeep/dataclearing.h"

namespace upkeep {

namespace {

// Indexed by box number, so the unused entry 0 keeps Captions[1] in step with Check1. The
// constructor reads entries 1 to box::Count, so a box added or moved has to change here and in the
// box numbering together.
const char *const Captions[] = {
    nullptr,
    "Stock Items",
    "Purchase , Sale, Issue ",
    "Suppliers Main data",
    "Patient Data",
    "Employee",
    "Patient Receiption and Admission Record",
    "Transport",
    "Accounts (Will Delete Un Fixed Acc Heads and Lab Data",
    "Patient Accounts, Transactions, Bank, Expenses etc",
    "Companies",
    "Lab Tests",
    "Patient Test Record",
    "Salary Accounts, Attendance",
    "Master Data (will delete All sub Tables ie Stock, Staff, Lab Acconts etc)",
    "Wards,Rooms",
    "Departments (staff details)",
    "Staff Types, Designation, Category",
    "Assets Store Stock",
    "Keep present Quantity",
    "Keep Supplier Balances",
};

}  // namespace

frmDataClear::frmDataClear(QWidget *parent) : Screen(QStringLiteral("frmDataClear"), QStringLiteral("Database Managment"), parent) {
    frame::Form form(this);
    Text1 = form.password("Text1", {QStringLiteral("Enter Administrator Password"), "Label1"});
    WanButton1 = form.button("WanButton1", QStringLiteral("Login"));
    WanButton2 = form.button("WanButton2", QStringLiteral("Clear Selected Data"));
    WanButton5 = form.button("WanButton5", QStringLiteral("Close"));
    Frame2 = form.frame("Frame2", QStringLiteral("Closing"));
    frame::Form inFrame = form.within(Frame2);
    for (int n = 1; n <= box::Count; ++n) {
        const QString name = QStringLiteral("Check%1").arg(n);
        Check[n] = (n >= box::KeepPresentQuantity ? inFrame : form).checkBox(name, QString::fromLatin1(Captions[n]));
    }

    auto *login = new QHBoxLayout;
    login->addWidget(frame::Form::captionLabel(Text1));
    login->addWidget(Text1);
    login->addWidget(WanButton1);
    login->addStretch();
    Text1->setMaximumWidth(260);

    auto *boxes = new QGridLayout;
    // The boxes before the two keep boxes fill two columns downwards, and the added 1 rounds an
    // odd number up. With 20 boxes half is 19 / 2 = 9, so box 9 lands in row 8 of column 0 and box
    // 10 in row 0 of column 1.
    const int half = (box::Count - 2 + 1) / 2;
    for (int n = 1; n < box::KeepPresentQuantity; ++n) boxes->addWidget(Check[n], (n - 1) % half, (n - 1) / half);
    auto *closing = new QVBoxLayout(Frame2);
    closing->addWidget(Check[box::KeepPresentQuantity]);
    closing->addWidget(Check[box::KeepSupplierBalances]);

    auto *deleteLabel = form.label("Label2", QStringLiteral("Delete the Selected "));
    auto *actions = new QHBoxLayout;
    actions->addWidget(Frame2);
    actions->addStretch();
    actions->addWidget(deleteLabel);
    actions->addWidget(WanButton2);
    actions->addWidget(WanButton5);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form.heading("LbSec", QStringLiteral("Database Managment")));
    layout->addLayout(login);
    layout->addLayout(boxes);
    layout->addLayout(actions);
    layout->addStretch();

    frame::Form::tabOrder({Text1, WanButton1});
    connect(WanButton1, &QPushButton::clicked, this, &frmDataClear::WanButton1_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &frmDataClear::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmDataClear::WanButton2_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmDataClear::WanButton5_Click);
    // Connected before the keep boxes are ticked below, so those opening ticks also go through
    // passOn to their linked boxes. The lambda copies n, which lets each box report its own
    // number.
    for (int n = 1; n <= box::Count; ++n)
        connect(Check[n], &QCheckBox::toggled, this, [this, n](bool checked) { passOn(n, checked); });

    Check[box::KeepPresentQuantity]->setChecked(true);
    Check[box::KeepSupplierBalances]->setChecked(true);
    setUnlocked(false);
}

// A box inside Frame2 responds only when both it and the frame are enabled, so both are set. The
// ticks themselves stay as they are.
void frmDataClear::setUnlocked(bool unlocked) {
    for (int n = 1; n <= box::Count; ++n) Check[n]->setEnabled(unlocked);
    Frame2->setEnabled(unlocked);
    WanButton2->setEnabled(unlocked);
}

// Linked boxes follow on unticking as well as on ticking. A setChecked that changes a box fires
// toggled and comes back here, so links can chain; one that changes nothing fires no signal, which
// ends the round between boxes linked both ways.
void frmDataClear::passOn(int changed, bool checked) {
    for (const BoxLink &link : boxLinks()) {
        if (link.changed != changed) continue;
        for (int n : link.same) Check[n]->setChecked(checked);
        for (int n : link.opposite) Check[n]->setChecked(!checked);
    }
}

void frmDataClear::WanButton1_Click() {
    frame::guard([&] {
        // Checked against the stored password as it is now, not as it was at login.
        const bool valid = frame::SettingsStore().verifyAdministratorPassword(Text1->text());
        // The latest answer decides: a wrong password typed after a right one locks the boxes
        // again.
        setUnlocked(valid);
        if (!valid) ui::message(QStringLiteral("Poassword in invalid."), QStringLiteral("Invalid"), ui::Icon::Critical);
    });
}

void frmDataClear::WanButton2_Click() {
    if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected records?"), QStringLiteral("Delete Records")) != ui::Answer::Yes)
        return;
    // The keep boxes travel in the same set as the groups to clear. With nothing ticked, the empty
    // set is still handed on.
    QSet<int> ticked;
    for (int n = 1; n <= box::Count; ++n)
        if (Check[n]->isChecked()) ticked.insert(n);
    // Stays false when guard reports a failure, so the closing message is then left out. The inner
    // block ends the wait cursor before that message appears.
    bool done = false;
    {
        frame::WaitCursor wait;
        done = frame::guard([&] { DataClearing().run(ticked, frame::session().userId); });
    }
    if (done) ui::message(QStringLiteral("Database is now empty."), QStringLiteral("Data"), ui::Icon::Information);
}

void frmDataClear::WanButton5_Click() { closeScreen(); }

}  // namespace upkeep
