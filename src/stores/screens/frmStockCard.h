#pragma once
// "Stock Card": the main store's item master. Items are created and edited on "Entry", listed,
// deleted and their quantities rebuilt on "&List of Stock Items"; the minimum quantities, the
// stock reports and the short-expiry report with the expiry alert's days have tabs of their own.
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "stores/itemstore.h"
#include "stores/masters.h"
#include "stores/screens/cardparts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace stores {

class StockMinimumTab;
class StockReportingTab;
class ShortExpiryTab;

class frmStockCard : public frame::Screen {
    Q_OBJECT
public:
    frmStockCard();

    // Empties the card for a new item, proposes its code and applies the user's rights.
    void ClearCard();
    // The last item's code, and the proposed code when the numeric serial is ticked.
    void ShowNextCode();
    // Refuses a save (message, focus on the box) or puts the defaults into the empty boxes.
    bool CHK();
    void LoadItemList();

    void txtCode_Enter();
    void txtCDisc_Enter();
    void txtCDisc_Home();
    void txtDisc_Enter();
    void cboCompany_Click();
    void txtCompanySearch_Change();
    void chkNumericSerial_Click();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdListReport_Click();
    void grdList_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, named as the screen names them.
    QTabWidget *SSTab1 = nullptr;
    // "Entry"
    QLineEdit *txtCode = nullptr, *txtName = nullptr, *txtPacking = nullptr, *txtRetail = nullptr, *txtCDisc = nullptr, *txtTP = nullptr,
              *txtDisc = nullptr, *txtCost = nullptr, *txtStax = nullptr, *txtCompanySearch = nullptr;
    QComboBox *cboCompany = nullptr;
    TypeOptions entryTypes;  // optGeneral, optSehatCard and the marker imgSehatCard
    QLabel *lblSNo = nullptr, *lblCmpSNo = nullptr, *lblLastCode = nullptr;
    QCheckBox *chkNumericSerial = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClear = nullptr, *cmdExit = nullptr;
    // "&List of Stock Items": the company list cboListCompany narrows it
    ItemListTab list;
    QPushButton *cmdDelete = nullptr, *cmdRefresh = nullptr, *cmdListReport = nullptr;

    StockMinimumTab *minimumTab = nullptr;
    StockReportingTab *reportingTab = nullptr;
    ShortExpiryTab *expiryTab = nullptr;

    void buildControls();
    void wireControls();
    void Form_Load();
    void SetUp();
    void applyRights();
    void showItem(const StockItem &item);
    void selectCompany(int id, const QString &name);
    void fillEntryCompanies(const db::Statement &statement);
    ItemListFilter listFilter() const;
    ProductType listType() const;
    StockItemEdit typedItem() const;
    void refuse(const frame::Refusal &refusal);

    // The item as stored, read first as its save compares it; the card cleared when it is gone.
    void showStored(const QString &code);
    // The company lists as stored, the chosen company kept.
    void refreshCompanies();
    // After a refused save, by what another desk did: the item it changed or deleted as stored
    // (the card cleared when it is gone) and the list again; the company lists again when the
    // chosen one is gone, what was typed kept; nothing for a refusal of the card's own.
    void showAfterRefusal(const frame::Refusal &refusal);

    ItemStore m_store;
    QString m_loadedCode;  // the code of the item the card shows; empty for a new item
    // What the code box holds: the item the card read (found, or its code read as free), the code
    // proposed for a new item, or a code typed, which names the item under it.
    frame::MasterOnScreen m_item{itemTable()};
};

}  // namespace stores
