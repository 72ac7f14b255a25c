#pragma once
// The four equipment vouchers (purchase, issue, withdrawal, return) as one screen with the
// member's parameters: the entry tab, the view tab of saved vouchers and the reports tab.
#include "frame/widgets/screen.h"
#include "stores/equipmentvoucher.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace stores {

class EquipVoucherViewer;

class frmEqVoucher : public frame::Screen {
    Q_OBJECT
public:
    explicit frmEqVoucher(EquipMove move);

    void RecalcAllEquipment();
    void ResetEquipVoucher();
    void ConfirmRefresh();
    void SetEquipGrid();
    void ShowAssetName();
    void ToggleDateFilter();
    void ToggleItemFilter();
    bool EquipLineExists(qint64 fid) const;
    void EditEquipLine(int row);
    void ShowEquipVoucher(qint64 number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void findItem();
    void PickEquipItem(int key);
    void takeItem(qint64 fid, const QString &name, QWidget *stayOnDuplicate);
    void completeLine();
    void save();
    void report();
    friend class EquipVoucherViewer;
    void StepDocumentNumber(int key);
    void LoadDocumentNumber();
    qint64 section() const;

    EquipMove m_move;
    const EquipMoveKind &m_kind;
    int m_lineCounter = 1;
    bool m_editing = false;
    int m_editedLine = 0;
    int m_state = 1;  // 1 clear, 2 lines typed, 3 saved
    qint64 m_lastSaved = 0;

    QTabWidget *tabs = nullptr;
    QLineEdit *voucherNo = nullptr, *lineNo = nullptr, *code = nullptr, *name = nullptr, *qty = nullptr;
    QLineEdit *date = nullptr;
    QComboBox *sections = nullptr;
    frame::FlexGrid *lines = nullptr, *pickList = nullptr;
    QLineEdit *viewNo = nullptr, *viewDate = nullptr, *viewSection = nullptr;
    frame::FlexGrid *viewLines = nullptr;
    class EquipVoucherViewer *viewer = nullptr;
    QComboBox *reportSections = nullptr;
    QCheckBox *itemFilter = nullptr, *dateFilter = nullptr;
    QLineEdit *reportItemNo = nullptr, *reportItemName = nullptr;
    QDateEdit *from = nullptr, *to = nullptr;
};

}  // namespace stores
