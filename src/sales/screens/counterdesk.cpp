/*
 * Runs one counter screen for either a sale or a return, with a CounterPolicy supplying the name,
 * the questions, the save and the print. CounterEntry turns the typed boxes into lines of m_lines,
 * and linesChanged sums these and refreshes net, profit and change. frame::DocumentDesk drives
 * clearing, restoring and saving through the steps this class gives it, and the work-line mirror
 * holds the unsaved lines for a restore. m_sale, held when a return was loaded from a sale,
 * switches discount and totals from the typed ones to that sale's share.
 */
#include "sales/screens/counterdesk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>

#include "frame/core/rights.h"
#include "frame/data/dataaccess.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/scrollfill.h"
#include "frame/widgets/ticker.h"
#include "frame/widgets/useredits.h"
#include "frame/widgets/worklinemirror.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "sales/documentsave.h"
#include "sales/lineamount.h"
#include "sales/patientkind.h"
#include "sales/salereturn.h"
#include "sales/screens/counterentry.h"
#include "sales/screens/counterpolicy.h"
#include "stores/storedkey.h"

namespace sales {

namespace {

// The entry for no doctor. LoadFreeDoctorList gives it the data -1, the same id typedDocument
// sends when nothing is chosen.
const QString NoneDoctor = QStringLiteral("-1      None");

}  // namespace

// The base class is initialised first, so the policy is still there to be asked for its name and
// caption before it is moved. Members initialise in the order the class declares them, so m_policy
// must be declared ahead of m_counter, and m_counter ahead of m_lines. In the body, buildDesk
// needs the boxes buildControls makes, and connectHandlers comes last so that its event filters
// are asked before the desk's.
CounterDesk::CounterDesk(std::unique_ptr<CounterPolicy> policy, QWidget *parent)
    : frame::Screen(policy->screenName(), policy->caption(), parent),
      m_policy(std::move(policy)),
      m_counter(m_policy->counter()),
      m_lines(counterColumns(m_counter), counterKeys()) {
    m_lines.setMinimumRows(CounterGridLines);
    buildControls();
    buildDesk();
    connectHandlers();
    frame::guardLoad([this] { Form_Load(); });
}

// Defined here, where CounterPolicy is a complete type, as deleting it through the unique_ptr
// requires.
CounterDesk::~CounterDesk() = default;

void CounterDesk::buildDesk() {
    // The entry, the mirror and the desk are given the same m_lines, so a line is kept in one
    // place. The picker is made ahead of the desk, which takes a reference to it.
    m_entry = new CounterEntry(m_counter,
                               CounterBoxes().code(itemCode).name(itemName).batch(batch).retail(retail).packs(packs).units(looseUnits)
                                   .tax(salesTax).discount(discountPercent).net(lineNet).batchUnits(batchStock).heldBatches(heldBatches),
                               m_lines, this);
    m_picker = new frame::ItemPicker(
        this,
        {.items = [this](const QString &typed) { return m_store.itemPick(m_counter, typed, itemKindFor(m_kind)); },
         .search = [this](const QString &typed) { return m_store.itemSearch(m_counter, typed, itemKindFor(m_kind)); },
         .sameGroup = [this](const QString &code) { return m_store.genericGroup(code); },
         .name = [this](const QString &code) { return m_store.itemNameOf(code); }},
        frame::PickerControls().code(itemCode).name(itemName).searchFrame(itemSearchFrame).searchText(itemSearchText).result(itemResults));
    // Picking is tied to the save button, which is off after a save and for a user without the
    // save right, so no item is picked into a document that cannot be saved.
    m_picker->setAllowed([this] { return saveButton->isEnabled(); });
    const DocumentTables &tables = isReturn() ? ReturnTables : SaleTables;
    m_work = new frame::WorkLineMirror(QString::fromLatin1(tables.workLines), m_lines,
                                       [this](int number) { return workValues(m_lines.line(number)); }, this);
    // The stamp puts the patient and the sale on the work lines, and restoreHeader reads these two
    // columns back. Without a sale SaleInvNo is null, which reads back as 0.
    m_work->setStamp([this] {
        return QVariantMap{{QStringLiteral("PID"), patientCode->text().trimmed().toLongLong()},
                           {QStringLiteral("SaleInvNo"), m_sale ? QVariant(m_sale->number) : QVariant()}};
    });

    frame::DeskSettings settings;
    settings.savedText = QStringLiteral("Saved");
    settings.unsavedText = QStringLiteral("Not Saved");
    settings.restoreQuestion = QStringLiteral("The current invoice is not saved. Do you want to load unsaved invoice?");
    settings.clearQuestion = m_policy->clearQuestion();
    settings.keys = {{Qt::Key_F5, frame::DeskAction::Save},
                     {Qt::Key_F4, frame::DeskAction::SaveThenPrint},
                     {Qt::Key_F8, frame::DeskAction::Clear},
                     {Qt::Key_F12, frame::DeskAction::Clear}};
    m_desk = new frame::DocumentDesk(this, *this, m_lines, *m_picker,
                                     frame::DeskControls().number(documentNumber).status(savedState).lineNo(lineNumber).code(itemCode)
                                         .name(itemName).boxes({batch, retail, packs, looseUnits, salesTax, discountPercent})
                                         .grid(lineGrid).save(saveButton).print(printButton).clear(clearButton)
                                         .restore(restoreButton).afterClear(patientCode).aboveCode(patientCode),
                                     settings);
    for (QWidget *box : std::initializer_list<QWidget *>{patientCode, packs, looseUnits, retail, discountPercent})
        m_desk->takeFunctionKeys(box);
    // After the desk's own handlers: what the counter adds to a Clear, and to a restore.
    connect(clearButton, &QPushButton::clicked, this, [this] { frame::guard([this] { afterClear(); }); });
    connect(restoreButton, &QPushButton::clicked, this, [this] { afterRestore(); });
}

// A Clear that went through (not declined at its question) also drops the work lines, the free
// bill and the item's status, and starts the return's entry clock again.
void CounterDesk::afterClear() {
    // Relies on the desk's own click handler having run first: a cleared document counts as saved,
    // one whose question was declined is still unsaved.
    if (!isClean()) return;
    m_work->removeAll();
    if (entryClock) entryClock->start();
    // Clearing the filter reloads the doctors if it held text. Index 0 is the entry for no doctor,
    // so the choice is put back to it even where the filter had matched nobody.
    doctorFilter->clear();
    if (freeDoctor->count() > 0) freeDoctor->setCurrentIndex(0);
    freeBill->setChecked(false);
    clearStatusBars();
}

// Restored lines are shown as "Not saved", as the counter has always said it after a restore.
void CounterDesk::afterRestore() {
    // restoreLines raises m_restored and this uses it up, so a click that did not get as far as
    // restoring lines leaves the label alone.
    if (!m_restored) return;
    m_restored = false;
    savedState->setText(QStringLiteral("Not saved"));
}

// True after a save and after a clear alike; entryClockTick therefore also looks at the line count
// to tell a saved document from an empty counter.
bool CounterDesk::isClean() const { return m_desk->isSaved(); }

void CounterDesk::connectHandlers() {
    frame::applyFieldConventions(this, {{.field = remarks, .filter = frame::KeyFilter::TextSafe},
                                        {.field = invoiceDiscount, .kind = frame::Kind::Amount, .next = isReturn() ? itemCode : received},
                                        // The amount received stands out: yellow while typed, light yellow after.
                                        {.field = received, .kind = frame::Kind::Amount, .focusColour = QColor(255, 255, 0),
                                         .leftColour = QColor(255, 255, 192)},
                                        {.field = batch, .filter = frame::KeyFilter::None, .kind = frame::Kind::Code},
                                        {.field = packs, .kind = frame::Kind::Count},
                                        {.field = looseUnits, .kind = frame::Kind::Count},
                                        {.field = discountPercent, .filter = frame::KeyFilter::None, .kind = frame::Kind::Percent}});
    connect(exitButton, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(listAllPatients, &QPushButton::clicked, this, [this] { frame::guard([this] { Image3_Click(); }); });
    connect(freeBill, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(doctorFilter, &QLineEdit::textChanged, this, [this] { frame::guard([this] { LoadFreeDoctorList(); }); });
    connect(invoiceDiscount, &QLineEdit::textChanged, this, [this] { recomputeNet(); });
    // The buttons are connected by clicked, which setChecked does not emit. showSaleDiscount and
    // loadSaleForReturn check these buttons from code, and so do not start another recompute
    // through them.
    connect(discountAsAmount, &QRadioButton::clicked, this, [this] { recomputeNet(); });
    connect(discountAsPercent, &QRadioButton::clicked, this, [this] { recomputeNet(); });
    connect(received, &QLineEdit::textChanged, this, [this] { Text13_Change(); });
    // Typed letters turn to capitals, by whatever way the user types; a batch the desk shows stays
    // as stored.
    frame::onUserEdit(batch, this, [this] {
        const QString capitals = stores::inCapitals(batch->text());
        if (capitals == batch->text()) return;
        // Setting a line edit's text can move its cursor to the end; the place is put back so that
        // typing in the middle of a batch goes on there.
        const int at = batch->cursorPosition();
        frame::setBoxText(batch, capitals);
        batch->setCursorPosition(at);
    });
    // Installed after the desk's own filters, so these keys are the counter's first.
    for (QObject *o : std::initializer_list<QObject *>{patientCode, patientName, patientAddress, prNo, patientResults, itemCode, batch, packs,
                                                       looseUnits, retail, salesTax, discountPercent, received, itemStatus})
        o->installEventFilter(this);
    // heldBatches and entryClock may be null, depending on how the counter was built.
    if (heldBatches) heldBatches->installEventFilter(this);
    if (entryClock) connect(entryClock, &frame::Ticker::timeout, this, [this] { entryClockTick(); });
}

// The return's entry time follows the clock until the return is saved, and so holds the
// time the save stores.
void CounterDesk::entryClockTick() {
    const QString now = ui::Clock::now().toString(QStringLiteral("HH:mm:ss"));
    timeNow->setText(now);
    // A saved document is clean but still has its lines, so its entry time stands still; an
    // unsaved document or an empty counter follows the clock.
    if (!isClean() || m_lines.lineCount() == 0) entryTime->setText(now);
}

void CounterDesk::Form_Load() {
    ClearAll();
    LoadFreeDoctorList();
    saveButton->setEnabled(frame::hasRight(frame::Right::PharmacySave));
    printButton->setEnabled(frame::hasRight(frame::Right::PharmacyReport));
    // Without the discount right the discount is shown but cannot be typed.
    const bool mayDiscount = frame::hasRight(frame::Right::PharmacyDiscount);
    discountAsAmount->setEnabled(mayDiscount);
    discountAsPercent->setEnabled(mayDiscount);
    invoiceDiscount->setReadOnly(!mayDiscount);
    today->setText(ui::Clock::today().toString(QStringLiteral("MMM dd,yyyy")));
    if (entryClock) {
        // One tick by hand fills the times at once instead of after the clock's first interval.
        entryClockTick();
        entryClock->start();
    }
}

void CounterDesk::ClearAll() { m_desk->ClearAll(); }

void CounterDesk::markNotSaved() { m_desk->setSaved(false); }

// ---- the desk's steps ----

void CounterDesk::clearHeader() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text7"), QStringLiteral("Text3")});
    patientCode->setReadOnly(false);
    invoiceDiscount->setText(QStringLiteral("0"));
    netAmount->setText(QStringLiteral("0"));
    received->setText(QStringLiteral("0"));
    m_kind = GeneralKind;
    // The unlocking below must stay after this reset and after the texts set above: setting
    // invoiceDiscount can run recomputeNet, which locks the discount boxes while a sale is still
    // held.
    m_sale.reset();
    const bool mayDiscount = frame::hasRight(frame::Right::PharmacyDiscount);
    discountAsAmount->setEnabled(mayDiscount);
    discountAsPercent->setEnabled(mayDiscount);
    for (QLineEdit *box : {invoiceDiscount, changeDue, received}) box->setReadOnly(!mayDiscount);
    freeBill->setEnabled(true);
    sehatCard->hide();
    documentDate->setText(ui::Clock::today().toString(QStringLiteral("dd-MMM-yyyy")));
    // A draft's token; save replaces it with the one stored with the document.
    documentToken->setText(m_store.draftToken(m_counter));
    looseUnits->setVisible(true);
    lineNumber->setText(QString::number(m_lines.nextNumber()));
    totalCaption->setText(QStringLiteral("Total : (Rs)"));
    patientName->setReadOnly(false);
    remarks->setText(QStringLiteral("0"));
    linesTotal->setText(QStringLiteral("0.00"));
    // save turned the button off, so a new document has to get it back, if the user holds the
    // right.
    saveButton->setEnabled(frame::hasRight(frame::Right::PharmacySave));
    // The number the next save is expected to get. Until then it is a forecast, and save puts the
    // stored number in its place.
    documentNumber->setText(QString::number(m_store.expectedNumber(m_counter)));
    documentNumber->setReadOnly(true);
    patientSearchFrame->hide();
}

bool CounterDesk::restoreHeader() {
    frame::Recordset first = frame::OpenRecordset(m_work->rows({QStringLiteral("PID"), QStringLiteral("SaleInvNo")}));
    // No work lines means there is nothing to restore. The stamp puts patient and sale on the
    // lines, so the header is taken from the first row.
    if (!first.next()) return false;
    const qint64 pid = first.value(0).toLongLong();
    remarks->setText(QStringLiteral("0"));
    // A return loaded from a sale is restored as that sale's, with its visit and its discount.
    if (const qint64 saleNo = first.value(1).toLongLong(); isReturn() && saleNo > 0) m_sale = m_store.savedSale(saleNo);
    // m_sale is filled before this call because loadPatient ends in recomputeNet, which then
    // already works with the sale's discount. Without a sale the visit is empty and loadPatient
    // takes the patient's latest.
    loadPatient(pid, m_sale ? m_sale->prNo : QString());
    documentDate->setText(ui::Clock::today().toString(QStringLiteral("dd-MMM-yyyy")));
    return true;
}

int CounterDesk::restoreLines() {
    std::vector<CounterLine> restored;
    // lineFromWork gets bare values and tells them apart by position, so it and workColumns must
    // keep the same order.
    frame::Recordset rows = frame::OpenRecordset(m_work->rows(workColumns()));
    while (rows.next()) {
        QVariantList values;
        for (int c = 0; c < rows.columnCount(); ++c) values << rows.value(c);
        restored.push_back(lineFromWork(values));
    }
    m_lines.setLines(std::move(restored));
    // Tells afterRestore that lines did come back, so that it changes the label.
    m_restored = true;
    return m_lines.lineCount();
}

// Gathers the boxes into one document. It throws through typedDiscount when the discount cannot be
// read, so no document is made from such a box; a missing choice of free doctor becomes -1.
SaleDocument CounterDesk::typedDocument() const {
    SaleDocument d;
    d.pid = patientCode->text().trimmed().toLongLong();
    d.prNo = prNo->text();
    d.remarks = remarks->text();
    d.discount = typedDiscount();
    d.received = frame::amountIn(received);
    d.freeId = freeDoctor->currentIndex() >= 0 ? freeDoctor->currentData().toInt() : -1;
    if (entryTime) d.typedAt = QTime::fromString(entryTime->text(), QStringLiteral("HH:mm:ss"));
    // For a return of a sale the document also carries the net on the screen. With a sale held the
    // totals come from its share and not from the typed discount, so an unreadable box cannot
    // leave them empty here.
    if (m_sale) {
        d.saleNo = m_sale->number;
        d.shownNet = currentTotals()->net;
    }
    for (const CounterLine &line : m_lines.lines()) d.lines << line;
    return d;
}

std::optional<frame::ShownRefusal> CounterDesk::check(const SaleDocument &document) {
    // The first refusal that fits is the one shown, so a saved document is told so before its
    // lines or its patient are looked at.
    if (isClean()) return frame::ShownRefusal{QStringLiteral("Invoice is already saved."), QStringLiteral("Already Saved")};
    // A refusal without text or field: the save stops and there are no words to show.
    if (document.lines.isEmpty()) return frame::ShownRefusal{};
    if (patientCode->text().trimmed().isEmpty())
        return frame::ShownRefusal{QStringLiteral("Enter Patients Code Please"), QStringLiteral("Patients"), patientCode};
    return std::nullopt;
}

// The policy's outcome ends in one of three ways: a refusal with its text and field, nothing saved
// and no refusal, which goes back empty, or a saved document whose token, number and totals
// replace the drafted ones on the screen.
frame::DeskSaveStep CounterDesk::save(const SaleDocument &document) {
    const frame::SaveOutcome<SavedSale> outcome = m_policy->save(document);
    if (const frame::Refusal *refused = outcome.refusal()) {
        // Another desk's return of the sale changed what it leaves: the sale as it stands now.
        if (refused->meanwhile == frame::Meanwhile::Changed && m_sale)
            if (const std::optional<SaleStore::SavedSale> stored = m_store.savedSale(m_sale->number)) loadSaleForReturn(*stored);
        // The refusal gives its field by object name. A name that no child widget has yields a
        // null field, the same as no name.
        return frame::DeskSaveStep::refused(
            {refused->text, refused->title, refused->field.isEmpty() ? nullptr : findChild<QWidget *>(refused->field)});
    }
    if (!outcome.saved()) return frame::DeskSaveStep::refused({});
    const SavedSale &r = *outcome.saved();
    documentToken->setText(r.token);
    documentNumber->setText(QString::number(r.number));
    showTotals(r.totals, document.discount.type);
    showStatusPanel(itemStatus, 7, m_store.dayProfit(ui::Clock::today()).toString());
    // The button doubles as the sign that entry is closed: the picker, Enter in the batch box and
    // Enter in the discount box look at it.
    saveButton->setEnabled(false);
    if (entryClock) entryClock->stop();
    return frame::DeskSaveStep::saved(r.number);
}

void CounterDesk::print() { m_policy->print(documentNumber->text().trimmed().toInt()); }

// editedNumber is 0 for a new line, else the number of the line to replace in its place. When the
// entry does not accept the boxes the result is false and m_lines is untouched.
bool CounterDesk::completeLine(int editedNumber) {
    const std::optional<CounterLine> line = m_entry->acceptedLine(editedNumber != 0);
    if (!line) return false;
    if (editedNumber != 0) m_lines.replace(editedNumber, *line);
    else m_lines.add(*line);
    return true;
}

void CounterDesk::loadLine(int number) {
    const CounterLine &line = m_lines.line(number);
    // Taking a line back into the boxes already counts as a change, so the document becomes
    // unsaved before anything is typed. A line the entry will not load leaves that state alone.
    if (!m_entry->load(line)) return;
    markNotSaved();
    ShowItemInfo(line.code);
}

void CounterDesk::clearEntry() {
    // The item's code and name and the line's net are not cleared here.
    for (QLineEdit *box : {batch, retail, packs, looseUnits, salesTax, discountPercent}) box->clear();
}

void CounterDesk::itemPicked(const frame::PickedItem &item) {
    // The code of a sale's line typed again while the line is edited is still that line.
    const int edited = m_desk->editedNumber();
    // The number is tested first because 0 means that no line is being edited, and is not a line
    // to look up.
    const bool saleLine = edited != 0 && m_lines.line(edited).saleLine != 0;
    if (!m_entry->takeItem(item.code, saleLine)) return;
    markNotSaved();
    ShowItemInfo(item.code);
}

void CounterDesk::lineSelected(const QString &code) { ShowItemInfo(code); }

void CounterDesk::linesChanged() {
    // The width depends on whether the rows have outgrown CounterGridLines, the least number the
    // grid shows, so it is set again whenever the lines change.
    lineGrid->setColWidth(ColNet, netColumnWidth(m_counter, m_lines.rowCount() > CounterGridLines));
    RecalcTotal();
}

// ---- patient ----

void CounterDesk::Text1_Enter() {
    // Every visit of a common name can be tens of thousands: the grid reads them as it scrolls,
    // each page from the last row's place in the list.
    const QString typed = patientCode->text();
    const SaleStore &store = m_store;
    // Later pages are read after this method has returned, so the typed text is captured by value.
    // The store is captured by reference and has to live as long as the grid may read from it.
    frame::FillGridAsScrolled([typed, &store](const QVariantList &lastRow, int rows) { return store.patientSearchPage(typed, lastRow, rows); },
                              patientResults);
    patientResults->setColWidth(0, 0);
    // Column 0 belongs to the grid, so a result column sits one further to the right, hence the +
    // 1.
    patientResults->setColWidth(SaleStore::PatientSearchVisit + 1, 0);
    // The heading row is taken off: 2 rows mean one patient, who is loaded at once, and 3 or more
    // open the list with its first patient chosen. With no patient found the screen stays as it
    // is.
    const int rows = patientResults->Rows() - 1;
    if (rows > 0) patientName->setReadOnly(true);
    if (rows == 1) {
        loadPatient(patientResults->TextMatrix(1, 1).toLongLong());
    } else if (rows > 1) {
        patientSearchFrame->show();
        patientResults->setRow(1);
        patientResults->setFocus(Qt::OtherFocusReason);
    }
}

// An unknown patient changes nothing. A visit passed in wins over the patient's latest:
// loadSaleForReturn and restoreHeader hand over the sale's own, while a patient picked at the
// counter comes without one. prNo is filled before ApplyPatientKind, which reads it.
void CounterDesk::loadPatient(qint64 pid, const QString &visit) {
    const std::optional<SaleStore::Patient> p = m_store.patient(pid);
    if (!p) return;
    patientCode->setText(QString::number(p->pid));
    patientName->setText(p->name);
    patientAddress->setText(p->address);
    prNo->setText(visit.isEmpty() ? m_store.latestPrNo(p->pid) : visit);
    ApplyPatientKind(prNo->text());
    patientName->setReadOnly(true);
    patientSearchFrame->hide();
    // Has to follow ApplyPatientKind, which may unlock the discount boxes: with a sale held,
    // recomputeNet shows the sale's discount and locks them again.
    recomputeNet();
    itemCode->setFocus(Qt::OtherFocusReason);
}

void CounterDesk::DG_Pick() {
    // Row 0 is the heading and holds no patient.
    if (patientResults->Row() < 1) return;
    loadPatient(patientResults->TextMatrix(patientResults->Row(), 1).toLongLong());
}

// Turns a visit number into its patient code and then runs the patient search, so the same steps
// follow as for a typed code. A visit that belongs to nobody gives 0 and nothing changes.
void CounterDesk::Text15_Enter() {
    const qint64 pid = m_store.patientOfPrNo(prNo->text());
    if (pid == 0) return;
    patientCode->setText(QString::number(pid));
    Text1_Enter();
}

void CounterDesk::Image3_Click() {
    patientCode->clear();
    Text1_Enter();
}

void CounterDesk::ApplyPatientKind(const QString &visitPrNo) {
    const std::optional<Visit> visit = visitOf(visitPrNo);
    // A visit number that is not found counts as an ordinary patient's.
    m_kind = visit ? visit->kind : GeneralKind;
    // A return is credited as its sale was charged; a new sale to a card case already paid is
    // made for cash, and the counter says so.
    if (visit && !isReturn()) {
        m_kind = saleKindOf(visitPrNo, *visit);
        // Said just when the sale's kind differs from the visit's, so the usual patient brings no
        // message.
        if (m_kind != visit->kind) ui::message(PaidCardCaseText, QStringLiteral("Sehat Card"), ui::Icon::Information);
    }
    sehatCard->setVisible(m_kind == SehatCardKind);
    // The comparison relies on the order of the kinds' numbers: SehatCardKind and any kind above
    // it get no discount, whatever the user's right.
    const bool mayDiscount = m_kind < SehatCardKind && frame::hasRight(frame::Right::PharmacyDiscount);
    discountAsAmount->setEnabled(mayDiscount);
    discountAsPercent->setEnabled(mayDiscount);
    for (QLineEdit *box : {invoiceDiscount, changeDue, received}) box->setReadOnly(!mayDiscount);
    // A card sale has no free bill, no typed discount and no cash received, so what was entered
    // for an earlier patient is wiped and not merely locked.
    if (m_kind == SehatCardKind) {
        freeBill->setChecked(false);
        freeBill->setEnabled(false);
        invoiceDiscount->setText(QStringLiteral("0"));
        received->setText(QStringLiteral("0"));
    } else {
        freeBill->setEnabled(true);
    }
}

// Fills a cleared counter with what is left of a sale. The order matters: m_sale must be held
// before the discount, the patient and the lines are set, since the recomputes they start take
// their figures from it.
void CounterDesk::loadSaleForReturn(const SaleStore::SavedSale &sale) {
    // Clearing resets m_sale, so the argument must not refer to the value held there; save passes
    // a copy freshly read from the store.
    ClearAll();
    // What earlier returns of the sale took back is not offered again.
    std::vector<CounterLine> lines;
    for (const SaleStore::SavedLine &saved : sale.lines) {
        if (saved.leftUnits() == 0) continue;
        const std::optional<SaleStore::Item> item = m_store.counterItem(saved.line.code);
        // A code for which the store gives no item is taken with a pack of 1.
        lines.push_back(leftOfSale(saved, item ? item->pack : 1));
    }
    // The counter has been cleared by now and m_sale is not set, so after the message an empty
    // return remains.
    if (lines.empty()) {
        ui::message(QStringLiteral("Everything sold on invoice %1 has been returned.").arg(sale.number), QStringLiteral("Returned"),
                    ui::Icon::Critical);
        return;
    }
    m_sale = sale;
    (sale.discount.type == DiscountType::Amount ? discountAsAmount : discountAsPercent)->setChecked(true);
    invoiceDiscount->setText(sale.discount.value.toPlainString());
    // The return is credited as the sale was charged: the sale's own visit and its kind, not
    // the patient's latest visit.
    loadPatient(sale.pid, sale.prNo);
    m_lines.setLines(std::move(lines));
    // The lines arrived as a whole, so the mirror is rewritten as a whole. Its stamp reads
    // patientCode and m_sale, which is why both are set further up.
    m_work->rewriteAll();
    lineNumber->setText(QString::number(m_lines.nextNumber()));
    documentNumber->setText(QString::number(m_store.expectedNumber(m_counter)));
    // A loaded return is unsaved from the start; check would turn it away as already saved
    // otherwise.
    m_desk->setSaved(false);
    savedState->setText(QStringLiteral("Not saved"));
    recomputeNet();
    itemCode->setFocus(Qt::OtherFocusReason);
}

// ---- totals ----

std::optional<ReturnOfSale> CounterDesk::returnedOfSale() const {
    if (!m_sale) return std::nullopt;
    QHash<int, qint64> taken;
    for (const CounterLine &line : m_lines.lines()) taken[line.saleLine] += LineQuantity{line.packs, line.units, line.pack}.inUnits();
    return returnOfSale(*m_sale, m_linesTotal, taken);
}

frame::Reading<InvoiceDiscount> CounterDesk::discountReading() const {
    frame::Reading<InvoiceDiscount> reading;
    // With a sale held the box is not read at all: the discount is the sale's share for the lines
    // now on the return, and changes with them.
    if (const std::optional<ReturnOfSale> r = returnedOfSale()) {
        reading.value = r->discount;
        return reading;
    }
    // A percentage above 100 is the save's to refuse (discountRefusal), in its own words.
    const frame::Reading<db::Money> typed = frame::readAmount(invoiceDiscount);
    // The refusal is handed back and not thrown, so that recomputeNet can blank the net while the
    // clerk is still typing; typedDiscount throws it when the document is put together.
    if (!typed) {
        reading.refusal = typed.refusal;
        return reading;
    }
    reading.value = InvoiceDiscount{discountAsPercent->isChecked() ? DiscountType::Percentage : DiscountType::Amount, *typed};
    return reading;
}

InvoiceDiscount CounterDesk::typedDiscount() const {
    const frame::Reading<InvoiceDiscount> reading = discountReading();
    if (!reading) throw frame::RefusedEntry(reading.refusal, invoiceDiscount);
    return *reading;
}

// A return of a sale takes the sale's discount, shared out: shown, not typed.
void CounterDesk::showSaleDiscount() {
    if (!m_sale) return;
    const InvoiceDiscount d = *discountReading();
    // Without the blocker the new text would emit textChanged, whose handler runs recomputeNet and
    // with it this method again.
    const QSignalBlocker blocked(invoiceDiscount);
    (d.type == DiscountType::Amount ? discountAsAmount : discountAsPercent)->setChecked(true);
    invoiceDiscount->setText(d.value.toPlainString());
    discountAsAmount->setEnabled(false);
    discountAsPercent->setEnabled(false);
    invoiceDiscount->setReadOnly(true);
}

// A return of a sale takes its totals from returnOfSale, any other document from the lines' total
// and the typed discount. The result is empty when that discount cannot be read, so callers must
// test it: the net and a sale's profit are then blanked and the change is left as it was.
std::optional<InvoiceTotals> CounterDesk::currentTotals() const {
    if (const std::optional<ReturnOfSale> r = returnedOfSale()) return r->totals;
    const frame::Reading<InvoiceDiscount> discount = discountReading();
    if (!discount) return std::nullopt;
    return invoiceTotals(m_linesTotal, *discount);
}

void CounterDesk::RecalcTotal() {
    // Both sums start from zero and run over the whole list, so a replaced or deleted line needs
    // no subtraction.
    m_linesTotal = {};
    m_profitTotal = {};
    for (const CounterLine &line : m_lines.lines()) {
        m_linesTotal += line.net;
        m_profitTotal += line.profit;
    }
    recomputeNet();
}

// The total and the net follow the lines and the discount whenever either changes, patient or
// not, so the figures shown are always the ones the save will store.
void CounterDesk::recomputeNet() {
    showSaleDiscount();
    if (const std::optional<InvoiceTotals> totals = currentTotals()) {
        // The discount can be read wherever totals came back, so its type is there to be used.
        showTotals(*totals, discountReading()->type);
    } else {
        netAmount->clear();  // no net of a discount that cannot be stored
    }
    ShowInvoiceProfit();
    // The change is taken from the net, so a new net needs it worked out again even though the
    // amount received stands.
    Text13_Change();
}

// A percentage's net is in whole units; an amount's as it comes.
void CounterDesk::showTotals(const InvoiceTotals &totals, DiscountType discountType) {
    linesTotal->setText(totals.total.toString());
    netAmount->setText(discountType == DiscountType::Percentage ? totals.net.toString(0) : totals.net.toString());
}

void CounterDesk::ShowInvoiceProfit() {
    // The return shows its lines' profit as it stands; the sale its profit less the discount.
    const std::optional<InvoiceTotals> totals = currentTotals();
    // A sale whose discount cannot be read shows no profit. This return also keeps the line below
    // from using empty totals, which a return does not need.
    if (!isReturn() && !totals) return showStatusPanel(itemStatus, 7, QString());
    // A sale's lines with a profit of 300.00 and a discount of 50.00 show 250.00; a return with
    // the same lines shows 300.00.
    showStatusPanel(itemStatus, 7, (isReturn() ? m_profitTotal : m_profitTotal - totals->discountAmount()).toString());
}

void CounterDesk::Text13_Change() {
    if (isReturn()) return;
    const frame::Reading<db::Money> paid = frame::readAmount(received);
    const std::optional<InvoiceTotals> totals = currentTotals();
    if (!paid || !totals) return;
    // With 1000.00 received and a net of 874.60 the change is 125.40, shown as 125; a payment
    // below the net comes out negative. If either amount is 0 or less the change shown before
    // stays.
    if (*paid > db::Money() && totals->net > db::Money()) changeDue->setText((*paid - totals->net).roundedToUnits().toString(0));
}

void CounterDesk::Text13_Enter() {
    // The focus moves on to the save button when there is a line and a patient the store knows;
    // the saving itself still waits for the clerk.
    if (patientCode->text().trimmed().isEmpty() || m_lines.lineCount() == 0 || !m_store.patient(patientCode->text().trimmed().toLongLong())) return;
    if (received->text().trimmed().isEmpty()) received->setText(QStringLiteral("0"));
    if (saveButton->isEnabled()) saveButton->setFocus(Qt::OtherFocusReason);
}

// ---- free bill ----

void CounterDesk::Check1_Click() { freeBillFrame->setVisible(freeBill->isChecked()); }

void CounterDesk::LoadFreeDoctorList() {
    freeDoctor->clear();
    freeDoctor->addItem(NoneDoctor, -1);
    frame::Recordset doctors = frame::OpenRecordset(m_store.freeDoctors(doctorFilter->text()));
    bool any = false;
    while (doctors.next()) {
        // The id travels as the entry's data, so a long id is never cut to four characters.
        freeDoctor->addItem(QStringLiteral("%1      %2").arg(doctors.value(0).toString(), doctors.value(1).toString()), doctors.value(0).toInt());
        any = true;
    }
    // With matches the entry for no doctor is chosen and the clerk still has to pick one; without
    // matches nothing is chosen. typedDocument sends -1 in either case.
    freeDoctor->setCurrentIndex(any ? 0 : -1);
}

// ---- status bars ----

void CounterDesk::showStatusPanel(QStatusBar *bar, int panel, const QString &text) {
    // A panel is a label found by its name, so panel 3 of a bar named SB1 is SB1Panel3. A bar
    // without such a label is passed over.
    if (auto *label = bar->findChild<QLabel *>(QStringLiteral("%1Panel%2").arg(bar->objectName()).arg(panel))) label->setText(text);
}

void CounterDesk::clearStatusBars() {
    for (QStatusBar *bar : {itemStatus, batchStatus})
        for (int panel = 1; panel <= 7; ++panel) showStatusPanel(bar, panel, QString());
}

void CounterDesk::ShowItemInfo(const QString &code) {
    const std::optional<SaleStore::Item> item = m_store.counterItem(code);
    // An unknown code leaves the panels as they were.
    if (!item) return;
    showStatusPanel(itemStatus, 3, QStringLiteral("Qty : %1(%2)").arg(item->packs).arg(item->units));
    // The sale shows the mark-up on cost; the return the margin on the trade price.
    const db::Money base = isReturn() ? item->tradePrice : item->cost;
    const db::Money over = isReturn() ? item->tradePrice - item->cost : item->retail - item->cost;
    // A base of zero shows a dash, as there is nothing to divide by. With a cost of 80.00, a sale
    // at a retail price of 100.00 shows 20 / 80 = 25.0, and a return with a trade price of 100.00
    // shows 20 / 100 = 20.0.
    const QString markup = base.isZero() ? QStringLiteral("-") : QString::number(double(over.cents()) * 100.0 / double(base.cents()), 'f', 1);
    showStatusPanel(itemStatus, 4, QStringLiteral("Disc : %1 (%2)").arg(item->discount.toString()).arg(markup));
    showStatusPanel(itemStatus, 5, QStringLiteral("Packing:    %1").arg(item->pack));
    showStatusPanel(itemStatus, 1, QStringLiteral("Cst : %1").arg(item->cost.toString()));
    // The grid's row 0 is its heading, so the lines' rows lie one lower. Where the row holds no
    // line the profit shows as 0.00.
    const int number = m_lines.numberAtRow(lineGrid->Row() - 1);
    showStatusPanel(itemStatus, 2, QStringLiteral("Prof : %1").arg(number > 0 ? m_lines.line(number).profit.toString() : QStringLiteral("0.00")));
    // Emptied first, because the loop below fills just as many panels as the item has batches, up
    // to 7, and would leave the last item's text in the rest.
    for (int panel = 1; panel <= 7; ++panel) showStatusPanel(batchStatus, panel, QString());
    frame::Recordset batches = frame::OpenRecordset(m_store.counterBatches(code));
    for (int panel = 1; panel <= 7 && batches.next(); ++panel)
        showStatusPanel(batchStatus, panel,
                        QStringLiteral("%1 : %2 (%3)   :%4").arg(batches.value(0).toString(), batches.value(1).toString(), batches.value(2).toString(),
                                                                 db::toDate(batches.value(3)).toString(QStringLiteral("MMM-yy"))));
}

void CounterDesk::SB1_Click() {
    // While the flag is set a click hides five of the item panels and does no more; with the flag
    // down a click goes on to the right and the deposits screen.
    if (m_profitPanelsShown) {
        m_profitPanelsShown = false;
        for (int panel : {6, 7, 2, 1, 4})
            if (auto *label = itemStatus->findChild<QLabel *>(QStringLiteral("SB1Panel%1").arg(panel))) label->hide();
        return;
    }
    // The security deposits are staff money: only a holder of the staff payments right opens them.
    if (!frame::hasRight(frame::Right::StaffSalaryPayments)) {
        ui::message(QStringLiteral("Permission not granted."), QStringLiteral("User Rights"), ui::Icon::Critical);
        return;
    }
    frame::OpenOptions options;
    options.modal = true;
    frame::openScreen(QStringLiteral("frmSecurity"), options);
}

void CounterDesk::Command1_Click() { closeScreen(); }

// ---- keys ----

bool CounterDesk::eventFilter(QObject *watched, QEvent *event) {
    if (watched == itemStatus && event->type() == QEvent::MouseButtonPress) {
        frame::guard([this] { SB1_Click(); });
        return true;
    }
    if (watched == patientResults && event->type() == QEvent::FocusOut) {
        // The list is hidden, but false lets the grid still handle the loss of focus itself.
        patientSearchFrame->hide();
        return false;
    }
    // A message box taking the window's focus is not the clerk leaving the box.
    if (watched == looseUnits && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The popup reason covers menus, such as the box's own context menu, which take the focus
        // while the clerk is still in the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_entry->unitsLeft();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    return entryKey(watched, static_cast<QKeyEvent *>(event));
}

// True means the key is used up; false passes it on to the filters installed earlier, the desk's
// among them, and then to the box. The tests run in order and some boxes return before the shared
// keys: patientResults, received and heldBatches do not reach the function keys further down, so a
// new key for them belongs in their own block.
bool CounterDesk::entryKey(QObject *watched, QKeyEvent *event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == patientResults) {
        if (enter) frame::guard([this] { DG_Pick(); });
        if (key == Qt::Key_Escape) {
            patientSearchFrame->hide();
            patientCode->setFocus(Qt::OtherFocusReason);
        }
        return enter || key == Qt::Key_Escape;
    }
    // The comma runs the handler and then gives true, so Enter is used up whatever the handler
    // did. The same form serves the other boxes below.
    if (watched == prNo && enter) return frame::guardField(prNo, [this] { Text15_Enter(); }), true;
    if (watched == received) {
        if (enter) return frame::guardField(received, [this] { Text13_Enter(); }), true;
        if (key == Qt::Key_Escape || key == Qt::Key_F9) {
            // Nothing typed, or nothing the box can store: the total is taken as received.
            if (received->text().trimmed().isEmpty() || !frame::readAmount(received)) received->setText(linesTotal->text());
            frame::guardField(received, [this] { Text13_Enter(); });
            return true;
        }
        return false;
    }
    if (watched == heldBatches) {
        // Escape passes the batch box's own text, so the entry goes on with the batch as typed
        // instead of one from the list.
        if (enter && heldBatches->currentItem()) m_entry->batchPicked(heldBatches->currentItem()->text());
        else if (key == Qt::Key_Escape) m_entry->batchPicked(batch->text());
        return enter || key == Qt::Key_Escape;
    }
    // Control is required so that a plain Delete still edits the code being typed.
    if (isReturn() && watched == itemCode && key == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
        frame::guard([this] {
            m_desk->deleteLine(m_lines.numberWithCode(itemCode->text().trimmed()), QStringLiteral("Do you want to delete this item from the InvoiceR?"));
        });
        return true;
    }
    const bool functionKeyBox =
        watched == patientCode || watched == itemCode || watched == packs || watched == looseUnits || watched == retail || watched == discountPercent;
    if (!isReturn() && key == Qt::Key_F7 && (watched == patientCode || watched == itemCode)) {
        // A locked free bill, as for a card patient, stays as it is, but the key is used up all
        // the same.
        if (freeBill->isEnabled()) freeBill->setChecked(!freeBill->isChecked());
        return true;
    }
    // A saved document still answers F5 and F4, with why it is not saved again.
    if (functionKeyBox && (key == Qt::Key_F5 || key == Qt::Key_F4) && !saveButton->isEnabled()) {
        // check answers a saved document with its message and stores nothing again; F4 then goes
        // on to print it, if the user may print.
        m_desk->Save();
        if (key == Qt::Key_F4 && printButton->isEnabled()) m_desk->Print();
        return true;
    }
    if (functionKeyBox && key == Qt::Key_CapsLock) return frame::guard([this] { SB1_Click(); }), true;
    if (functionKeyBox && key == Qt::Key_End) {
        // Unlocks the number so that one can be typed; clearHeader locks it again.
        documentNumber->setReadOnly(false);
        documentNumber->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == patientCode && enter) return frame::guardField(patientCode, [this] { Text1_Enter(); }), true;
    // Once a line's discount is being typed the patient code is locked, until clearHeader opens it
    // again. There is no return here, so the key goes on to the tests below.
    if (watched == discountPercent && !enter) patientCode->setReadOnly(true);
    if (watched == patientName && key == Qt::Key_Left) return patientCode->setFocus(Qt::OtherFocusReason), true;
    if (watched == patientAddress && key == Qt::Key_Up) return patientName->setFocus(Qt::OtherFocusReason), true;
    if (watched == patientAddress && enter) return remarks->setFocus(Qt::OtherFocusReason), true;
    if (watched == retail && enter) return packs->setFocus(Qt::OtherFocusReason), true;
    if (watched == salesTax && enter) return discountPercent->setFocus(Qt::OtherFocusReason), true;
    if (watched == batch && enter) return frame::guardField(batch, [this] { if (saveButton->isEnabled()) m_entry->batchEntered(m_desk->editedNumber() != 0); }), true;
    if (watched == packs && enter) return frame::guardField(packs, [this] { m_entry->packsEntered(); }), true;
    // Every key that types (Enter and Backspace among them; Tab only leaves) first checks what
    // the box holds.
    if (watched == looseUnits && !event->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        // A refused key is swallowed before it reaches the box. After an accepted one, Enter goes
        // on to unitsEntered and other keys go on towards the box.
        bool refused = false;
        frame::guardField(looseUnits, [&] { refused = m_entry->unitsKeyRefused(); });
        if (refused) return true;
    }
    if (watched == looseUnits && enter) return frame::guardField(looseUnits, [this] { m_entry->unitsEntered(); }), true;
    if (watched == packs && key == Qt::Key_Left) return itemCode->setFocus(Qt::OtherFocusReason), true;
    // Going back skips the loose units when they cannot be typed, and lands on the packs.
    if (watched == discountPercent && key == Qt::Key_Left) return (looseUnits->isReadOnly() ? packs : looseUnits)->setFocus(Qt::OtherFocusReason), true;
    // With the save button off, Enter stops here and does not go on to the desk's filter;
    // otherwise it falls through to it.
    if (watched == discountPercent && enter && !saveButton->isEnabled()) return true;
    return false;
}

}  // namespace sales
