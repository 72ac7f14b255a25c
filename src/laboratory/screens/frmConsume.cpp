#include "laboratory/screens/frmConsume.h"

#include <QLabel>
#include <QLineEdit>

#include "frame/widgets/documentdesk.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "laboratory/consumptionstore.h"
#include "stores/issuereturnstore.h"
#include "stores/itemsearch.h"
#include "stores/screens/pointvoucherpolicy.h"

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

// The consumption's own steps: the point's items and batches, lines counted in loose units.
// The look-ups at the point are the issue return's: the same items, batches and panels.
class ConsumptionPolicy final : public stores::PointVoucherPolicy {
public:
    ConsumptionPolicy(frame::Screen *screen, const stores::PointVoucherForm &form)
        : PointVoucherPolicy(screen, form, ConsumeTexts, consumptionWork(), &expectedConsumptionNumber,
                             {.items = [this](const QString &typed) { return stores::IssueReturnStore::itemChoice(typed, point()); },
                              .search = [this](const QString &typed) { return stores::IssueReturnStore::itemSearch(typed, point()); },
                              .sameGroup = &stores::IssueReturnStore::sameGeneric,
                              .name = &stores::issuedItemName}) {}

    void ShowBatchStock(const QString &code) {
        const std::optional<stores::ItemStockView> view = m_points.batchStock(code, point());
        if (!view) return;
        form().retail->setText(view->retail);
        form().stockPacks->setText(view->quantity);
        showPanels(view->panels);
    }

protected:
    bool lineChecked() override {
        const QString code = form().code->text().trimmed(), batch = form().batch->text().trimmed();
        if (!batchEntered()) return false;
        if (desk().refuseDuplicate(code, batch, form().batch)) return false;
        // Packs and loose units against the batch's stock at the chosen point, both in units;
        // the save checks again with the rows held.
        const qint64 wanted = form().packs->text().trimmed().toLongLong() * packAtPoint(code, point()) + form().units->text().trimmed().toLongLong();
        return packsChecked(batchUnitsAtPoint(code, batch, point()), m_points.heldAtAnyPoint(code), wanted);
    }

    void pickItem(const frame::PickedItem &item) override {
        form().code->setText(item.code);
        form().name->setText(item.name);
        form().batch->setText(m_points.proposedBatch(item.code, point()));
        form().batch->setFocus(Qt::OtherFocusReason);
        ShowBatchStock(item.code);
    }

    void showItemInformation(const QString &code) override { ShowBatchStock(code); }
    frame::SaveOutcome<stores::SavedVoucher> saveVoucher(const stores::PointVoucher &voucher, const frame::SaveContext &context) override {
        return saveConsumption(voucher, context, db::mainConnection());
    }
    // A consumption is not printed.
    reports::ReportRequest report(qint64, const QString &, const QString &) override { return {}; }

private:
    stores::IssueReturnStore m_points;
};

frmConsume::frmConsume() : Screen(ConsumeTexts.objectName, ConsumeTexts.caption) {
    m_form.build(this, ConsumeTexts);
    m_policy = std::make_unique<ConsumptionPolicy>(this, m_form);
    frame::guardLoad([this] { m_policy->desk().ClearAll(); });
}

frmConsume::~frmConsume() = default;

void frmConsume::ShowBatchStock(const QString &code) { m_policy->ShowBatchStock(code); }

int frmConsume::point() const { return m_policy->point(); }

}  // namespace laboratory
