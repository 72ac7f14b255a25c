#include "stores/screens/frmStockIssue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"

namespace stores {

frmStockIssue::frmStockIssue()
    : PointEntryScreen({.objectName = QStringLiteral("frmStockIssue"),
                        .caption = QStringLiteral("Purchase Return"),
                        .title = QStringLiteral("STOCK ISSUE"),
                        .pointCaption = QStringLiteral("Issued To:"),
                        .headerTable = QStringLiteral("IssueM"),
                        .numberColumn = QStringLiteral("IssNo"),
                        .workTable = QStringLiteral("TempIssue"),
                        .nameTable = QStringLiteral("Stock"),
                        .notFound = QStringLiteral("Item Not found. Please add the item in stock card first."),
                        .saveRight = frame::Right::StoreIssue,
                        .itemQuery = &IssueStore::itemChoice,
                        .searchQuery = &IssueStore::itemSearch}) {}

void frmStockIssue::LoadRecord(const QVariantList &arguments) {
    if (!arguments.isEmpty()) frame::guard([&] { LoadPurchForIssue(arguments.first().toLongLong()); });
}

void frmStockIssue::itemChosen(const frame::ItemPick &item) {
    txtCode->setText(item.code);
    txtName->setText(item.name);
    // A row of the search box carries its price; the code box's own item takes any batch not
    // at zero, the search box's one in stock.
    const bool searched = item.fields.contains(QStringLiteral("retail"));
    txtBatch->setText(m_store.proposedBatch(item.code, searched ? BatchProposal::Positive : BatchProposal::NotZero));
    if (searched) lblRetail->setText(QStringLiteral("Retail : ") + item.value(QStringLiteral("Retail")));
    txtBatch->setFocus(Qt::OtherFocusReason);
    ShowBatches(item.code);
}

void frmStockIssue::ShowBatches(const QString &code) {
    const std::optional<ItemStockView> view = m_store.batches(code);
    if (!view) return;
    lblRetail->setText(view->retail);
    lblQty->setText(view->quantity);
    showPanels(view->panels);
}

bool frmStockIssue::lineChecked() {
    if (lines()->refuseDuplicate()) return false;
    // Against the main-store batch alone; the save checks again with the batch locked.
    const QString code = txtCode->text().trimmed();
    return packsChecked(m_store.batchAvailable(code, txtBatch->text().trimmed()), m_store.itemExists(code));
}

void frmStockIssue::LoadPurchForIssue(qint64 crd) {
    // A purchase starts a new issue: whatever was typed before goes first.
    ClearAll();
    const std::optional<QList<NumberedLine>> bought = m_store.purchaseLines(crd);
    if (!bought) {
        ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
        return;
    }
    Combo1->setCurrentIndex(0);
    frame::WorkRows *work = lines()->workRows();
    work->removeAll();
    for (const NumberedLine &l : *bought)
        work->insert(l.sno, {{QStringLiteral("code"), l.line.code}, {QStringLiteral("Name"), l.line.name}, {QStringLiteral("Batch"), l.line.batch},
                             {QStringLiteral("Qty"), l.line.qty}, {QStringLiteral("IssID"), 1}, {QStringLiteral("IssNo"), txtIssNo->text().toLongLong()}});
    lines()->restoreWorkLines();
    txtCode->setFocus(Qt::OtherFocusReason);
}

}  // namespace stores
