/*
 * Runs the four tabs of the register through one set of actions: save, edit, remove and report
 * each take a TransportList, which also indexes m_rows and the tables that find a tab's key box
 * and grid. The constructor builds and wires the controls before it fills them. A save gathers the
 * boxes in entryOf and hands them to m_store; an edit takes the id from the chosen grid row and
 * brings the stored row back through showRow. Between the two, m_rows remembers for each tab
 * whether its boxes hold a row that was read or only an offered number.
 */
#include "staff/screens/frmtransport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <iterator>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/screens/picklists.h"
#include "staff/screens/readforediting.h"

namespace staff {

namespace {

using frame::Right;

// A list entry as the lists write it: the code, six blanks, the name.
QString listEntryText(const QString &code, const QString &name) { return code + frame::EntrySeparator + name; }

// Shows the entry as the list's text; an entry the list does not hold (a driver moved to
// another staff type, a stored category renamed since) is put at its top first.
void showListEntry(QComboBox *list, const QString &entry) {
    // The whole text is matched, code and name together. A row stored under an older name
    // therefore gets an entry of its own, even when the list already holds the same code under the
    // new name.
    int at = list->findText(entry);
    if (at < 0) {
        list->insertItem(0, entry);
        at = 0;
    }
    list->setCurrentIndex(at);
}

// The grid column of a row's key: the vehicle grid shows the vehicle's type before it.
int keyColumn(TransportList list) { return list == TransportList::Vehicle ? 3 : 1; }
// The grid column of the row's name: type, vehicle, route, caller.
int nameColumn(TransportList list) {
    // Indexed by the value of TransportList, so the order has to follow the enum, as in keyBox,
    // gridOf and m_rows. For Vehicle, at index 1, the name is read from column 5.
    static const int columns[] = {2, 5, 3, 5};
    return columns[int(list)];
}

}  // namespace

frmtransport::frmtransport(QWidget *parent)
    : Screen(QStringLiteral("frmtransport"), QStringLiteral("Transport Module"), parent, Qt::Window) {
    // The control pointers are null until this has run, so wiring and filling can only follow it.
    buildControls();
    wireControls();
    frame::guardLoad([this] {
        refill(Combo1, TransportStore::staffTypes());
        fillVehicleTypes();
        fillVehicles();
        fillRoutesOfCall();
        const QVariant category = m_store.driverCategory();
        if (!category.isNull() && !category.toString().isEmpty()) showListEntry(Combo1, category.toString());
        // Reads the staff type out of Combo1, so it has to wait until the stored category is shown
        // there.
        fillDrivers();
        // Sets the day pickers to today, which the route and emergency grids below are read by.
        ClearAll();
        for (TransportList list : {TransportList::VehicleType, TransportList::Vehicle, TransportList::Route, TransportList::Emergency})
            fillGrid(list);
    });
}

void frmtransport::wireControls() {
    // entryOf reads each pick's code back out of the combo's text, so that text has to stay one
    // that the list or showListEntry put there.
    refuseTypingAndEnter(Combo1);
    refuseTyping(Combo2, Text4);
    refuseTyping(Combo3, CmdSave);
    refuseTyping(Combo4, Text6);
    refuseTyping(Combo5, Combo6);
    refuseTyping(Combo6, Text10);

    connect(WB1, &QPushButton::clicked, this, &frmtransport::WB1_Click);
    const struct {
        TransportList list;
        QPushButton *save, *edit, *remove, *report;
        frame::FlexGrid *grid;
    } tabs[] = {{TransportList::VehicleType, WB2, WB4, WB5, nullptr, MSTY},
                {TransportList::Vehicle, CmdSave, CmdEdit, CmdDel, CmdRep, MSVN},
                {TransportList::Route, WB6, WB11, WB7, WB9, MSAR},
                {TransportList::Emergency, WB12, WB17, WB13, WB15, MSEm}};
    for (const auto &tab : tabs) {
        // Copied so that the lambdas hold the value itself: the table is a local and is gone by
        // the time a button is clicked.
        const TransportList list = tab.list;
        connect(tab.save, &QPushButton::clicked, this, [this, list] { save(list); });
        connect(tab.edit, &QPushButton::clicked, this, [this, list] { edit(list); });
        connect(tab.remove, &QPushButton::clicked, this, [this, list] { remove(list); });
        if (tab.report) connect(tab.report, &QPushButton::clicked, this, [this, list] { report(list); });
        // The double-click loads the row as the edit button does, for those who may edit.
        connect(tab.grid, &QTableWidget::cellDoubleClicked, this, [this, list](int row) {
            if (!frame::hasRight(Right::TransportEdit)) return;
            // The signal counts data rows from 0, while the grid's own Row() has the heading as
            // row 0. A double-click on the first record arrives as 0 and becomes row 1, the lowest
            // that edit accepts.
            gridOf(list)->setRow(row + 1);
            edit(list);
        });
    }
    // Each tab's clear button empties the boxes of all four tabs, not just its own.
    for (QPushButton *clear : {WB3, CmdClear, WB8, WB14})
        connect(clear, &QPushButton::clicked, this, [this] { frame::guard([this] { ClearAll(); }); });
    // A second connection on the same button: Qt calls slots in the order they were connected, so
    // the focus moves after the clearing.
    connect(WB14, &QPushButton::clicked, this, [this] { Combo5->setFocus(); });
    for (QPushButton *close : {CmdClose, WB10, WB16, WanButton1}) connect(close, &QPushButton::clicked, this, [this] { closeScreen(); });

    connect(DTP2, &QDateEdit::dateChanged, this, [this] { frame::guard([this] { fillGrid(TransportList::Route); }); });
    connect(DTP3, &QDateEdit::dateChanged, this, [this] { frame::guard([this] { fillGrid(TransportList::Emergency); }); });
    // A call is tied to a route of its own day.
    connect(DTPE, &QDateEdit::dateChanged, this, [this] { frame::guard([this] { fillRoutesOfCall(); }); });
}

void frmtransport::ClearAll() {
    // The key boxes are emptied here too, and startNew fills them again just below, so the order
    // matters. The combos are not touched and keep their picks.
    for (QLineEdit *box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10}) box->clear();
    Text9->clear();
    for (TransportList list : {TransportList::VehicleType, TransportList::Vehicle, TransportList::Route, TransportList::Emergency}) startNew(list);
    const QDate today = ui::Clock::today();
    // Moving DTP2, DTP3 or DTPE to another day fires dateChanged, which reads the grid or route
    // list of that day again. A picker already on today fires nothing.
    for (QDateEdit *date : {DTP, DTP2, DTP3, DTPE}) date->setDate(today);

    const auto enable = [](Right right, std::initializer_list<QPushButton *> buttons) {
        const bool may = frame::hasRight(right);
        for (QPushButton *b : buttons) b->setEnabled(may);
    };
    enable(Right::TransportSave, {WB1, WB2, CmdSave, WB6, WB12});
    enable(Right::TransportEdit, {WB4, CmdEdit, WB11, WB17});
    enable(Right::TransportDelete, {WB5, WB7, WB13});
    enable(Right::AccountsDelete, {CmdDel});
    enable(Right::TransportReport, {CmdRep, WB9, WB15});
}

void frmtransport::WB1_Click() {
    // The whole text goes to the store, code and name, because the constructor looks the category
    // up by its whole text.
    frame::guard([this] { m_store.setDriverCategory(Combo1->currentText()); });
}

void frmtransport::fillVehicleTypes() { refill(Combo2, TransportStore::vehicleTypes()); }

void frmtransport::fillVehicles() {
    refill({Combo4, Combo5}, TransportStore::vehicles());
}

void frmtransport::fillDrivers() { refill(Combo3, TransportStore::drivers(frame::ComboCode(Combo1->currentText()))); }

void frmtransport::fillRoutesOfCall() { refill(Combo6, TransportStore::routesOf(DTPE->date())); }

void frmtransport::fillGrid(TransportList list) {
    switch (list) {
    case TransportList::VehicleType:
        // edit and remove read the key back out of the grid by column number, so moving a column
        // in one of these queries means changing keyColumn, nameColumn and the widths with it.
        frame::FillGrid(TransportStore::vehicleTypeGrid(), MSTY);
        MSTY->setColWidths(1, {900, 4000});
        break;
    case TransportList::Vehicle:
        frame::FillGrid(TransportStore::vehicleGrid(), MSVN);
        MSVN->setColWidths(1, {0, 1800, 700, 1500, 2200, 2400, 0});
        break;
    case TransportList::Route:
        // Goes by DTP2, the day the list shows, not by DTP, the day of the entry. A route saved
        // for tomorrow while DTP2 is on today does not appear in the grid until DTP2 is moved.
        frame::FillGrid(TransportStore::routeGrid(DTP2->date()), MSAR);
        MSAR->setColWidths(1, {0, 1200, 2000, 1400, 1800, 1300, 2000, 1400, 1400, 0});
        break;
    case TransportList::Emergency:
        frame::FillGrid(TransportStore::emergencyGrid(DTP3->date()), MSEm);
        MSEm->setColWidths(1, {700, 1200, 0, 1600, 1800, 0, 1600, 1800, 1700, 4500});
        break;
    }
}

void frmtransport::showChanged(TransportList list) {
    fillGrid(list);
    if (list == TransportList::VehicleType) fillVehicleTypes();
    if (list == TransportList::Vehicle) fillVehicles();
    if (list == TransportList::Route) fillRoutesOfCall();
}

void frmtransport::showStoredLists(const frame::Refusal &refusal) {
    QComboBox *const lists[] = {Combo2, Combo3, Combo4, Combo5, Combo6};
    qint64 picked[std::size(lists)];
    // The picks are noted before the lists are filled again, as codes and not as texts, so a
    // renamed entry stays picked: code 3 finds its entry whatever the name beside it is now. 0
    // stands for nothing picked.
    for (std::size_t k = 0; k < std::size(lists); ++k)
        picked[k] = lists[k]->currentIndex() < 0 ? 0 : frame::ComboCode(lists[k]->currentText());
    fillVehicleTypes();
    fillDrivers();
    fillVehicles();
    fillRoutesOfCall();
    // What is still there stays picked; a deleted entry, or the one the refusal names (another
    // desk's row under its number now), leaves its list with nothing picked.
    for (std::size_t k = 0; k < std::size(lists); ++k)
        if (!selectCode(lists[k], picked[k]) || (refusal.meanwhile == frame::Meanwhile::NamedGone && lists[k]->objectName() == refusal.field))
            lists[k]->setCurrentIndex(-1);
    for (TransportList list : {TransportList::VehicleType, TransportList::Vehicle, TransportList::Route, TransportList::Emergency})
        fillGrid(list);
}

QLineEdit *frmtransport::keyBox(TransportList list) const {
    QLineEdit *const boxes[] = {Text1, Text3, Text7, Text8};
    return boxes[int(list)];
}

frame::FlexGrid *frmtransport::gridOf(TransportList list) const {
    frame::FlexGrid *const grids[] = {MSTY, MSVN, MSAR, MSEm};
    return grids[int(list)];
}

// Only under frame::guard: text that is no number names no entry.
qint64 frmtransport::keyShown(TransportList list) const { return frame::recordNumberIn(keyBox(list)); }

TransportEntry frmtransport::entryOf(TransportList list) const {
    TransportEntry e;
    e.id = keyShown(list);
    // Sets the number in the key box against what m_rows holds for the tab. The read and the offer
    // both travel with the entry, which is how the store learns whether the boxes hold a loaded
    // row or a new one.
    const frame::MasterTarget at = m_rows[int(list)].target({e.id});
    e.read = at.read;
    e.offered = at.offered;
    // What the entry names, as its lists show it.
    switch (list) {
    case TransportList::VehicleType:
        e.name = Text2->text();
        break;
    case TransportList::Vehicle:
        // Code and name go together: the code alone would not show that another desk has since
        // deleted the entry and made a different one under its number.
        e.vehicleType = frame::ComboCode(Combo2->currentText());
        e.vehicleTypeName = entryName(Combo2->currentText());
        e.regNo = Text4->text();
        e.name = Text5->text();
        e.driver = frame::ComboCode(Combo3->currentText());
        e.driverName = entryName(Combo3->currentText());
        break;
    case TransportList::Route:
        e.date = DTP->date();
        e.vehicle = frame::ComboCode(Combo4->currentText());
        e.vehicleName = entryName(Combo4->currentText());
        e.name = Text6->text();
        break;
    case TransportList::Emergency:
        e.date = DTPE->date();
        e.vehicle = frame::ComboCode(Combo5->currentText());
        e.vehicleName = entryName(Combo5->currentText());
        e.route = frame::ComboCode(Combo6->currentText());
        e.routeName = entryName(Combo6->currentText());
        e.name = Text10->text();
        e.details = Text9->toPlainText();
        break;
    }
    return e;
}

void frmtransport::refused(const frame::Refusal &refusal) {
    ui::message(refusal.text, refusal.title, ui::Icon::Critical);
    // The field is looked up by object name, so the names given in buildControls have to agree
    // with those the store puts into its refusals.
    if (auto *box = findChild<QWidget *>(refusal.field)) box->setFocus();
}

void frmtransport::save(TransportList list) {
    frame::guard([this, list] {
        const TransportSaved saved = m_store.save(list, entryOf(list));
        if (saved.refusal) {
            refused(*saved.refusal);
            // A refusal over the user's own input leaves the boxes as typed, ready to be
            // corrected; only one caused by another desk reads the data again.
            if (saved.refusal->meanwhile != frame::Meanwhile::Nothing) showStored(list, *saved.refusal);
            return;
        }
        // The boxes keep the saved row under the number it took: a second save rewrites it, for
        // those who may edit; for others the key box offers the number the next row is expected
        // to take.
        if (frame::hasRight(Right::TransportEdit)) {
            // The row is read back from the store under the number it took, which need not be the
            // one offered: if 12 was on offer and another desk used it first, the box may change
            // to 13 here.
            m_rows[int(list)].loaded(frame::RecordRead::of(m_store.record(list, saved.id)));
            keyBox(list)->setText(QString::number(saved.id));
        } else {
            // Only the key box and the offer change; the other boxes keep what was typed.
            startNew(list);
        }
        showChanged(list);
    });
}

void frmtransport::edit(TransportList list) {
    if (!frame::hasRight(Right::TransportEdit)) return;
    frame::FlexGrid *grid = gridOf(list);
    const int row = grid->Row();
    // Row 0 is the heading, so with three records Rows() is 4 and rows 1 to 3 are accepted. An
    // empty list has no row that passes.
    if (row < 1 || row >= grid->Rows()) return;
    const qint64 id = grid->TextMatrix(row, keyColumn(list)).toLongLong();
    frame::guard([this, list, id] { showRow(list, id); });
}

void frmtransport::showRow(TransportList list, qint64 id) {
    const std::optional<TransportEntry> e = readForEditing(m_store, m_rows[int(list)], list, id);
    if (!e) {
        startNew(list);
        showChanged(list);
        return;
    }
    // Builds the text just as the lists write it, since showListEntry compares whole texts: code 3
    // and name Van give 3, the separator, then Van.
    const auto entry = [](qint64 code, const QString &name) { return listEntryText(QString::number(code), name); };
    keyBox(list)->setText(QString::number(id));
    switch (list) {
    case TransportList::VehicleType:
        Text2->setText(e->name);
        break;
    case TransportList::Vehicle:
        showListEntry(Combo2, entry(e->vehicleType, e->vehicleTypeName));
        Text4->setText(e->regNo);
        Text5->setText(e->name);
        showListEntry(Combo3, entry(e->driver, e->driverName));
        break;
    case TransportList::Route:
        DTP->setDate(e->date);
        showListEntry(Combo4, entry(e->vehicle, e->vehicleName));
        Text6->setText(e->name);
        break;
    case TransportList::Emergency:
        // The date has to come before the route: the change refills Combo6, which could lose a
        // route picked earlier. When DTPE already shows that day no signal fires, and the list is
        // already the right one.
        DTPE->setDate(e->date);  // brings that day's routes
        showListEntry(Combo5, entry(e->vehicle, e->vehicleName));
        showListEntry(Combo6, entry(e->route, e->routeName));
        Text10->setText(e->name);
        Text9->setPlainText(e->details);
        break;
    }
}

void frmtransport::startNew(TransportList list) {
    const qint64 expected = m_store.expectedNumber(list);
    keyBox(list)->setText(QString::number(expected));
    // The offer has to be the number the box shows, because entryOf passes the box's number to
    // target.
    m_rows[int(list)].offer({expected});
}

void frmtransport::showStored(TransportList list, const frame::Refusal &refusal) {
    // The lists come first, so that showRow looks its entries up in the fresh ones and its picks
    // are not undone by a later refill.
    showStoredLists(refusal);
    const frame::RecordRead &loaded = m_rows[int(list)].read();
    // An empty read means the tab holds a new row, so there is nothing stored to show and the
    // typed text stays. The id is taken from the key the row was read by.
    if (!loaded.isEmpty() && shownRecordChanged(refusal)) showRow(list, loaded.shape().params.value(0).toLongLong());
}

void frmtransport::remove(TransportList list) {
    frame::guard([this, list] {
        frame::FlexGrid *grid = gridOf(list);
        // The row the user chose in the list; none: said so, nothing asked.
        const int row = frame::rowToDelete(grid);
        if (row == 0) return;
        const qint64 id = grid->TextMatrix(row, keyColumn(list)).toLongLong();
        // Asked before the question, so that the user does not confirm a delete that is then
        // refused.
        if (const auto refusal = m_store.inUse(list, id)) {
            refused(*refusal);
            return;
        }
        // The row by the name its grid shows: never one another desk made under the number after
        // the one listed was deleted.
        const frame::Shown shown = frame::Shown::as(grid->TextMatrix(row, nameColumn(list)));
        if (!frame::askToDeleteRow(grid, row, TransportStore::asksBeforeDelete(list) ? QStringLiteral("Do you want to delete this record?") : QString(),
                                   {[&] { return m_store.gone(list, id, shown); }, [&] { showChanged(list); }}))
            return;
        const TransportRemoved removed = m_store.remove(list, id, shown);
        if (removed.refusal) {
            refused(*removed.refusal);
            if (removed.refusal->meanwhile == frame::Meanwhile::Gone) showChanged(list);
            return;
        }
        // No refusal and nothing removed means the row had already gone. The user is told so, and
        // the list is read again just as after a delete.
        if (!removed.removed)
            ui::message(frame::deletedMeanwhileText(removed.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
        showChanged(list);
    });
}

void frmtransport::report(TransportList list) {
    frame::guard([this, list] {
        const bool heading = frame::session().settings.printHeadingReports;
        switch (list) {
        case TransportList::Vehicle:
            // Vehicles are reported as of today; the two reports below take the day picker of
            // their list, so they cover the same day as the grid.
            frame::ShowReport(TransportStore::vehiclesReport(ui::Clock::today(), heading));
            break;
        case TransportList::Route:
            frame::ShowReport(TransportStore::routesReport(DTP2->date(), heading));
            break;
        case TransportList::Emergency:
            frame::ShowReport(TransportStore::emergencyReport(DTP3->date(), heading));
            break;
        // This tab has no report button, so its entry in wireControls is null and nothing is
        // connected.
        case TransportList::VehicleType:
            break;
        }
    });
}

}  // namespace staff
