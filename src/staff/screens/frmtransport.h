#pragma once
// The transport register: vehicle types and the driver category, vehicles, the day's routes
// and the emergency calls attended, one tab each.
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "staff/transportstore.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmtransport : public frame::Screen {
    Q_OBJECT
public:
    explicit frmtransport(QWidget *parent = nullptr);

    void ClearAll();
    void WB1_Click();       // save the driver category
    void save(TransportList list);
    void edit(TransportList list);
    void remove(TransportList list);
    void report(TransportList list);

private:
    void buildControls();
    void wireControls();
    void fillVehicleTypes();
    void fillVehicles();
    void fillDrivers();
    void fillRoutesOfCall();
    void fillGrid(TransportList list);
    // After a save or delete: the list's grid, and the pick lists on other tabs it feeds.
    void showChanged(TransportList list);
    // After a save refused for what another desk did: every pick list and grid read again, and
    // the tab's row shown as stored (its boxes emptied for a new row when it is gone). The list a
    // refusal names (an entry deleted, or made anew under its number) is left with nothing picked.
    void showStoredLists(const frame::Refusal &refusal);
    void showStored(TransportList list, const frame::Refusal &refusal);
    // The stored row in the tab's boxes, read before it is shown; the boxes emptied for a new row
    // when another desk deleted it.
    void showRow(TransportList list, qint64 id);
    // The tab's key box offers the number a new row is expected to take.
    void startNew(TransportList list);
    TransportEntry entryOf(TransportList list) const;
    qint64 keyShown(TransportList list) const;
    QLineEdit *keyBox(TransportList list) const;
    frame::FlexGrid *gridOf(TransportList list) const;
    void refused(const frame::Refusal &refusal);

    TransportStore m_store;
    // Per tab, the row its boxes hold: read when its edit button loaded it or a save here wrote
    // it, else the number its key box offers for a new row (which another desk may take first).
    // Every key box is read-only: a key not read is the one offered.
    frame::MasterOnScreen m_rows[4]{frame::MasterOnScreen(transportMaster(TransportList::VehicleType)), frame::MasterOnScreen(transportMaster(TransportList::Vehicle)),
                                    frame::MasterOnScreen(transportMaster(TransportList::Route)), frame::MasterOnScreen(transportMaster(TransportList::Emergency))};

    QTabWidget *SST = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr, *Combo6 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text10 = nullptr;
    QPlainTextEdit *Text9 = nullptr;
    QDateEdit *DTP = nullptr, *DTP2 = nullptr, *DTP3 = nullptr, *DTPE = nullptr;
    frame::FlexGrid *MSTY = nullptr, *MSVN = nullptr, *MSAR = nullptr, *MSEm = nullptr;
    QPushButton *WB1 = nullptr, *WB2 = nullptr, *WB3 = nullptr, *WB4 = nullptr, *WB5 = nullptr;
    QPushButton *CmdSave = nullptr, *CmdDel = nullptr, *CmdClear = nullptr, *CmdRep = nullptr, *CmdClose = nullptr, *CmdEdit = nullptr;
    QPushButton *WB6 = nullptr, *WB7 = nullptr, *WB8 = nullptr, *WB9 = nullptr, *WB10 = nullptr, *WB11 = nullptr;
    QPushButton *WB12 = nullptr, *WB13 = nullptr, *WB14 = nullptr, *WB15 = nullptr, *WB16 = nullptr, *WB17 = nullptr;
    QPushButton *WanButton1 = nullptr;
};

}  // namespace staff
