#pragma once
// The employee register: an employee typed, saved, loaded by number, deleted, activated and
// de-activated; his out-patient departments, his photo and card image, his printed page.
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "staff/employeestore.h"
#include "staff/masters.h"
#include "staff/staffpictures.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmEmp : public frame::Screen {
    Q_OBJECT
public:
    explicit frmEmp(QWidget *parent = nullptr);
    // The first showing resets the screen (which may close it again for a missing list).
    void presented() override;

    // Reset: the next number, defaults, the master-list checks (which may close the screen).
    void ClearAll();
    // Enter in the number box: load the number shown (an empty box resets and shows "0").
    void Text1_KeyPress();
    void picRetrieve1(qint64 eid);
    void picRetrieve2(qint64 eid);
    // The number the box shows: the employee loaded, the one expected, or one typed.
    qint64 shownNumber() const;
    // The search's pick: the number written into the box and loaded.
    void loadPicked(qint64 eid);

    void WB12_Click();  // Save
    void WB13_Click();  // Print
    void WB14_Click();  // Clear
    void WB15_Click();  // Delete
    void WB16_Click();  // Close
    void WB17_Click();  // Search
    void WB18_Click();  // Prev
    void WB19_Click();  // Next
    void WB20_Click();  // Add Details
    void WB11_Click();  // activate or de-activate
    void WB1_Click();   // attach the selected department
    void WB4_Click();   // attach all
    void WB2_Click();   // detach the selected
    void WB3_Click();   // detach all
    void addPicture(StaffPicture which);     // WB5, WB8
    void deletePicture(StaffPicture which);  // WB7, WB10

private:
    void buildControls();
    void connectHandlers();
    // Empties the screen and puts the defaults back; false when a master list is missing
    // (the screen was then closed).
    bool reset();
    void load(qint64 eid);
    void show(const Employee &e);
    Employee typed() const;
    void fillStaffTypes();
    void fillDesignations();
    // The stored codes shown in their lists; the staff types and designations follow the
    // category and type shown, as a user's choice would.
    void showMasters(qint64 department, qint64 category, qint64 staffType, qint64 designation, qint64 dutyType);
    // The master lists read again, the entries still there kept chosen.
    void refillLists();
    // After a refusal: the employee as stored when another desk changed or deleted him, else the
    // lists read again with the typing kept.
    void showStored();
    void refused(const frame::Refusal &refusal);
    void fillAttachments();
    void showPictures();
    // The picture shown, its read kept for its next store or remove.
    void showPicture(StaffPicture which);
    void setLoadedButtons(bool active);
    void setDepartmentButtons();
    void statusChanged();
    void consultantChanged();
    void exportPicture(qint64 eid, StaffPicture which);

    EmployeeStore m_store;
    qint64 m_highest = 0;
    qint64 m_loaded = 0;  // the employee shown; 0 while the box holds the expected number
    // His row as read before he was shown, or as this screen last wrote it; else the number the
    // box offers, or reads as free. The box is typed into: a number typed names the employee
    // under it for Delete.
    frame::MasterOnScreen m_employee{employeeTable()};
    frame::RecordRead m_pictureRead[2];  // his photo and card image, as read before they were shown
    bool m_opened = false;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr, *Combo6 = nullptr,
              *Combo7 = nullptr;
    QDateEdit *DTB = nullptr, *DTH = nullptr, *DTDep = nullptr;
    QCheckBox *mmCC = nullptr, *mmC1 = nullptr;
    frame::FlexGrid *MSDp = nullptr, *MSAD = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;
    QPushButton *WB[21] = {};
};

}  // namespace staff
