#pragma once
// The general charges on the charge desk (the reception's " OPD General Exp.", the admission's
// Charges): a charge found in the desk's price list by serial or by the start of its name, its
// rate open only where the list marks it editable and the user may edit, a discount no greater
// than the rate, and the net shown as the two are typed. A line taken back keeps its token and
// session; only what differs between the desks is left to a policy derived from this one.
#include <QList>
#include <functional>
#include <optional>

#include "frame/widgets/fieldconventions.h"
#include "reception/generalcharges.h"
#include "reception/screens/chargedesk.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace frame {
class Form;
}

namespace reception {

// The entry row of a general charge.
struct GeneralEntry {
    QLineEdit *code = nullptr, *name = nullptr, *rate = nullptr, *discount = nullptr, *net = nullptr;
};

// The object names a tab gives the boxes of its entry row.
struct GeneralEntryNames {
    const char *code, *name, *rate, *discount, *net;
};

// The entry row on a tab's form: the five boxes unlabelled, as the row's heading names them
// ("Code", "Charges Details", "Rate", "Disc", "Net Amount"), the amounts right-aligned, laid out
// in `row` at their widths.
GeneralEntry generalEntry(frame::Form &form, QHBoxLayout &row, const GeneralEntryNames &names);
// Its key filters: the code typed as safe text, the rate and the discount as digits.
QList<frame::FieldRule> generalEntryRules(const GeneralEntry &entry);

class GeneralChargesPolicy : public ChargePolicy {
public:
    // rateOpen: whether the user may change an editable charge's rate.
    GeneralChargesPolicy(QWidget &screen, ChargeDeskParts parts, const GeneralEntry &entry, std::function<bool()> rateOpen);

    GeneralChargeList &priceList() { return m_list; }

    bool completeLine(int editedNumber) override;
    void loadLine(int number) override;
    void clearEntry() override;
    void itemPicked(const frame::PickedItem &item) override;

protected:
    // A new line of the charge may be added (a question about the same charge twice); yes by default.
    virtual bool acceptNew(const GeneralCharge &charge) { (void)charge; return true; }
    // A new line of the charge as the desk charges it.
    virtual ChargeLine newLine(const GeneralCharge &charge, db::Money rate, db::Money discount) const = 0;

    const GeneralEntry &entry() const { return m_entry; }

private:
    void takeCharge(const GeneralCharge &charge);
    void showNet();

    GeneralEntry m_entry;
    std::function<bool()> m_rateOpen;
    GeneralChargeList m_list;
};

}  // namespace reception
