#pragma once
// "STOCK ISSUE": main-store batches issued to a point. The purchase screen opens it by name with
// a purchase card's number to issue that card whole (LoadPurchForIssue).
#include <memory>

#include "frame/widgets/screen.h"
#include "stores/screens/pointvoucherform.h"

namespace stores {

class IssuePolicy;

class frmStockIssue : public frame::Screen {
    Q_OBJECT
public:
    frmStockIssue();
    ~frmStockIssue() override;

    // The lines of purchase card crd as a new issue to the pharmacy (point 1).
    void LoadPurchForIssue(qint64 crd);
    void LoadRecord(const QVariantList &arguments) override;

    // Retail, packs and the first seven batches of the item into the labels and panels.
    void ShowBatches(const QString &code);
    // The point chosen in the list (0 when none).
    int point() const;

private:
    PointVoucherForm m_form;
    std::unique_ptr<IssuePolicy> m_policy;
};

}  // namespace stores
