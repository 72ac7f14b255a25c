#pragma once
// "ISSUE RETURNED": batches a point holds taken back into the main store.
#include <memory>

#include "frame/widgets/screen.h"
#include "stores/screens/pointvoucherform.h"

namespace stores {

class IssueReturnPolicy;

class frmIssueRet : public frame::Screen {
    Q_OBJECT
public:
    frmIssueRet();
    ~frmIssueRet() override;

    // The point's retail, packs and loose units and its first seven batches in stock.
    void ShowBatchStock(const QString &code);
    // The point chosen in the list (0 when none).
    int point() const;

private:
    PointVoucherForm m_form;
    std::unique_ptr<IssueReturnPolicy> m_policy;
};

}  // namespace stores
