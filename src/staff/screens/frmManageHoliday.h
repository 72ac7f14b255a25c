#pragma once
// The weekly holiday and the calendar holidays of each session, one holiday edited at a time.
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "staff/holidaystore.h"
#include "staff/masters.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmManageHoliday : public frame::Screen {
    Q_OBJECT
public:
    explicit frmManageHoliday(QWidget *parent = nullptr);

    void Option_Click(int day);  // Option1 ... Option7, Sunday first
    void Combo1_Click();
    void M1_Click(int row);
    void Command1_Click();  // Save
    void Command5_Click();  // New
    void Command3_Click();  // Delete
    void Command2_Click();  // Report
    void Command4_Click();  // Close

private:
    void load();
    void startNew();
    // The holiday in the entry area, read before it is shown; false when it is gone.
    bool showHoliday(const QString &session, qint64 serial);
    void fillGrid();
    void enableByRight();

    // The session and serial the entry area shows.
    QVariantList shownKey() const;
    // The serial of a new holiday of the session shown, offered in the entry area.
    void offerSerial();

    HolidayStore m_store;
    // The holiday clicked or saved, as read before it was shown, or the serial offered for a new
    // one: the serial is a label, never typed.
    frame::MasterOnScreen m_holiday{holidayTable()};  // the serial is a label: never typed
    QRadioButton *Option[7] = {};
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QComboBox *Combo1 = nullptr;
    frame::FlexGrid *M1 = nullptr;
    QPushButton *Command1 = nullptr, *Command5 = nullptr, *Command3 = nullptr, *Command2 = nullptr, *Command4 = nullptr;
};

}  // namespace staff
