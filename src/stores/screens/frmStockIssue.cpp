/*
 * Runs the issue of main-store batches to a point. The screen class is a thin shell: it builds the
 * form, creates an IssuePolicy on it and forwards its public calls there. IssuePolicy supplies the
 * steps peculiar to an issue to the base PointVoucherPolicy, and takes items, batches, purchase
 * lines and the save from its IssueStore. A voucher is either typed line by line or loaded whole
 * from a purchase card.
 */
#include "stores/screens/frmStockIssue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/widgets/documentdesk.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/worklinemirror.h"
#include "platform/ui/ui.h"
#include "stores/issuestore.h"
#include "stores/itemsearch.h"
#include "stores/screens/pointvoucherpolicy.h"

namespace stores {

namespace {

const PointVoucherTexts IssueTexts{.objectName = QStringLiteral("frmStockIssue"),
                                   .caption = QStringLiteral("Purchase Return"),
                                   .title = QStringLiteral("STOCK ISSUE"),
                                   .pointCaption = QStringLiteral("Issued To:"),
                                   .notFound = QStringLiteral("Item Not found. Please add the item in stock card first."),
                                   .saveRight = frame::Right::StoreIssue};

}  // namespace

// The issue's own steps: items and batches of the main store.
class IssuePolicy final : public PointVoucherPolicy {
public:
    IssuePolicy(frame::Screen *screen, const PointVoucherForm &form)
        : PointVoucherPolicy(screen, form, IssueTexts, issueWork(), &expectedIssueNumber,
                             {.items = &IssueStore::itemChoice, .search = &IssueStore::itemSearch, .name = &mainStoreItemName}) {}

    void ShowBatches(const QString &code) { showStock(m_store.batches(code)); }

    // The desk is cleared before the purchase is read, so an unknown card leaves an empty voucher
    // behind the message. Only a missing result counts as unknown: a card found with no lines goes
    // on and gives an issue without lines.
    void LoadPurchForIssue(qint64 crd) {
        // A purchase starts a new issue: whatever was typed before goes first.
        desk().ClearAll();
        const std::optional<QList<NumberedLine>> bought = m_store.purchaseLines(crd);
        if (!bought) {
            ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
            return;
        }
        // Picks the first entry of the point list, so the target point depends on the order in
        // which that list is filled.
        pointList()->setCurrentIndex(0);
        std::vector<VoucherLine> issued;
        for (const NumberedLine &l : *bought) issued.push_back(l.line);
        lines().setLines(std::move(issued));
        // Follows setLines because the work rows are written from the voucher's lines; in the
        // other order they would still hold the previous ones.
        workLines().rewriteAll();
        desk().clearEntryRow();
        codeBox()->setFocus(Qt::OtherFocusReason);
    }

protected:
    // The duplicate check comes first and ends the test, so the stock is read only for a code and
    // batch not yet on the voucher.
    bool lineChecked() override {
        const QString code = codeBox()->text().trimmed();
        if (desk().refuseDuplicate(code, batchBox()->text(), batchBox())) return false;
        // Against the main-store batch alone; the save checks again with the batch locked.
        return packsChecked(m_store.batchAvailable(code, batchBox()->text().trimmed()), m_store.itemExists(code));
    }

    void pickItem(const frame::PickedItem &item) override {
        codeBox()->setText(item.code);
        nameBox()->setText(item.name);
        // A row of the search box carries its price; the code box's own item takes any batch
        // not at zero, the search box's one in stock.
        const bool searched = item.has(QStringLiteral("retail"));
        // For example, a batch standing at -2 can be proposed for a typed code, but not for an
        // item taken from the search box.
        batchBox()->setText(m_store.proposedBatch(item.code, searched ? BatchProposal::Positive : BatchProposal::NotZero));
        if (searched) retailLabel()->setText(QStringLiteral("Retail : ") + item.text(QStringLiteral("Retail")));
        batchBox()->setFocus(Qt::OtherFocusReason);
        ShowBatches(item.code);
    }

    void showItemInformation(const QString &code) override { ShowBatches(code); }
    frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) override {
        return m_store.save(voucher, context);
    }
    reports::ReportRequest report(qint64 number, const QString &pointEntry, const QString &date) override {
        return IssueStore::issueReport(number, pointEntry, date);
    }

private:
    IssueStore m_store;
};

// The form is built first because the policy works on its controls, and the clearing comes last
// because it goes through the policy's desk.
frmStockIssue::frmStockIssue() : Screen(IssueTexts.objectName, IssueTexts.caption) {
    m_form.build(this, IssueTexts);
    m_policy = std::make_unique<IssuePolicy>(this, m_form);
    frame::guardLoad([this] { m_policy->desk().ClearAll(); });
}

// Defined here, where IssuePolicy is complete: the header only declares it, and unique_ptr can't
// delete an incomplete type.
frmStockIssue::~frmStockIssue() = default;

// Without arguments the screen stays as it opened. A first argument that isn't a number converts
// to 0 and is looked up as card 0.
void frmStockIssue::LoadRecord(const QVariantList &arguments) {
    if (!arguments.isEmpty()) frame::guard([&] { LoadPurchForIssue(arguments.first().toLongLong()); });
}

void frmStockIssue::LoadPurchForIssue(qint64 crd) { m_policy->LoadPurchForIssue(crd); }

void frmStockIssue::ShowBatches(const QString &code) { m_policy->ShowBatches(code); }

int frmStockIssue::point() const { return m_policy->point(); }

}  // namespace stores
