#pragma once
// "Invoice Return": the counter desk with the return's policy, for the items a patient brings
// back. A return is typed, or loaded from a saved sale (LoadInvForRet, called by the invoice
// viewer) and then edited; it keeps that sale's PR number, patient kind, prices and discount
// (shared out over the sale's returns), and offers what earlier returns left of the sale.
#include "sales/screens/counterdesk.h"

namespace sales {

class frmInvR : public CounterDesk {
    Q_OBJECT
public:
    explicit frmInvR(QWidget *parent = nullptr);

    // Arguments: the sale invoice number to load.
    void LoadRecord(const QVariantList &arguments) override;
    void LoadInvForRet(qint64 invNo);
};

}  // namespace sales
