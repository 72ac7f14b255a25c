#pragma once
// "Stock Card" of the issue points: what a point keeps per item (units per pack, retail,
// minimum quantity, shelf), the point's stock list and reports, its quantity rebuild, the
// minimum quantities and the prices of each batch. Items reach a point by stock issue only;
// this card never adds a point row.
#include <functional>

#include "frame/widgets/screen.h"
#include "stores/pointstockstore.h"
#include "stores/screens/cardparts.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace stores {

class PointMinimumTab;
class BatchPricesTab;

class frmStockCard2 : public frame::Screen {
    Q_OBJECT
public:
    frmStockCard2();

    void ClearCard();
    bool CHK();
    void LoadItemList();

    void txtCode_Enter();
    void txtPack_LostFocus();
    void cboPoint_Enter();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdListReport_Click();
    void cmdRefresh_Click();
    void grdList_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, named as the screen names them.
    QTabWidget *SSTab1 = nullptr;
    // The first tab: the item at the chosen point.
    QComboBox *cboPoint = nullptr;
    QLineEdit *txtCode = nullptr, *txtName = nullptr, *txtPacking = nullptr, *txtRetail = nullptr, *txtCost = nullptr, *txtStax = nullptr,
              *txtLocation = nullptr, *txtMinQty = nullptr, *txtQty = nullptr, *txtPack = nullptr;
    TypeOptions entryTypes;  // optGeneral, optSehatCard and the marker imgSehatCard
    QPushButton *cmdSave = nullptr, *cmdClear = nullptr, *cmdClose = nullptr;
    // "List of Stock Items ": the point list cboListPoint chooses it
    ItemListTab list;
    QPushButton *cmdListReport = nullptr, *cmdRefresh = nullptr;

    PointMinimumTab *minimumTab = nullptr;
    BatchPricesTab *batchTab = nullptr;

    void buildControls();
    void wireControls();
    void Form_Load();
    void SetUp();
    void applyRights();
    int cardPoint() const;
    int listPoint() const;
    ProductType listType() const;
    void showItem(const PointItem &item);
    void refuse(const frame::Refusal &refusal);
    PointItemEdit typedItem() const;

    // The item's row at the card's point as stored, read first as its save compares it.
    void showStored(const QString &code);
    // Another tab wrote the row the card shows (its read taken again with the write): the boxes
    // of what it wrote show it as stored, the other boxes keep what was typed.
    void showWritten(const std::function<void(const PointItem &)> &boxes);

    PointStockStore m_store;
    // Of the row the card shows; the other tabs' writes to that row take it again (CardRead).
    frame::RecordRead m_read;
};

}  // namespace stores
