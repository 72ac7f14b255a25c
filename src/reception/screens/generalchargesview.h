#pragma once
// The general charges of a visit or a stay, one view for both desks: an entry row of code, name,
// rate, discount and net under its heading, a charge found in the desk's price list by serial or
// by the start of its name, its rate open only where the list marks it editable and the user may
// change it, a discount no greater than the rate, the net shown as the two are typed; the lines
// below it, their removal and their save. A line taken back keeps its token and session. The desk
// (GeneralChargesDesk) gives what differs: the names and captions of the controls, the price
// list, the lines' columns and document head, the entry row's keys, which controls the entry
// switches on, what a new line asks and what follows a save. A desk without a save row (Save,
// Update, the total, the receipt) saves each Add and each Delete at once.
//
//   auto *view = new GeneralChargesView(std::make_unique<ReceptionGeneralCharges>(host), page);
//   view->clearLines();          // a new visit
//   view->loadStored();          // a visit or stay loaded
//   view->setEntryEnabled(true); // charge entry on
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "reception/generalcharges.h"
#include "reception/screens/chargedesk.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class GridView;
}

namespace reception {

// A button of the entry row: its name, its text, what a screen reader says for it where the text
// does not (none: the text), its tip.
struct GeneralButton {
    QString name, text, spoken, tip;
};

// How the entry row answers its keys.
struct GeneralEntryKeys {
    bool enterTypesZero = false;   // Enter on an empty rate or discount types 0
    bool leftStepsBack = false;    // Left goes back a box from the discount and from the rate; else from the discount to the code
    bool discountCut = false;      // a discount above the rate is cut to it as the box is left
    bool buttonsTakeKeys = false;  // Enter and Space press Add and Clear at once; else Add is the row's default button
    bool nameFiltered = false;     // the name box takes safe text only, as the code box does
};

// The visit's save row: Update (a line taken back), Save, the total, the receipt with its choice
// of all or selected charges, and the token of the line taken back.
struct GeneralSaveRow {
    QString takeBack, save, total, print, allCharges, selectedOnly, lineToken;
};

// What a desk calls the view's controls, and how its view differs.
struct GeneralChargesSettings {
    ChargeDesk desk = ChargeDesk::Reception;
    QString tab, heading;
    QString code, name, rate, discount, net;  // the entry row's boxes
    GeneralButton add, clear;
    QString pickList, lines, remove;
    QString linesCaption;
    bool pickListShown = true;
    QString removeQuestion;                    // asked before a line is removed
    std::optional<GeneralSaveRow> saveRow;     // none: each Add and each Delete is saved at once
    GeneralEntryKeys keys;
    bool numberLines = false;                  // a line's serial and reference are its place
    QList<std::pair<int, QString>> fitColumns; // the lines' columns fitted to their longest text
    ClosedSessionTexts closedSession;
};

// Which controls the charge entry switches on.
struct GeneralChargesEntry {
    bool code = false, name = false, rate = false, discount = false, add = false, clear = false, remove = false;
    bool save = false, takeBack = false, print = false;  // the save row's
};

class GeneralChargesDesk {
public:
    virtual ~GeneralChargesDesk() = default;
    virtual GeneralChargesSettings settings() const = 0;
    virtual QList<ChargeColumn> columns() const = 0;
    // The document's head: chargeDocument(desk, ChargeKind::General, prNo, voucher, consultant).
    virtual ChargeDocument header() const = 0;
    // No visit to charge: the save stops quietly.
    virtual bool noVisit() const = 0;
    // The visit's or stay's stored lines, from its ledger.
    virtual std::vector<ChargeLine> storedLines() = 0;
    // The controls on while the charge entry is `on`.
    virtual GeneralChargesEntry entry(bool on) const = 0;
    // The user may change the rate of a charge the list marks editable.
    virtual bool rateOpen() const = 0;
    // A line may be taken back into the entry row (a line of a closed session aside).
    virtual bool mayTakeBack() const { return false; }
    // No discount is typed here: Enter on the rate goes to Add.
    virtual bool discountClosed() const { return false; }
    // A new line of the charge may be added beside these (a question asked).
    virtual bool acceptNew(const GeneralCharge &charge, const std::vector<ChargeLine> &lines) = 0;
    // A new line of the charge as the desk charges it.
    virtual ChargeLine newLine(const GeneralCharge &charge, db::Money rate, db::Money discount) const = 0;
    // A save is done (a message, the account shown again).
    virtual void saved(const SavedCharges &saved) = 0;
    // A save of the lines was refused (the lines are shown as stored where that applies).
    virtual void refused(const frame::Refusal &refusal) { (void)refusal; }
    // The receipt of the saved lines.
    virtual void print() {}
};

class GeneralChargesView : public QWidget {
    Q_OBJECT
public:
    explicit GeneralChargesView(std::unique_ptr<GeneralChargesDesk> desk, QWidget *parent = nullptr);
    ~GeneralChargesView() override;

    // The stored lines read again from the ledger (at the stay, what is typed in the entry row
    // stays there); none (a new visit).
    void loadStored();
    void clearLines();
    // The entry row emptied, the code box focused (the clear button).
    void clearEntry();
    void setEntryEnabled(bool on);
    // The tab was chosen: the code box takes the focus when it can.
    void tabChosen();
    // Save pressed, whether or not it is on.
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Policy;

    void build();
    void showSaveButton();
    void cutDiscountToRate();
    // The line Update takes back into the entry row.
    int lineToTakeBack() const;
    bool savesAtOnce() const { return !m_settings.saveRow; }

    std::unique_ptr<GeneralChargesDesk> m_desk;
    GeneralChargesSettings m_settings;
    QLineEdit *m_code = nullptr, *m_name = nullptr, *m_rate = nullptr, *m_discount = nullptr, *m_net = nullptr;
    QPushButton *m_add = nullptr, *m_clear = nullptr, *m_remove = nullptr;
    frame::GridView *m_pickList = nullptr, *m_lines = nullptr;
    // The save row's, where the desk has one.
    QPushButton *m_takeBack = nullptr, *m_save = nullptr, *m_print = nullptr;
    QLineEdit *m_total = nullptr;
    QLabel *m_lineToken = nullptr;  // the token of the line taken back
    std::unique_ptr<Policy> m_policy;
    bool m_entryOn = false;
};

}  // namespace reception
