/*
 * Builds the sub-account price list screen and leaves the list work itself to a PriceListEditor,
 * which is given the boxes, the grid and two callbacks that read the chosen title. The constructor
 * lays out the controls, creates the editor, connects the signals and then loads. Save, delete and
 * double-click go straight to the editor, while the two reports are run from here on data from the
 * editor's store or from PriceListStore. Combo1 decides which title is listed, and m_filling keeps
 * its signal quiet while it is being refilled.
 */
#include "accounts/screens/frmSubAcc.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounts/screens/screenparts.h"
#include "accounts/screens/pricelisteditor.h"
#include "accounts/storedcolumns.h"
#include "frame/core/rights.h"
#include "frame/data/shownrecord.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"

namespace accounts {

using frame::Right;
using frame::hasRight;

frmSubAcc::frmSubAcc(QWidget *parent) : Screen(QStringLiteral("frmSubAcc"), QStringLiteral("Manage Sub Accouts"), parent) {
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    frame::Form form(Frame1);

    QLabel *heading = screenHeading(form, QStringLiteral("Label5"), QStringLiteral("Manage Revenue Sub Accounts"));

    Combo1 = form.comboBox("Combo1", QStringLiteral("Acc. Title:"));
    Text1 = form.lineEdit("Text1", QStringLiteral("Exp. ID:"));
    Text2 = form.lineEdit("Text2", QStringLiteral("Expense Name:"));
    Text3 = form.lineEdit("Text3", QStringLiteral("Charges:"));
    // Only the name goes into a text column; the number and the charge are declared as storing no
    // text.
    frame::storeInto({{Text2, stored::SubAccountName}});
    frame::storesNoText({Text1, Text3});
    Text1->setMaximumWidth(100);
    Text3->setMaximumWidth(120);
    GRDS = listGrid(form, "GRDS", QStringLiteral("Double Click the record you want to edit"));
    auto *hint = new QLabel(QStringLiteral("Double Click the record you want to edit"), Frame1);
    cmdSave = form.button("cmdSave", QStringLiteral("Save"));
    cmdDel = form.button("cmdDel", QStringLiteral("Delete"));
    cmdRep = form.button("cmdRep", QStringLiteral("Report"));
    CmdClr = form.button("CmdClr", QStringLiteral("Clear"));
    cmdClose = form.button("cmdClose", QStringLiteral("Close"));
    WB1 = form.button("WB1", QStringLiteral("Group Report"));

    auto *fields = new QFormLayout;
    // The casts give the braced list one element type; with mixed pointer types the loop's list
    // could not be deduced.
    for (QWidget *box : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2),
                         static_cast<QWidget *>(Text3)})
        frame::Form::addRow(fields, box);
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(heading);
    frameLayout->addLayout(fields);
    frameLayout->addWidget(hint);
    frameLayout->addWidget(GRDS, 1);
    frameLayout->addLayout(frame::Form::buttonRow({cmdSave, cmdDel, cmdRep, WB1, CmdClr, cmdClose}));
    centreBody(this, Frame1);

    frame::applyFieldConventions(this, {
                                           {.field = Text1, .kind = frame::Kind::Count, .next = Text2},
                                           {.field = Text2, .filter = frame::KeyFilter::TextSafe, .next = Text3},
                                           // Digits by keys; a stored charge may hold cents, which the box shows.
                                           {.field = Text3, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Amount, .next = cmdSave},
                                       });

    // Made after the controls, since it takes their pointers, and before Form_Load, which already
    // uses it. The two lambdas read Combo1 when they are called, so the editor follows the title
    // chosen at that moment.
    m_editor = std::make_unique<PriceListEditor>(
        PriceList::SubAccounts, PriceListControls{Text1, Text2, Text3, nullptr, GRDS, Combo1, Text2},
        PriceListRules{QStringLiteral("Account Name"), QStringLiteral("Enter the name please"), false},
        [this] { return int(frame::ComboCode(Combo1->currentText())); }, [this] { return frame::listedName(Combo1->currentText()); });

    connect(cmdSave, &QPushButton::clicked, this, [this] { m_editor->save(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { m_editor->remove(); });
    connect(cmdRep, &QPushButton::clicked, this, &frmSubAcc::cmdRep_Click);
    connect(WB1, &QPushButton::clicked, this, &frmSubAcc::WB1_Click);
    connect(CmdClr, &QPushButton::clicked, this, &frmSubAcc::CmdClr_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(GRDS, &QTableWidget::cellDoubleClicked, this, [this] { m_editor->loadSelected(); });
    // Clearing and refilling the combo changes its index as well. SetUp raises m_filling
    // meanwhile, so the grid is not listed for titles the user did not choose.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) frame::guard([&] { m_editor->list(); });
    });

    Form_Load();
}

// Defined here because the header only forward declares PriceListEditor, and unique_ptr needs the
// complete type to delete it.
frmSubAcc::~frmSubAcc() = default;

void frmSubAcc::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

// Boxes first, then the titles, then one explicit listing for the title the filled combo ends up
// on, as the combo's own signal was held back.
void frmSubAcc::SetUp() {
    ClearAll();
    m_filling = true;
    Combo1->clear();
    frame::FillCombo(PriceListStore::subAccountTitles(), Combo1, true, false);
    m_filling = false;
    m_editor->list();
}

// The charge is set to "0" after the general clearing, which would otherwise wipe it. The next
// number is asked of the store on each call, and the buttons are set from the user's rights again.
// Needs m_editor to exist.
void frmSubAcc::ClearAll() {
    frame::ClearTextBoxes(this);
    Text3->setText(QStringLiteral("0"));
    m_editor->offerNew(m_editor->store().nextNumber());
    cmdSave->setEnabled(hasRight(Right::AccountsSave));
    cmdDel->setEnabled(hasRight(Right::AccountsDelete));
    cmdRep->setEnabled(hasRight(Right::AccountsReport));
    WB1->setEnabled(hasRight(Right::AccountsReport));
}

// Focus goes to the name, as the number has just been offered.
void frmSubAcc::CmdClr_Click() {
    frame::guard([&] { ClearAll(); });
    Text2->setFocus();
}

void frmSubAcc::cmdRep_Click() {
    if (!hasRight(Right::AccountsReport)) return;
    frame::guard(
        [&] {
            // Prints the editor's current title only; the heading line is "Acc Head : " followed
            // by the combo's text as shown.
            frame::ShowReport(m_editor->store().report(m_editor->title(), QStringLiteral("Acc Head : ") + Combo1->currentText(),
                                                       ui::Clock::today()));
        },
        QStringLiteral("Printer Page?"));
}

void frmSubAcc::WB1_Click() {
    if (!hasRight(Right::AccountsReport)) return;
    frame::guard([&] {
        // Takes no title, so the choice in Combo1 has no effect here. The groups and items are
        // read first, joined by list.relate, and the layout gets its page header before it is
        // shown.
        reports::PriceList list = PriceListStore::groupedSubAccounts(ui::Clock::today());
        const report::Data data = frame::readGrouped(list.groups, list.items, list.relate);
        frame::SetPageHeader(list.layout);
        frame::ShowGroupedReport(list.layout, data);
    });
}

}  // namespace accounts
