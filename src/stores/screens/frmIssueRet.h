#pragma once
// "ISSUE RETURNED": batches a point holds taken back into the main store.
#include "stores/issuereturnstore.h"
#include "stores/screens/pointentryscreen.h"

namespace stores {

class frmIssueRet : public PointEntryScreen {
    Q_OBJECT
public:
    frmIssueRet();

    // The point's retail, packs and loose units and its first seven batches in stock.
    void ShowBatchStock(const QString &code);

protected:
    void itemChosen(const frame::ItemPick &item) override;
    void showItemInformation(const QString &code) override { ShowBatchStock(code); }
    bool lineChecked() override;
    void lineTaken() override;
    frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) override {
        return m_store.save(voucher, context);
    }
    reports::ReportRequest printRequest(qint64 number, const QString &pointEntry, const QString &date) override {
        return IssueReturnStore::returnReport(number, pointEntry, date);
    }

private:
    IssueReturnStore m_store;
};

}  // namespace stores
