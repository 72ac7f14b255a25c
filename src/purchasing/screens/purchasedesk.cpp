/*
 * Runs the entry desk behind the purchase and purchase return cards, with CardDeskKind carrying
 * the differences. start joins the line list, item picker, work-table mirror and document desk,
 * and must run before anything else is used. Entry boxes become a CardLine in typedLine and enter
 * m_lines through writeLine; workValues and workStamp describe them for the work table, from which
 * restoreHeader and restoreLines rebuild an unfinished card. For a save, typedDocument gathers the
 * card, check may refuse it and savedStep shows the outcome.
 */
#include "purchasing/screens/purchasedesk.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/ledger/recalc.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/worklinemirror.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/supplieraccountstore.h"
#include "stores/itemprices.h"

namespace purchasing {

namespace {

const QString DayFormat = QStringLiteral("dd-MMM-yyyy");

bool has(frame::Right right) { return frame::session().has(right); }
// A desk kind that names no right leaves the button open to everyone.
bool allowedBy(const std::optional<frame::Right> &right) { return !right || has(*right); }
// Dates are written in the C locale with DayFormat and parsed back the same way in cardHeading and
// workStamp, so the month names match whatever the desktop's language.
QString dayText(const QDate &date) { return QLocale::c().toString(date, DayFormat); }
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A percentage as the grid shows it: two places, or every place that was typed.
QString percentCell(const Percent &percent) {
    const QString exact = percent.toString();
    const qsizetype dot = exact.indexOf(u'.');
    if (dot < 0) return exact + QStringLiteral(".00");
    // "2.5" has one digit after the point and becomes "2.50"; "12.345" has three and stays whole,
    // so no typed precision is hidden. A whole "5" has already returned above as "5.00".
    return exact.size() - dot - 1 < 2 ? exact + QStringLiteral("0") : exact;
}

}  // namespace

// m_store is built from m_kind, since kind has been moved from by then. The class must therefore
// declare m_kind before m_store, because members are initialised in order of declaration.
CardDesk::CardDesk(frame::Screen *screen, CardDeskKind kind)
    : QObject(screen), m_screen(screen), m_kind(std::move(kind)), m_store(m_kind.cards) {
    buildControls(screen);
}

CardDesk::~CardDesk() = default;

// The order of the steps matters: the picker and the mirror use the lines, the desk takes
// references to all three, the handlers' event filters go on after the desk's, and the load runs
// through the finished desk.
void CardDesk::start() {
    using Column = Lines::Column;
    using frame::CellKind;
    const Qt::Alignment left = frame::AlignCentreLeft;
    // These helpers take a pointer to a CardLine field and return a function reading it: money
    // gives the typed value of a cell, while moneyText and percentText give its text.
    const auto money = [](db::Money CardLine::*field) { return [field](const CardLine &l) { return QVariant::fromValue(l.*field); }; };
    const auto moneyText = [](db::Money CardLine::*field) { return [field](const CardLine &l) { return (l.*field).toString(); }; };
    const auto percentText = [](Percent CardLine::*field) { return [field](const CardLine &l) { return percentCell(l.*field); }; };
    const auto zero = [](const CardLine &) { return QStringLiteral("0"); };
    // A column's place in this list is its grid column number, counted from 0, and col::Net must
    // keep matching "Net Amount". Columns of width 0 are not seen but still take a number, so
    // removing one shifts those after it.
    QList<Column> columns{
        {QStringLiteral("S.No"), 570, frame::AlignTopCentre, CellKind::Number},
        {QStringLiteral("Code"), 840, left, CellKind::Text, [](const CardLine &l) { return QVariant(l.code); }},
        {QStringLiteral("Item Name"), 3840, left, CellKind::Text, [](const CardLine &l) { return QVariant(l.name); }},
        {QStringLiteral("Batch"), 990, left, CellKind::Text, [](const CardLine &l) { return QVariant(l.batch); }},
        // A full date (the return's expiry) needs more room than a month.
        {QStringLiteral("ExpDate"), m_kind.expiryPicker ? 1110 : 1500, left, CellKind::Text, [](const CardLine &l) { return QVariant(l.expiry); },
         [this](const CardLine &l) { return expiryCell(l.expiry); }},
        {QStringLiteral("Retail"), 945, left, CellKind::Money, money(&CardLine::retail), moneyText(&CardLine::retail)},
        {QStringLiteral("CDisc"), 660, left, CellKind::Percent, {}, percentText(&CardLine::companyDiscount)},
        {QStringLiteral("TP"), 1070, left, CellKind::Money, money(&CardLine::tradePrice), moneyText(&CardLine::tradePrice)},
        {QStringLiteral("Qty"), 960, left, CellKind::Count, [](const CardLine &l) { return QVariant(l.qty); }},
        {QStringLiteral("Bonus"), 825, left, CellKind::Count, [](const CardLine &l) { return QVariant(l.bonus); }},
        {QStringLiteral("S.Tax"), 690, left, CellKind::Money, money(&CardLine::salesTax), moneyText(&CardLine::salesTax)},
        {QStringLiteral("Disc"), 675, left, CellKind::Percent, {}, percentText(&CardLine::discount)},
        {QString(), 0, left, CellKind::Number},
        {QStringLiteral("Net Amount"), 1725, left, CellKind::Money, [](const CardLine &l) { return QVariant::fromValue(l.amount()); },
         [](const CardLine &l) { return l.amount().toString(); }},
        {QStringLiteral("PQty"), 0, left, CellKind::Text, {}, zero},
        {QStringLiteral("PCost"), 0, left, CellKind::Text, {}, zero},
        {QStringLiteral("CRD"), 0, left, CellKind::Count, [](const CardLine &l) { return QVariant(l.card); }},
        {QStringLiteral("Cost"), 0, left, CellKind::Money, [](const CardLine &l) { return QVariant::fromValue(l.cost()); },
         [](const CardLine &l) { return l.cost().toString(); }},
    };
    // A line is identified by item code and batch together, so the same item may stand on the card
    // twice under different batches.
    m_lines = std::make_unique<Lines>(std::move(columns), Lines::Keys{.code = &CardLine::code, .batch = &CardLine::batch}, this);

    // A look-up only reads: the saves keep the item's main-store packs counted under their locks.
    m_picker = new frame::ItemPicker(m_screen,
                                     {.items = [this](const QString &typed) { return m_store.itemQuery(typed); },
                                      .search = [this](const QString &typed) { return m_store.itemSearch(typed); },
                                      .sameGroup = &PurchaseDeskStore::sameGroup,
                                      .name = &PurchaseDeskStore::itemNameQuery},
                                     frame::PickerControls().code(m_ui.code).name(m_ui.name).searchFrame(m_ui.searchFrame)
                                         .searchText(m_ui.searchText).result(m_ui.searchResult));
    // Item picking is tied to the Save button: while Save is disabled, by rights or by the desk,
    // no item can be picked either.
    m_picker->setAllowed([this] { return m_ui.save->isEnabled(); });

    // The mirror asks workValues for a line by its number and workStamp for the header fields, so
    // the work table follows the boxes and m_lines without the handlers writing to it.
    m_work = new frame::WorkLineMirror(m_store.workTable(), *m_lines, [this](int number) { return workValues(number); }, this);
    m_work->setStamp([this] { return workStamp(); });

    frame::DeskSettings settings;
    settings.restoreQuestion = m_kind.restoreQuestion;
    m_desk = new frame::DocumentDesk(m_screen, *this, *m_lines, *m_picker,
                                     frame::DeskControls().number(m_ui.cardNumber).status(m_ui.status).lineNo(m_ui.lineNo).code(m_ui.code)
                                         .name(m_ui.name)
                                         .boxes({m_ui.batch, m_ui.retail, m_ui.companyDiscount, m_ui.tradePrice, m_ui.qty, m_ui.bonus,
                                                 m_ui.discount})
                                         .grid(m_ui.lines).save(m_ui.save).print(m_ui.print).clear(m_ui.clear)
                                         .restore(m_ui.restore).time(m_ui.clock).afterClear(m_ui.supplierCode)
                                         .aboveCode(m_ui.supplierCode),
                                     settings);
    connectHandlers();
    Form_Load();
}

// ---- handlers ----

void CardDesk::connectHandlers() {
    const CardControls &c = m_ui;
    frame::applyFieldConventions(m_screen, {
        {.field = c.supplierCode},
        {.field = c.cardNumber},
        {.field = c.reference, .filter = frame::KeyFilter::TextSafe},
        {.field = c.batch, .kind = frame::Kind::Code, .highlight = true},
        {.field = c.expiry, .highlight = true, .selectAll = false},
        {.field = c.retail, .kind = frame::Kind::Amount, .highlight = true},
        {.field = c.companyDiscount, .kind = frame::Kind::Percent, .highlight = true},
        {.field = c.tradePrice, .kind = frame::Kind::Amount, .highlight = true},
        {.field = c.qty, .kind = frame::Kind::Count, .highlight = true},
        {.field = c.bonus, .kind = frame::Kind::Count, .highlight = true},
        // Filled from the item, typed in with any key; still an amount, never below 0.
        {.field = c.salesTax, .filter = frame::KeyFilter::None, .kind = frame::Kind::Amount, .highlight = true},
        {.field = c.discount, .kind = frame::Kind::Percent, .highlight = true},
    });
    // Installed after the desk's and the picker's filters, so this desk's keys come first.
    for (QObject *watched : std::initializer_list<QObject *>{c.supplierCode, c.reference, c.supplierList, c.supplierListPicture,
                                                              c.heading, c.batch, c.retail, c.companyDiscount, c.tradePrice,
                                                              c.qty, c.bonus, c.lines, c.searchResult})
        watched->installEventFilter(this);
    // Only a desk kind with an expiry picker has this control; elsewhere the pointer is null and
    // must be tested before use.
    if (c.expiryPicker) c.expiryPicker->installEventFilter(this);
    connect(c.exit, &QPushButton::clicked, m_screen, &frame::Screen::closeScreen);
    connect(c.supplierLedger, &QPushButton::clicked, this, &CardDesk::Command6_Click);
    connect(c.supplierAccounts, &QPushButton::clicked, this, &CardDesk::Command7_Click);
    connect(c.onCash, &QRadioButton::clicked, this, [this] { Option_Click(0); });
    connect(c.onCredit, &QRadioButton::clicked, this, [this] { Option_Click(1); });
    // textChanged also fires when code sets the box, so picking an item or loading a line for
    // editing runs this look-up as well as typing does.
    connect(c.batch, &QLineEdit::textChanged, this, [this] { frame::guard([&] { LookupBatch(); }); });
    // Of the boxes the amount depends on, only the discount is connected here; a changed price,
    // tax or quantity is taken up when refusedQuantityOrItem recomputes it.
    connect(c.discount, &QLineEdit::textChanged, this, [this] { showLineAmount(); });
}

// Returning true swallows the event, so a key handled here goes no further. Focus changes return
// false, because the box itself still has to process losing the focus.
bool CardDesk::eventFilter(QObject *watched, QEvent *event) {
    const CardControls &c = m_ui;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == c.supplierListPicture) return Image3_Click(), true;
        if (watched == c.heading) return LbSec_Click(), true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == c.supplierCode) Text1_LostFocus();
        if (watched == c.reference && c.reference->text().trimmed().isEmpty()) c.reference->setText(QStringLiteral("0"));
        // Leaving the supplier list closes it (a row taken has closed it already).
        if (watched == c.supplierList && !c.supplierListFrame->isHidden()) {
            // Reached only while the list is still open. Without the isHidden test, taking a row
            // would also end here, and the focus would be pulled back to the supplier code instead
            // of staying on the box DG_Enter chose.
            c.supplierListFrame->hide();
            moveTo(c.supplierCode);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == c.supplierCode && isEnter(key)) return Text1_Enter(), true;
    if (watched == c.reference && isEnter(key)) return moveTo(c.code), true;
    if (watched == c.supplierList) {
        if (isEnter(key)) return DG_Enter(), true;
        if (key == Qt::Key_Escape) {
            c.supplierListFrame->hide();
            return moveTo(c.supplierCode), true;
        }
    }
    // Delete alone removes the line; with Ctrl held the key passes on untouched.
    if (watched == c.lines && key == Qt::Key_Delete && !(static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier))
        return frame::guard([&] { MSF_Delete(); }), true;
    // Enter moves on alike in both desks' boxes; what Enter in the batch and quantity boxes checks is the member's.
    if (isEnter(key)) {
        if (watched == c.batch) return frame::guard([&] { batchEntered(); }), true;
        if (watched == c.retail) return moveTo(c.companyDiscount), true;
        if (watched == c.companyDiscount) return frame::guard([&] { companyDiscountEntered(); }), true;
        if (watched == c.tradePrice) return moveTo(c.qty), true;
        if (watched == c.qty) return frame::guard([&] { quantityEntered(); }), true;
        if (watched == c.bonus) return moveTo(c.discount), true;
    }
    return false;
}

// Save's enabled state is more than a look: the item picker and refusedQuantityOrItem both test
// it, so whatever changes it also opens or closes line entry.
void CardDesk::applyRights() {
    m_ui.save->setEnabled(has(frame::Right::StoreSave));
    m_ui.print->setEnabled(has(frame::Right::StoreReport));
    m_ui.supplierLedger->setEnabled(allowedBy(m_kind.ledgerRight));
    m_ui.supplierAccounts->setEnabled(has(frame::Right::PharmacySupplierAccounts));
    m_ui.restore->setEnabled(allowedBy(m_kind.restoreRight));
}

void CardDesk::Form_Load() {
    frame::guardLoad([&] {
        ClearAll();
        // Only some desk kinds put item data right on opening; it is done before the user can pick
        // an item.
        if (m_kind.repairItemsOnLoad) m_store.repairItems();
        applyRights();
        m_ui.today->setText(QLocale::c().toString(ui::Clock::today(), QStringLiteral("MMM dd,yyyy")));
        m_desk->showClock();
        m_ui.onCredit->setChecked(true);
        // Called by hand because setChecked does not emit clicked; otherwise the stored payment
        // option would not match the button shown.
        Option_Click(1);
    });
}

void CardDesk::ClearAll() { m_desk->ClearAll(); }

void CardDesk::clearHeader() {
    // On the return desk a step that fails is skipped (its error still shown) and the reset goes
    // on, so the header is emptied even when the card number cannot be read.
    const auto step = [this](const std::function<void()> &work) {
        // With the guard, a failing step is reported and the next one runs; without it, the error
        // leaves clearHeader and the remaining resets are skipped.
        if (m_kind.resetGoesOnAfterAFailure) frame::guard(work);
        else work();
    };
    const CardControls &c = m_ui;
    // Empties the text boxes of the whole screen, so the number, date, token and total must be
    // written after it.
    frame::ClearTextBoxes(m_screen);
    // Zero means that no supplier is shown, which keeps typedDocument from attaching a name left
    // over from the previous card.
    m_shownSupplier = 0;
    m_shownSupplierName.clear();
    step([&] { c.cardNumber->setText(QString::number(m_store.nextCardNumber())); });
    showBalance({});
    c.cardDate->setText(dayText(ui::Clock::today()));
    // Each cleared card gets a new token; showSaved replaces it with the one the save returns.
    step([&] { c.token->setText(m_store.newToken()); });
    c.total->setText(QStringLiteral("0"));
    // Save follows the right, as the load sets it: Clear never gives a user a Save it lacks.
    c.save->setEnabled(has(frame::Right::StoreSave));
    // Issuing stays closed until showSaved opens it for a card that has been stored.
    c.issueCard->setEnabled(false);
    // On a desk with a picker, the plain expiry box is the one showing at the start of a card.
    c.expiry->show();
    if (c.expiryPicker) c.expiryPicker->hide();
    c.supplierListFrame->hide();
    c.balanceCaption->setText(QStringLiteral("Prev. Balance"));
    for (int k = 1; k <= 7; ++k) c.batchPanel(k)->clear();
}

// Fills the whole supplier block from one row and recalculates his balance, so the figure shown is
// current and not the one last stored.
void CardDesk::takeSupplier(const SupplierRow &supplier) {
    m_ui.supplierCode->setText(QString::number(supplier.sid));
    showSupplierName(supplier, supplier.name);
    m_ui.supplierAddress->setText(supplier.address);
    showBalance(frame::RecalcSupplierBalance(supplier.sid));
}

// The text shown and the name remembered can differ: Text1_LostFocus shows name and address
// together, while the save needs the plain name to compare.
void CardDesk::showSupplierName(const SupplierRow &supplier, const QString &shown) {
    m_ui.supplierName->setText(shown);
    m_shownSupplier = supplier.sid;
    m_shownSupplierName = supplier.name;
}

// The balance is shown in whole units; the rounding affects only the box.
void CardDesk::showBalance(db::Money balance) { m_ui.supplierBalance->setText(balance.roundedToUnits().toString(0)); }

// One match is taken at once and the focus goes to the reference. Several matches open the list
// for a choice. With none, the supplier boxes stay as they are and only the balance caption is
// reset.
void CardDesk::Text1_Enter() {
    const CardControls &c = m_ui;
    frame::guardField(c.supplierCode, [&] {
        const QList<SupplierRow> found = m_store.suppliers(c.supplierCode->text());
        if (found.size() == 1) {
            takeSupplier(found.first());
            moveTo(c.reference);
        } else if (found.size() > 1) {
            frame::FillGrid(PurchaseDeskStore::supplierSearch(c.supplierCode->text()), c.supplierList);
            c.supplierListFrame->show();
            // Selects the first supplier, so that Enter takes him straight away; row 0 is not a
            // supplier.
            if (c.supplierList->Rows() > 1) c.supplierList->setRow(1);
            moveTo(c.supplierList);
        }
        c.balanceCaption->setText(QStringLiteral("Prev. Balance"));
    });
}

void CardDesk::Text1_LostFocus() {
    bool numeric = false;
    // Only a whole number is looked up. Text such as part of a name is left for Enter to search,
    // and leaving the box then changes nothing.
    const int sid = m_ui.supplierCode->text().trimmed().toInt(&numeric);
    if (!numeric) return;
    frame::guard([&] {
        // Refreshes the name alone; the balance and the address box are not touched until the
        // supplier is taken.
        if (const std::optional<SupplierRow> s = m_store.supplier(sid)) showSupplierName(*s, s->name + QStringLiteral("  ") + s->address);
    });
}

void CardDesk::Image3_Click() {
    // Searches with an empty box, exactly as if the user had cleared it and pressed Enter.
    m_ui.supplierCode->clear();
    Text1_Enter();
}

void CardDesk::DG_Enter() {
    const frame::FlexGrid *list = m_ui.supplierList;
    const int row = list->Row();
    if (row < 1) return;
    frame::guard([&] {
        // Relies on the search returning code, name and address in columns 1, 2 and 3; a change to
        // the order of supplierSearch's columns must be repeated here.
        takeSupplier({list->TextMatrix(row, 1).toInt(), list->TextMatrix(row, 2), list->TextMatrix(row, 3), {}});
        m_ui.supplierListFrame->hide();
        moveTo(m_ui.code);
    });
}

void CardDesk::Command6_Click() {
    const QString code = m_ui.supplierCode->text().trimmed();
    // With no supplier in the box there is no ledger to print, and the click does nothing.
    if (code.isEmpty()) return;
    frame::guard([&] {
        // The print's running balances are rewritten first, as the supplier accounts' print does:
        // a look at his ledger may have left some of them to later looks.
        frame::ShowReport(SupplierAccountStore().ledgerReport(supplierCode(code), code + QStringLiteral(" / ") + m_ui.supplierName->text(),
                                                              ui::Clock::today()));
    });
}

void CardDesk::Command7_Click() { frame::openScreen(QStringLiteral("frmSuppAcc")); }

// m_lastCard is the number of the last card saved or restored on this desk.
void CardDesk::LbSec_Click() { ui::message(QString::number(m_lastCard)); }

void CardDesk::MSF_Delete() {
    // Only the line the user chose; none (the lines restored or changed since): said so.
    const int number = m_desk->lineToDelete();
    if (number == 0) return;
    // Set only for this deletion, so lines removed in other ways show no message. It shows the
    // number of work lines counted for the item before the line goes.
    m_lines->beforeRemove = [this](int n) {
        ui::message(QString::number(m_store.workLineCount(m_lines->line(n).code, n)));
    };
    // Takes the hook off however the function ends, including when the user declines or deleteLine
    // throws.
    const auto done = qScopeGuard([this] { m_lines->beforeRemove = {}; });
    m_desk->deleteLine(number, frame::DocumentDesk::DeleteLineQuestion);
}

// The hook runs before the base class removes the line, while the number still finds it. A number
// outside 1 to lineCount skips the hook and is passed on unchanged.
void CardLines::remove(int number) {
    if (beforeRemove && number >= 1 && number <= lineCount()) beforeRemove(number);
    EntryLines::remove(number);
}

// The value is 0 for cash and 1 for credit, as the two option buttons pass it.
void CardDesk::Option_Click(int value) { frame::guard([&] { m_store.recordPaymentOption(value); }); }

// ---- the card ----

// The supplier box names a supplier by his whole code, written plainly; what names none is
// handed as it stands, and check refuses it naming the box.
QString CardDesk::typedSupplier() const {
    const frame::Reading<qint64> code = frame::readRecordNumber(m_ui.supplierCode);
    // A blank box is returned as it stands and not as a number, so that check can tell a missing
    // supplier from a wrong one.
    return code && !m_ui.supplierCode->text().trimmed().isEmpty() ? QString::number(*code) : m_ui.supplierCode->text();
}

PurchaseCard CardDesk::typedDocument() const {
    // Anything other than the cash button checked counts as credit, the option the load selects.
    PurchaseCard card{typedSupplier(), m_ui.reference->text(), m_ui.onCash->isChecked() ? PaymentMode::Cash : PaymentMode::Credit, {}};
    for (const CardLine &line : m_lines->lines()) card.lines.append(line);
    // A code typed since the desk showed a supplier's name names no one by name.
    if (m_shownSupplier != 0 && supplierCode(card.supplier) == m_shownSupplier) card.supplierName = m_shownSupplierName;
    return card;
}

std::optional<frame::ShownRefusal> CardDesk::check(const PurchaseCard &card) {
    // An empty card is refused with a refusal that has no text of its own; an empty optional, as
    // at the end, means the card may be saved.
    if (card.lines.isEmpty()) return frame::ShownRefusal{};
    // A blank supplier skips the number reading and is left to purchaseRefusal along with the rest
    // of the card.
    if (!card.supplier.trimmed().isEmpty())
        if (const frame::Reading<qint64> code = frame::readRecordNumber(m_ui.supplierCode); !code) return frame::shownRefusal(code.refusal, m_screen);
    if (const std::optional<frame::Refusal> refusal = purchaseRefusal(card)) return frame::shownRefusal(*refusal, m_screen);
    return std::nullopt;
}

frame::DeskSaveStep CardDesk::savedStep(const frame::SaveOutcome<SavedPurchase> &outcome) {
    // Three endings are possible: saved shows the new figures, refused reloads the supplier, and a
    // failure that is neither leaves the boxes as they were. deskSaveStep then decides how the
    // desk goes on.
    if (const SavedPurchase *saved = outcome.saved()) showSaved(*saved);
    // Refused, perhaps over what another desk did meanwhile: the supplier as stored now.
    else if (outcome.refusal()) showStoredSupplier();
    return frame::deskSaveStep(outcome, m_screen, [](const SavedPurchase &saved) { return saved.card; });
}

// Unlike Text1_LostFocus this takes the supplier completely, recalculating the balance. If he is
// no longer stored, the old values stay in the boxes.
void CardDesk::showStoredSupplier() {
    bool numeric = false;
    const int sid = m_ui.supplierCode->text().trimmed().toInt(&numeric);
    if (!numeric) return;
    if (const std::optional<SupplierRow> s = m_store.supplier(sid)) takeSupplier(*s);
}

void CardDesk::showSaved(const SavedPurchase &saved) {
    const CardControls &c = m_ui;
    m_lastCard = saved.card;
    c.token->setText(saved.token);
    // The total becomes the amount the save posted, replacing the sum that linesChanged worked out
    // on screen.
    c.total->setText(saved.posted.toString());
    // The card now exists, so it may be issued, provided the user has the right.
    c.issueCard->setEnabled(has(frame::Right::StoreIssue));
    showBalance(saved.balance);
    c.balanceCaption->setText(QStringLiteral("New Balance"));
}

// Built from what the boxes show at this moment and not from a stored card, so a blank or
// unreadable card number gives 0.
CardHeading CardDesk::cardHeading() const {
    const CardControls &c = m_ui;
    return {c.supplierCode->text().trimmed(), c.supplierName->text(), c.cardNumber->text().trimmed().toLongLong(),
            QLocale::c().toDate(c.cardDate->text().trimmed(), DayFormat), c.reference->text().trimmed()};
}

bool CardDesk::restoreHeader() {
    const CardControls &c = m_ui;
    // One row is enough, because each work line is stamped with the same header. No row means
    // there is nothing to restore, and the caller is told by false.
    frame::Recordset header = frame::OpenRecordset(m_work->rows({QStringLiteral("SID"), QStringLiteral("PRCH")}));
    if (!header.next()) return false;
    c.supplierCode->setText(frame::valueText(header.value(0)));
    const QString reference = frame::valueText(header.value(1));
    // Runs the same search as the Enter key, which brings back the name, address and balance that
    // the work rows do not hold. The reference was read beforehand and is written once the search
    // is done.
    Text1_Enter();
    c.reference->setText(reference);
    m_lastCard = c.cardNumber->text().trimmed().toLongLong();
    // The restored card is dated today, not with the day stamped on its work lines.
    c.cardDate->setText(dayText(ui::Clock::today()));
    return true;
}

int CardDesk::restoreLines() {
    // The values below are read by position, 0 for code up to 12 for Pqty. A column added in the
    // middle moves the ones after it, so add at the end or renumber.
    frame::Recordset rows = frame::OpenRecordset(m_work->rows({QStringLiteral("code"), QStringLiteral("Name"), QStringLiteral("Batch"),
                                                               QStringLiteral("ExpDate"), QStringLiteral("Retail"), QStringLiteral("Cdisc"),
                                                               QStringLiteral("TP"), QStringLiteral("Qty"), QStringLiteral("Bon"),
                                                               QStringLiteral("Stax"), QStringLiteral("Disc"), QStringLiteral("PCost"),
                                                               QStringLiteral("Pqty")}));
    const qint64 card = m_ui.cardNumber->text().trimmed().toLongLong();
    std::vector<CardLine> restored;
    while (rows.next()) {
        CardLine line;
        line.code = frame::valueText(rows.value(0));
        line.name = frame::valueText(rows.value(1));
        line.itemShown = line.name;
        line.batch = frame::valueText(rows.value(2));
        // The date goes through restoredExpiry before it becomes the line's expiry, as typed text
        // goes through typedExpiry.
        line.expiry = restoredExpiry(db::toDate(rows.value(3)));
        line.retail = db::Money::fromVariant(rows.value(4));
        line.companyDiscount = Percent::fromVariant(rows.value(5));
        line.tradePrice = db::Money::fromVariant(rows.value(6));
        line.qty = rows.value(7).toLongLong();
        line.bonus = rows.value(8).toLongLong();
        line.salesTax = db::Money::fromVariant(rows.value(9));
        line.discount = Percent::fromVariant(rows.value(10));
        line.itemCost = db::Money::fromVariant(rows.value(11));
        line.itemPacks = rows.value(12).toLongLong();
        // Lines take the number now in the card box and not the one stamped on the work rows, so
        // the card stays consistent with its header.
        line.card = card;
        restored.push_back(line);
    }
    // Counted before the move below, after which the vector can no longer be relied on.
    const int n = int(restored.size());
    m_lines->setLines(std::move(restored));
    return n;
}

// The keys are work-table column names, and restoreLines reads the same ones back. Net and Cost
// are stored too but not read again, since the line works them out from its other values.
QVariantMap CardDesk::workValues(int number) const {
    const CardLine &l = m_lines->line(number);
    return {{QStringLiteral("code"), l.code},
            {QStringLiteral("Name"), l.name},
            {QStringLiteral("Batch"), l.batch},
            {QStringLiteral("ExpDate"), l.expiry},
            {QStringLiteral("Retail"), l.retail.toVariant()},
            {QStringLiteral("Cdisc"), l.companyDiscount.toVariant()},
            {QStringLiteral("TP"), l.tradePrice.toVariant()},
            {QStringLiteral("Qty"), l.qty},
            {QStringLiteral("Bon"), l.bonus},
            {QStringLiteral("Stax"), l.salesTax.toVariant()},
            {QStringLiteral("Disc"), l.discount.toVariant()},
            {QStringLiteral("Net"), l.amount().toVariant()},
            {QStringLiteral("Cost"), l.cost().toVariant()},
            {QStringLiteral("PCost"), l.itemCost.toVariant()},
            {QStringLiteral("Pqty"), l.itemPacks}};
}

// Every work line carries the card's header, so a restore finds the supplier and reference.
QVariantMap CardDesk::workStamp() const {
    const CardControls &c = m_ui;
    // The supplier is stored as the number his code stands for, and the date as a real date parsed
    // from the box.
    return {{QStringLiteral("SID"), supplierCode(c.supplierCode->text())},
            {QStringLiteral("CRD"), c.cardNumber->text().trimmed().toLongLong()},
            {QStringLiteral("BLT"), 0},
            {QStringLiteral("PRCH"), c.reference->text().trimmed()},
            {QStringLiteral("TRP"), QStringLiteral("0")},
            {QStringLiteral("dat"), QLocale::c().toDate(c.cardDate->text().trimmed(), DayFormat)}};
}

// ---- the entry row ----

void CardDesk::moveTo(QWidget *box) { box->setFocus(Qt::OtherFocusReason); }

// Only what the boxes hold is set: the item's own cost and packs have no box, so itemCost and
// itemPacks keep their starting values here.
CardLine CardDesk::typedLine() const {
    const CardControls &c = m_ui;
    CardLine line;
    line.code = c.code->text().trimmed();
    line.name = c.name->text().trimmed();
    line.itemShown = line.name;  // the name box shows the code's item as stored
    line.batch = frame::textIn(c.batch);
    line.expiry = typedExpiry(c.expiry->text());
    line.retail = frame::amountIn(c.retail);
    line.companyDiscount = frame::percentIn(c.companyDiscount);
    line.tradePrice = frame::amountIn(c.tradePrice);
    line.discount = frame::percentIn(c.discount);
    line.salesTax = frame::amountIn(c.salesTax);
    line.qty = frame::countIn(c.qty);
    line.bonus = frame::countIn(c.bonus);
    line.card = c.cardNumber->text().trimmed().toLongLong();
    return line;
}

void CardDesk::refuseBatchAndExpiry() {
    ui::message(QStringLiteral("Enter  Batch and Expiry Please."), QStringLiteral("Batch"), ui::Icon::Critical);
    moveTo(m_ui.batch);
}

// Returns true when the line must not go on, with the user already told why. Blank boxes are
// tested first, because the duplicate check needs a batch to compare.
bool CardDesk::refusedBatchOrDuplicate() {
    const CardControls &c = m_ui;
    if (c.batch->text().trimmed().isEmpty() || c.expiry->text().trimmed().isEmpty()) {
        refuseBatchAndExpiry();
        return true;
    }
    return m_desk->refuseDuplicate(c.code->text(), c.batch->text(), c.batch);
}

bool CardDesk::quantityGiven() {
    // A zero and a box that reads as zero are treated alike: neither counts as a quantity.
    if (frame::countIn(m_ui.qty) != 0) return true;
    ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), ui::Icon::Critical);
    return false;
}

bool CardDesk::refusedQuantityOrItem() {
    const CardControls &c = m_ui;
    if (!quantityGiven()) {
        moveTo(c.qty);
        return true;
    }
    // Refused without a message: Save is disabled, so a line could not be stored anyway.
    if (!c.save->isEnabled()) return true;
    const QString code = c.code->text().trimmed();
    // Asked again here because the code can have been retyped, or the item deleted, since it was
    // picked.
    if (!m_store.itemExists(code)) {
        ui::message(QStringLiteral("Item with code : ") + code + QStringLiteral(" does not exist"), QStringLiteral("No Item found"), ui::Icon::Critical);
        moveTo(c.code);
        return true;
    }
    for (QLineEdit *box : {c.discount, c.bonus, c.salesTax, c.companyDiscount})
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    // Needed although the discount box triggers it too: the discount is filled first, when the tax
    // may still be blank, and a discount already typed triggers nothing.
    showLineAmount();
    return false;
}

// A number above 0 replaces that line in place; 0 or less adds the line as a new one.
void CardDesk::writeLine(int editedNumber, CardLine line) {
    const CardControls &c = m_ui;
    // Gives the card a visible placeholder, so that the reference is not blank once it has lines.
    if (c.reference->text().trimmed().isEmpty()) c.reference->setText(QStringLiteral("..."));
    if (editedNumber > 0) m_lines->replace(editedNumber, std::move(line));
    else m_lines->add(std::move(line));
    // The amount column narrows when the grid scrolls.
    c.lines->setColWidth(col::Net, c.lines->Rows() > 16 ? 1500 : 1725);
    for (int k = 1; k <= 7; ++k) c.batchPanel(k)->clear();
}

void CardDesk::loadLine(int number) {
    const CardControls &c = m_ui;
    const CardLine &line = m_lines->line(number);
    c.code->setText(line.code);
    c.name->setText(line.name);
    c.batch->setText(line.batch);  // runs the batch look-up; the line's own values follow
    c.expiry->setText(expiryCell(line.expiry));
    c.retail->setText(line.retail.toString());
    c.companyDiscount->setText(percentCell(line.companyDiscount));
    c.tradePrice->setText(line.tradePrice.toString());
    c.qty->setText(QString::number(line.qty));
    c.bonus->setText(QString::number(line.bonus));
    c.salesTax->setText(line.salesTax.toString());
    // Setting the discount recomputes the amount from the boxes, so the price, tax and quantity
    // are filled before it, and the line's own amount is written after.
    c.discount->setText(percentCell(line.discount));
    c.amount->setText(line.amount().toString());
    moveTo(c.retail);
}

// Code and name are left alone. The amount has to be cleared last, because clearing the discount
// runs showLineAmount, which may write into it.
void CardDesk::clearEntry() {
    const CardControls &c = m_ui;
    for (QLineEdit *box : {c.batch, c.expiry, c.retail, c.companyDiscount, c.tradePrice, c.qty, c.bonus, c.salesTax, c.discount, c.amount})
        box->clear();
}

// Takes the item's stored prices as a starting point; the user can still change them before the
// line is entered. The batch is emptied since it belongs to the stock received and not to the
// item.
void CardDesk::fillFromItem(const frame::PickedItem &item) {
    const CardControls &c = m_ui;
    const auto money = [&](const char *column) { return db::Money::fromVariant(item.value(QString::fromLatin1(column))).toString(); };
    c.code->setText(item.code);
    c.name->setText(item.name);
    c.retail->setText(money("Retail"));
    c.companyDiscount->setText(money("CDisc"));
    c.tradePrice->setText(money("TP"));
    c.salesTax->setText(money("Stax"));
    // The search grid's rows carry no discount: it is the item's own.
    c.discount->setText(fromSearchRows(item) ? stores::boxMoney(m_store.itemDiscount(item.code)).toString() : money("Disc"));
    c.batch->clear();
    c.keyHint(6)->setText(QStringLiteral("Retail : ") + money("Retail"));
    moveTo(c.batch);
}

// The two sources are told apart by the missing Disc column alone. If the search query ever
// returned a column of that name, its rows would be taken for full item rows.
bool CardDesk::fromSearchRows(const frame::PickedItem &item) { return !item.has(QStringLiteral("Disc")); }

void CardDesk::companyDiscountEntered() {
    // Works the trade price out again from retail and company discount, replacing any price typed
    // before; Enter in the trade price box itself leaves it as typed.
    m_ui.tradePrice->setText(tradePrice(frame::amountIn(m_ui.retail), frame::percentIn(m_ui.companyDiscount)).toString());
    moveTo(m_ui.tradePrice);
}

void CardDesk::showLineAmount() {
    const CardControls &c = m_ui;
    // The amount of what the boxes hold; none while one of them holds what the line refuses.
    const frame::Reading<db::Money> tradePrice = frame::readAmount(c.tradePrice), salesTax = frame::readAmount(c.salesTax);
    const frame::Reading<Percent> discount = frame::readPercent(c.discount);
    const frame::Reading<qint64> qty = frame::readCount(c.qty);
    // Bonus packs and the retail price play no part. If any one of the four readings fails, the
    // box is emptied, so an outdated amount is not left beside a wrong entry.
    c.amount->setText(tradePrice && salesTax && discount && qty ? lineAmount(*tradePrice, *discount, *salesTax, *qty).toString() : QString());
}

void CardDesk::ShowBatches(const QString &code) {
    const std::optional<QList<BatchRow>> batches = m_store.batchesInStock(code);
    // No answer leaves the panels as they are, while an empty list blanks them.
    if (!batches) return;
    // The seven panels count from 1 and the list from 0. With three batches, panels 1 to 3 are
    // filled and 4 to 7 blanked; an eighth batch is not shown. Batch B12 with 40 packs expiring in
    // March 2026 reads "B12 : 40  :Mar-26".
    for (int k = 1; k <= 7; ++k)
        m_ui.batchPanel(k)->setText(k <= batches->size() ? QStringLiteral("%1 : %2  :%3")
                                                               .arg(batches->at(k - 1).batch)
                                                               .arg(batches->at(k - 1).packs)
                                                               .arg(QLocale::c().toString(batches->at(k - 1).expiry, QStringLiteral("MMM-yy")))
                                                         : QString());
}

void CardDesk::itemNotFound(const QString &) {
    ui::message(QStringLiteral("Item Not found. Please add the item in stock card first."), QStringLiteral("New Item"), ui::Icon::Critical);
}

void CardDesk::lineSelected(const QString &code) { frame::guard([&] { ShowBatches(code); }); }

// RecalcTotal: the invoice total of the line amounts, exact.
void CardDesk::linesChanged() {
    // Summed afresh from the lines at each change, so replacing or deleting a line cannot leave an
    // old amount in the total; with no lines it shows zero.
    db::Money total;
    for (const CardLine &line : m_lines->lines()) total += line.amount();
    m_ui.total->setText(total.toString());
}

}  // namespace purchasing
