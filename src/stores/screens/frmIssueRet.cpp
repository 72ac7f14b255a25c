#include "stores/screens/frmIssueRet.h"

#include <QLabel>
#include <QLineEdit>

#include "frame/widgets/documentdesk.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "platform/ui/ui.h"
#include "stores/issuereturnstore.h"
#include "stores/itemsearch.h"
#include "stores/screens/pointvoucherpolicy.h"

namespace stores {

namespace {

const PointVoucherTexts ReturnTexts{.objectName = QStringLiteral("frmIssueRet"),
                                    .caption = QStringLiteral("Stock Isssed Returned"),
                                    .title = QStringLiteral("ISSUE RETURNED"),
                                    .pointCaption = QStringLiteral("Returned From :"),
                                    .notFound = QStringLiteral("Item Not found. Please add the item in StockIssued card first."),
                                    .saveRight = frame::Right::PharmacyIssueReturn,
                                    .printNeedsRight = false,
                                    .clock = false};

}  // namespace

// The return's own steps: items and batches of the point the goods come from.
class IssueReturnPolicy final : public PointVoucherPolicy {
public:
    IssueReturnPolicy(frame::Screen *screen, const PointVoucherForm &form)
        : PointVoucherPolicy(screen, form, ReturnTexts, issueReturnWork(), &expectedIssueReturnNumber,
                             {.items = [this](const QString &typed) { return IssueReturnStore::itemChoice(typed, point()); },
                              .search = [this](const QString &typed) { return IssueReturnStore::itemSearch(typed, point()); },
                              .sameGroup = &IssueReturnStore::sameGeneric,
                              .name = &issuedItemName}) {}

    void ShowBatchStock(const QString &code) {
        const std::optional<ItemStockView> view = m_store.batchStock(code, point());
        if (!view) return;
        form().retail->setText(view->retail);
        form().stockPacks->setText(view->quantity);
        showPanels(view->panels);
    }

protected:
    bool lineChecked() override {
        const QString code = form().code->text().trimmed(), batch = form().batch->text().trimmed();
        if (!batchEntered()) return false;
        if (desk().refuseDuplicate(code, batch, form().batch)) return false;
        // The packs of the batch at the point the goods come from; loose units do not count.
        return packsChecked(m_store.batchAvailable(code, batch, point()), m_store.heldAtAnyPoint(code));
    }

    void pickItem(const frame::PickedItem &item) override {
        form().code->setText(item.code);
        form().name->setText(item.name);
        form().batch->setText(m_store.proposedBatch(item.code, point()));
        form().batch->setFocus(Qt::OtherFocusReason);
        ShowBatchStock(item.code);
    }

    void showItemInformation(const QString &code) override { ShowBatchStock(code); }
    void lineTaken() override {
        form().retail->setText(QStringLiteral("Retail : "));
        form().stockPacks->setText(QStringLiteral("Qty : "));
    }
    frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) override {
        return m_store.save(voucher, context);
    }
    reports::ReportRequest report(qint64 number, const QString &pointEntry, const QString &date) override {
        return IssueReturnStore::returnReport(number, pointEntry, date);
    }

private:
    IssueReturnStore m_store;
};

frmIssueRet::frmIssueRet() : Screen(ReturnTexts.objectName, ReturnTexts.caption) {
    m_form.build(this, ReturnTexts);
    m_policy = std::make_unique<IssueReturnPolicy>(this, m_form);
    frame::guardLoad([this] { m_policy->desk().ClearAll(); });
}

frmIssueRet::~frmIssueRet() = default;

void frmIssueRet::ShowBatchStock(const QString &code) { m_policy->ShowBatchStock(code); }

int frmIssueRet::point() const { return m_policy->point(); }

}  // namespace stores
