/*
 * Runs the item card of a single point: an item is loaded by its code, its pack, location, minimum
 * and retail are saved, and the point's stock is listed, reported and recounted. There are two
 * choices of point: the one on the card governs loading, saving and recounting, and the one on the
 * list tab governs the list and its report. m_read is the row as last read for one point and code,
 * and a save compares with it only while the boxes still name that same pair.
 */
#include "stores/screens/frmStockCard2.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/waitcursor.h"
#include "platform/ui/ui.h"
#include "stores/companylists.h"
#include "stores/itemprices.h"
#include "stores/screens/batchpricestab.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/pointminimumtab.h"

namespace stores {

namespace {
constexpr int PointListCodeColumn = 2;  // of the item list: the counter, SNO, Code, ...
}  // namespace

frmStockCard2::frmStockCard2() : frame::Screen(QStringLiteral("frmStockCard2"), QStringLiteral("Stock Card")) {
    buildControls();
    wireControls();
    Form_Load();
}

void frmStockCard2::Form_Load() { frame::guardLoad([this] { SetUp(); }); }

void frmStockCard2::SetUp() {
    m_store.fillMissingQuantities();
    minimumTab->fillCompanies(companiesByName());
    {
        // Both combos are filled in one pass with the same allowed points, so their indexes match.
        // The blocked signals keep connected handlers from running on half-filled lists.
        const QSignalBlocker quietCard(cboPoint), quietList(list.filter);
        cboPoint->clear();
        list.filter->clear();
        for (const PointEntry &p : allowedPoints(frame::session().rightFlags)) {
            cboPoint->addItem(p.entry);
            list.filter->addItem(p.entry);
        }
        cboPoint->setCurrentIndex(0);
        list.filter->setCurrentIndex(0);
    }
    ClearCard();
    LoadItemList();
}

// Both points are worked out from the combo's text on every call, so there is no stored copy to
// keep in step.
int frmStockCard2::cardPoint() const { return int(frame::ComboCode(cboPoint->currentText())); }
int frmStockCard2::listPoint() const { return int(frame::ComboCode(list.filter->currentText())); }

void frmStockCard2::applyRights() {
    const frame::Session &s = frame::session();
    cmdSave->setEnabled(s.has(frame::Right::PharmacySave));
    const bool report = s.has(frame::Right::PharmacyReport);
    cmdListReport->setEnabled(report);
    list.search->setEnabled(report);
    cmdRefresh->setEnabled(s.has(frame::Right::PharmacyEdit));
    minimumTab->applyRights();
}

void frmStockCard2::ClearCard() {
    // Dropped so that a save after clearing has no earlier row to compare with.
    m_read = {};
    frame::ClearTextBoxes(SSTab1->widget(0), {QStringLiteral("txtCode")});
    // An item loaded before may have locked the pack box; a cleared card starts open, with 1, the
    // smallest pack allowed.
    txtPack->setReadOnly(false);
    txtPack->setText(QStringLiteral("1"));
    txtCode->clear();
    applyRights();
}

void frmStockCard2::showItem(const PointItem &item) {
    txtName->setText(item.name);
    txtPacking->setText(item.packing);
    txtRetail->setText(item.retail.toString());
    txtCost->setText(item.cost.toString());
    txtStax->setText(item.salesTax.toString());
    txtLocation->setText(item.location);
    txtMinQty->setText(QString::number(item.minQty));
    txtQty->setText(QString::number(item.qty));
    txtPack->setText(QString::number(item.pack));
    entryTypes.choose(item.productType == 1 ? ProductType::General : ProductType::SehatCard);
}

void frmStockCard2::txtCode_Enter() {
    frame::guardField(txtCode, [this] {
        showStored(txtCode->text());
        // Decided again on every load, since the lock depends on both the point and the item.
        txtPack->setReadOnly(m_store.packLocked(cardPoint(), txtCode->text().trimmed()));
        txtCode->setFocus();
    });
}

// The record is read before the item, so a change made in between shows up as a difference when
// saving. A code with no item at this point still sets m_read, while the boxes keep their text.
void frmStockCard2::showStored(const QString &code) {
    m_read = frame::RecordRead::of(PointStockStore::record(cardPoint(), code));
    if (const std::optional<PointItem> item = m_store.loadItem(cardPoint(), code)) showItem(*item);
}

// The caller says which boxes take the reloaded values, so text typed into the others is not
// overwritten.
void frmStockCard2::showWritten(const std::function<void(const PointItem &)> &boxes) {
    // The boxes may have been turned to another point or code since the read.
    if (!m_read.isOf({cardPoint(), txtCode->text().trimmed()})) return;
    if (const std::optional<PointItem> item = m_store.loadItem(cardPoint(), txtCode->text())) boxes(*item);
}

// A pack holds one unit at the least; a number the box cannot take is left for Save to name.
void frmStockCard2::txtPack_LostFocus() {
    // A typed 0 becomes 1 and 12 stays 12.
    if (const frame::Reading<qint64> units = frame::readCount(txtPack)) txtPack->setText(QString::number(qMax<qint64>(1, *units)));
}

void frmStockCard2::cboPoint_Enter() {
    // The button stands in for the save right here, because applyRights enables it by that right.
    if (cmdSave->isEnabled()) {
        cmdSave->setFocus();
        return;
    }
    ui::message(QStringLiteral("You do not have the permission to save StockIssued."), QStringLiteral("Permission denied"), ui::Icon::Critical);
}

// The values are passed by position, so their order here must follow PointItemEdit's own.
PointItemEdit frmStockCard2::typedItem() const {
    // A code typed since the load was never shown: nothing of it to compare.
    const bool shown = m_read.isOf({cardPoint(), txtCode->text().trimmed()});
    // The numbers as their boxes read them: the store takes them as text.
    return {cardPoint(), txtCode->text(), txtName->text(), frame::typedTextIn(txtRetail), txtLocation->text(), frame::typedTextIn(txtMinQty),
            frame::typedTextIn(txtPack), shown ? m_read : frame::RecordRead()};
}

void frmStockCard2::refuse(const frame::Refusal &refusal) {
    // Every box a refusal names is on the first tab.
    SSTab1->setCurrentIndex(0);
    frame::showRefusal(refusal, SSTab1->widget(0));
}

// Nothing in the boxes changes until the typed values have passed the refusal check. The values
// are then written back in their final form, because cmdSave_Click reads the boxes again to build
// what it saves.
bool frmStockCard2::CHK() {
    if (const std::optional<frame::Refusal> refusal = PointStockStore::itemRefusal(typedItem())) {
        refuse(*refusal);
        return false;
    }
    const auto orDefault = [](QLineEdit *box, const QString &value) {
        if (isBlank(box->text())) box->setText(value);
    };
    // Of these three only the location is part of what typedItem saves; packing and quantity are
    // filled in for display.
    orDefault(txtPacking, QStringLiteral("1x1"));
    orDefault(txtQty, QStringLiteral("0"));
    orDefault(txtLocation, QStringLiteral(".."));
    txtPack->setText(QString::number(qMax<qint64>(1, frame::countIn(txtPack))));
    for (QLineEdit *box : {txtRetail, txtCost, txtStax}) box->setText(frame::amountIn(box).toString());
    txtMinQty->setText(db::Money::fromUnits(frame::countIn(txtMinQty)).toString());
    return true;
}

void frmStockCard2::cmdSave_Click() {
    frame::guard([this] {
        if (!CHK()) return;
        if (const std::optional<frame::Refusal> refusal = m_store.saveItem(typedItem())) {
            // Changed at another desk meanwhile: the row as stored now.
            showStored(txtCode->text());
            LoadItemList();
            refuse(*refusal);
            return;
        }
        // Read again after the write, so that the next save compares with the row just stored and
        // does not take this desk's own change for another's.
        m_read = frame::RecordRead::of(PointStockStore::record(cardPoint(), txtCode->text()));
        LoadItemList();
        ui::message(QStringLiteral("Record Saved"), QStringLiteral("Saved"), ui::Icon::Information);
        cmdClear->setFocus();
    });
}

void frmStockCard2::cmdClear_Click() {
    // ClearCard enables "&Save" by the user's right: clearing never grants the save.
    ClearCard();
    txtCode->setFocus();
}

ProductType frmStockCard2::listType() const {
    return list.types.type();
}

void frmStockCard2::LoadItemList() {
    frame::FillGrid(PointStockStore::itemList(listPoint(), list.search->text(), listType()), list.grid);
    setColumnWidths(list.grid, {500, 800, 3000, 800, 850, 800, 850, 865, 1050, 600, 1000, 600, 800});
    // One row is the heading: 41 rows are shown as 40 items.
    list.filtered->setText(QStringLiteral("Filtered Items : %1").arg(list.grid->Rows() - 1));
}

void frmStockCard2::cmdListReport_Click() {
    frame::guard([this] {
        // Cuts the leading number off the entry and keeps the rest: "3 Ward 7" splits into an
        // empty part and "Ward 7", and part 1 is taken. The pattern is tied to the start, so
        // digits later in the name stay.
        const QString pointName = list.filter->currentText().section(QRegularExpression(QStringLiteral("^\\s*\\d+\\s*")), 1).trimmed();
        frame::ShowReport(PointStockStore::stockReport(listPoint(), pointName, listType()));
    });
}

void frmStockCard2::cmdRefresh_Click() {
    if (ui::questionDefaultNo(QStringLiteral("Do you want to recalculate stock quantity?. It will tak few inutes. Do you want to continues?"),
                     QStringLiteral("Quantity Refresh")) != ui::Answer::Yes)
        return;
    // The wait cursor lives only inside this lambda, so it is gone before the message opens.
    // guard's result tells whether the recount went through, and the success message depends on
    // it.
    const bool done = [this] {
        const frame::WaitCursor wait;
        return frame::guard([this] { m_store.refreshQuantities(cardPoint()); });
    }();
    if (done) ui::message(QStringLiteral("Stock quantity refreshed."), QStringLiteral("Quantity"), ui::Icon::Information);
}

void frmStockCard2::grdList_DblClick() {
    const QString code = list.grid->TextMatrix(list.grid->Row(), PointListCodeColumn);
    // A row without a code leaves the card untouched.
    if (code.isEmpty()) return;
    txtCode->setText(code);
    SSTab1->setCurrentIndex(0);
    txtCode_Enter();
}

bool frmStockCard2::eventFilter(QObject *watched, QEvent *event) {
    // The pack is corrected as the focus leaves, and the event still goes on to the base class
    // below, so the box does its own focus handling too.
    if (watched == txtPack && event->type() == QEvent::FocusOut) txtPack_LostFocus();
    if (event->type() != QEvent::KeyPress) return frame::Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Tab and Shift+Tab move the focus on from every box: none holds a keyboard user in it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return frame::Screen::eventFilter(watched, event);
    // The list's filter is chosen with the arrow keys, never typed into.
    if (watched == list.filter) return key != Qt::Key_Up && key != Qt::Key_Down;
    // Enter on the point list moves on to Save, or explains the missing right; other keys fall
    // through to the steps below.
    if (watched == cboPoint && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        cboPoint_Enter();
        return true;
    }
    if (walkEntryBoxes({txtCode, txtName, txtPacking, txtRetail, txtCost, txtStax, txtLocation, txtMinQty, txtQty, txtPack}, watched, key))
        return true;
    return frame::Screen::eventFilter(watched, event);
}

}  // namespace stores
