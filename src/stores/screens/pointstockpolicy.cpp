/*
 * Gives the voucher steps their look-ups, line checks and item pick for documents that draw on a
 * point's stock. Each step asks point() when it runs and reads stock through m_points.
 */
#include "stores/screens/pointstockpolicy.h"

#include <QLineEdit>
#include <utility>

#include "frame/widgets/documentdesk.h"
#include "frame/widgets/itempicker.h"
#include "platform/ui/ui.h"
#include "stores/itemsearch.h"

namespace stores {

// The item and search look-ups call point() at each use, not once here, so they follow the point
// in force at that moment.
PointStockPolicy::PointStockPolicy(frame::Screen *screen, const PointVoucherForm &form, PointVoucherTexts texts, PointVoucherWork work,
                                   qint64 (*expectedNumber)())
    : PointVoucherPolicy(screen, form, std::move(texts), std::move(work), expectedNumber,
                         {.items = [this](const QString &typed) { return IssueReturnStore::itemChoice(typed, point()); },
                          .search = [this](const QString &typed) { return IssueReturnStore::itemSearch(typed, point()); },
                          .sameGroup = &IssueReturnStore::sameGeneric,
                          .name = &issuedItemName}) {}

void PointStockPolicy::ShowBatchStock(const QString &code) { showStock(m_points.batchStock(code, point())); }

// The order matters: an empty batch is refused before the duplicate test, and stockChecked() sees
// only a batch that passed both.
bool PointStockPolicy::lineChecked() {
    const QString code = codeBox()->text().trimmed(), batch = batchBox()->text().trimmed();
    if (batch.isEmpty()) {
        ui::message(QStringLiteral("Enter Item Batch Please."), QStringLiteral("Batch"), ui::Icon::Critical);
        batchBox()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (desk().refuseDuplicate(code, batch, batchBox())) return false;
    return stockChecked(code, batch);
}

void PointStockPolicy::pickItem(const frame::PickedItem &item) {
    codeBox()->setText(item.code);
    nameBox()->setText(item.name);
    batchBox()->setText(m_points.proposedBatch(item.code, point()));
    batchBox()->setFocus(Qt::OtherFocusReason);
    ShowBatchStock(item.code);
}

}  // namespace stores
