/*
 * Maintains the four basic lists of the staff records (categories, duty types, staff types and
 * designations), each on its own tab with a number box, a name box and a grid. The tab showing
 * decides the BasicList that Save, Delete and Report work on, and that value indexes the grids,
 * the boxes and m_rows. m_rows keeps for each list the record read for editing or the new number
 * offered, and Save hands this to the store. After a change the grid is filled again, together
 * with the combo boxes on other tabs that draw on that list.
 */
#include "staff/screens/frmStaffBasic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/stafflists.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/storedtext.h"
#include "staff/screens/picklists.h"
#include "staff/screens/readforediting.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

// Shared by all instances of the screen, as it has to be set before the screen it is meant for
// exists.
int nextOpeningTab = 0;

}  // namespace

void frmStaffBasic::openNextTimeOn(int tab) { nextOpeningTab = tab; }

frmStaffBasic::frmStaffBasic(QWidget *parent)
    : Screen(QStringLiteral("frmStaffBasic"), QStringLiteral("Staff Basics"), parent, Qt::Window) {
    frame::Form form(this);
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Staff Basics"));

    // Builds one tab: the fields in rows with their captions, and the grid below taking the
    // remaining height.
    auto page = [&](const QString &caption, std::initializer_list<QWidget *> fields, frame::FlexGrid *grid) {
        QWidget *tab = frame::Form::tab(SST, caption);
        auto *rows = new QFormLayout;
        for (QWidget *w : fields) frame::Form::addRow(rows, w);
        auto *layout = new QVBoxLayout(tab);
        layout->addLayout(rows);
        layout->addWidget(grid, 1);
        grid->setParent(tab);
    };
    // The fields are made on the screen and moved onto their tab, which keeps their labels.
    Text1 = form.lineEdit("Text1", "Category ID:");
    Text2 = form.lineEdit("Text2", "Category Name:");
    MSCt = form.listGrid("MSCt", QStringLiteral("Staff Categories"));
    Text3 = form.lineEdit("Text3", "Type ID:");
    Text4 = form.lineEdit("Text4", "Duty Type :");
    MSDT = form.listGrid("MSDT", QStringLiteral("Duty Types"));
    Text5 = form.lineEdit("Text5", "Type ID:");
    Combo1 = form.comboBox("Combo1", "Category:");
    Text6 = form.lineEdit("Text6", "Staff Type :");
    MSST = form.listGrid("MSST", QStringLiteral("Staff Types"));
    Text8 = form.lineEdit("Text8", "Designation ID:");
    Combo2 = form.comboBox("Combo2", "Staff Category:");
    Combo3 = form.comboBox("Combo3", "Staff Type:");
    Text7 = form.lineEdit("Text7", "Designation:");
    frame::storeInto({{Text2, stored::CategoryName}, {Text4, stored::DutyTypeName}, {Text6, stored::StaffTypeName},
                      {Text7, stored::Designation}});
    frame::storesNoText({Text8});  // the designation's number
    MSDg = form.listGrid("MSDg", QStringLiteral("Designations"));
    // The pages must be added in the order used by the arrays in gridOf, idBox and nameBox.
    // showing() turns the tab's index straight into a BasicList, so a page moved here would make
    // Save and Delete act on another list than the one in view.
    page(QStringLiteral("Staff Category"), {Text1, Text2}, MSCt);
    page(QStringLiteral("Duty Type"), {Text3, Text4}, MSDT);
    page(QStringLiteral("Staff Type"), {Text5, Combo1, Text6}, MSST);
    page(QStringLiteral("Desgnations"), {Text8, Combo2, Combo3, Text7}, MSDg);
    for (QLineEdit *id : {Text1, Text3, Text5}) id->setReadOnly(true);
    // The other three numbers are read-only. This one can be typed over, so the box may come to
    // hold another number than the record read.
    frame::watchNumberBox(Text8, m_rows[int(BasicList::Designation)]);

    WanButton1 = form.button("WanButton1", "Save");
    WanButton2 = form.button("WanButton2", "Clear");
    WanButton3 = form.button("WanButton3", "Delete");
    Command4 = form.button("Command4", "&Report");
    WanButton4 = form.button("WanButton4", "Close");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SST, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton1, WanButton2, WanButton3, Command4, WanButton4}));
    resize(820, 567);  // 12300 by 8500 twips

    for (QComboBox *list : {Combo1, Combo2, Combo3}) refuseTyping(list);
    connect(WanButton1, &QPushButton::clicked, this, &frmStaffBasic::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmStaffBasic::WanButton2_Click);
    connect(WanButton3, &QPushButton::clicked, this, &frmStaffBasic::WanButton3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmStaffBasic::Command4_Click);
    connect(WanButton4, &QPushButton::clicked, this, &frmStaffBasic::WanButton4_Click);
    // activated comes only when the user chooses an entry, not when code does. That is why showRow
    // and showStored call fillStaffTypes themselves after selecting a category.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { frame::guard([this] { fillStaffTypes(); }); });
    const std::pair<frame::FlexGrid *, BasicList> grids[] = {
        {MSCt, BasicList::Category}, {MSDT, BasicList::DutyType}, {MSST, BasicList::StaffType}, {MSDg, BasicList::Designation}};
    // The signal counts data rows from 0, while TextMatrix counts the heading as row 0. A double
    // click on the first entry comes as 0 and is edited as row 1.
    for (const auto &[grid, list] : grids)
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, list](int row) { edit(list, row + 1); });

    // Taken and set back at once, so a request serves one opening and the next starts on the first
    // tab again.
    const int opening = nextOpeningTab;
    nextOpeningTab = 0;
    frame::guardLoad([this] {
        ClearAll();
        fillGrid(BasicList::Category);
        // Has to come before fillStaffTypes, which reads the category chosen in Combo2.
        fillCategoryLists();
        fillGrid(BasicList::DutyType);
        fillGrid(BasicList::StaffType);
        fillStaffTypes();
        fillGrid(BasicList::Designation);
    });
    SST->setCurrentIndex(opening);
}

BasicList frmStaffBasic::showing() const { return BasicList(SST->currentIndex()); }

// Starts a new entry on all four tabs, not only on the one showing. The grids and the choices in
// the combo boxes stay as they are.
void frmStaffBasic::ClearAll() {
    for (QLineEdit *box : {Text2, Text4, Text6, Text7}) box->clear();
    for (QLineEdit *id : {Text1, Text3, Text5, Text8}) frame::setNumberBox(id, QString());
    for (BasicList list : {BasicList::Category, BasicList::DutyType, BasicList::StaffType, BasicList::Designation}) offerNumber(list);
    const bool may = frame::hasRight(frame::Right::StaffMasterData);
    for (QPushButton *b : {WanButton1, WanButton2, WanButton3, WanButton4}) b->setEnabled(may);
}

frame::FlexGrid *frmStaffBasic::gridOf(BasicList list) const {
    frame::FlexGrid *const grids[] = {MSCt, MSDT, MSST, MSDg};
    return grids[int(list)];
}

// In each list column 1 is the number and column 2 the name; edit and Delete read them from there.
// A width of 0 keeps a column in the grid but out of sight.
void frmStaffBasic::fillGrid(BasicList list) {
    frame::FlexGrid *grid = gridOf(list);
    frame::FillGrid(StaffBasicsStore::grid(list), grid);
    switch (list) {
    case BasicList::Category:
    case BasicList::DutyType:
        grid->setColWidths(1, {600, 5475});
        break;
    case BasicList::StaffType:
        grid->setColWidths(1, {600, 3475, 0, 2000});
        break;
    case BasicList::Designation:
        grid->setColWidths(1, {600, 2490, 0, 1440, 0, 1560});
        break;
    }
}

// Categories feed Combo1 and Combo2, and staff types feed Combo3, so a change in either list has
// to reach those boxes too. Duty types and designations feed no box here.
void frmStaffBasic::showChanged(BasicList list) {
    fillGrid(list);
    if (list == BasicList::Category) fillCategoryLists();
    if (list == BasicList::StaffType) fillStaffTypes();
}

void frmStaffBasic::fillCategoryLists() {
    refill({Combo1, Combo2}, frame::staffCategories());
}

void frmStaffBasic::fillStaffTypes() {
    // Combo3 offers only the types of the category in Combo2, so this must run after each change
    // of that choice.
    refill(Combo3, frame::staffTypesOf(frame::ComboCode(Combo2->currentText())));
}

QLineEdit *frmStaffBasic::idBox(BasicList list) const {
    QLineEdit *const boxes[] = {Text1, Text3, Text5, Text8};
    return boxes[int(list)];
}

QLineEdit *frmStaffBasic::nameBox(BasicList list) const {
    QLineEdit *const boxes[] = {Text2, Text4, Text6, Text7};
    return boxes[int(list)];
}

void frmStaffBasic::edit(BasicList list, int row) {
    if (!frame::hasRight(frame::Right::StaffMasterData)) return;
    const qint64 id = gridOf(list)->TextMatrix(row, 1).toLongLong();
    frame::guard([this, list, id] { showRow(list, id); });
}

// Reads the record afresh from the store instead of copying the grid's cells, which may be out of
// date. If it is gone, the tab starts a new entry and the list is filled again, so that the dead
// row disappears.
void frmStaffBasic::showRow(BasicList list, qint64 id) {
    const std::optional<BasicRow> row = readForEditing(m_store, m_rows[int(list)], list, id);
    if (!row) {
        startNew(list);
        showChanged(list);
        return;
    }
    frame::setNumberBox(idBox(list), QString::number(id));
    nameBox(list)->setText(row->name);
    if (list == BasicList::StaffType) selectCode(Combo1, row->category);
    if (list == BasicList::Designation) {
        selectCode(Combo2, row->category);
        // Must stand between the two selections. If the tab last showed category 2 and the
        // designation belongs to category 3 with staff type 7, Combo3 still lists the types of 2,
        // and 7 can be found only after this refill.
        fillStaffTypes();
        selectCode(Combo3, row->staffType);
    }
}

void frmStaffBasic::startNew(BasicList list) {
    offerNumber(list);
    nameBox(list)->clear();
}

// The number is only expected: the store returns the real one on saving, and Save then shows that.
// m_rows notes it as offered, so the store is told which number the screen proposed.
void frmStaffBasic::offerNumber(BasicList list) {
    const qint64 expected = m_store.expectedNumber(list);
    frame::setNumberBox(idBox(list), QString::number(expected));
    m_rows[int(list)].offer({expected});
}

// Brings all four lists up to date after another desk's change has made a save fail, while keeping
// the user's choices where they still exist. The loaded record is shown again only if the refusal
// says that this record changed; otherwise the typed entries stay.
void frmStaffBasic::showStored(BasicList list, const frame::Refusal &refusal) {
    const auto code = [](const QComboBox *box) { return box->currentIndex() < 0 ? 0 : frame::ComboCode(box->currentText()); };
    // The codes are read before the boxes are refilled, because refilling can lose the choice. A
    // box with nothing chosen counts as 0.
    const qint64 category = code(Combo1), designationCategory = code(Combo2), staffType = code(Combo3);
    for (BasicList each : {BasicList::Category, BasicList::DutyType, BasicList::StaffType, BasicList::Designation}) fillGrid(each);
    fillCategoryLists();
    // An entry deleted meanwhile leaves its list with nothing chosen.
    if (!selectCode(Combo1, category)) Combo1->setCurrentIndex(-1);
    if (!selectCode(Combo2, designationCategory)) Combo2->setCurrentIndex(-1);
    // Combo2 has to be settled first, as the types listed depend on it; only then can the old type
    // be looked for.
    fillStaffTypes();
    if (!selectCode(Combo3, staffType)) Combo3->setCurrentIndex(-1);
    const frame::RecordRead &loaded = m_rows[int(list)].read();
    // The number comes from the record that was read, not from the number box, which the user may
    // have typed over.
    if (!loaded.isEmpty() && shownRecordChanged(refusal)) showRow(list, loaded.shape().params.value(0).toLongLong());
}

void frmStaffBasic::WanButton1_Click() {
    frame::guard([this] {
        const BasicList list = showing();
        BasicRow row;
        row.id = frame::recordNumberIn(idBox(list));
        row.name = nameBox(list)->text();
        // Looks up what m_rows holds for this number: the record as it was read, the number as it
        // was offered. Both travel with the row, so the store can compare them with what it finds.
        const frame::MasterTarget at = m_rows[int(list)].target({row.id});
        row.read = at.read;
        row.offered = at.offered;
        // Staff types take their category from Combo1 and designations from Combo2. For the other
        // two lists the pointer is not used.
        QComboBox *const categoryList = list == BasicList::StaffType ? Combo1 : Combo2;
        if (list == BasicList::StaffType || list == BasicList::Designation) {
            row.category = frame::ComboCode(categoryList->currentText());
            // An entry's text carries both its code and its name; each is taken out separately.
            row.categoryName = entryName(categoryList->currentText());
        }
        if (list == BasicList::Designation) {
            row.staffType = frame::ComboCode(Combo3->currentText());
            row.staffTypeName = entryName(Combo3->currentText());
        }
        const BasicSaved saved = m_store.save(list, row);
        if (saved.refusal) {
            const bool meanwhile = saved.refusal->meanwhile != frame::Meanwhile::Nothing;
            // A change made meanwhile is shown as critical, and so is a designation refused with a
            // tab to go to. Other refusals are warnings.
            const bool critical = meanwhile || (list == BasicList::Designation && saved.tab >= 0);
            ui::message(saved.refusal->text, saved.refusal->title, critical ? ui::Icon::Critical : ui::Icon::Warning);
            // The tab is changed before the focus is set below, because a field on a hidden page
            // cannot take it. A negative tab leaves the page as it is.
            if (saved.tab >= 0) SST->setCurrentIndex(saved.tab);
            if (meanwhile) showStored(list, *saved.refusal);
            if (auto *box = findChild<QWidget *>(saved.refusal->field)) box->setFocus();
            return;
        }
        // The stored record is read back and becomes the one being edited, so a further Save works
        // on this record and is compared with its new state.
        m_rows[int(list)].loaded(frame::RecordRead::of(m_store.record(list, saved.id)));
        // The number given can differ from the one offered.
        frame::setNumberBox(idBox(list), QString::number(saved.id));
        showChanged(list);
    });
}

void frmStaffBasic::WanButton2_Click() {
    frame::guard([this] { ClearAll(); });
}

void frmStaffBasic::WanButton3_Click() {
    frame::guard([this] {
        const BasicList list = showing();
        frame::FlexGrid *grid = gridOf(list);
        // The row the user chose in the list; none: said so, nothing asked.
        const int row = frame::rowToDelete(grid);
        if (row == 0) return;
        const qint64 id = grid->TextMatrix(row, 1).toLongLong();
        // An entry already in use ends here, before any question is asked.
        if (m_store.inUse(list, id)) return;
        // The name as listed goes along with the number, so that the store can tell the row the
        // user saw from another one now under the same number.
        const frame::Shown shown = frame::Shown::as(grid->TextMatrix(row, 2));
        if (!frame::askToDeleteRow(grid, row, QStringLiteral("Do you want to delete this record?"),
                                   {[&] { return m_store.gone(list, id, shown); }, [&] { showChanged(list); }}))
            return;
        // After the question nothing that keeps the row is silent: in use by now (another desk
        // named it meanwhile), another row under the number (made after the one listed was
        // deleted), or deleted at another desk already.
        const frame::MasterRemoval removal = m_store.remove(list, id, shown);
        if (removal.refusal) frame::showRefusal(*removal.refusal, this);
        else if (!removal.removed)
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
        // Fills the list again whatever came of the removal, so that it shows what is stored now.
        showChanged(list);
    });
}

// The list is noted before the screen closes, and the lambda takes only that value and not the
// screen. Nothing after closeScreen may touch its widgets.
void frmStaffBasic::Command4_Click() {
    const BasicList list = showing();
    closeScreen();
    frame::guard([list] {
        frame::ShowReport(StaffBasicsStore::report(list, ui::Clock::today(), frame::session().settings.printHeadingReports));
    });
}

void frmStaffBasic::WanButton4_Click() { closeScreen(); }

}  // namespace staff
