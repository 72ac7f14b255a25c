#pragma once
// The monthly attendance sheet shown one day at a time for a session (and a category), the
// day's marks typed into the grid.
#include "frame/widgets/screen.h"
#include "staff/attendancestore.h"
#include "staff/holidaystore.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace frame {
class GridView;
}

namespace staff {

class AttendanceDayModel;

class frmStaffAtt : public frame::Screen {
    Q_OBJECT
public:
    explicit frmStaffAtt(QWidget *parent = nullptr);
    ~frmStaffAtt() override;

    // Shows the chosen day of the chosen session (and category) again.
    void ShowDay();
    void Command3_Click();  // Create This Month
    void Command2_Click();  // Report
    void Command1_Click();  // Close

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    qint64 category() const;
    // Writes the marks typed into a row once the cursor has left it; false, with the refusal
    // shown, when another desk marked the day otherwise meanwhile.
    bool writeBack(int row);

    AttendanceStore m_store;
    HolidayStore m_holidays;
    QString m_weeklyHoliday;
    AttendanceDayModel *m_day = nullptr;
    int m_row = 0;  // the grid's current data row (1 is the first), whose marks are not yet written
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QDateEdit *DTP = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr;
    frame::GridView *GrdSub = nullptr;
    QPushButton *Command3 = nullptr, *Command2 = nullptr, *Command1 = nullptr;
};

}  // namespace staff
