/*
 * Lists room types, rooms and beds on three tabs and lets the user add, change, delete and print
 * them. The lists are filled from RoomStore; a double click loads a row into the tab's boxes and
 * keeps the row as read in that tab's MasterOnScreen, which otherwise holds the number offered for
 * a new row. Saving passes the boxes together with that state to the store, whose answer is either
 * a number to reload or a refusal to show. The chosen type and room under which a number was
 * offered or loaded are remembered, so picking the same entry again does not discard the user's
 * work. If another desk changed the data meanwhile, the lists and the loaded row are read again.
 */
#include "inpatient/screens/frmRooms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/screens/fieldrows.h"
#include "inpatient/storedcolumns.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace inpatient {

using frame::Right;

namespace {

// The code has to come first, because ComboCode reads it back from the entry's text: code 3 and
// name Private give "3     Private".
QString entry(const QString &code, const QString &name) { return code + QStringLiteral("     ") + name; }

// Picks the list's entry of that code, adding it when the list lacks it.
void showEntry(QComboBox *combo, const QString &code, const QString &name) {
    if (frame::selectCode(combo, code.toLongLong())) return;
    // A new entry goes to the end, so its index is the count less one: a list of 4 becomes 5 and
    // index 4 is selected.
    combo->addItem(entry(code, name));
    combo->setCurrentIndex(combo->count() - 1);
}

}  // namespace

// The controls are built tab by tab, then their field rules and signals are set, and the data is
// read last.
frmRooms::frmRooms(QWidget *parent) : Screen(QStringLiteral("frmRooms"), QStringLiteral("Rooms Basics"), parent, Qt::Window) {
    frame::Form form(this);
    SSTab1 = form.tabs("SSTab1", "Rooms Basics");

    QWidget *typesPage = frame::Form::tab(SSTab1, "Room Types");
    frame::Form types = form.within(typesPage);
    Text1 = types.lineEdit("Text1", "Type ID:");
    Text2 = types.lineEdit("Text2", "Room Type Name:");
    MSF1 = types.listGrid("MSF1", "Room Types");
    layOutListPage(typesPage, {Text1, Text2}, MSF1);

    QWidget *roomsPage = frame::Form::tab(SSTab1, "Rooms");
    frame::Form rooms = form.within(roomsPage);
    Combo1 = rooms.comboBox("Combo1", "Room Type:");
    Text3 = rooms.lineEdit("Text3", "Room ID:");
    Text4 = rooms.lineEdit("Text4", "Room Name:");
    Text5 = rooms.lineEdit("Text5", "Daily Charges:");
    MSF2 = rooms.listGrid("MSF2", "Rooms");
    layOutListPage(roomsPage, {Combo1, Text3, Text4, Text5}, MSF2);

    QWidget *bedsPage = frame::Form::tab(SSTab1, "Beds");
    frame::Form beds = form.within(bedsPage);
    Combo2 = beds.comboBox("Combo2", "Room Type:");
    Combo3 = beds.comboBox("Combo3", "Room Name:");
    Text6 = beds.lineEdit("Text6", "Bed ID:");
    Text7 = beds.lineEdit("Text7", "Bed Name:");
    frame::storeInto({{Text2, stored::RoomTypeName}, {Text4, stored::RoomName}, {Text7, stored::BedName}});
    frame::storesNoText({Text1, Text3, Text5, Text6});  // numbers and the daily charge
    MSF3 = beds.listGrid("MSF3", "Beds");
    layOutListPage(bedsPage, {Combo2, Combo3, Text6, Text7}, MSF3);
    // Each number box is paired with the state its tab keeps. The rest of the code writes these
    // three boxes through setNumberBox, not setText; a new write should do the same.
    frame::watchNumberBox(Text1, m_type);
    frame::watchNumberBox(Text3, m_room);
    frame::watchNumberBox(Text6, m_bed);

    cmdSave = form.button("cmdSave", "Save");
    cmdClear = form.button("cmdClear", "Clear");
    cmdDelete = form.button("cmdDelete", "Delete");
    cmdClose = form.button("cmdClose", "Close");
    cmdReport = form.button("cmdReport", "&Report");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(frame::Form::buttonRow({cmdSave, cmdClear, cmdDelete, cmdReport, cmdClose}));
    resize(858, 622);  // 12870 by 9330 twips

    // Entries are only picked.
    for (QComboBox *list : {Combo1, Combo2, Combo3}) list->setEditable(false);
    frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::Count, .next = Text2},
                                        {.field = Text2, .filter = frame::KeyFilter::TextSafe, .next = cmdSave},
                                        {.field = Text3, .kind = frame::Kind::Count, .next = Text4},
                                        {.field = Text4, .filter = frame::KeyFilter::TextSafe, .next = Text5},
                                        {.field = Text5, .kind = frame::Kind::WholeAmount, .next = cmdSave},
                                        {.field = Text6, .kind = frame::Kind::Count, .next = Text7},
                                        {.field = Text7, .filter = frame::KeyFilter::TextSafe, .next = cmdSave}});
    connect(cmdSave, &QPushButton::clicked, this, &frmRooms::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmRooms::cmdClear_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRooms::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRooms::cmdClose_Click);
    connect(cmdReport, &QPushButton::clicked, this, &frmRooms::cmdReport_Click);
    // The activated signal comes when the user picks an entry, even the one already shown, but not
    // when code changes the list. Filling a list or loading a row therefore does not run these
    // handlers, while a repeated pick does and has to be recognised there.
    connect(Combo1, &QComboBox::activated, this, &frmRooms::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &frmRooms::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &frmRooms::Combo3_Click);
    connect(MSF1, &QTableWidget::cellDoubleClicked, this, &frmRooms::MSF1_DblClick);
    connect(MSF2, &QTableWidget::cellDoubleClicked, this, &frmRooms::MSF2_DblClick);
    connect(MSF3, &QTableWidget::cellDoubleClicked, this, &frmRooms::MSF3_DblClick);

    // This comes last because setUp writes to the boxes, lists and buttons made above.
    frame::guardLoad([this] { setUp(); });
}

// ClearAll runs while the type lists are still empty, so the room number it offers is provisional.
// Once fillTypes has filled them, it sees that the type shown differs from the one remembered and
// offers the number again.
void frmRooms::setUp() {
    ClearAll();
    fillTypes();
    fillRooms();
    fillBeds();
    SSTab1->setCurrentIndex(TypesTab);
}

// The choices in the lists are left alone, so the room number offered belongs to the type still
// chosen. No bed number is offered here; cmdClear_Click adds one when the beds tab is in front.
void frmRooms::ClearAll() {
    for (QLineEdit *box : {Text2, Text4, Text5, Text7}) box->clear();
    for (QLineEdit *number : {Text1, Text3, Text6}) frame::setNumberBox(number, QString());
    offerRoom();
    offerType();
    m_bed.clear();
    // The right to edit is not tested here: the button opens with the right to save, and the save
    // itself passes the edit right to the store.
    cmdSave->setEnabled(frame::hasRight(Right::MasterRecordsSave));
    cmdDelete->setEnabled(frame::hasRight(Right::MasterRecordsDelete));
    cmdReport->setEnabled(frame::hasRight(Right::MasterRecordsReport));
}

void frmRooms::fillTypes() {
    frame::FillGrid(RoomStore::roomTypes(), MSF1);
    MSF1->setColWidth(2, 5475);
    // Each list keeps the type chosen on it while it stands. The room number the "Rooms" tab
    // offers is that type's: when the list comes to show another type (the first one, as the
    // screen opens), the number offered is the other type's next.
    for (QComboBox *list : {Combo1, Combo2}) {
        // The code is taken before clear() empties the list, then looked up among the fresh
        // entries.
        const qint64 chosen = frame::ComboCode(list->currentText());
        list->clear();
        frame::FillCombo(RoomStore::roomTypes(), list, true, false);
        frame::selectCode(list, chosen);
    }
    // With the type unchanged, the room number stays, so saving a room type does not disturb a
    // room being edited on the next tab.
    if (frame::ComboCode(Combo1->currentText()) != m_roomsType) offerRoom();
}

void frmRooms::fillRooms() {
    frame::FillGrid(RoomStore::rooms(), MSF2);
    // Widths count from column 1, so the 0 hides the type's code and 720 goes to column 3, the
    // room number. The hidden code is still there to read: deleting and double clicking take it
    // from the grid.
    MSF2->setColWidths(1, {0, 2270, 720, 2200, 900});
}

void frmRooms::fillBeds() {
    frame::FillGrid(RoomStore::beds(), MSF3);
    // Columns 1 and 3, the codes of type and room, are hidden but still read by the delete and
    // double click handlers; 540 goes to column 5, the bed number.
    MSF3->setColWidths(1, {0, 1785, 0, 1620, 540, 2150});
}

void frmRooms::Combo1_Click() {
    // The type the room number is under chosen again: the room loaded or typed stays.
    if (frame::ComboCode(Combo1->currentText()) == m_roomsType) return;
    frame::guard([this] { offerRoom(); });
}

// The number is both shown and recorded as offered. A later save asks m_type about the number in
// the box and passes on what was offered, so the box and the record must be set together.
void frmRooms::offerType() {
    const qint64 type = m_store.expectedTypeNumber();
    frame::setNumberBox(Text1, QString::number(type));
    m_type.offer({type});
}

// Rooms are numbered within their type, so the key is the pair of type and room.
void frmRooms::offerRoom() {
    const qint64 type = frame::ComboCode(Combo1->currentText());
    const qint64 room = m_store.expectedRoomNumber(type);
    frame::setNumberBox(Text3, QString::number(room));
    m_room.offer({type, room});
    // Set last: if reading the number throws, the old type stays remembered and choosing the type
    // again makes another attempt.
    m_roomsType = type;
}

// The bed number is asked for without type or room and is a key by itself. The room shown is
// remembered all the same, so that Combo3_Click can tell a new choice from a repeated one.
void frmRooms::offerBed() {
    const qint64 bed = m_store.expectedBedNumber();
    frame::setNumberBox(Text6, QString::number(bed));
    m_bed.offer({bed});
    m_bedsRoom = bedsRoomShown();
}

// Both numbers are needed, since room numbers are counted within a type: room 2 of type 1 and room
// 2 of type 3 give {1, 2} and {3, 2}, which compare as different.
std::pair<qint64, qint64> frmRooms::bedsRoomShown() const {
    return {frame::ComboCode(Combo2->currentText()), frame::ComboCode(Combo3->currentText())};
}

void frmRooms::listRoomsOf(qint64 type) {
    Combo3->clear();
    frame::FillCombo(RoomStore::roomsOfType(type), Combo3, true, false);
    // Noted only after the fill, so a fill that throws is not taken for a finished list.
    m_roomsListed = type;
}

void frmRooms::Combo2_Click() {
    // The type of the bed's room chosen again while its rooms are listed: they and the bed loaded
    // or typed stay. Its rooms not listed yet (as the screen opens, after Clear), they are.
    const qint64 type = frame::ComboCode(Combo2->currentText());
    // Both tests are needed: the first says the bed number was set under this type, the second
    // that its rooms are in the list. With {3, 2} remembered and type 3 listed, picking 3 changes
    // nothing, while picking 5 lists the rooms of 5.
    if (type == m_bedsRoom.first && type == m_roomsListed) return;
    frame::guard([this, type] {
        listRoomsOf(type);
        // Refilling the room list sends no activated signal, so its handler is called by hand. It
        // offers a bed number only if the type and room now shown differ from those remembered.
        Combo3_Click();
    });
}

void frmRooms::Combo3_Click() {
    // The bed's room chosen again: the bed loaded or typed stays.
    if (bedsRoomShown() == m_bedsRoom) return;
    frame::guard([this] { offerBed(); });
}

void frmRooms::showRefusal(const Refusal &refusal, bool warning) {
    frame::showRefusal(refusal, this, warning ? ui::Icon::Warning : ui::Icon::Critical);
}

// Each case builds an entry from its tab's boxes and hands it to the store. A refusal breaks out
// of the switch with the boxes untouched and is dealt with once, below it. After a success the row
// is read again, so the next save compares with what is now stored.
void frmRooms::cmdSave_Click() {
    frame::guard([this] {
        const bool mayRewrite = frame::hasRight(Right::MasterRecordsEdit);
        const int tab = SSTab1->currentIndex();
        RoomStore::Saved saved;
        switch (tab) {
        case TypesTab: {
            const qint64 type = frame::countIn(Text1);
            // The question is put with the number in the box at this moment, and the row read and
            // the offer that come back go to the store along with the entry.
            const frame::MasterTarget at = m_type.target({type});
            saved = m_store.saveType({type, Text2->text(), at.read, at.offered}, mayRewrite);
            if (saved.refusal) break;
            frame::setNumberBox(Text1, QString::number(saved.number));
            m_type.loaded(m_store.readType(saved.number));
            // This refreshes the type lists of the other two tabs as well as the grid.
            fillTypes();
            break;
        }
        case RoomsTab: {
            const qint64 type = frame::ComboCode(Combo1->currentText()), number = frame::countIn(Text3);
            const db::Money charges = frame::amountIn(Text5);
            const frame::MasterTarget at = m_room.target({type, number});
            const RoomEntry room{type, number, Text4->text(), charges, at.read, Combo1->currentText(), at.offered};
            saved = m_store.saveRoom(room, mayRewrite);
            if (saved.refusal) break;
            frame::setNumberBox(Text3, QString::number(saved.number));
            // A charge left blank is shown as 0 once the room is saved; after a refusal the box
            // stays as typed.
            if (Text5->text().trimmed().isEmpty()) Text5->setText(QStringLiteral("0"));
            m_room.loaded(m_store.readRoom(room.type, saved.number));
            fillRooms();
            // Saving a room can add a bed too. A bedAdded other than zero is that bed's number,
            // which then becomes the row loaded on the beds tab.
            if (saved.bedAdded) {
                frame::setNumberBox(Text6, QString::number(saved.bedAdded));
                m_bed.loaded(m_store.readBed(saved.bedAdded));
                fillBeds();
            }
            break;
        }
        case BedsTab: {
            const qint64 number = frame::countIn(Text6);
            const frame::MasterTarget at = m_bed.target({number});
            const BedEntry bed{frame::ComboCode(Combo2->currentText()), frame::ComboCode(Combo3->currentText()), number,
                               Text7->text(), at.read, Combo3->currentText(), at.offered};
            saved = m_store.saveBed(bed, mayRewrite);
            if (saved.refusal) break;
            frame::setNumberBox(Text6, QString::number(saved.number));
            m_bed.loaded(m_store.readBed(saved.number));
            fillBeds();
            break;
        }
        }
        if (!saved.refusal) return;
        const QString &field = saved.refusal->field;
        // Chooses the icon by tab and by the field refused. A refusal on the types tab is a
        // warning, on the rooms tab one unless it concerns Combo1, and on the beds tab only when
        // it concerns Text7 or names no field. A beds refusal naming Combo3 is thus critical, as
        // is any refusal caused by another desk.
        const bool warning = tab == TypesTab || (tab == RoomsTab && field != QLatin1String("Combo1")) ||
                             (tab == BedsTab && (field == QLatin1String("Text7") || field.isEmpty()));
        const bool anotherDesk = saved.refusal->meanwhile != frame::Meanwhile::Nothing;
        showRefusal(*saved.refusal, warning && !anotherDesk);
        // The message comes first, so the user has read the reason before the boxes change.
        if (anotherDesk) showStored(tab);
    });
}

void frmRooms::showStored(int tab) {
    fillTypes();
    fillRooms();
    fillBeds();
    // Taken after the lists are refilled, because fillTypes can offer another room number and so
    // change what m_room holds.
    const LoadedRow &loaded = (tab == TypesTab ? m_type : tab == RoomsTab ? m_room : m_bed).read();
    // No row was loaded, so what was typed for a new one stays in the boxes.
    if (loaded.isEmpty()) return;
    // The row loaded is gone, or another stands under its number now: a new row is offered, never
    // the other one loaded in its place for the changes typed to land on.
    if (loaded.compare(db::mainConnection()).state == frame::RecordState::Gone) return offerNew(tab);
    // The key holds the type for a room type, type then room for a room, and the bed number alone
    // for a bed. That is why a bed is looked up first, to learn which type and room it is under
    // now.
    const QVariantList key = loaded.shape().params;
    if (tab == TypesTab) loadType(key.value(0).toLongLong());
    else if (tab == RoomsTab) loadRoom(key.value(0).toLongLong(), key.value(1).toLongLong());
    else if (const std::optional<BedEntry> bed = m_store.bed(key.value(0).toLongLong())) loadBed(bed->type, bed->room, bed->bed);
    else offerNew(BedsTab);
}

// The lists keep their choice, so a new room is offered under the type still chosen.
void frmRooms::offerNew(int tab) {
    if (tab == TypesTab) {
        Text2->clear();
        offerType();
    } else if (tab == RoomsTab) {
        for (QLineEdit *box : {Text4, Text5}) box->clear();
        offerRoom();
    } else {
        Text7->clear();
        offerBed();
    }
}

// The boxes of all three tabs are emptied, not just those of the tab in front.
void frmRooms::cmdClear_Click() {
    frame::guard([this] {
        ClearAll();
        if (SSTab1->currentIndex() == BedsTab) offerBed();
    });
}

int frmRooms::selectedRow(const frame::FlexGrid *grid) {
    const int row = grid->Row();
    // Row 0 is the heading, so 0 can stand for no choice. With Rows() at 5, rows 1 to 4 are
    // returned as they are, and -1 or 5 gives 0.
    return row >= 1 && row < grid->Rows() ? row : 0;
}

// The steps run from the chosen row to the check for use, the question, the removal and the
// refill. The check comes before the question, so nobody is asked to confirm a deletion the store
// already refuses.
void frmRooms::cmdDelete_Click() {
    frame::guard([this] {
        const int tab = SSTab1->currentIndex();
        frame::FlexGrid *grid = tab == TypesTab ? MSF1 : tab == RoomsTab ? MSF2 : MSF3;
        // The row the user chose in the tab's list; none: said so, nothing asked.
        const int row = frame::rowToDelete(grid);
        if (row == 0) return;
        // The grids share one pattern: type in column 1, room in 3, bed in 5, each followed by its
        // name in the next column. Numbers a tab does not have are left at 0.
        const qint64 type = grid->TextMatrix(row, 1).toLongLong();
        const qint64 room = tab == TypesTab ? 0 : grid->TextMatrix(row, 3).toLongLong();
        const qint64 bed = tab == BedsTab ? grid->TextMatrix(row, 5).toLongLong() : 0;
        const std::optional<Refusal> used = tab == TypesTab ? m_store.typeInUse(type) : tab == RoomsTab ? m_store.roomInUse(type, room)
                                                                                            : m_store.bedInUse(type, room, bed);
        if (used) return showRefusal(*used, false);
        // The row's name as its grid shows it: never the row another desk made under its number
        // after the one listed was deleted.
        const frame::Shown shown = frame::Shown::as(grid->TextMatrix(row, tab == TypesTab ? 2 : tab == RoomsTab ? 4 : 6));
        // This and refill capture local variables by reference, so they may be called only while
        // this handler runs.
        const auto gone = [&] {
            return tab == TypesTab ? m_store.typeGone(type, shown) : tab == RoomsTab ? m_store.roomGone(type, room, shown) : m_store.bedGone(type, room, bed, shown);
        };
        const auto refill = [&] {
            if (tab == TypesTab) fillTypes();
            else if (tab == RoomsTab) fillRooms();
            else fillBeds();
        };
        if (!frame::askToDeleteRow(grid, row, QStringLiteral("Do you want to delete this record?"), {gone, refill})) return;
        // The name shown goes along again, because another desk can replace the row while the
        // question is open.
        const frame::MasterRemoval removal = tab == TypesTab ? m_store.removeType(type, shown)
                                             : tab == RoomsTab ? m_store.removeRoom(type, room, shown)
                                                               : m_store.removeBed(type, room, bed, shown);
        // A row found to be already gone is reported and then falls through to the refill, which
        // takes it off the list; other refusals return before that.
        if (removal.refusal) {
            showRefusal(*removal.refusal, false);
            // Another desk's row under the number: the grid shows it.
            if (removal.refusal->meanwhile != frame::Meanwhile::Gone) return;
        }
        refill();
    });
}

void frmRooms::cmdClose_Click() { closeScreen(); }

// The tab is read before the screen closes, and the guarded call captures only the list, not the
// screen, so the report does not depend on the screen still existing.
void frmRooms::cmdReport_Click() {
    const int tab = SSTab1->currentIndex();
    closeScreen();
    const RoomStore::List list = tab == TypesTab ? RoomStore::List::Types : tab == RoomsTab ? RoomStore::List::Rooms : RoomStore::List::Beds;
    frame::guard([list] { frame::ShowReport(RoomStore::report(list, ui::Clock::today(), frame::session().settings.printHeadingReports)); });
}

void frmRooms::loadType(qint64 type) {
    // The copy for comparison is read before the row that is shown. If another desk renames the
    // type between the two reads, the box has the new name and the copy the old one, so the
    // difference can be noticed at the next save. The other way round, an old name on screen would
    // pass as current.
    LoadedRow read = m_store.readType(type);
    const std::optional<RoomTypeRow> row = m_store.roomType(type);
    if (!row) return offerNew(TypesTab);
    frame::setNumberBox(Text1, QString::number(type));
    Text2->setText(row->name);
    m_type.loaded(std::move(read));
}

void frmRooms::loadRoom(qint64 type, qint64 room) {
    LoadedRow read = m_store.readRoom(type, room);
    const std::optional<RoomEntry> row = m_store.room(type, room);
    if (!row) return offerNew(RoomsTab);
    m_room.loaded(std::move(read));
    // Selecting the entry in code does not run Combo1_Click, so no new number replaces the loaded
    // one. The type is then remembered by hand, which makes picking it again harmless.
    showEntry(Combo1, QString::number(type), row->typeShown);
    m_roomsType = type;
    frame::setNumberBox(Text3, QString::number(room));
    Text4->setText(row->name);
    frame::showAmount(Text5, row->charges);
}

void frmRooms::loadBed(qint64 type, qint64 room, qint64 bed) {
    LoadedRow read = m_store.readBed(bed);
    const std::optional<BedEntry> row = m_store.bed(type, room, bed);
    if (!row) return offerNew(BedsTab);
    m_bed.loaded(std::move(read));
    const std::optional<RoomTypeRow> kind = m_store.roomType(type);
    // If the type is not found, the entry is made from its code with an empty name.
    showEntry(Combo2, QString::number(type), kind ? kind->name : QString());
    // The rooms are listed before the room is selected, since listing clears Combo3 and would lose
    // the selection.
    listRoomsOf(type);
    showEntry(Combo3, QString::number(room), row->roomShown);
    m_bedsRoom = {type, room};
    frame::setNumberBox(Text6, QString::number(bed));
    Text7->setText(row->name);
}

void frmRooms::MSF1_DblClick() {
    // Without the right to edit, a double click does nothing and gives no message.
    if (!frame::hasRight(Right::MasterRecordsEdit)) return;
    const int row = selectedRow(MSF1);
    if (row == 0) return;
    frame::guard([&] { loadType(MSF1->TextMatrix(row, 1).toLongLong()); });
}

void frmRooms::MSF2_DblClick() {
    if (!frame::hasRight(Right::MasterRecordsEdit)) return;
    const int row = selectedRow(MSF2);
    if (row == 0) return;
    // The type comes from column 1, which is hidden but still filled; the room number alone would
    // not identify the row.
    frame::guard([&] { loadRoom(MSF2->TextMatrix(row, 1).toLongLong(), MSF2->TextMatrix(row, 3).toLongLong()); });
}

void frmRooms::MSF3_DblClick() {
    if (!frame::hasRight(Right::MasterRecordsEdit)) return;
    const int row = selectedRow(MSF3);
    if (row == 0) return;
    frame::guard([&] { loadBed(MSF3->TextMatrix(row, 1).toLongLong(), MSF3->TextMatrix(row, 3).toLongLong(), MSF3->TextMatrix(row, 5).toLongLong()); });
}

}  // namespace inpatient
