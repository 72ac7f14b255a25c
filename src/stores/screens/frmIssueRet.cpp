/*
 * Puts the issue-return voucher screen together from a set of texts and flags, a form built from
 * them, and a policy holding the steps that differ for a return. The policy works on the form and
 * supplies the batch check, the label captions, the save and the print. The screen only creates
 * the two in order and passes its public calls on to the policy.
 */
#include "stores/screens/frmIssueRet.h"

#include <QLabel>
#include <QLineEdit>

#include "frame/widgets/documentdesk.h"
#include "frame/widgets/guard.h"
#include "stores/screens/pointstockpolicy.h"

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

// The return's own steps: the packs the point holds of the batch, the save and the print.
class IssueReturnPolicy final : public PointStockPolicy {
public:
    IssueReturnPolicy(frame::Screen *screen, const PointVoucherForm &form)
        : PointStockPolicy(screen, form, ReturnTexts, issueReturnWork(), &expectedIssueReturnNumber) {}

protected:
    bool stockChecked(const QString &code, const QString &batch) override {
        // The packs of the batch at the point the goods come from; loose units do not count.
        return packsChecked(points().batchAvailable(code, batch, point()), points().heldAtAnyPoint(code));
    }

    void lineTaken() override {
        retailLabel()->setText(QStringLiteral("Retail : "));
        packsLabel()->setText(QStringLiteral("Qty : "));
    }
    frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) override {
        return points().save(voucher, context);
    }
    reports::ReportRequest report(qint64 number, const QString &pointEntry, const QString &date) override {
        return IssueReturnStore::returnReport(number, pointEntry, date);
    }
};

frmIssueRet::frmIssueRet() : Screen(ReturnTexts.objectName, ReturnTexts.caption) {
    m_form.build(this, ReturnTexts);
    // The policy is constructed on the built form, and ClearAll is reached through the policy, so
    // these three steps cannot change places. The header declares the form before the policy, so
    // the policy is destroyed first.
    m_policy = std::make_unique<IssueReturnPolicy>(this, m_form);
    frame::guardLoad([this] { m_policy->desk().ClearAll(); });
}

// Defaulted here because unique_ptr needs the complete IssueReturnPolicy to delete it, and the
// header only forward-declares that class.
frmIssueRet::~frmIssueRet() = default;

void frmIssueRet::ShowBatchStock(const QString &code) { m_policy->ShowBatchStock(code); }

int frmIssueRet::point() const { return m_policy->point(); }

}  // namespace stores
