#pragma once
// "Lab Sample": the collection point. Finds an order by number or patient name, records the
// samples taken for it, lists the newest ordered tests with whether a result exists, opens an
// order's result report, and takes an ordered test off its order while nothing is entered for
// it and its charge is still in the open session.
#include "frame/data/recordread.h"
#include "frame/widgets/screen.h"
#include "laboratory/samplestore.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmLabSample : public frame::Screen {
    Q_OBJECT
public:
    explicit frmLabSample(QWidget *parent = nullptr);

    using frame::Screen::LoadRecord;
    // Opened with a laboratory number or a name: that order loaded.
    void LoadRecord(const QVariantList &arguments) override;

    void ClearAll();
    void LoadRecord(const QString &text);
    void RefreshSamples();
    void RefreshOrderTests();
    void SetSampleButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void applyRights();
    void showOrder(const QVariantList &row);
    void hidePickList();
    void clearSample();
    void cmdSave_Click();
    void cmdEdit_Click();
    // The sample of that number into the entry boxes as stored, in edit mode; the entry cleared
    // when another desk deleted it.
    void editSample(int id);
    void cmdDelete_Click();
    void grdTests_Click();
    void grdTests_DblClick();
    void cmdDeleteTest_Click();
    void cmdTestReport_Click();
    void showFlags();

    SampleStore m_store;
    int m_sampleId = 0;
    bool m_editMode = false;
    frame::RecordRead m_sampleRead;  // the edited sample as read, for its save to hold
    int m_orderDay = 0;   // 1 dated today, 2 an earlier day, 0 none loaded
    int m_visitState = 0;  // 0 out-patient, 1 admitted, 2 discharged

    QLineEdit *txtSearch = nullptr, *txtPRNo = nullptr, *txtPName = nullptr, *txtRDate = nullptr, *txtConsultant = nullptr,
              *txtDepartment = nullptr, *txtSample = nullptr, *txtTubeNo = nullptr, *txtRemarks = nullptr, *txtSearchName = nullptr;
    QLabel *lblID = nullptr, *lblDay = nullptr, *lblAdmitted = nullptr;
    frame::FlexGrid *grdSamples = nullptr, *grdTests = nullptr, *grdPick = nullptr;
    QPushButton *cmdSave = nullptr, *cmdDelete = nullptr, *cmdClear = nullptr, *cmdEdit = nullptr, *cmdClose = nullptr, *cmdRefresh = nullptr,
                *cmdTestReport = nullptr, *cmdDeleteTest = nullptr, *cmdClearAll = nullptr;
};

}  // namespace laboratory
