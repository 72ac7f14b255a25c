/*
 * Lists tests by name and type and lets the user exchange one with its neighbour in the print
 * order. Each refresh takes a record read of the listed rows and then fills the grid; swap()
 * passes that read to the store, and retake() compares it with the database to see whether the
 * list is out of date. After a successful swap the screen is told which two codes were written.
 * Grid rows count from 1 below the heading, while setCurrentCell counts from 0.
 */
#include "laboratory/screens/printordertab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/screens/frmTestEntry.h"
#include "frame/widgets/refusalbox.h"
#include "laboratory/storedcolumns.h"
#include "platform/db/connection.h"
#include "platform/ui/clock.h"

namespace laboratory {

namespace {
// Grid column that holds the test's code. Swapping and finding a row again both go by it, so it
// must follow the column order of the store's printOrder query.
constexpr int OCode = 2;
}  // namespace

PrintOrderTab::PrintOrderTab(frmTestEntry &screen, QWidget *parent) : QWidget(parent), m_screen(screen) {
    frame::Form form(this);
    txtOrderSearch = form.lineEdit(QStringLiteral("txtOrderSearch"), QStringLiteral("Search by Name"));
    txtOrderType = form.lineEdit(QStringLiteral("txtOrderType"), QStringLiteral("Type:"));
    frame::storesNoText({txtOrderSearch, txtOrderType});  // what to list
    grdOrder = form.listGrid(QStringLiteral("grdOrder"), QStringLiteral("Test Print Order"));
    cmdTestUp = form.button(QStringLiteral("cmdTestUp"), QStringLiteral("Test Up"));
    cmdTestDown = form.button(QStringLiteral("cmdTestDown"), QStringLiteral("Test Down"));
    cmdTestUp->setToolTip(QStringLiteral("Test Up"));
    cmdTestDown->setToolTip(QStringLiteral("Test Down"));
    cmdOrderReport = form.button(QStringLiteral("cmdOrderReport"), QStringLiteral("Report"));

    auto *fields = new QHBoxLayout;
    fields->addWidget(frame::Form::captionLabel(txtOrderSearch));
    fields->addWidget(txtOrderSearch, 1);
    fields->addWidget(frame::Form::captionLabel(txtOrderType));
    fields->addWidget(txtOrderType);
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(cmdTestUp);
    moves->addWidget(cmdTestDown);
    moves->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(grdOrder, 1);
    middle->addLayout(moves);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(middle, 1);
    layout->addLayout(frame::Form::buttonRow({cmdOrderReport}));

    // Each change of either filter lists again with both texts, so a move works on the rows as
    // filtered, and neighbours are neighbours in that filtered list.
    connect(txtOrderSearch, &QLineEdit::textChanged, this, [this] { frame::guard([&] { RefreshPrintOrder(); }); });
    connect(txtOrderType, &QLineEdit::textChanged, this, [this] { frame::guard([&] { RefreshPrintOrder(); }); });
    connect(cmdTestUp, &QPushButton::clicked, this, [this] { swap(-1); });
    connect(cmdTestDown, &QPushButton::clicked, this, [this] { swap(1); });
    connect(cmdOrderReport, &QPushButton::clicked, this, &PrintOrderTab::cmdOrderReport_Click);
}

void PrintOrderTab::applyRights(const TestEntryRights &rights) {
    cmdTestUp->setEnabled(rights.edit);
    cmdTestDown->setEnabled(rights.edit);
    cmdOrderReport->setEnabled(rights.report);
}

void PrintOrderTab::RefreshPrintOrder() {
    // The read comes before the grid is filled: a change stored between the two then shows as a
    // difference from the read instead of passing unnoticed. Both calls must get the same filter
    // texts, or the read would cover other rows than those shown.
    m_read = frame::RecordRead::of(m_store.printOrderRows(txtOrderSearch->text(), txtOrderType->text()));
    frame::FillGrid(m_store.printOrder(txtOrderSearch->text(), txtOrderType->text()), grdOrder);
    grdOrder->setColWidths(1, {600, 1200, 4000, 600, 1000});
}

// Moves the current test by step, -1 for up and 1 for down. From row 3 with step -1 the neighbour
// is row 2, and the cursor ends at table row 1, which is the moved test's new place.
void PrintOrderTab::swap(int step) {
    frame::guard([&] {
        const int row = grdOrder->Row();
        const int neighbour = row + step;
        // Row 0 is the heading, so the first test cannot go up, the last cannot go down, and
        // without a current test nothing happens.
        if (row < 1 || neighbour < 1 || neighbour >= grdOrder->Rows()) return;
        if (const std::optional<frame::Refusal> refused = m_store.swapTests(grdOrder->TextMatrix(row, OCode), grdOrder->TextMatrix(neighbour, OCode), m_read)) {
            frame::showRefusal(*refused, this);
            // After a refusal the list and its read are taken afresh, so that the next attempt
            // starts from what is stored now.
            RefreshPrintOrder();
            return;
        }
        // The codes are copied before the refresh, because refilling the grid changes what these
        // two rows hold.
        const QStringList moved{grdOrder->TextMatrix(row, OCode), grdOrder->TextMatrix(neighbour, OCode)};
        RefreshPrintOrder();
        grdOrder->setCurrentCell(neighbour - 1, OCode);
        m_screen.wrote(this, moved);
    });
}

void PrintOrderTab::retake() {
    // An empty read gives nothing to compare, and an unchanged one means the list is still right;
    // in both cases the grid and its cursor stay untouched.
    if (m_read.isEmpty() || m_read.compare(db::mainConnection()).state == frame::RecordState::Unchanged) return;
    const QString chosen = grdOrder->Row() >= 1 ? grdOrder->TextMatrix(grdOrder->Row(), OCode) : QString();
    RefreshPrintOrder();
    // The chosen test is found by code, since its row number may have shifted. If it is no longer
    // listed, no row is chosen here.
    for (int r = 1; r < grdOrder->Rows(); ++r)
        if (!chosen.isEmpty() && grdOrder->TextMatrix(r, OCode) == chosen) grdOrder->setCurrentCell(r - 1, OCode);
}

void PrintOrderTab::cmdOrderReport_Click() {
    // Uses the same store call as the report by layout, but with no layout letters and the flag
    // set to true; the filters above have no effect on it.
    frame::guard([&] { frame::ShowReport(CatalogueStore::priceList({}, true, ui::Clock::today())); });
}

}  // namespace laboratory
