/*
 * Runs five price-list tabs from one table of names and differences. For each row of the table
 * buildTab creates the controls and a PriceListEditor, connectTab ties the buttons to the numbered
 * handlers, and the handlers come back through Save, Delete, Report, Clear and LoadItem with the
 * tab's index. The editor does the work on the items, while this class looks after what spans the
 * tabs: titles, rights, the next number and clearing. All tabs must be built before Form_Load
 * runs, because ClearAll and SetUp go through every editor.
 */
#include "accounts/screens/frmGenExp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/screens/pricelisteditor.h"
#include "accounts/screens/screenparts.h"
#include "accounts/storedcolumns.h"
#include "frame/core/rights.h"
#include "frame/data/dataaccess.h"
#include "frame/ledger/accountids.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"

namespace accounts {

using frame::Right;
using frame::hasRight;

// One tab of the screen: its caption, its title, the names of its controls and where it
// differs from the others.
struct ChargeTabDef {
    const char *caption;
    // The account number of the price list. ClearAll looks up the tab's title by it, and Report
    // passes it to the store.
    int title;
    // From here to close, these are the object names given to the tab's controls.
    const char *titleNo, *titleName, *id, *name, *charges, *check, *grid;
    const char *save, *del, *report, *clear, *close;
    const char *reportCaption;       // nullptr: its Report button does nothing
    bool zeroPriceAllowed;           // a treatment package may cost nothing
    bool titleMissingFocusesName;    // else the title number box
    bool idBoxFirst;                 // Clear and a missing item focus the ID box, else the name box
};

namespace {

// The order of the rows is fixed by the handlers, which use plain indexes: cmdSave3_Click calls
// Save(2), which is the Gynea/Delivery row. A row left out would be filled with null names without
// a compile error, so TabCount and the table must change together.
constexpr ChargeTabDef chargeTabs[frmGenExp::TabCount] = {
    {"Patient Admission", frame::GeneralChargesAccount, "Text12", "Text13", "Text1", "Text2", "Text3", "Check1", "GRDS",
     "cmdSave", "cmdDel", "cmdRep", "CmdClr", "cmdClose", nullptr, false, false, false},
    {"Surgery Charges", frame::SurgeryChargesAccount, "Text7", "Text8", "Text6", "Text5", "Text4", "Check2", "GRDS2",
     "cmdSave2", "cmdDel2", "cmdRep2", "cmdClr2", "cmdClose2", "Acc Head : Surgery Charges", false, false, false},
    {"Gynea/Delivery", frame::GyneaChargesAccount, "Text10", "Text9", "Text11", "Text14", "Text15", "Check3", "GRDS3",
     "cmdSave3", "cmdDel3", "cmdRep3", "cmdClr3", "cmdClose3", "Acc Head : Gynea Charges", false, true, false},
    {"OPD Charges", frame::OtherChargesHead, "Text19", "Text20", "Text18", "Text17", "Text16", "Check4", "GRDS4",
     "cmdSave4", "cmdDel4", "cmdRep4", "cmdClr4", "cmdClose4", "Acc Head : OPD Charges", false, false, true},
    {"Treatments", frame::TreatmentServicesAccount, "Text22", "Text21", "Text23", "Text24", "Text25", "Check5", "GRDS5",
     "cmdSave5", "cmdDel5", "cmdRep5", "cmdClr5", "cmdClose5", "Acc Head : Treatment Charges", true, false, false},
};

QString text(const char *s) { return QString::fromLatin1(s); }

}  // namespace

frmGenExp::frmGenExp(QWidget *parent) : Screen(QStringLiteral("frmGenExp"), QStringLiteral("Manage Expenses"), parent) {
    frame::Form form(this);
    SST = form.tabs("SST", QStringLiteral("Manage Expenses"));
    // The screen is as wide as its five tabs' captions: none hides behind the bar's arrows.
    SST->setUsesScrollButtons(false);
    // The rules of all tabs are collected first and applied in one call. Their next fields lead
    // from the ID to the name, then the charges, then the Save button.
    QList<frame::FieldRule> rules;
    for (int i = 0; i < TabCount; ++i) {
        buildTab(m_tabs[i], chargeTabs[i]);
        const ChargeTab &t = m_tabs[i];
        // The charges take digits by keys; a stored charge may hold cents, which the box shows.
        rules << frame::FieldRule{.field = t.id, .kind = frame::Kind::Count, .next = t.name}
              << frame::FieldRule{.field = t.name, .filter = frame::KeyFilter::TextSafe, .next = t.charges}
              << frame::FieldRule{.field = t.charges, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Amount, .next = t.save};
    }
    frame::applyFieldConventions(this, rules);

    // Each call must pair a tab with the handlers that carry its own index; a mismatch would
    // compile but make a button act on another tab's item.
    connectTab(m_tabs[0], &frmGenExp::cmdSave_Click, &frmGenExp::cmdDel_Click, &frmGenExp::cmdRep_Click, &frmGenExp::CmdClr_Click,
               &frmGenExp::GRDS_DblClick);
    connectTab(m_tabs[1], &frmGenExp::cmdSave2_Click, &frmGenExp::cmdDel2_Click, &frmGenExp::cmdRep2_Click, &frmGenExp::cmdClr2_Click,
               &frmGenExp::GRDS2_DblClick);
    connectTab(m_tabs[2], &frmGenExp::cmdSave3_Click, &frmGenExp::cmdDel3_Click, &frmGenExp::cmdRep3_Click, &frmGenExp::cmdClr3_Click,
               &frmGenExp::GRDS3_DblClick);
    connectTab(m_tabs[3], &frmGenExp::cmdSave4_Click, &frmGenExp::cmdDel4_Click, &frmGenExp::cmdRep4_Click, &frmGenExp::cmdClr4_Click,
               &frmGenExp::GRDS4_DblClick);
    connectTab(m_tabs[4], &frmGenExp::cmdSave5_Click, &frmGenExp::cmdDel5_Click, &frmGenExp::cmdRep5_Click, &frmGenExp::cmdClr5_Click,
               &frmGenExp::GRDS5_DblClick);

    centreBody(this, SST);

    // Comes last because it fills the controls and uses the editors made in the loop above.
    Form_Load();
}

// Defined here rather than in the header, which only declares PriceListEditor by name; the
// unique_ptr in each tab needs the full type to delete its editor.
frmGenExp::~frmGenExp() = default;

// Builds one tab from its row of the table. The tab must be an element of m_tabs, since later
// calls reach its controls and its editor there.
void frmGenExp::buildTab(ChargeTab &tab, const ChargeTabDef &def) {
    QWidget *page = frame::Form::tab(SST, text(def.caption));
    frame::Form form(page);
    // The pointer stays valid for the life of the screen because chargeTabs is a constant at
    // namespace scope.
    tab.def = &def;
    tab.titleNo = form.lineEdit(text(def.titleNo), QStringLiteral("Acc. Title:"));
    tab.titleName = form.lineEdit(text(def.titleName), frame::Caption::unlabelled(QStringLiteral("Title Name")));
    tab.titleNo->setReadOnly(true);
    tab.titleName->setReadOnly(true);
    tab.titleNo->setMaximumWidth(80);
    tab.id = form.lineEdit(text(def.id), QStringLiteral("Exp. ID:"));
    tab.id->setMaximumWidth(100);
    tab.name = form.lineEdit(text(def.name), QStringLiteral("Expense Name:"));
    tab.charges = form.lineEdit(text(def.charges), QStringLiteral("Charges:"));
    frame::storeInto({{tab.name, stored::GeneralChargeName}});
    frame::storesNoText({tab.id, tab.charges});
    tab.charges->setMaximumWidth(120);
    tab.editable = form.checkBox(text(def.check), QStringLiteral("Value Editable"));
    tab.grid = listGrid(form, text(def.grid), QStringLiteral("Double Click the record you want to edit"));
    auto *hint = new QLabel(QStringLiteral("Double Click the record you want to edit"), page);
    tab.save = form.button(text(def.save), QStringLiteral("Save"));
    tab.del = form.button(text(def.del), QStringLiteral("Delete"));
    tab.report = form.button(text(def.report), QStringLiteral("Report"));
    tab.clear = form.button(text(def.clear), QStringLiteral("Clear"));
    tab.close = form.button(text(def.close), QStringLiteral("Close"));

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(tab.titleNo);
    titleRow->addWidget(tab.titleName, 1);
    auto *fields = new QFormLayout;
    fields->addRow(frame::Form::captionLabel(tab.titleNo), titleRow);
    for (QWidget *box : {tab.id, tab.name, tab.charges}) frame::Form::addRow(fields, box);
    fields->addRow(QString(), tab.editable);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addWidget(hint);
    layout->addWidget(tab.grid, 1);
    layout->addLayout(frame::Form::buttonRow({tab.save, tab.del, tab.report, tab.clear, tab.close}));

    QLineEdit *titleNo = tab.titleNo, *titleName = tab.titleName;
    // Made last, as it is handed the finished controls. The two functions read the title boxes at
    // the moment they are called, so the editor sees the titles that ClearAll writes later. The
    // focus choices come from the table: a missing title on Gynea/Delivery goes to the name box,
    // on the others to the title number, and only OPD Charges starts at the ID box.
    tab.editor = std::make_unique<PriceListEditor>(
        PriceList::GeneralCharges,
        PriceListControls{tab.id, tab.name, tab.charges, tab.editable, tab.grid, def.titleMissingFocusesName ? tab.name : tab.titleNo,
                          def.idBoxFirst ? tab.id : tab.name},
        PriceListRules{QStringLiteral("Exp Name"), QStringLiteral("Enter the Box please"), def.zeroPriceAllowed},
        [titleNo] { return int(frame::recordNumberIn(titleNo)); }, [titleName] { return titleName->text(); });
}

// The signals carry arguments, such as the row and column of a double click, that these handlers
// do not take, and Qt drops them. LoadItem therefore leaves it to the editor to find the selected
// row.
void frmGenExp::connectTab(ChargeTab &tab, void (frmGenExp::*save)(), void (frmGenExp::*del)(), void (frmGenExp::*report)(),
                           void (frmGenExp::*clear)(), void (frmGenExp::*load)()) {
    connect(tab.save, &QPushButton::clicked, this, save);
    connect(tab.del, &QPushButton::clicked, this, del);
    connect(tab.report, &QPushButton::clicked, this, report);
    connect(tab.clear, &QPushButton::clicked, this, clear);
    connect(tab.close, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(tab.grid, &QTableWidget::cellDoubleClicked, this, load);
}

void frmGenExp::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

// ClearAll has to come before the lists: it writes the title numbers, and the editors are given
// their title only through those boxes.
void frmGenExp::SetUp() {
    ClearAll();
    for (ChargeTab &tab : m_tabs) tab.editor->list();
}

// Empties every text box on the screen and then rebuilds the defaults, so the read-only titles
// must be read again each time.
void frmGenExp::ClearAll() {
    frame::ClearTextBoxes(this);
    // One number is fetched and offered on all five tabs, since every editor works on the same
    // GeneralCharges list.
    const qint64 next = m_tabs[0].editor->store().nextNumber();
    for (ChargeTab &tab : m_tabs) {
        const frame::Row title = frame::ReadRow(PriceListStore::titleName(tab.def->title), 2);
        tab.titleNo->setText(title[0].toString().trimmed());
        tab.titleName->setText(title[1].toString().trimmed());
        tab.charges->setText(QStringLiteral("0"));
        tab.editable->setChecked(false);
        // Every ID box now shows a new number, so no tab is still on an item of its own.
        tab.editor->offerNew(next);
        tab.save->setEnabled(hasRight(Right::AccountsSave));
        tab.del->setEnabled(hasRight(Right::AccountsDelete));
        tab.report->setEnabled(hasRight(Right::AccountsReport));
    }
}

void frmGenExp::Save(int tab) { m_tabs[tab].editor->save(); }

void frmGenExp::Delete(int tab) { m_tabs[tab].editor->remove(); }

void frmGenExp::LoadItem(int tab) { m_tabs[tab].editor->loadSelected(); }

// Patient Admission has no report caption, so its button ends here silently; the test must stand
// before the caption is turned into text. The right is checked again, apart from the button's
// enabled state.
void frmGenExp::Report(int tab) {
    const ChargeTab &t = m_tabs[tab];
    if (!t.def->reportCaption || !hasRight(Right::AccountsReport)) return;
    frame::guard([&] { frame::ShowReport(t.editor->store().report(t.def->title, text(t.def->reportCaption), ui::Clock::today())); });
}

// Resets all five tabs, not just the one given, because they share the next number. The index only
// decides where the focus goes: the ID box on OPD Charges, the name box elsewhere.
void frmGenExp::Clear(int tab) {
    frame::guard([&] { ClearAll(); });
    const ChargeTab &t = m_tabs[tab];
    (t.def->idBoxFirst ? t.id : t.name)->setFocus();
}

}  // namespace accounts
