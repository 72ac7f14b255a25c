#pragma once
// The special diagnostics on the charge desk, as both desks charge them: an item of the
// diagnostics price list added at its list price as a line of its own, the same item twice asked
// about, discounts typed on the grid, and the lines read again from the ledger after each save
// (numbered in ledger order, each with the row it was saved as). The desk gives its visit, how
// it came on screen, what a declined second line does and what follows a save, from a class
// derived from this one.
//
//   class ReceptionDiagnosticsPolicy final : public DiagnosticsPolicy {
//       ChargeDocument documentHeader() const override;   // chargeDocument(desk, Diagnostics, ...)
//       bool visitLoaded() const override;
//   };
//   policy.addItem(item);                                  // the price list's current item
#include "reception/screens/chargedesk.h"
#include "reception/specialdiagstore.h"

namespace reception {

class DiagnosticsPolicy : public ChargePolicy {
public:
    DiagnosticsPolicy(QWidget &screen, ChargeDeskParts parts);

    // The visit's stored lines, from the ledger.
    void loadStored(WorkRowsCopied copied = WorkRowsCopied::No);
    // The item as a new line, unless the question about a second line of it is answered No.
    bool addItem(const DiagnosticItem &item);
    // The tokens of the stored lines of the account.
    QStringList storedOfAccount(int account) const;

    // Lines come from the price list, not from an entry row.
    bool completeLine(int) override { return false; }
    void loadLine(int) override {}
    void clearEntry() override {}
    void itemPicked(const frame::PickedItem &) override {}
    // A line is never taken back: its discount is typed on the grid.
    bool mayEdit(int) override { return false; }

protected:
    // The visit came on screen loaded (found, or stepped to), not registered here since the
    // reset: the question before a second line of one item takes the wording of that case.
    virtual bool visitLoaded() const = 0;
    // The question was answered No: line `number`, the item's first, stays as it is unless the
    // desk makes it `fresh`, a new line of the item.
    virtual void secondLineDeclined(int number, const ChargeLine &fresh) { (void)number, (void)fresh; }
    // After the save, the lines read again: the desk's own steps.
    virtual void chargesSaved(const SavedCharges &saved) { (void)saved; }

private:
    void afterSave(const SavedCharges &saved) final;
};

}  // namespace reception
