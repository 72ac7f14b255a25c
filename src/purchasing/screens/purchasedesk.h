#pragma once
// The purchase desk: one supplier's card (or return card) typed into a header and an item grid,
// restored after an interruption, saved and printed. frmPurch is the purchase member; a return
// member derives too and changes only what its desk does differently:
//
//   class frmPurchRet : public purchasing::PurchaseDesk {
//   public:
//       frmPurchRet() : PurchaseDesk(returnKind()) { finishSetUp(new ReturnLines(this)); }
//   protected:
//       void saveCard() override;                       // its own save, print and restore
//       void printCard() override;
//       void restoreCard() override;
//       // its own entry rules through the lines' hooks (purchaselines.h): batch Enter, quantity
//       // check, batch look-up, item look-up, the extra commit check
//   };
//
// The controls keep the names the screen gives them; the item grid's mechanics are
// frame::ItemEntryGrid's (lines()).
#include <QString>
#include <optional>

#include "frame/core/rights.h"
#include "frame/widgets/screen.h"
#include "purchasing/purchasedeskstore.h"
#include "purchasing/purchasereports.h"
#include "purchasing/purchasesave.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace frame {
class FlexGrid;
}

namespace purchasing {

class PurchaseLines;

// What tells one member of the desk from another.
struct DeskKind {
    QString objectName;                 // "frmPurch"
    QString caption;                    // window caption, "Purchase Section"
    QString heading;                    // LbSec, "PURCHASE"
    QString creditOption;               // Option2: "On Credit" ("On Debit" on a return)
    QString headerTable;                // numbers the cards: "PurchM"
    QString workTable;                  // the typed lines: "TempPurch"
    bool issueButton = true;            // Command9 "Issue this Card"
    bool expiryPicker = true;           // DTP; without it txtExpDate is typed
    bool repairItemsOnLoad = true;      // missing packs and trade prices filled at load
    bool resetGoesOnAfterAFailure = false;  // ClearAll shows a failing step's error and goes on
    std::optional<frame::Right> restoreRight;                                   // Command8; none: always
    std::optional<frame::Right> ledgerRight = frame::Right::PharmacySupplierAccounts;  // Command6; none: always
};

class PurchaseDesk : public frame::Screen {
    Q_OBJECT
public:
    explicit PurchaseDesk(DeskKind kind, QWidget *parent = nullptr);
    ~PurchaseDesk() override;

    const DeskKind &kind() const { return m_kind; }
    PurchaseLines *lines() const { return m_lines; }
    PurchaseDeskStore &store() { return m_store; }

    // Public procedures of the screen.
    void ClearAll();
    void SetGrid();
    // The card on the screen as the save takes it: the grid's lines from the bottom up.
    PurchaseCard card() const;
    // The header of the printed card, from the boxes.
    CardHeading cardHeading() const;
    // The card the screen last saved or restored (0 before either): what a LbSec click shows.
    qint64 lastCard() const { return m_lastCard; }

    // Header: supplier, name (name and address), address, balance, card number, date, reference.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text10 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text9 = nullptr;
    QLabel *Image3 = nullptr, *LbSec = nullptr, *LbDate = nullptr, *LbTime = nullptr, *Label1_1 = nullptr,
           *Label2 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label9 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame66 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr;
    frame::FlexGrid *DG = nullptr;      // the supplier list
    frame::FlexGrid *DGp2 = nullptr;    // the item search result
    frame::FlexGrid *MSF = nullptr;     // the item grid
    QLineEdit *Text6 = nullptr;         // the item search text
    // The entry row.
    QLineEdit *txtSno = nullptr, *txtCode = nullptr, *txtName = nullptr, *txtBatch = nullptr, *txtExpDate = nullptr,
              *txtRetail = nullptr, *txtCdisc = nullptr, *txtTP = nullptr, *txtQty = nullptr, *txtBonus = nullptr,
              *txtStax = nullptr, *txtDisc = nullptr, *txtNet = nullptr;
    QDateEdit *DTP = nullptr;
    QStatusBar *SB1 = nullptr, *SB2 = nullptr;
    // SB1 panels 6 and 7 and the seven batch panels of SB2 (1-based as the screen counts them).
    QLabel *SB1Panel(int panel) const;
    QLabel *SB2Panel(int panel) const;

    // The handlers, named as the screen names them.
    void Form_Load();
    void Text1_Enter();       // supplier search
    void Text1_LostFocus();   // name and address of a typed code
    void Image3_Click();
    void DG_Enter();          // take the supplier row
    void Command2_Click();    // Save
    void Command3_Click();    // Print
    void Command5_Click();    // Clear
    void Command6_Click();    // supplier ledger
    void Command7_Click();    // supplier accounts
    void Command8_Click();    // Restore Unsaved
    void LbSec_Click();
    void Option_Click(int value);

protected:
    // Takes the member's lines (a PurchaseLines or a member's own kind of it), ties the handlers
    // and runs the load; the member's constructor calls it last.
    void finishSetUp(PurchaseLines *lines);

    // The member's own commands.
    virtual void saveCard() = 0;
    virtual void printCard() = 0;
    virtual void restoreCard() = 0;

    // The Saved state after a save: number shown, Save off, Print focused, balance "New Balance".
    void enterSavedState(qint64 card, db::Money balance);
    // The Restored state after a restore.
    void enterRestoredState(qint64 card);
    // Before a save: a refused supplier shown (focus on the supplier box), then "Do you want to
    // save these records?"; true to go on.
    bool saveConfirmed(const PurchaseCard &card);
    // A refusal of the save itself, shown as above; true when there was one.
    bool showRefusal(const frame::Refusal *refusal);
    // The saved document's token, posted total and the Saved state.
    void showSaved(const SavedPurchase &saved);
    // "&Restore Unsaved": after the question (when lines are unsaved), the work lines with the
    // header of their first row, or "Record does not exist".
    void restoreWorkLines(const QString &question);
    // Fills the header from one supplier; the balance recomputed from the journal.
    void takeSupplier(const SupplierRow &supplier);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
    void applyRights();

    DeskKind m_kind;
    PurchaseDeskStore m_store;
    PurchaseLines *m_lines = nullptr;
    qint64 m_lastCard = 0;
};

}  // namespace purchasing
