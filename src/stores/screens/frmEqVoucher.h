#pragma once
// The four equipment vouchers (purchase, issue, withdrawal, return) as one screen with the
// member's parameters: the entry tab (a document desk whose policy is EquipVoucherPolicy), the
// view tab of saved vouchers and the reports tab.
#include <memory>

#include "frame/widgets/screen.h"
#include "stores/equipmentvoucher.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
class GridView;
}  // namespace frame

namespace stores {

class EquipVoucherPolicy;
class EquipVoucherViewer;

class frmEqVoucher : public frame::Screen {
    Q_OBJECT
public:
    explicit frmEqVoucher(EquipMove move);
    ~frmEqVoucher() override;

    void RecalcAllEquipment();
    // A new voucher: the entry tab emptied, the view and reports tabs set back.
    void ResetEquipVoucher();
    // "Clear": asks first while typed lines are not saved.
    void ConfirmRefresh();
    void ShowAssetName();
    void ToggleDateFilter();
    void ToggleItemFilter();
    void ShowEquipVoucher(qint64 number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class EquipVoucherPolicy;
    friend class EquipVoucherViewer;
    void buildUi();
    // The view and reports tabs' part of a reset.
    void resetViewAndReports();
    void report();
    void StepDocumentNumber(int key);
    void LoadDocumentNumber();

    EquipMove m_move;
    const EquipMoveKind &m_kind;
    qint64 m_lastSaved = 0;  // the highest voucher number, as the view tab steps to it

    QTabWidget *tabs = nullptr;
    // Entry tab.
    QLineEdit *voucherNo = nullptr, *date = nullptr;
    QComboBox *section = nullptr;  // none on the purchase
    QLineEdit *lineNo = nullptr, *code = nullptr, *itemName = nullptr, *qty = nullptr;
    frame::GridView *lines = nullptr, *pickList = nullptr;
    QPushButton *saveButton = nullptr, *clearButton = nullptr;
    // View tab.
    QLineEdit *viewNo = nullptr, *viewDate = nullptr, *viewSection = nullptr;
    frame::FlexGrid *viewLines = nullptr;
    EquipVoucherViewer *viewer = nullptr;
    // Reports tab.
    QComboBox *reportSection = nullptr;
    QCheckBox *itemFilter = nullptr, *dateFilter = nullptr;
    QLineEdit *reportItemNo = nullptr, *reportItemName = nullptr;
    QDateEdit *from = nullptr, *to = nullptr;

    std::unique_ptr<EquipVoucherPolicy> m_policy;
};

}  // namespace stores
