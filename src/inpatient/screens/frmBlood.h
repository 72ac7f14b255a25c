#pragma once
// The blood donors of the admitted patient: the admission desk fills the patient frame and
// shows the screen modally; donors are written at once by Save and removed by delete. Its
// Close makes the admission desk refill its donor lists.
#include <QDate>

#include "frame/widgets/screen.h"
#include "inpatient/blooddonors.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class frmBlood : public frame::Screen {
    Q_OBJECT
public:
    explicit frmBlood(QWidget *parent = nullptr);

    // PR number, patient number, name, consultant entry, blood group.
    void LoadRecord(const QVariantList &arguments) override;
    void presented() override { Form_Activate(); }

    void Form_Activate();
    void cmdSave_Click();
    void cmdNew_Click();
    void cmdLoad_Click();  // also a double-click on the grid
    void cmdDelete_Click();
    void cmdClose_Click();

private:
    void clearEntry();
    void fillGrid();
    // The donor read (the read a save compares with taken first) and shown in the entry boxes;
    // a donor gone leaves a new donor's entry.
    void loadDonor(int sno);
    int selectedSerial() const;
    QString prNo() const;

    BloodDonorStore m_store;
    // The donor in the entry boxes when it is one already written (loaded or just saved); 0 for
    // a new donor, whose serial the save takes: the one shown is only the expected one.
    int m_editedSerial = 0;
    frame::RecordRead m_read;  // that donor as read when it was shown

    QLabel *lblPRNO = nullptr, *lblPID = nullptr, *lblName = nullptr, *lblConsultant = nullptr, *lblBloodGroup = nullptr;
    QLineEdit *txtSNo = nullptr, *txtName = nullptr, *txtAddress = nullptr, *txtCNIC = nullptr, *txtContact = nullptr,
              *txtManagedBy = nullptr;
    QDateEdit *dtpDate = nullptr;
    QComboBox *cboBloodGroup = nullptr;
    QPushButton *cmdSave = nullptr, *cmdNew = nullptr, *cmdLoad = nullptr, *cmdDelete = nullptr, *cmdClose = nullptr;
    frame::FlexGrid *MSBlood = nullptr;
};

}  // namespace inpatient
