#pragma once
// The doctor block of one consultant: the lines his slips and receipts print beside the
// letterhead. The employee screen opens it by name with the employee's number.
//
//   frame::OpenOptions o;  o.modal = true;
//   frame::openScreen("frmDoctorInfo", o, {eid});   // LoadRecord runs LoadEmp(eid)
#include "frame/widgets/screen.h"
#include "reception/doctorblock.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace reception {

class frmDoctorInfo : public frame::Screen {
    Q_OBJECT
public:
    explicit frmDoctorInfo(QWidget *parent = nullptr);

    // Arguments: the employee's number (EID).
    void LoadRecord(const QVariantList &arguments) override;
    // Shows the consultant's lines; a number that names no single staff row changes nothing.
    void LoadEmp(qint64 eid);
    void Command111_Click();  // Save
    void Command555_Click();  // Close

private:
    QLabel *EmpNo = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QPushButton *Command111 = nullptr, *Command555 = nullptr;

    DoctorBlockStore m_store;
    frame::RecordRead m_read;  // the lines shown, as read before they were shown
    qint64 m_eid = 0;           // the employee whose lines are shown; the label only shows it
};

}  // namespace reception
