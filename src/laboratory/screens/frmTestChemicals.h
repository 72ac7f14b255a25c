#pragma once
// "Test Chemicals": the usage formula of a laboratory test, typed line by line on the
// item-entry desk: the chemicals of the laboratory's point, what one stock unit holds, what
// one test uses, the unit and the tests a day. The chemical ledger opens it with a test.
#include <memory>

#include "frame/data/recordread.h"
#include "frame/widgets/screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace frame {
class FlexGrid;
class GridView;
}  // namespace frame

namespace laboratory {

class FormulaPolicy;

class frmTestChemicals : public frame::Screen {
    Q_OBJECT
public:
    frmTestChemicals();
    ~frmTestChemicals() override;

    // Enter in the test box: one test found loads its formula, several show the pick list.
    void TestBoxEnter();
    // The test's lines into the grid (none without the right to see formulas).
    void LoadTestChemicals(const QString &test);
    // arguments: the test code, put in the test box and entered.
    void LoadRecord(const QVariantList &arguments) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FormulaPolicy;
    void build();
    void takePickedTest();
    void hidePickList();
    bool boxEnter(QLineEdit *box);
    // After a refused save: the test's formula as stored, or the screen cleared when the test
    // is gone.
    void showStoredFormula();

    QLabel *lblTitle = nullptr;
    QLineEdit *txtTest = nullptr, *txtTestName = nullptr;
    frame::FlexGrid *grdTests = nullptr;
    QLabel *lblStatus = nullptr, *lblRetail = nullptr, *lblQty = nullptr, *lblTotal = nullptr;
    QLineEdit *txtSno = nullptr, *txtCode = nullptr, *txtName = nullptr, *txtQtyPU = nullptr, *txtPerTest = nullptr, *txtUnit = nullptr,
              *txtPerDay = nullptr;
    frame::GridView *MSFG = nullptr;
    QGroupBox *Frame4 = nullptr;
    QLineEdit *Text6 = nullptr;
    frame::GridView *DGp2 = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClear = nullptr, *cmdExit = nullptr;
    std::unique_ptr<FormulaPolicy> m_policy;
    QString m_loadedTest;    // the test whose formula the grid was loaded with
    frame::RecordRead m_read;  // that formula as read, for the save to hold
};

}  // namespace laboratory
