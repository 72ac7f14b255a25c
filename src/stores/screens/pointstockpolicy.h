#pragma once
// The steps of a document that takes stock out of what an issue point holds (the issue return,
// the stock consumption): the point's items in the code box and the search box, F7's items of
// the same generic, the batch proposed for a picked item, the point's retail, packs and batch
// panels, and a line's batch typed once. Each document gives how much of the batch it may
// take, its save and its print.
//
//   class ReturnPolicy final : public PointStockPolicy {
//       bool stockChecked(const QString &code, const QString &batch) override;  // packs at the point
//       frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &v, const frame::SaveContext &c) override;
//       reports::ReportRequest report(qint64 number, const QString &pointEntry, const QString &date) override;
//   };
#include "stores/issuereturnstore.h"
#include "stores/screens/pointvoucherpolicy.h"

namespace stores {

class PointStockPolicy : public PointVoucherPolicy {
public:
    PointStockPolicy(frame::Screen *screen, const PointVoucherForm &form, PointVoucherTexts texts, PointVoucherWork work,
                     qint64 (*expectedNumber)());

    // The point's retail, packs and loose units and its first seven batches in stock of the item;
    // nothing changes when the point does not hold it.
    void ShowBatchStock(const QString &code);

protected:
    // A batch typed and not yet among the lines, then the document's own check of it.
    bool lineChecked() final;
    void pickItem(const frame::PickedItem &item) final;
    void showItemInformation(const QString &code) final { ShowBatchStock(code); }

    // The batch's stock at the point against what the entry row asks for.
    virtual bool stockChecked(const QString &code, const QString &batch) = 0;

    IssueReturnStore &points() { return m_points; }

private:
    IssueReturnStore m_points;
};

}  // namespace stores
