// frmtransport's controls, tab by tab.
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"
#include "staff/screens/frmtransport.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

// The entry frame of a tab: its fields one per row, its buttons under them.
QGroupBox *entryFrame(frame::Form &form, const QString &name, const QString &caption, std::initializer_list<QWidget *> fields,
                      std::initializer_list<QWidget *> buttons) {
    QGroupBox *box = form.frame(name, caption);
    auto *rows = new QFormLayout;
    for (QWidget *w : fields) {
        QWidget *label = frame::Form::captionLabel(w);  // found beside the field, so before it moves
        w->setParent(box);
        // The label follows its field into the box, or it would stay behind on the tab page,
        // outside the frame's layout. A field without a caption gives null.
        if (label) label->setParent(box);
        frame::Form::addRow(rows, w);
    }
    // Built on the box, the layout installs itself there and is deleted with it; the layouts added
    // below become its children, so nothing here needs deleting.
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(rows);
    layout->addLayout(frame::Form::buttonRow(buttons));
    return box;
}

// A record tab: its entry frame above the list of its records, with the day the list shows
// (when it has one) and the button that loads the chosen record back into the frame.
void layRecordTab(QWidget *tab, QGroupBox *entry, QWidget *dayPicker, frame::FlexGrid *grid, QPushButton *editButton) {
    auto *top = new QHBoxLayout;
    // Null for a list that does not go by day, as for the vehicles; the row then holds just the
    // edit button.
    if (dayPicker) {
        top->addWidget(frame::Form::captionLabel(dayPicker));
        top->addWidget(dayPicker);
    }
    // The stretch takes the spare width and pushes the edit button to the right edge.
    top->addStretch(1);
    top->addWidget(editButton);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(entry);
    layout->addLayout(top);
    // The grid is the one item with a stretch factor, so extra height goes to the list and not to
    // the entry frame.
    layout->addWidget(grid, 1);
}

QPushButton *editButton(frame::Form &form, const char *name) {
    // The name becomes the control's object name, which is what refused searches by.
    QPushButton *edit = form.button(QString::fromLatin1(name), QStringLiteral("Edit"));
    edit->setToolTip(QStringLiteral("Edit the selected Record"));
    return edit;
}

QDateEdit *dayPicker(frame::Form &form, const char *name, const char *caption) {
    QDateEdit *date = form.dateEdit(QString::fromLatin1(name), caption);
    // The month is written as a short name, so day and month cannot be mistaken for each other.
    date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    return date;
}

}  // namespace

// Runs once, from the constructor, and sets the pointers that wireControls and the fill methods
// use. Each tab makes its controls first and lays them out afterwards, because the layout helpers
// take the finished widgets and their captions.
void frmtransport::buildControls() {
    frame::Form form(this);
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Transport"));

    // Basics: the driver category and the vehicle types.
    QWidget *basics = frame::Form::tab(SST, QStringLiteral("Basics"));
    frame::Form b = form.within(basics);
    // The driver category is one setting and not a record of this tab's list, so it stays outside
    // the entry frame and has its own save button.
    Combo1 = b.comboBox("Combo1", "Set Driver Category:");
    WB1 = b.button("WB1", "Save");
    Text1 = b.lineEdit("Text1", "Type ID:");
    Text2 = b.lineEdit("Text2", "Type Name:");
    WB2 = b.button("WB2", "Save");
    WB3 = b.button("WB3", "Clear");
    WB3->setToolTip(QStringLiteral("Clear the above list"));
    WB4 = b.button("WB4", "Edit");
    WB4->setToolTip(QStringLiteral("Update the selected record"));
    WB5 = b.button("WB5", "Delete");
    WB5->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    MSTY = b.listGrid("MSTY", QStringLiteral("Vehicle Types"));
    {
        // Laid out by hand and not by layRecordTab: the category line stands on top, and the edit
        // button sits in the entry frame with the others.
        auto *layout = new QVBoxLayout(basics);
        auto *category = new QHBoxLayout;
        category->addWidget(frame::Form::captionLabel(Combo1));
        category->addWidget(Combo1, 1);
        category->addWidget(WB1);
        layout->addLayout(category);
        layout->addWidget(entryFrame(b, QStringLiteral("Frame1"), QStringLiteral("Vehicle Types"), {Text1, Text2}, {WB2, WB3, WB4, WB5}));
        layout->addWidget(MSTY, 1);
    }

    // Vehicles.
    QWidget *vehicles = frame::Form::tab(SST, QStringLiteral("Vehicles"));
    frame::Form v = form.within(vehicles);
    Text3 = v.lineEdit("Text3", "V.ID:");
    Combo2 = v.comboBox("Combo2", "Type:");
    Text4 = v.lineEdit("Text4", "Registration #");
    Text5 = v.lineEdit("Text5", "Vehicle Name:");
    Combo3 = v.comboBox("Combo3", "Driver Name:");
    CmdSave = v.button("CmdSave", "Save");
    CmdDel = v.button("CmdDel", "Delete");
    CmdClear = v.button("CmdClear", "Clear");
    CmdRep = v.button("CmdRep", "Report");
    CmdClose = v.button("CmdClose", "Close");
    CmdEdit = editButton(v, "CmdEdit");
    MSVN = v.listGrid("MSVN", QStringLiteral("Vehicles"));
    // No day picker is passed, since the vehicle list is not kept by day.
    layRecordTab(vehicles,
                 entryFrame(v, QStringLiteral("Frame2"), QStringLiteral("Vehicle Entry"), {Text3, Combo2, Text4, Text5, Combo3},
                            {CmdSave, CmdDel, CmdClear, CmdRep, CmdClose}),
                 nullptr, MSVN, CmdEdit);

    // The routes run on a day.
    QWidget *routes = frame::Form::tab(SST, QStringLiteral("Active Routs"));
    frame::Form r = form.within(routes);
    Text7 = r.lineEdit("Text7", "S.No:");
    DTP = dayPicker(r, "DTP", "Date:");
    Combo4 = r.comboBox("Combo4", "Vehicle:");
    Text6 = r.lineEdit("Text6", "Rout Name:");
    WB6 = r.button("WB6", "Save");
    WB7 = r.button("WB7", "Delete");
    WB8 = r.button("WB8", "Clear");
    WB9 = r.button("WB9", "Report");
    WB10 = r.button("WB10", "Close");
    // Has the same caption as DTP but another task: DTP is the date stored with the route, DTP2
    // picks the day the grid and the report show.
    DTP2 = dayPicker(r, "DTP2", "Date:");
    WB11 = editButton(r, "WB11");
    MSAR = r.listGrid("MSAR", QStringLiteral("Active Routs"));
    layRecordTab(routes, entryFrame(r, QStringLiteral("Frame3"), QStringLiteral("Active Routs"), {Text7, DTP, Combo4, Text6}, {WB6, WB7, WB8, WB9, WB10}),
                 DTP2, MSAR, WB11);

    // The emergency calls attended.
    QWidget *calls = frame::Form::tab(SST, QStringLiteral("Emergency Entertained"));
    frame::Form e = form.within(calls);
    Text8 = e.lineEdit("Text8", "S.No:");
    // Also decides what Combo6 offers, as the routes there are those of this day. DTP3 below only
    // picks the day of the list.
    DTPE = dayPicker(e, "DTPE", "Date:");
    Combo5 = e.comboBox("Combo5", "Vehicle:");
    Combo6 = e.comboBox("Combo6", "Rout :");
    Text10 = e.lineEdit("Text10", "Name:");
    Text9 = e.textBox("Text9", "Details:");
    // One call ties the typed boxes of all four tabs to their stored columns. It stands here
    // because the pointers are copied into the list, and Text9, the last of them, has only just
    // been made. A new typed box needs its column added.
    frame::storeInto({{Text2, stored::VehicleTypeName}, {Text4, stored::VehicleRegistration}, {Text5, stored::VehicleName},
                      {Text6, stored::RouteName}, {Text10, stored::EmergencyName}, {Text9, stored::EmergencyDetails}});
    // Keeps the details box to a few lines, so that the list below keeps its share of the height.
    Text9->setMaximumHeight(70);
    WB12 = e.button("WB12", "Save");
    WB13 = e.button("WB13", "Delete");
    WB14 = e.button("WB14", "Clear");
    WB15 = e.button("WB15", "Report");
    WB16 = e.button("WB16", "Close");
    DTP3 = dayPicker(e, "DTP3", "Date:");
    WB17 = editButton(e, "WB17");
    MSEm = e.listGrid("MSEm", QStringLiteral("Emergency Entertained"));
    layRecordTab(calls,
                 entryFrame(e, QStringLiteral("Frame4"), QStringLiteral("Record Emergency"), {Text8, DTPE, Combo5, Combo6, Text10, Text9},
                            {WB12, WB13, WB14, WB15, WB16}),
                 DTP3, MSEm, WB17);

    // Made on the screen itself and placed under the tabs, so it can be reached from each of them;
    // the Basics tab has no close button of its own.
    WanButton1 = form.button("WanButton1", "Close");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SST, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton1}));
    // Keys come only from code: startNew, save and showRow set them, and setText still works on a
    // read-only box. Were typing allowed, the number shown could differ from the one m_rows has
    // read or offered.
    for (QLineEdit *key : {Text1, Text3, Text7, Text8}) key->setReadOnly(true);
    resize(900, 640);
}

}  // namespace staff
