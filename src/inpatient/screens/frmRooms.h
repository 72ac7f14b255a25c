#pragma once
// The ward masters: room types, rooms with their daily charge, and beds, on three tabs.
#include <utility>

#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "inpatient/roomstore.h"
#include "inpatient/masters.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class frmRooms : public frame::Screen {
    Q_OBJECT
public:
    explicit frmRooms(QWidget *parent = nullptr);

    void ClearAll();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void cmdReport_Click();
    void Combo1_Click();  // room type on "Rooms"
    void Combo2_Click();  // room type on "Beds"
    void Combo3_Click();  // room on "Beds"
    void MSF1_DblClick();
    void MSF2_DblClick();
    void MSF3_DblClick();

private:
    enum Tab { TypesTab = 0, RoomsTab = 1, BedsTab = 2 };
    void setUp();
    void fillTypes();
    void fillRooms();
    void fillBeds();
    void showRefusal(const Refusal &refusal, bool warning);
    static int selectedRow(const frame::FlexGrid *grid);
    // The row read for editing (the read a save compares with taken first) and shown; a row gone
    // empties its boxes.
    void loadType(qint64 type);
    void loadRoom(qint64 type, qint64 room);
    void loadBed(qint64 type, qint64 room, qint64 bed);
    // After a save refused for another desk's change: the lists read again, the row loaded on
    // the tab shown as stored.
    void showStored(int tab);
    // The next number offered for a new room type, a new room of the chosen type, or a new bed.
    void offerType();
    void offerRoom();
    void offerBed();
    // The tab's boxes emptied for a new row under the number offered.
    void offerNew(int tab);
    // The type and room the "Beds" tab's lists show.
    std::pair<qint64, qint64> bedsRoomShown() const;
    // The "Beds" tab's list of rooms filled with the type's.
    void listRoomsOf(qint64 type);

    RoomStore m_store;
    // Each tab's row as read for editing, or the number it offers for a new one.
    frame::MasterOnScreen m_type{roomTypeTable()}, m_room{roomTable()}, m_bed{bedTable()};
    // What the lists showed when the numbers were last offered or loaded under them: the type of
    // the room number, and the type and room of the bed number. A choice of the same entry again
    // leaves the number, and the record it names, as they were.
    qint64 m_roomsType = -1;
    std::pair<qint64, qint64> m_bedsRoom{-1, -1};
    // The type whose rooms the "Beds" tab's list of rooms holds (-1: none yet).
    qint64 m_roomsListed = -1;
    QTabWidget *SSTab1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;                   // type id, type name
    QComboBox *Combo1 = nullptr;                                    // room type
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr; // room id, name, daily charges
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr;                 // bed's room type and room
    QLineEdit *Text6 = nullptr, *Text7 = nullptr;                   // bed id, bed name
    frame::FlexGrid *MSF1 = nullptr, *MSF2 = nullptr, *MSF3 = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClear = nullptr, *cmdDelete = nullptr, *cmdClose = nullptr, *cmdReport = nullptr;
};

}  // namespace inpatient
