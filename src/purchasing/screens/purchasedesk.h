#pragma once
// What the purchase desk and its return twin share: the supplier's card typed into a header and
// the lines of a frame::DocumentDesk, the supplier pick, the lines grid's columns, the work lines
// stamped with the card's header, the batches in stock in SB2, the restore and the saved state.
// Each desk is a policy on this base and adds only its own steps: the save and the print, the
// line checks, what a picked item fills and the moves of its entry boxes.
//
//   class PurchasePolicy final : public purchasing::CardDesk {
//   public:
//       explicit PurchasePolicy(frame::Screen *screen) : CardDesk(screen, purchaseKind()) { start(); }
//       frame::DeskSaveStep save(const PurchaseCard &card) override;     // savePurchase
//       void print() override;
//       bool completeLine(int editedNumber) override;   // the refused...() checks, then writeLine()
//       void itemPicked(const frame::PickedItem &item) override;
//   protected:
//       void batchEntered() override;     // Enter in the batch box, and the quantity box's, the batch look-up
//       bool eventFilter(QObject *watched, QEvent *event) override;   // its own keys first
//   };
//
// Controls carry the names the screens give them (Text1, MSF, txtBatch, ...); the members here
// say what they hold.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "frame/core/rights.h"
#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/entrylines.h"
#include "purchasing/purchasecard.h"
#include "purchasing/purchasedeskstore.h"
#include "purchasing/purchasereports.h"
#include "purchasing/purchasesave.h"
#include "purchasing/screens/cardcolumns.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace frame {
class DocumentDesk;
class FlexGrid;
class GridView;
class ItemPicker;
class Screen;
class WorkLineMirror;
}  // namespace frame

namespace purchasing {

// A batch not yet in stock expires, unless typed otherwise, this many months from today.
inline constexpr int DefaultShelfMonths = 36;

// A line as the desk keeps it: the card's line, the card number shown when it was written, and
// (on the return desk) the item's cost and packs taken by the look-up, which its work line keeps.
struct CardLine : PurchaseLine {
    qint64 card = 0;
    db::Money itemCost;
    qint64 itemPacks = 0;
};

// The lines of a card. Delete on the grid shows, before its line goes, how many work lines go
// with it (normally one); the other deletes say nothing more.
class CardLines : public frame::EntryLines<CardLine> {
public:
    using EntryLines::EntryLines;
    void remove(int number) override;
    // Set while the grid's Delete runs.
    std::function<void(int number)> beforeRemove;
};

// What tells the two desks apart where only data differs.
struct CardDeskKind {
    QString heading;                    // LbSec, "PURCHASE"
    QString creditOption;               // Option2: "On Credit" ("On Debit" on a return)
    PurchaseDeskStore::Cards cards = PurchaseDeskStore::Cards::Purchases;  // numbered, and their lines typed, apart
    QString restoreQuestion;            // asked before unsaved lines are replaced by a restore
    bool issueButton = true;            // Command9 "Issue this Card"
    bool expiryPicker = true;           // DTP; without it txtExpDate is typed
    bool repairItemsOnLoad = true;      // missing packs and trade prices filled at load
    bool resetGoesOnAfterAFailure = false;  // a failing step of the reset shows its error and the reset goes on
    std::optional<frame::Right> restoreRight;                                   // Command8; none: always
    std::optional<frame::Right> ledgerRight = frame::Right::PharmacySupplierAccounts;  // Command6; none: always
};

// Every control of the desk, named as what it holds: the desk's and its two policies' alone.
class CardControls {
    friend class CardDesk;
    friend class PurchasePolicy;
    friend class ReturnPolicy;

    // Header (Frame1).
    QGroupBox *headerFrame = nullptr;
    QLineEdit *supplierCode = nullptr, *supplierName = nullptr, *supplierAddress = nullptr, *supplierBalance = nullptr,
              *cardNumber = nullptr, *cardDate = nullptr, *reference = nullptr;
    QLabel *balanceCaption = nullptr, *supplierListPicture = nullptr;
    QPushButton *supplierLedger = nullptr, *supplierAccounts = nullptr;
    QGroupBox *accountsFrame = nullptr;
    QRadioButton *onCash = nullptr, *onCredit = nullptr;
    // The supplier list (Frame2).
    QGroupBox *supplierListFrame = nullptr;
    frame::FlexGrid *supplierList = nullptr;
    // Title row.
    QLabel *heading = nullptr, *today = nullptr, *clock = nullptr, *token = nullptr, *status = nullptr;
    // The entry row (Frame5) and the lines grid.
    QGroupBox *entryFrame = nullptr;
    QLineEdit *lineNo = nullptr, *code = nullptr, *name = nullptr, *batch = nullptr, *expiry = nullptr, *retail = nullptr,
              *companyDiscount = nullptr, *tradePrice = nullptr, *qty = nullptr, *bonus = nullptr, *salesTax = nullptr,
              *discount = nullptr, *amount = nullptr;
    QDateEdit *expiryPicker = nullptr;  // the purchase desk's only
    frame::GridView *lines = nullptr;
    // The item search (Frame4).
    QGroupBox *searchFrame = nullptr;
    QLineEdit *searchText = nullptr;
    frame::GridView *searchResult = nullptr;
    // Total and buttons.
    QLabel *totalCaption = nullptr, *total = nullptr;
    QGroupBox *buttonsFrame = nullptr;
    QPushButton *save = nullptr, *print = nullptr, *clear = nullptr, *restore = nullptr, *issueCard = nullptr, *exit = nullptr;
    QStatusBar *keyHints = nullptr, *batchBar = nullptr;

    // SB1's and SB2's panels, 1-based as the screen counts them.
    QLabel *keyHint(int panel) const;
    QLabel *batchPanel(int panel) const;
};

class CardDesk : public QObject, public frame::DocumentPolicy<PurchaseCard> {
    Q_OBJECT
public:
    using Lines = CardLines;

    CardDesk(frame::Screen *screen, CardDeskKind kind);
    ~CardDesk() override;

    const CardDeskKind &kind() const { return m_kind; }

    // Public procedures of the screen.
    void ClearAll();
    // The card last saved or restored (0 before either): what a LbSec click shows.
    qint64 lastCard() const { return m_lastCard; }

    // ---- the policy's steps both desks take alike ----
    PurchaseCard typedDocument() const override;
    QString typedSupplier() const;
    std::optional<frame::ShownRefusal> check(const PurchaseCard &card) override;
    void clearHeader() override;
    bool restoreHeader() override;
    int restoreLines() override;
    void loadLine(int number) override;
    void clearEntry() override;
    void itemNotFound(const QString &typed) override;
    void lineSelected(const QString &code) override;
    void linesChanged() override;

protected:
    // Builds the desk on the screen's controls; the member's constructor calls it last.
    void start();

    const CardControls &ui() const { return m_ui; }
    PurchaseDeskStore &store() { return m_store; }
    Lines &lines() { return *m_lines; }
    frame::DocumentDesk &desk() { return *m_desk; }
    frame::ItemPicker &picker() { return *m_picker; }

    // The moves of the member's own boxes: Enter in the batch and quantity boxes, every change of
    // the batch box (the batch's expiry and retail).
    virtual void batchEntered() = 0;
    virtual void quantityEntered() = 0;
    virtual void LookupBatch() = 0;

    // The expiry a line keeps, from the expiry box's text (an invalid date: none); and its cell.
    virtual QDate typedExpiry(const QString &text) const = 0;
    virtual QString expiryCell(const QDate &date) const = 0;
    // The expiry of a work line as the desk keeps it.
    virtual QDate restoredExpiry(const QDate &stored) const = 0;

    // The line checks both desks make, in order, before a member's own: batch and expiry, then
    // the duplicate test of a new line; true when refused (shown and focused).
    bool refusedBatchOrDuplicate();
    // The checks after a member's own: the quantity, a saved card, an unknown item; then the
    // blank boxes made "0" and the line amount shown. True when refused.
    bool refusedQuantityOrItem();
    // "Enter  Batch and Expiry Please.", the focus on the batch box.
    void refuseBatchAndExpiry();
    // The entry row as a line, the card number box's value with it.
    CardLine typedLine() const;
    // The line added or line editedNumber replaced; its work line follows.
    void writeLine(int editedNumber, CardLine line);
    // The boxes from a picked item, the focus on the batch box.
    void fillFromItem(const frame::PickedItem &item);
    // A row of the search grid (or the same-group list), not the code box's one item: those rows
    // carry no discount.
    static bool fromSearchRows(const frame::PickedItem &item);

    // The line amount into txtNet, from the boxes.
    void showLineAmount();
    // Trade price from retail and company discount into txtTP, the focus on it.
    void companyDiscountEntered();
    // "Enter Quantity Please" when no quantity; true when there is one.
    bool quantityGiven();
    // SB2: up to seven batches in stock of the item, "batch : packs  :Mmm-yy".
    void ShowBatches(const QString &code);

    // The Saved state after a save: number, token and total shown, balance "New Balance".
    void showSaved(const SavedPurchase &saved);
    // A save's outcome as the desk's save step, a saved card shown first.
    frame::DeskSaveStep savedStep(const frame::SaveOutcome<SavedPurchase> &outcome);
    CardHeading cardHeading() const;
    void moveTo(QWidget *box);

    // The header's keys and the Enter moves both desks make alike; a member's filter runs first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls(frame::Screen *screen);
    void connectHandlers();
    void applyRights();
    QVariantMap workValues(int number) const;
    QVariantMap workStamp() const;
    void takeSupplier(const SupplierRow &supplier);
    void showSupplierName(const SupplierRow &supplier, const QString &shown);
    void showBalance(db::Money balance);
    // The supplier in the box, its name, address and balance as stored; nothing when none has the code.
    void showStoredSupplier();

    // The handlers, named as the screen names them.
    void Form_Load();
    void Text1_Enter();       // supplier search
    void Text1_LostFocus();   // name and address of a typed code
    void Image3_Click();
    void DG_Enter();          // take the supplier row
    void Command6_Click();    // supplier ledger
    void Command7_Click();    // supplier accounts
    void LbSec_Click();
    void Option_Click(int value);
    void MSF_Delete();        // the line chosen on the grid, after the question and the count of its work lines

    frame::Screen *m_screen;
    CardDeskKind m_kind;
    CardControls m_ui;
    PurchaseDeskStore m_store;
    std::unique_ptr<Lines> m_lines;
    frame::ItemPicker *m_picker = nullptr;
    frame::WorkLineMirror *m_work = nullptr;
    frame::DocumentDesk *m_desk = nullptr;
    qint64 m_lastCard = 0;
    // The supplier whose name the desk last showed: the card names him so while his code is in
    // the box.
    int m_shownSupplier = 0;
    QString m_shownSupplierName;
};

}  // namespace purchasing
