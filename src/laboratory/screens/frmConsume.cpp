/*
 * Runs the desk on which stock used up at an issue point is entered and saved as a voucher. The
 * screen builds the stores' voucher form and hands it to a policy derived from the stores' point
 * policy, which supplies the steps that differ here: a stock check in loose units, the save and an
 * empty report. The screen's own public calls are passed straight on to that policy.
 */
#include "laboratory/screens/frmConsume.h"

#include <QLineEdit>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/guard.h"
#include "laboratory/consumptionstore.h"
#include "stores/screens/pointstockpolicy.h"

namespace laboratory {

namespace {

const stores::PointVoucherTexts ConsumeTexts{.objectName = QStringLiteral("frmConsume"),
                                             .caption = QStringLiteral("Stock Consumption"),
                                             .title = QStringLiteral("STOCK CONSUMPTION"),
                                             .pointCaption = QStringLiteral("Point Name:"),
                                             .notFound = QStringLiteral("Item Not found. Please add the item in StockIssued card first."),
                                             .saveRight = frame::Right::StockConsumption,
                                             .printNeedsRight = false,
                                             .clock = true,
                                             .numberCaption = QStringLiteral("CNS #"),
                                             .restoreQuestion = QStringLiteral("The current Record is not saved. Do you want to load unsaved Purchase?"),
                                             .printButton = false,
                                             .looseUnits = true};

}  // namespace

// The consumption's own steps on the point's look-ups: lines counted in loose units, saved and
// not printed.
class ConsumptionPolicy final : public stores::PointStockPolicy {
public:
    ConsumptionPolicy(frame::Screen *screen, const stores::PointVoucherForm &form)
        : PointStockPolicy(screen, form, ConsumeTexts, consumptionWork(), &expectedConsumptionNumber) {}

protected:
    bool stockChecked(const QString &code, const QString &batch) override {
        // Packs and loose units against the batch's stock at the chosen point, both in units;
        // the save checks again with the rows held.
        const qint64 wanted = frame::countIn(packsBox()) * packAtPoint(code, point()) + frame::countIn(unitsBox());
        // Two packs of an item with 10 units to the pack at this point, plus 3 loose units, give 2
        // * 10 + 3 = 23 wanted, set against the units of this one batch at the chosen point.
        return packsChecked(batchUnitsAtPoint(code, batch, point()), points().heldAtAnyPoint(code), wanted);
    }

    frame::SaveOutcome<stores::SavedVoucher> saveVoucher(const stores::PointVoucher &voucher, const frame::SaveContext &context) override {
        return saveConsumption(voucher, context, db::mainConnection());
    }
    // A consumption is not printed.
    reports::ReportRequest report(qint64, const QString &, const QString &) override { return {}; }
};

frmConsume::frmConsume() : Screen(ConsumeTexts.objectName, ConsumeTexts.caption) {
    // The form is built first because the policy takes a reference to it, and the clearing goes
    // through the policy's desk, so it comes last.
    m_form.build(this, ConsumeTexts);
    m_policy = std::make_unique<ConsumptionPolicy>(this, m_form);
    frame::guardLoad([this] { m_policy->desk().ClearAll(); });
}

// Defaulted here, where ConsumptionPolicy is complete, because the unique_ptr has to delete it and
// the header only declares the class. The policy is declared after the form, so it is destroyed
// before the form it refers to.
frmConsume::~frmConsume() = default;

void frmConsume::ShowBatchStock(const QString &code) { m_policy->ShowBatchStock(code); }

int frmConsume::point() const { return m_policy->point(); }

}  // namespace laboratory
