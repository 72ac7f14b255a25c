#include "stores/screens/frmIssueRet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ui.h"

namespace stores {

frmIssueRet::frmIssueRet()
    : PointEntryScreen({.objectName = QStringLiteral("frmIssueRet"),
                        .caption = QStringLiteral("Stock Isssed Returned"),
                        .title = QStringLiteral("ISSUE RETURNED"),
                        .pointCaption = QStringLiteral("Returned From :"),
                        .headerTable = QStringLiteral("IssRM"),
                        .numberColumn = QStringLiteral("IRNo"),
                        .workTable = QStringLiteral("TempIssRet"),
                        .nameTable = QStringLiteral("StockIssued"),
                        .notFound = QStringLiteral("Item Not found. Please add the item in StockIssued card first."),
                        .saveRight = frame::Right::PharmacyIssueReturn,
                        .printNeedsRight = false,
                        .clock = false,
                        .itemQuery = [this](const QString &typed) { return IssueReturnStore::itemChoice(typed, point()); },
                        .searchQuery = [this](const QString &typed) { return IssueReturnStore::itemSearch(typed, point()); },
                        .sameGroupQuery = &IssueReturnStore::sameGeneric}) {}

void frmIssueRet::itemChosen(const frame::ItemPick &item) {
    txtCode->setText(item.code);
    txtName->setText(item.name);
    txtBatch->setText(m_store.proposedBatch(item.code, point()));
    txtBatch->setFocus(Qt::OtherFocusReason);
    ShowBatchStock(item.code);
}

void frmIssueRet::ShowBatchStock(const QString &code) {
    const std::optional<ItemStockView> view = m_store.batchStock(code, point());
    if (!view) return;
    lblRetail->setText(view->retail);
    lblQty->setText(view->quantity);
    showPanels(view->panels);
}

bool frmIssueRet::lineChecked() {
    const QString code = txtCode->text().trimmed(), batch = txtBatch->text().trimmed();
    if (batch.isEmpty()) {
        ui::message(QStringLiteral("Enter Item Batch Please."), QStringLiteral("Batch"), ui::Icon::Critical);
        txtBatch->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (lines()->refuseDuplicate()) return false;
    // The packs of the batch at the point the goods come from; loose units do not count.
    return packsChecked(m_store.batchAvailable(code, batch, point()), m_store.heldAtAnyPoint(code));
}

void frmIssueRet::lineTaken() {
    lblRetail->setText(QStringLiteral("Retail : "));
    lblQty->setText(QStringLiteral("Qty : "));
}

}  // namespace stores
