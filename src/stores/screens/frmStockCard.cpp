/*
 * Runs the main store's item card: an item is typed or loaded on the entry tab and saved through
 * the item store, and the list tab finds, deletes and recounts items. Two members say what the
 * card stands on: m_loadedCode is the code of the item shown, empty for a new one, and m_item
 * holds the read that a save or delete is checked against. Loading, saving, clearing and deleting
 * have to keep both in step with the code box. After a refused save the card is brought up to date
 * first and the message shown second.
 */
#include "stores/screens/frmStockCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/numberboxwatch.h"
#include "platform/ui/ui.h"
#include "stores/companylists.h"
#include "stores/itemprices.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/shortexpirytab.h"
#include "stores/screens/stockminimumtab.h"
#include "stores/screens/stockreportingtab.h"

namespace stores {

namespace {
constexpr int ListCodeColumn = 2;  // of the item list: the counter, SNO, Code, ...
}

frmStockCard::frmStockCard() : frame::Screen(QStringLiteral("frmStockCard"), QStringLiteral("Stock Card")) {
    // The controls come first: the wiring, the watch on the code box and the load all use the
    // widgets created here.
    buildControls();
    wireControls();
    frame::watchNumberBox(txtCode, m_item);
    Form_Load();
}

void frmStockCard::Form_Load() { frame::guardLoad([this] { SetUp(); }); }

void frmStockCard::SetUp() {
    {
        // Clearing a combo and adding its first entry change the current index; unblocked, those
        // signals would reach connected handlers while the lists are half filled.
        const QSignalBlocker quietEntry(cboCompany), quietList(list.filter);
        fillEntryCompanies(companiesById());
        list.filter->clear();
        frame::FillCombo(companiesById(), list.filter, true, false);
        // The blank entry is added last and selected, so the list opens on it and not on the first
        // company. With 12 companies at indexes 0 to 11, count() is 13 and index 12 is chosen.
        list.filter->addItem(QStringLiteral("    "));
        list.filter->setCurrentIndex(list.filter->count() - 1);
    }
    minimumTab->fillCompanies(companiesById());
    reportingTab->fillCompanies();
    expiryTab->fillCompanies();
    m_store.fillMissingQuantities();
    // Set before ClearCard, whose ShowNextCode reads this box to decide how the next code is
    // proposed.
    chkNumericSerial->setChecked(m_store.numericSerial());
    ClearCard();
    expiryTab->showAlertDays();
    LoadItemList();
}

void frmStockCard::applyRights() {
    const frame::Session &s = frame::session();
    cmdSave->setEnabled(s.has(frame::Right::StoreSave));
    chkNumericSerial->setEnabled(s.has(frame::Right::StoreSave));
    cmdClear->setEnabled(s.has(frame::Right::StoreDelete));
    cmdRefresh->setEnabled(s.has(frame::Right::StoreEdit));
    const bool report = s.has(frame::Right::StoreReport);
    // The casts give the braced list one element type; three different pointer types would not let
    // the loop deduce it.
    for (QWidget *w : {static_cast<QWidget *>(cmdListReport), static_cast<QWidget *>(list.search), static_cast<QWidget *>(list.filter)})
        w->setEnabled(report);
    minimumTab->applyRights();
    reportingTab->applyRights();
    expiryTab->applyRights();
    cmdDelete->setEnabled(true);
}

void frmStockCard::ClearCard() {
    frame::ClearTextBoxes(SSTab1->widget(0), {QStringLiteral("txtCode")});
    // The code box is left out of the general clearing and emptied through setNumberBox, the way
    // the card writes a code everywhere else.
    frame::setNumberBox(txtCode, QString());
    m_loadedCode.clear();
    // Cleared before ShowNextCode, which records its offer in m_item; clearing afterwards would
    // throw that offer away.
    m_item.clear();
    ShowNextCode();
    // A new item takes the next serial of the company the list shows, chosen or not.
    cboCompany_Click();
    applyRights();
    // The type can be chosen only while the card holds a new item: showItem and a successful save
    // lock it again.
    entryTypes.setEnabled(true);
}

void frmStockCard::ShowNextCode() {
    // A failed look-up leaves the last code and the proposal empty; the card stays usable.
    try {
        const NextCode next = m_store.nextCode(chkNumericSerial->isChecked());
        lblSNo->setText(QString::number(next.sno));
        lblLastCode->setText(next.lastCode);
        frame::setNumberBox(txtCode, next.proposed);
        // The offer is recorded under the same code the box shows, because the save and the delete
        // later look it up by the box's text.
        m_item.offer({next.proposed});
    } catch (const db::Error &) {
    }
}

// The refusal is tested on what was typed, before any default can fill a gap. The defaults then go
// into the boxes themselves, because cmdSave_Click calls typedItem again after this and so saves
// exactly what the user sees.
bool frmStockCard::CHK() {
    const StockItemEdit typed = typedItem();
    if (const std::optional<frame::Refusal> refusal = ItemStore::itemRefusal(typed)) {
        refuse(*refusal);
        return false;
    }
    const StockItemEdit d = ItemStore::withDefaults(typed);
    txtPacking->setText(d.packing);
    txtDisc->setText(d.extraDiscount);
    txtStax->setText(d.salesTax);
    txtRetail->setText(d.retail);
    txtTP->setText(d.tradePrice);
    txtCost->setText(d.cost);
    return true;
}

void frmStockCard::refuse(const frame::Refusal &refusal) {
    ui::message(refusal.text, refusal.title, ui::Icon::Critical);
    // Every box a refusal names is on the item tab.
    SSTab1->setCurrentIndex(0);
    // The refusal names its box by object name. When no widget on the tab has that name, the
    // message still appears and the focus stays where it was.
    if (QWidget *box = SSTab1->widget(0)->findChild<QWidget *>(refusal.field)) box->setFocus();
}

StockItemEdit frmStockCard::typedItem() const {
    StockItemEdit e;
    e.code = txtCode->text();
    e.name = txtName->text();
    e.packing = txtPacking->text();
    // The prices and rates as their boxes read them: the store takes them as text.
    e.retail = frame::typedTextIn(txtRetail);
    e.companyDiscount = frame::typedTextIn(txtCDisc);
    e.tradePrice = frame::typedTextIn(txtTP);
    e.extraDiscount = frame::typedTextIn(txtDisc);
    e.cost = frame::typedTextIn(txtCost);
    e.salesTax = frame::typedTextIn(txtStax);
    e.company = companyOf(cboCompany->currentText());
    // An empty label gives 0, since toInt returns 0 for text that is not a number.
    e.companySerial = lblCmpSNo->text().toInt();
    e.type = entryTypes.type() == ProductType::General ? ProductType::General : ProductType::SehatCard;
    e.companyName = frame::entryName(cboCompany->currentText());
    // Asked for by the code now in the box, not by m_loadedCode: the user may have typed another
    // code since the item was loaded.
    e.read = m_item.target({txtCode->text().trimmed()}).read;
    return e;
}

void frmStockCard::fillEntryCompanies(const db::Statement &statement) {
    const QSignalBlocker quiet(cboCompany);
    cboCompany->clear();
    frame::FillCombo(statement, cboCompany, true, false);
}

// Matches by company id, not by text, so an entry whose name differs is still found. A company not
// in the list, for instance because the company search has narrowed it, is appended so that the
// item keeps its own company. Signals are blocked so that choosing the entry does not start the
// look-up of a next serial, which belongs to new items.
void frmStockCard::selectCompany(int id, const QString &name) {
    const QSignalBlocker quiet(cboCompany);
    for (int i = 0; i < cboCompany->count(); ++i)
        if (companyOf(cboCompany->itemText(i)) == id) {
            cboCompany->setCurrentIndex(i);
            return;
        }
    cboCompany->addItem(QString::number(id) + frame::EntrySeparator + name);
    cboCompany->setCurrentIndex(cboCompany->count() - 1);
}

void frmStockCard::showItem(const StockItem &item) {
    m_loadedCode = item.code;
    lblSNo->setText(QString::number(item.sno));
    frame::setNumberBox(txtCode, item.code);
    txtName->setText(item.name);
    txtPacking->setText(item.packing);
    txtRetail->setText(item.retail.toString());
    txtCDisc->setText(item.companyDiscount.toString());
    txtTP->setText(item.tradePrice.toString());
    txtDisc->setText(item.extraDiscount.toString());
    txtCost->setText(item.cost.toString());
    txtStax->setText(item.salesTax.toString());
    selectCompany(item.company, item.companyName);
    // The item's own stored serial, not the next one that cboCompany_Click would put here.
    lblCmpSNo->setText(QString::number(item.companySerial));
    cmdSave->setEnabled(frame::hasRight(frame::Right::StoreSave));
    // A stored type of 1 is General; every other value is shown as SehatCard.
    entryTypes.choose(item.productType == 1 ? ProductType::General : ProductType::SehatCard);
    entryTypes.setEnabled(false);
}

// The record is read before the item is loaded. If another desk changes the item between the two,
// the save compares with the older read and can notice the change; in the other order the card
// would show old values beside a newer read. When no item has the code, the other boxes and
// m_loadedCode keep what they held.
void frmStockCard::txtCode_Enter() {
    frame::guardField(txtCode, [this] {
        // A code without an item stays as the code of a new item, read as free.
        frame::RecordRead read = frame::RecordRead::of(ItemStore::record(txtCode->text()));
        if (const std::optional<StockItem> item = m_store.loadItem(txtCode->text())) showItem(*item);
        m_item.loaded(std::move(read));
        txtName->setFocus();
    });
}

// Keeps the same order as txtCode_Enter, record first and item second, but a code without an item
// clears the whole card, because here the item was expected to exist.
void frmStockCard::showStored(const QString &code) {
    frame::RecordRead read = frame::RecordRead::of(ItemStore::record(code));
    if (const std::optional<StockItem> item = m_store.loadItem(code)) {
        showItem(*item);
        m_item.loaded(std::move(read));
    } else {
        ClearCard();
    }
}

void frmStockCard::showAfterRefusal(const frame::Refusal &refusal) {
    switch (refusal.meanwhile) {
    case frame::Meanwhile::Changed:
    case frame::Meanwhile::Gone:
        showStored(m_loadedCode);
        LoadItemList();
        break;
    case frame::Meanwhile::NamedGone:
        refreshCompanies();
        break;
    default:
        break;
    }
}

void frmStockCard::refreshCompanies() {
    const QString chosen = cboCompany->currentText();
    fillEntryCompanies(companiesById());
    const QSignalBlocker quiet(cboCompany);
    // findText returns -1 when the chosen company is gone, which leaves the combo without a
    // selection. The blocker keeps the serial label from being recalculated when the old choice is
    // put back.
    cboCompany->setCurrentIndex(cboCompany->findText(chosen));
}

// The first step of a chain: retail and company discount give the trade price, and txtDisc_Enter
// then derives the cost from that. A new trade price does not reach the cost box until
// txtDisc_Enter runs.
void frmStockCard::txtCDisc_Enter() {
    frame::guard([this] { txtTP->setText(priceText(tradePrice(frame::amountIn(txtRetail), frame::percentIn(txtCDisc)))); });
}

// The reverse of txtCDisc_Enter: the trade price and the discount give the retail. When no retail
// can be worked out the result is empty and the box keeps its text.
void frmStockCard::txtCDisc_Home() {
    frame::guard([this] {
        if (const std::optional<db::Money> retail = retailFromTradePrice(frame::amountIn(txtTP), frame::percentIn(txtCDisc)))
            txtRetail->setText(priceText(*retail));
    });
}

void frmStockCard::txtDisc_Enter() {
    frame::guard([this] { txtCost->setText(priceText(costPrice(frame::amountIn(txtTP), frame::percentIn(txtDisc)))); });
}

void frmStockCard::cboCompany_Click() {
    frame::guard([this] {
        // An entry that names no company leaves the serial label as it was.
        if (const std::optional<int> company = companyOf(cboCompany->currentText()))
            lblCmpSNo->setText(QString::number(m_store.companySerial(*company)));
    });
}

// Refilling the combo blocks its signals, so cboCompany_Click is called by hand to show the serial
// of the company now selected. A search of spaces alone brings back the full list.
void frmStockCard::txtCompanySearch_Change() {
    frame::guard([this] {
        const QString text = txtCompanySearch->text();
        fillEntryCompanies(text.trimmed().isEmpty() ? companiesById() : companySearch(text, CompanyMatch::Prefix));
        cboCompany_Click();
    });
}

void frmStockCard::chkNumericSerial_Click() {
    frame::guard([this] {
        m_store.setNumericSerial(chkNumericSerial->isChecked());
        // Only a new item gets a fresh proposal; a loaded item keeps its code when the box is
        // ticked or unticked.
        if (m_loadedCode.isEmpty()) ShowNextCode();
    });
}

void frmStockCard::cmdSave_Click() {
    frame::guard([this] {
        if (!CHK()) return;
        if (const std::optional<frame::Refusal> refusal = m_store.saveItem(typedItem(), m_loadedCode)) {
            // Reloading comes before the message, so the user reads it beside the values as
            // stored, and refuse() has the last word on the focus.
            showAfterRefusal(*refusal);
            refuse(*refusal);
            return;
        }
        // From here the card shows a stored item. Its record is read again so that a second save
        // compares with what was just written and not with the state before the first save.
        m_loadedCode = txtCode->text().trimmed();
        m_item.loaded(frame::RecordRead::of(ItemStore::record(m_loadedCode)));
        entryTypes.setEnabled(false);
        LoadItemList();
        ui::message(QStringLiteral("Record Saved"), QStringLiteral("Saved"), ui::Icon::Information);
        cmdClear->setFocus();
    });
}

void frmStockCard::cmdClear_Click() {
    frame::guard([this] {
        // ClearCard enables "&Save" by the user's right: clearing never grants the save.
        ClearCard();
        txtCode->setFocus();
    });
}

// Deletes by one of two routes. On the entry tab the code box names the item and m_item supplies
// what was shown of it; on the other tabs the list's chosen row supplies the code and the name.
// Both then pass through the same steps: the store's objection, the question, the removal and the
// reloaded list. listRow stays 0 on the entry route and later selects which question is asked.
void frmStockCard::cmdDelete_Click() {
    frame::guard([this] {
        const bool onEntry = SSTab1->currentIndex() == 0;
        QString code;
        std::optional<frame::Shown> shown;
        int listRow = 0;  // the list's row the Delete acts on; none on the entry tab
        if (onEntry) {
            code = txtCode->text().trimmed();
            if (code.isEmpty()) return;
            // The item the card read, or the one standing under a code typed; a code proposed,
            // read as free, freed by the card's own delete or typed with no item under it names
            // none, whoever saves an item under it since: said so, and nothing asked.
            shown = m_item.toDelete({code});
            if (!shown) {
                ui::message(m_item.nothingToDeleteText({code}, QStringLiteral("item")), QStringLiteral("Delete?"), ui::Icon::Information);
                return;
            }
        } else {
            // The list's row the user chose, by the name it shows; never the heading.
            listRow = frame::rowToDelete(list.grid, QStringLiteral("Delete?"));
            if (listRow == 0) return;
            code = list.grid->TextMatrix(listRow, ListCodeColumn);
            shown = frame::Shown::as(list.grid->TextMatrix(listRow, ListCodeColumn + 1));
        }
        // Asked before the question, so the user does not confirm a delete the store will not
        // allow. removeItem can still refuse, since things may change while the question is open.
        if (const std::optional<frame::Refusal> refusal = m_store.deleteRefusal(code)) {
            ui::message(refusal->text, refusal->title, ui::Icon::Critical);
            return;
        }
        const QString question = QStringLiteral("Are you sure to delete the selected Item?");
        // A list row is confirmed through askToDeleteRow, which is given a check for whether the
        // item has gone and a way to reload the list. The entry tab asks a plain question that
        // defaults to No.
        if (listRow > 0 ? !frame::askToDeleteRow(list.grid, listRow, question, {[&] { return m_store.itemGone(code, *shown); }, [this] { LoadItemList(); }},
                                                 QStringLiteral("Delete?"))
                        : ui::questionDefaultNo(question, QStringLiteral("Delete?")) != ui::Answer::Yes)
            return;
        const frame::MasterRemoval removal = m_store.removeItem(code, *shown);
        if (const std::optional<frame::Refusal> &refusal = removal.refusal) {
            ui::message(refusal->text, refusal->title, ui::Icon::Critical);
            LoadItemList();
            return;
        }
        if (!removal.removed) {
            // It stood when the question was asked: another desk deleted it meanwhile.
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete?"), ui::Icon::Information);
            LoadItemList();
            return;
        }
        // The item the card shows, deleted by this card (the frame dropped its read): what the
        // card still shows is a new item now, and its save makes it again.
        if (!m_loadedCode.isEmpty() && m_store.sameCode(code, m_loadedCode)) {
            m_loadedCode.clear();
            entryTypes.setEnabled(true);
        }
        LoadItemList();
    });
}

void frmStockCard::cmdRefresh_Click() {
    frame::guard([this] {
        m_store.refreshQuantities();
        LoadItemList();
    });
}

ProductType frmStockCard::listType() const {
    return list.types.type();
}

void frmStockCard::cmdListReport_Click() {
    // The report is narrowed by type alone; the company and search text apply to the grid.
    frame::guard([this] { frame::ShowReport(ItemStore::listReport(listType())); });
}

ItemListFilter frmStockCard::listFilter() const { return {companyOf(list.filter->currentText()), list.search->text(), listType()}; }

void frmStockCard::LoadItemList() {
    frame::FillGrid(ItemStore::itemList(listFilter()), list.grid);
    setColumnWidths(list.grid, {500, 800, 3500, 1000, 1050, 1000, 1050, 1065, 1050, 600, 1000, 600});
    // Rows() counts the heading too: 25 items make 26 rows, and the label says 25.
    list.filtered->setText(QStringLiteral("Filtered Items : %1").arg(list.grid->Rows() - 1));
}

// The code goes into the box first because txtCode_Enter reads it from there; the entry tab is
// turned up before that call moves the focus to the name box.
void frmStockCard::grdList_DblClick() {
    const QString code = list.grid->TextMatrix(list.grid->Row(), ListCodeColumn);
    if (code.isEmpty()) return;
    frame::setNumberBox(txtCode, code);
    SSTab1->setCurrentIndex(0);
    txtCode_Enter();
}

// Returning true swallows the key. The order of the tests matters: Tab is let through before the
// combo rules, which swallow everything except Up and Down and would otherwise trap the focus.
bool frmStockCard::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return frame::Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Tab and Shift+Tab move the focus on from every box: none holds a keyboard user in it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return frame::Screen::eventFilter(watched, event);
    // The list's filter is chosen with the arrow keys, never typed into.
    if (watched == list.filter) return key != Qt::Key_Up && key != Qt::Key_Down;
    if (watched == cboCompany) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) txtCode->setFocus();
        return key != Qt::Key_Up && key != Qt::Key_Down;
    }
    // Home is taken over in this box for the reverse price calculation, so it does not move the
    // cursor.
    if (watched == txtCDisc && key == Qt::Key_Home) {
        txtCDisc_Home();
        return true;
    }
    // Up and Down walk the entry boxes in the card's order.
    if (walkEntryBoxes({txtCode, txtName, txtPacking, txtRetail, txtCDisc, txtTP, txtDisc, txtCost, txtStax}, watched, key)) return true;
    return frame::Screen::eventFilter(watched, event);
}

}  // namespace stores
