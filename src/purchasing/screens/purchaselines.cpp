/*
 * Runs the entry row and line grid of the purchase desk on top of the shared item-entry grid. A
 * picked item fills the boxes, Enter leads from box to box, and a line that passes lineAccepted is
 * written to the grid and then to the work table together with the card's header. Saves read the
 * lines back through cardLines, and the total is summed from the grid's amount cells. The desk's
 * controls hold the shared state, so they must exist before this object is built, and setting some
 * boxes triggers look-ups or sums, which makes the order of assignments matter.
 */
#include "purchasing/screens/purchaselines.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "frame/core/session.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/purchaseamounts.h"
#include "purchasing/purchasecard.h"
#include "purchasing/screens/purchasedesk.h"
#include "stores/itemprices.h"

namespace purchasing {

namespace {

// Used both to write and to read expiry months, each time with the C locale, so month names stay
// English whatever the system language. The picker displays the same format.
const QString ExpiryFormat = QStringLiteral("MMM-yyyy");

// Parses the text as an amount and writes it out again, so the amounts that pass through here
// share one format.
QString moneyText(const QString &text) { return stores::boxMoney(text).toString(); }

// A percentage as the grid shows it: two places, or every place that was typed.
QString percentCell(const QString &text) {
    // Pads but never rounds: an exact text of 5 becomes 5.00 and 12.5 becomes 12.50, while 12.125
    // keeps its three places.
    const QString exact = Percent::fromText(text).toString();
    const qsizetype dot = exact.indexOf(u'.');
    if (dot < 0) return exact + QStringLiteral(".00");
    return exact.size() - dot - 1 < 2 ? exact + QStringLiteral("0") : exact;
}

frame::ItemEntryDescription linesDescription(PurchaseDesk *desk) {
    frame::ItemEntryDescription d;
    const Qt::Alignment left = frame::AlignCentreLeft;
    // The order must match the numbers in namespace col, because cells are addressed by those.
    // Columns of width 0 are not seen but still hold values, such as the unit cost and the
    // document number.
    d.columns = {{QStringLiteral("S.No"), 570, frame::AlignTopCentre}, {QStringLiteral("Code"), 840, left},
                 {QStringLiteral("Item Name"), 3840, left}, {QStringLiteral("Batch"), 990, left},
                 // A full date (the return's expiry) needs more room than a month.
                 {QStringLiteral("ExpDate"), desk->kind().expiryPicker ? 1110 : 1500}, {QStringLiteral("Retail"), 945}, {QStringLiteral("CDisc"), 660},
                 {QStringLiteral("TP"), 1070}, {QStringLiteral("Qty"), 960}, {QStringLiteral("Bonus"), 825},
                 {QStringLiteral("S.Tax"), 690}, {QStringLiteral("Disc"), 675}, {QString(), 0},
                 {QStringLiteral("Net Amount"), 1725}, {QStringLiteral("PQty"), 0}, {QStringLiteral("PCost"), 0},
                 {QStringLiteral("CRD"), 0}, {QStringLiteral("Cost"), 0}};
    d.batchColumn = col::Batch;
    // A look-up only reads: the saves keep the item's main-store packs counted under their locks.
    d.itemQuery = [desk](const QString &typed) { return desk->store().itemQuery(typed); };
    d.searchQuery = [desk](const QString &typed) { return desk->store().itemSearch(typed); };
    d.sameGroupQuery = [](const QString &code) { return PurchaseDeskStore::sameGroup(code); };
    d.nameTable = QStringLiteral("Stock");
    d.workTable = desk->kind().workTable;
    using frame::WorkValue;
    // Pairs grid columns with fields of the work table and says which hold decimals or whole
    // numbers. The expiry has no such type, and workValues replaces its text with a date under the
    // same field name, so the names must agree in both places.
    d.workColumns = {{col::Code, QStringLiteral("code")},      {col::Name, QStringLiteral("Name")},
                     {col::Batch, QStringLiteral("Batch")},    {col::Expiry, QStringLiteral("ExpDate")},
                     {col::Retail, QStringLiteral("Retail"), WorkValue::Decimal}, {col::CDisc, QStringLiteral("Cdisc"), WorkValue::Decimal},
                     {col::TP, QStringLiteral("TP"), WorkValue::Decimal},         {col::Qty, QStringLiteral("Qty"), WorkValue::Whole},
                     {col::Bonus, QStringLiteral("Bon"), WorkValue::Whole},       {col::STax, QStringLiteral("Stax"), WorkValue::Decimal},
                     {col::Disc, QStringLiteral("Disc"), WorkValue::Decimal},     {col::Net, QStringLiteral("Net"), WorkValue::Decimal},
                     {col::Cost, QStringLiteral("Cost"), WorkValue::Decimal}};
    d.documentColumn = col::Crd;
    return d;
}

frame::ItemEntryControls linesControls(PurchaseDesk *d) {
    // The expiry, sales tax and amount boxes are not in this list, so the class handles them
    // itself: writeLine stores them, lineLoaded reads them back and linesChanged empties them.
    return {.grid = d->MSF, .lineNo = d->txtSno, .code = d->txtCode, .name = d->txtName,
            .boxes = {{d->txtBatch, col::Batch}, {d->txtRetail, col::Retail}, {d->txtCdisc, col::CDisc}, {d->txtTP, col::TP},
                      {d->txtQty, col::Qty}, {d->txtBonus, col::Bonus}, {d->txtDisc, col::Disc}},
            .searchFrame = d->Frame4, .searchText = d->Text6, .searchResult = d->DGp2, .save = d->Command2,
            .clear = d->Command5, .print = d->Command3, .pointList = nullptr, .time = d->LbTime, .documentNumber = d->Text4};
}

}  // namespace

// Copies control pointers out of the desk, so the desk must have built its controls first. The
// queries keep the desk pointer and run later, so the desk must also outlive this object.
PurchaseLines::PurchaseLines(PurchaseDesk *desk) : ItemEntryGrid(desk, linesDescription(desk), linesControls(desk)), m_desk(desk) {
    PurchaseDesk *d = desk;
    frame::applyFieldConventions(d, {
        {.field = d->txtBatch, .highlight = true},
        {.field = d->txtExpDate, .highlight = true, .selectAll = false},
        {.field = d->txtRetail, .filter = frame::KeyFilter::Decimal, .highlight = true},
        {.field = d->txtCdisc, .filter = frame::KeyFilter::Decimal, .highlight = true},
        {.field = d->txtTP, .filter = frame::KeyFilter::Decimal, .highlight = true},
        {.field = d->txtQty, .filter = frame::KeyFilter::DigitsOnly, .highlight = true},
        {.field = d->txtBonus, .filter = frame::KeyFilter::DigitsOnly, .highlight = true},
        {.field = d->txtStax, .highlight = true},
        {.field = d->txtDisc, .filter = frame::KeyFilter::Decimal, .highlight = true},
    });
    // The boxes already report to the grid (this object); the picker joins them.
    if (d->DTP) d->DTP->installEventFilter(this);
    // The batch look-up goes to the store on every change of the text and therefore runs inside
    // guard, while the line amount is worked out from the boxes alone.
    connect(d->txtBatch, &QLineEdit::textChanged, this, [this] { frame::guard([&] { LookupBatch(); }); });
    connect(d->txtDisc, &QLineEdit::textChanged, this, [this] { showLineAmount(); });
}

// Tries the month format first, then the first ten characters as an ISO date, which drops a time
// that may follow. Both forms end on the first of the month, so "Mar-2028" and "2028-03-15" each
// give 1 March 2028. Text that fits neither gives an invalid date, which callers must expect.
QDate PurchaseLines::expiryOf(const QString &text) {
    const QString t = text.trimmed();
    QDate month = QLocale::c().toDate(t, ExpiryFormat);
    if (!month.isValid()) month = QDate::fromString(t.left(10), Qt::ISODate);
    return month.isValid() ? QDate(month.year(), month.month(), 1) : QDate();
}

QString PurchaseLines::expiryText(const QDate &date) { return QLocale::c().toString(date, ExpiryFormat); }

// Walks from the last row up to row 1, since row 0 holds the headings, and skips rows without a
// serial number. The expiry goes through the virtual storedExpiry, so a derived desk can keep the
// full date.
QList<PurchaseLine> PurchaseLines::cardLines() const {
    QList<PurchaseLine> lines;
    for (int r = m_desk->MSF->Rows() - 1; r >= 1; --r) {
        if (cell(r, col::Sno).trimmed().isEmpty()) continue;
        PurchaseLine line;
        line.code = cell(r, col::Code);
        line.name = cell(r, col::Name);
        line.batch = cell(r, col::Batch);
        line.expiry = storedExpiry(cell(r, col::Expiry));
        line.retail = stores::boxMoney(cell(r, col::Retail));
        line.companyDiscount = Percent::fromText(cell(r, col::CDisc));
        line.tradePrice = stores::boxMoney(cell(r, col::TP));
        line.discount = Percent::fromText(cell(r, col::Disc));
        line.salesTax = stores::boxMoney(cell(r, col::STax));
        line.qty = qint64(stores::boxNumber(cell(r, col::Qty)));
        line.bonus = qint64(stores::boxNumber(cell(r, col::Bonus)));
        lines.append(line);
    }
    return lines;
}

// Reads each cell and writes it back in the form writeLine would show, for example a stored
// 2028-03-15 as Mar-2028. The total comes last because it is read from the amount cells rewritten
// here.
void PurchaseLines::showRestoredLines() {
    for (int r = 1; r <= lineCount(); ++r) {
        setCell(r, col::Expiry, expiryCell(storedExpiry(cell(r, col::Expiry))));
        for (int money : {col::Retail, col::TP, col::STax, col::Net, col::Cost}) setCell(r, money, stores::boxMoney(cell(r, money)).toString());
        for (int percent : {col::CDisc, col::Disc}) setCell(r, percent, percentCell(cell(r, percent)));
    }
    RecalcTotal();
}

// Adds the amounts as they stand in the cells and does not work them out again, so the total
// agrees with the lines on screen.
db::Money PurchaseLines::total() const {
    db::Money sum;
    for (int r = 1; r < m_desk->MSF->Rows(); ++r) sum += stores::boxMoney(cell(r, col::Net));
    return sum;
}

void PurchaseLines::RecalcTotal() {
    CountLines();
    m_desk->Label3->setText(total().toString());
}

void PurchaseLines::linesChanged() {
    // The grid empties the boxes it knows; the expiry, tax and amount boxes go with them.
    for (QLineEdit *box : {m_desk->txtExpDate, m_desk->txtStax, m_desk->txtNet}) box->clear();
    RecalcTotal();
}

// Shows a batch B12 with 40 packs and expiry March 2028 as "B12 : 40  :Mar-28". When the store
// returns no result the panels stay as they are, while a shorter list blanks the panels left over,
// so nothing remains from the item before.
void PurchaseLines::ShowBatches(const QString &code) {
    const std::optional<QList<BatchRow>> batches = m_desk->store().batchesInStock(code);
    if (!batches) return;
    for (int k = 1; k <= 7; ++k)
        m_desk->SB2Panel(k)->setText(k <= batches->size() ? QStringLiteral("%1 : %2  :%3")
                                                                 .arg(batches->at(k - 1).batch)
                                                                 .arg(batches->at(k - 1).packs)
                                                                 .arg(QLocale::c().toString(batches->at(k - 1).expiry, QStringLiteral("MMM-yy")))
                                                           : QString());
}

void PurchaseLines::showItemInformation(const QString &code) { ShowBatches(code); }

// A blank batch gives a message and leaves the focus where it is. Otherwise the picker is shown
// before it is given the focus, as a hidden widget cannot take it at once.
void PurchaseLines::batchEntered() {
    if (m_desk->txtBatch->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Batch # Please"), QStringLiteral("Batch"), ui::Icon::Critical);
        return;
    }
    m_desk->DTP->show();
    m_desk->DTP->setFocus(Qt::OtherFocusReason);
}

// Runs when the picker loses the focus and when Enter is pressed in it. Hiding the picker at the
// end also marks the choice as taken, because eventFilter ignores a focus loss of a hidden picker.
void PurchaseLines::expiryPicked() {
    m_desk->txtExpDate->setText(expiryText(m_desk->DTP->date()));
    m_desk->DTP->hide();
}

// Works out the trade price from the retail price and the company discount and puts it over
// whatever the box held. This happens on Enter only, so a price typed afterwards stays.
void PurchaseLines::companyDiscountEntered() {
    m_desk->txtTP->setText(tradePrice(stores::boxMoney(m_desk->txtRetail->text()), Percent::fromText(m_desk->txtCdisc->text())).toString());
    m_desk->txtTP->setFocus(Qt::OtherFocusReason);
}

void PurchaseLines::quantityEntered() {
    if (stores::boxNumber(m_desk->txtQty->text()) == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), ui::Icon::Critical);
        return;
    }
    m_desk->txtBonus->setFocus(Qt::OtherFocusReason);
}

// Does nothing on desks without a picker. A batch the store knows sets the picker and replaces the
// retail price, and an unknown one sets the picker 36 months ahead, so a day in March 2025 gives
// March 2028. The expiry text is left alone until the picker is confirmed.
void PurchaseLines::LookupBatch() {
    if (!m_desk->DTP) return;
    const std::optional<BatchRow> known = m_desk->store().batch(m_desk->txtCode->text(), m_desk->txtBatch->text());
    if (!known) {
        m_desk->DTP->setDate(ui::Clock::today().addMonths(DefaultShelfMonths));
        return;
    }
    m_desk->DTP->setDate(known->expiry);
    m_desk->txtRetail->setText(known->retail.toString());
}

// Of the boxes, only the discount is connected to this method. A later change of price, quantity
// or tax reaches the amount when lineAccepted calls it again.
void PurchaseLines::showLineAmount() {
    const PurchaseDesk *d = m_desk;
    d->txtNet->setText(lineAmount(stores::boxMoney(d->txtTP->text()), Percent::fromText(d->txtDisc->text()),
                                  stores::boxMoney(d->txtStax->text()), qint64(stores::boxNumber(d->txtQty->text())))
                           .toString());
}

void PurchaseLines::refuseBatchAndExpiry() {
    ui::message(QStringLiteral("Enter  Batch and Expiry Please."), QStringLiteral("Batch"), ui::Icon::Critical);
    m_desk->txtBatch->setFocus(Qt::OtherFocusReason);
}

// Checks run in a fixed order and the first failure ends them: batch and expiry, duplicate, the
// derived desk's own check, quantity, and last the query that the item exists.
bool PurchaseLines::lineAccepted() {
    PurchaseDesk *d = m_desk;
    if (d->txtBatch->text().trimmed().isEmpty() || d->txtExpDate->text().trimmed().isEmpty()) {
        refuseBatchAndExpiry();
        return false;
    }
    if (refuseDuplicate()) return false;
    if (!memberLineCheck()) return false;
    if (stores::boxNumber(d->txtQty->text()) == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), ui::Icon::Critical);
        d->txtQty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // While Save is disabled no line is taken, and the user gets no message about it.
    if (!d->Command2->isEnabled()) return false;
    const QString code = d->txtCode->text().trimmed();
    if (!d->store().itemExists(code)) {
        ui::message(QStringLiteral("Item with code : ") + code + QStringLiteral(" does not exist"), QStringLiteral("No Item found"),
                    ui::Icon::Critical);
        d->txtCode->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Blank optional boxes become 0 so that the line is stored with numbers. The amount is worked
    // out after the loop, because the zeros and any late change of quantity or tax have to be in
    // it.
    for (QLineEdit *box : {d->txtDisc, d->txtBonus, d->txtStax, d->txtCdisc})
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    showLineAmount();
    return true;
}

// The base class writes the row first, and the cells below are then overwritten in this desk's own
// formats. The amount is calculated from the boxes again instead of being copied from txtNet, so
// it belongs to the values stored beside it.
void PurchaseLines::writeLine(int row) {
    ItemEntryGrid::writeLine(row);
    const PurchaseDesk *d = m_desk;
    const db::Money tp = stores::boxMoney(d->txtTP->text());
    const Percent disc = Percent::fromText(d->txtDisc->text());
    const qint64 qty = qint64(stores::boxNumber(d->txtQty->text())), bonus = qint64(stores::boxNumber(d->txtBonus->text()));
    setCell(row, col::Expiry, d->txtExpDate->text().trimmed());
    setCell(row, col::Retail, moneyText(d->txtRetail->text()));
    setCell(row, col::CDisc, d->txtCdisc->text().trimmed());
    setCell(row, col::TP, tp.toString());
    setCell(row, col::Qty, QString::number(qty));
    setCell(row, col::Bonus, QString::number(bonus));
    setCell(row, col::STax, moneyText(d->txtStax->text()));
    setCell(row, col::Disc, percentCell(d->txtDisc->text()));
    setCell(row, col::Net, lineAmount(tp, disc, stores::boxMoney(d->txtStax->text()), qty).toString());
    setCell(row, col::PQty, QStringLiteral("0"));
    setCell(row, col::PCost, QStringLiteral("0"));
    // The unit cost takes the bonus packs into account but not the sales tax, unlike the line
    // amount above, which takes the tax but not the bonus.
    setCell(row, col::Cost, unitCost(tp, disc, qty, bonus).toString());
    // The amount column narrows when the grid scrolls.
    d->MSF->setColWidth(col::Net, d->MSF->Rows() > 16 ? 1500 : 1725);
}

// Starts from the texts the base class collects and replaces the expiry with a date and the
// amounts with money values. Pqty and PCost have no entry in the column list, so they are added
// here as zeros.
QVariantMap PurchaseLines::workValues(int row) {
    QVariantMap values = ItemEntryGrid::workValues(row);
    values.insert(QStringLiteral("ExpDate"), storedExpiry(cell(row, col::Expiry)));
    for (const char *money : {"Retail", "TP", "Stax", "Net", "Cost"})
        values.insert(QString::fromLatin1(money), stores::boxMoney(values.value(QString::fromLatin1(money)).toString()).toVariant());
    values.insert(QStringLiteral("PCost"), 0);
    values.insert(QStringLiteral("Pqty"), 0);
    return values;
}

void PurchaseLines::lineWritten(int row, bool edited) {
    PurchaseDesk *d = m_desk;
    // An empty reference is replaced by dots before the header is stamped on the work lines below,
    // so the stored reference is not blank.
    if (d->Text9->text().trimmed().isEmpty()) d->Text9->setText(QStringLiteral("..."));
    ItemEntryGrid::lineWritten(row, edited);
    // Every work line carries the card's header, so a restore finds the supplier and reference.
    workRows()->setAll({{QStringLiteral("SID"), int(stores::boxNumber(d->Text1->text()))},
                        {QStringLiteral("CRD"), d->Text4->text().trimmed().toLongLong()},
                        {QStringLiteral("BLT"), 0},
                        {QStringLiteral("PRCH"), d->Text9->text().trimmed()},
                        {QStringLiteral("TRP"), QStringLiteral("0")},
                        {QStringLiteral("dat"), QLocale::c().toDate(d->Text5->text().trimmed(), QStringLiteral("dd-MMM-yyyy"))}});
    // The line is finished and the entry row is ready for another item, so the batches of the last
    // one are taken off the bar.
    for (int k = 1; k <= 7; ++k) d->SB2Panel(k)->clear();
}

void PurchaseLines::lineLoaded(int row) {
    PurchaseDesk *d = m_desk;
    d->txtCode->setText(cell(row, col::Code));
    d->txtName->setText(cell(row, col::Name));
    d->txtBatch->setText(cell(row, col::Batch));  // runs the batch look-up; the line's own values follow
    d->txtExpDate->setText(cell(row, col::Expiry));
    const QList<QPair<QLineEdit *, int>> boxes{{d->txtRetail, col::Retail}, {d->txtCdisc, col::CDisc}, {d->txtTP, col::TP},
                                               {d->txtQty, col::Qty},       {d->txtBonus, col::Bonus}, {d->txtStax, col::STax},
                                               {d->txtDisc, col::Disc},     {d->txtNet, col::Net}};
    // The discount comes after price, quantity and tax because setting it recalculates the amount
    // from them. The amount box is last, so the value stored in the line replaces that result.
    for (const auto &[box, column] : boxes) box->setText(cell(row, column));
    d->txtRetail->setFocus(Qt::OtherFocusReason);
}

void PurchaseLines::itemChosen(const frame::ItemPick &item) {
    // An open search frame is the sign that the item came from the search grid. isHidden looks at
    // the frame's own state, so the answer does not depend on whether the desk itself is visible.
    fillFromItem(item, !m_desk->Frame4->isHidden());
}

// Price and tax are set before the discount, whose change works out the amount. Clearing the batch
// can start LookupBatch, which moves the picker, so the default expiry is set only after that.
void PurchaseLines::fillFromItem(const frame::ItemPick &item, bool fromSearch) {
    PurchaseDesk *d = m_desk;
    d->txtCode->setText(item.code);
    d->txtName->setText(item.name);
    d->txtRetail->setText(moneyText(item.value(QStringLiteral("Retail"))));
    d->txtCdisc->setText(moneyText(item.value(QStringLiteral("CDisc"))));
    d->txtTP->setText(moneyText(item.value(QStringLiteral("TP"))));
    d->txtStax->setText(moneyText(item.value(QStringLiteral("Stax"))));
    // For an item picked in the search the discount is fetched from the store, while a code
    // look-up brings it in the item's own values.
    const QString disc = fromSearch ? d->store().itemDiscount(item.code) : item.value(QStringLiteral("Disc"));
    d->txtDisc->setText(moneyText(disc));
    d->txtBatch->clear();
    d->SB1Panel(6)->setText(QStringLiteral("Retail : ") + moneyText(item.value(QStringLiteral("Retail"))));
    // Only a pick from the search fills in the expiry text at once. After a code look-up the text
    // is set when the picker is confirmed.
    if (fromSearch && d->DTP) {
        const QDate ahead = ui::Clock::today().addMonths(DefaultShelfMonths);
        d->DTP->setDate(ahead);
        d->txtExpDate->setText(expiryText(ahead));
    }
    d->txtBatch->setFocus(Qt::OtherFocusReason);
    ShowBatches(item.code);
}

// Sends Enter, Left, Delete and F7 to the entry steps and leaves other keys and events to the base
// class. Returning true consumes the key, so the box itself does not see it.
bool PurchaseLines::eventFilter(QObject *watched, QEvent *event) {
    PurchaseDesk *d = m_desk;
    // Leaving the picker by mouse or Tab also takes its month. The hidden test keeps this from
    // running again after Enter has already taken the month and hidden the picker.
    if (d->DTP && watched == d->DTP && event->type() == QEvent::FocusOut && !d->DTP->isHidden()) expiryPicked();
    if (event->type() != QEvent::KeyPress) return ItemEntryGrid::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const auto moveTo = [](QWidget *next) {
        next->setFocus(Qt::OtherFocusReason);
        return true;
    };
    if (watched == d->txtBatch) {
        // Blanks typed in the batch box are swallowed, so they do not become part of the batch
        // text.
        if (key == Qt::Key_Space) return true;
        if (enter) return frame::guard([&] { batchEntered(); }), true;
    }
    if (d->DTP && watched == d->DTP) {
        if (enter) { expiryPicked(); return moveTo(d->txtRetail); }
        // Hides the picker before the focus moves, so the branch for a lost focus skips it and the
        // expiry text is not changed on the way back to the batch.
        if (key == Qt::Key_Left) { d->DTP->hide(); return moveTo(d->txtBatch); }
    }
    if (watched == d->txtRetail) {
        if (enter) return moveTo(d->txtCdisc);
        if (key == Qt::Key_Left && d->DTP) { d->DTP->show(); return moveTo(d->DTP); }
    }
    if (watched == d->txtCdisc && enter) return companyDiscountEntered(), true;
    if (watched == d->txtTP && enter) return moveTo(d->txtQty);
    if (watched == d->txtQty && enter) return quantityEntered(), true;
    if (watched == d->txtBonus && enter) return moveTo(d->txtDisc);
    if (watched == d->MSF && key == Qt::Key_Delete) return frame::guard([&] { deleteSelectedLine(); }), true;
    if (watched == d->DGp2 && key == Qt::Key_F7) {
        // The base class has to handle F7 first, because the count shown afterwards is read from
        // the list it fills.
        const bool taken = ItemEntryGrid::eventFilter(watched, event);
        sameGroupListed();
        return taken;
    }
    return ItemEntryGrid::eventFilter(watched, event);
}

// One row is taken off for the headings, so a grid of 13 rows shows 12 records.
void PurchaseLines::sameGroupListed() { m_desk->SB1Panel(7)->setText(QStringLiteral("Records : ") + QString::number(m_desk->DGp2->Rows() - 1)); }

// Row 0 holds the headings and a row without a serial number is no line, so both are ignored. The
// question defaults to No, and the work lines are counted by item code and serial number before
// removeLine, while the row's cells can still be read.
void PurchaseLines::deleteSelectedLine() {
    const int row = m_desk->MSF->Row();
    if (row < 1 || cell(row, col::Sno).trimmed().isEmpty()) return;
    if (ui::questionDefaultNo(DeleteLineQuestion) != ui::Answer::Yes) return;
    // The clerk sees how many work lines go with the line (normally one) before it goes.
    ui::message(QString::number(m_desk->store().workLineCount(description().workTable, cell(row, col::Code), cell(row, col::Sno).toInt())));
    removeLine(row);
}

void PurchaseLines::itemNotFound(const QString &) {
    ui::message(QStringLiteral("Item Not found. Please add the item in stock card first."), QStringLiteral("New Item"), ui::Icon::Critical);
}

}  // namespace purchasing
