#pragma once
// "STOCK ISSUE": main-store batches issued to a point. The purchase screen opens it by name with
// a purchase card's number to issue that card whole (LoadPurchForIssue).
#include "stores/issuestore.h"
#include "stores/screens/pointentryscreen.h"

namespace stores {

class frmStockIssue : public PointEntryScreen {
    Q_OBJECT
public:
    frmStockIssue();

    // The lines of purchase card crd as a new issue to the pharmacy (point 1).
    void LoadPurchForIssue(qint64 crd);
    void LoadRecord(const QVariantList &arguments) override;

    // Retail, packs and the first seven batches of the item into the labels and panels.
    void ShowBatches(const QString &code);

protected:
    void itemChosen(const frame::ItemPick &item) override;
    void showItemInformation(const QString &code) override { ShowBatches(code); }
    bool lineChecked() override;
    frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) override {
        return m_store.save(voucher, context);
    }
    reports::ReportRequest printRequest(qint64 number, const QString &pointEntry, const QString &date) override {
        return IssueStore::issueReport(number, pointEntry, date);
    }

private:
    IssueStore m_store;
};

}  // namespace stores
