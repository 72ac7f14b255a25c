#pragma once
// What tells the counter's twins apart: the sale invoice and the sale return are each a policy
// of the counter desk (sales::CounterDesk) with their own save, receipt and texts.
//
//   frmInv()  : CounterDesk(std::make_unique<SalePolicy>(), parent) {}
//   frmInvR() : CounterDesk(std::make_unique<ReturnPolicy>(), parent) {}
#include <QString>

#include "frame/core/saveoutcome.h"
#include "sales/saledocument.h"
#include "sales/salestore.h"

namespace sales {

class CounterPolicy {
public:
    virtual ~CounterPolicy() = default;

    virtual Counter counter() const = 0;
    // The screen's name and caption.
    virtual QString screenName() const = 0;
    virtual QString caption() const = 0;
    // Asked (No as default) before Clear drops an unsaved document.
    virtual QString clearQuestion() const = 0;
    // The whole document in one transaction, as the signed-in user at this desk.
    virtual frame::SaveOutcome<SavedSale> save(const SaleDocument &document) const = 0;
    // The thermal receipt of document `number`, in the visit kind it was saved with.
    virtual void print(int number) const = 0;
};

class SalePolicy final : public CounterPolicy {
public:
    Counter counter() const override { return Counter::Sale; }
    QString screenName() const override { return QStringLiteral("frmInv"); }
    QString caption() const override { return QStringLiteral("Invoice Section"); }
    QString clearQuestion() const override { return QStringLiteral("The invoice is not saved. Do you want to refresh?"); }
    frame::SaveOutcome<SavedSale> save(const SaleDocument &document) const override;
    void print(int number) const override;
};

class ReturnPolicy final : public CounterPolicy {
public:
    Counter counter() const override { return Counter::Return; }
    QString screenName() const override { return QStringLiteral("frmInvR"); }
    QString caption() const override { return QStringLiteral("Invoice Return"); }
    QString clearQuestion() const override { return QStringLiteral("The InvoiceR is not saved. Do you want to refresh?"); }
    frame::SaveOutcome<SavedSale> save(const SaleDocument &document) const override;
    void print(int number) const override;
};

}  // namespace sales
