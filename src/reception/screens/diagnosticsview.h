#pragma once
// The special diagnostics of a visit or a stay, one view for both desks: the section-7 price
// list narrowed by a part of the name, an item added as a line of its own at its list price (the
// same item twice asked about), discounts typed on the grid, removal, the save that makes the
// ledger rows equal to the lines (read again from the ledger after it), and the receipt's choice
// of the group or the selected lines. The desk (DiagnosticsDesk) gives what differs: the names of
// the controls, the visit's document head, what follows a save, what its receipt prints.
//
//   auto *view = new DiagnosticsView(std::make_unique<ReceptionDiagnostics>(host), page);
//   view->clearLines();          // a new visit
//   view->loadStored();          // a visit loaded, or saved by the screen
//   view->setEntryEnabled(true); // charge entry on
#include <QWidget>
#include <memory>
#include <optional>

#include "reception/screens/chargedesk.h"
#include "reception/specialdiagstore.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
class GridView;
}

namespace reception {

class DiagnosticsView;

// What a desk calls the view's controls, and how its view differs.
struct DiagnosticsSettings {
    ChargeDesk desk = ChargeDesk::Reception;
    QString tab, search, priceList, add, lines, total, save, remove, printGroup, printSelected, print;
    QString receiptBox;  // the print controls' box; none: they open the bottom row
    QString priceListCaption, linesCaption;
    bool visitColumns = false;      // the grid also holds the visit's and the work row's columns (PRNO, CompN, SNO, SvSNO)
    bool wholeUnits = false;        // an item is charged at its price rounded to whole units
    bool searchTakesKeys = false;   // the search box is the desk's code box (its keys, the focus after a removal)
    bool pickNeedsAdd = false;      // a double-click on the price list adds only while Add is on
    bool numberLines = false;       // a line's serial is its place; a new line's second serial too
    bool replaceDeclined = false;   // a second line declined on a loaded visit makes the first a new line
    bool severalChosen = false;     // several lines may be chosen for the receipt
    bool groupFirst = false;        // "Print Group" chosen at first
    bool saveNeedsLines = false;    // Save on only while there are lines or removals to save
    bool keepsWorkRows = false;     // the lines' work rows kept for the receipt's counts
    int listStretch = 1;            // the price list's and the lines' share of the height
};

// Which controls the charge entry switches on.
struct DiagnosticsEntry {
    bool add = false, remove = false, save = false, priceList = false, search = false, discounts = false, print = false;
};

class DiagnosticsDesk {
public:
    virtual ~DiagnosticsDesk() = default;
    virtual DiagnosticsSettings settings() const = 0;
    // The document's head: chargeDocument(desk, ChargeKind::Diagnostics, prNo, voucher, consultant).
    virtual ChargeDocument header() const = 0;
    // No visit to charge: the save stops quietly.
    virtual bool noVisit() const = 0;
    // The visit came on screen loaded, not admitted or registered here since the reset.
    virtual bool visitLoaded() const = 0;
    // The controls on while the charge entry is `on`.
    virtual DiagnosticsEntry entry(bool on) const = 0;
    // A line whose discount takes no typing.
    virtual bool lineLocked(const ChargeLine &line, bool ofClosedSession) const { (void)line; return ofClosedSession; }
    // The lines were read anew (from the ledger, or none).
    virtual void linesRead() {}
    // A save gave its voucher token (before "Saved successfully"); the account changed (after it).
    virtual void saved(const SavedCharges &saved) = 0;
    // A save of the lines was refused (the lines are shown as stored where that applies).
    virtual void refused(const frame::Refusal &refusal) { (void)refusal; }
    virtual void accountChanged() = 0;
    // The receipt of the group or of the chosen lines.
    virtual void print(DiagnosticsView &view, bool group) = 0;
};

class DiagnosticsView : public QWidget {
    Q_OBJECT
public:
    explicit DiagnosticsView(std::unique_ptr<DiagnosticsDesk> desk, QWidget *parent = nullptr);
    ~DiagnosticsView() override;

    // The visit's stored lines read again from the ledger; none (a new visit or stay).
    void loadStored();
    void clearLines();
    void setEntryEnabled(bool on);
    bool isSaved() const;

    // For the receipts: the lines, the current one (none when the grid has none), the chosen
    // ones in their order (the selected lines, else the current one).
    const ChargeLines &lines() const;
    const ChargeLine *currentLine() const;
    QList<int> chosenNumbers() const;
    // The tokens of the stored lines of the account.
    QStringList storedOfAccount(int account) const;
    // The lines with these tokens printed once more.
    void countPrinted(const QStringList &tokens);

    void FillSpecialPriceList();
    void WBadd_Click();
    void WanButton4_Click();
    void WanButton6_Click();

private:
    class Policy;

    void build();
    void showSaveButton();

    std::unique_ptr<DiagnosticsDesk> m_desk;
    DiagnosticsSettings m_settings;
    QLineEdit *m_search = nullptr, *m_total = nullptr;
    QLineEdit *m_entryCode = nullptr;  // the desk's code box where the search is not
    frame::FlexGrid *m_priceList = nullptr;
    frame::GridView *m_lines = nullptr;
    QPushButton *m_add = nullptr, *m_save = nullptr, *m_remove = nullptr, *m_print = nullptr;
    QRadioButton *m_printGroup = nullptr;  // else the chosen lines
    std::unique_ptr<Policy> m_policy;
    bool m_saveOn = false;
};

}  // namespace reception
