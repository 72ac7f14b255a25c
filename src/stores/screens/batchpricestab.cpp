/*
 * Lets the user find a batch by item name and change its retail and cost. The search text fills
 * the grid, a click on a grid row passes its code, name and batch number to showBatch, and the
 * save button writes the typed prices to the batch the labels name. m_read links showing and
 * saving: it is taken when a batch is shown and handed to the save for comparison, so it must
 * belong to the batch in the labels.
 */
#include "stores/screens/batchpricestab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "stores/itemprices.h"
#include "stores/pointstockstore.h"
#include "stores/screens/cardparts.h"
#include "stores/storedcolumns.h"

namespace stores {

namespace {
// Grid columns: the counter, point, code, name, batch, packs, units, retail, cost.
constexpr int BatchCodeColumn = 2, BatchNameColumn = 3, BatchNoColumn = 4;
}

// Keeps cardRead by reference, so the card that owns it must outlive this tab. The signals are
// connected last, after the boxes are set up, and the grid is not filled here: that waits for the
// first LoadBatchPrices call.
BatchPricesTab::BatchPricesTab(QWidget *parent, frame::RecordRead &cardRead) : QWidget(parent), m_cardRead(cardRead) {
    frame::Form form(this);
    txtBatchSearch = form.lineEdit(QStringLiteral("txtBatchSearch"), "Item Name:");
    grdBatch = form.grid(QStringLiteral("grdBatch"), frame::Caption::unlabelled(QStringLiteral("Batches")));
    lblBCode = form.label(QStringLiteral("lblBCode"), QString(), QStringLiteral("Item Code:"));
    lblBName = form.label(QStringLiteral("lblBName"), QString(), QStringLiteral("Item Name:"));
    lblBatch = form.label(QStringLiteral("lblBatch"), QString(), QStringLiteral("Batch #"));
    frame::showsStored({{lblBCode, stored::ItemCode}, {lblBName, stored::ItemName}, {lblBatch, stored::BatchNumber}});
    txtBRetail = form.lineEdit(QStringLiteral("txtBRetail"), "Retail:");
    txtBCost = form.lineEdit(QStringLiteral("txtBCost"), "Cost:");
    frame::storesNoText({txtBatchSearch, txtBRetail, txtBCost});  // a search, then prices
    cmdBSave = form.button(QStringLiteral("cmdBSave"), QStringLiteral("&Save"));

    auto *search = new QHBoxLayout;
    search->addWidget(frame::Form::captionLabel(txtBatchSearch));
    search->addWidget(txtBatchSearch, 1);
    auto *chosen = new QFormLayout;
    chosen->addRow(QStringLiteral("Item Code:"), lblBCode);
    chosen->addRow(QStringLiteral("Item Name:"), lblBName);
    chosen->addRow(QStringLiteral("Batch #"), lblBatch);
    frame::Form::addRow(chosen, txtBRetail);
    frame::Form::addRow(chosen, txtBCost);
    auto *page = new QVBoxLayout(this);
    page->addLayout(search);
    page->addWidget(grdBatch, 1);
    page->addLayout(chosen);
    page->addLayout(frame::Form::buttonRow({cmdBSave}));

    frame::applyFieldConventions(this, {{.field = txtBRetail, .kind = frame::Kind::Amount, .next = txtBCost},
                                        {.field = txtBCost, .kind = frame::Kind::Amount, .next = cmdBSave}});
    // LoadBatchPrices does not guard itself, so the guard is put around it here; the two click
    // handlers open theirs inside.
    connect(txtBatchSearch, &QLineEdit::textChanged, this, [this] { frame::guard([this] { LoadBatchPrices(); }); });
    connect(grdBatch, &QTableWidget::cellClicked, this, &BatchPricesTab::grdBatch_Click);
    connect(cmdBSave, &QPushButton::clicked, this, &BatchPricesTab::cmdBSave_Click);
}

void BatchPricesTab::LoadBatchPrices() {
    frame::FillGrid(PointStockStore::batchPrices(txtBatchSearch->text()), grdBatch);
    // setColumnWidths hides column 0 and starts at column 1, so 45 goes to the point, 1500 to the
    // code and 5800 to the name.
    setColumnWidths(grdBatch, {45, 1500, 5800, 1215, 800, 800, 945, 945});
}

void BatchPricesTab::grdBatch_Click() {
    const int row = grdBatch->Row();
    // Batches are read from row 1 on; a lower number leaves the batch shown as it is.
    if (row < 1) return;
    frame::guard([&] {
        showBatch(grdBatch->TextMatrix(row, BatchCodeColumn), grdBatch->TextMatrix(row, BatchNameColumn), grdBatch->TextMatrix(row, BatchNoColumn));
    });
}

void BatchPricesTab::showBatch(const QString &code, const QString &name, const QString &batch) {
    PointStockStore store;
    // Read before the prices: a change stored between the two reads then leaves m_read older than
    // the boxes, which the save's comparison can notice. In the other order the change would be in
    // m_read but not on screen.
    m_read = frame::RecordRead::of(PointStockStore::batchPriceRecord(code, batch));
    const std::optional<BatchPrice> price = store.batchPrice(code, batch);
    // When no price is found, labels and boxes are all emptied, and the empty code label then
    // makes cmdBSave_Click return at once.
    lblBCode->setText(price ? code : QString());
    lblBName->setText(price ? name : QString());
    lblBatch->setText(price ? batch : QString());
    txtBRetail->setText(price ? price->retail.toString() : QString());
    txtBCost->setText(price ? price->cost.toString() : QString());
}

void BatchPricesTab::cmdBSave_Click() {
    frame::guard([this] {
        if (lblBCode->text().isEmpty()) return;
        const db::Money retail = frame::amountIn(txtBRetail), cost = frame::amountIn(txtBCost);
        if (ui::question(QStringLiteral("Do you want to save?"), QStringLiteral("Save")) != ui::Answer::Yes) return;
        // Takes the card's own read into the save and brings back in card.written whether the
        // card's row was written too, which pricesSaved passes on.
        CardRead card{m_cardRead};
        const std::optional<frame::Refusal> refusal =
            PointStockStore().saveBatchPrice(lblBCode->text(), lblBatch->text(), retail, cost, frame::Shown::as(lblBName->text()), m_read, &card);
        if (refusal) {
            // The batch as stored now (or nothing, when it or its item is gone).
            showBatch(lblBCode->text(), lblBName->text(), lblBatch->text());
            // List and boxes show the stored state before the message opens; the prices the user
            // typed have been replaced by then.
            LoadBatchPrices();
            frame::showRefusal(*refusal, this);
            return;
        }
        // The save has changed the record, so the earlier read is out of date. Taking it again
        // lets the same batch be saved once more without clicking it in the grid.
        m_read = frame::RecordRead::of(PointStockStore::batchPriceRecord(lblBCode->text(), lblBatch->text()));
        LoadBatchPrices();
        Q_EMIT pricesSaved(card.written);
    });
}

}  // namespace stores
