#pragma once
// The laboratory tests of a visit or a stay, one view for both desks: a test found in the
// catalogue by its code or the start of its name, its price locked where the catalogue gives one,
// a discount no greater than the price, the same test twice asked about (codes in any case), the
// tests of one order, whose number is expected until its first save, their discounts typed on the
// grid, removal, a new order, the list of the orders, and the save that makes the order with its
// ledger rows, read again from the ledger after it. A test whose result the laboratory entered
// stays on its order; a test added to a stored order is announced to the laboratory at once, and
// its pending alert goes with its line (removed, or left unsaved when another order is loaded, the
// order read again, a new one started or the screen closed); the save releases only the alerts its
// own lines wrote. The laboratory work rows, which the desks' receipts
// read, follow the lines. The desk (LaboratoryDesk) gives what differs: the names of the
// controls, the head row's title box and what follows New, the grid's columns, the visit's
// document head, the orders listed, how the entry row answers its keys and whether it stays as
// typed, which controls the entry switches on, which lines take a discount, what follows a save.
//
//   auto *view = new LaboratoryView(std::make_unique<ReceptionLaboratory>(host), page);
//   view->reset();                       // a new visit: the expected number, a new order
//   view->loadOrder(labNo);              // a visit loaded with its order
//   view->setEntryEnabled(true);         // charge entry on
#include <QList>
#include <QStyle>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "reception/screens/chargedesk.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class FlexGrid;
class Form;
class GridView;
}

namespace reception {

class LaboratoryView;

// A button of the entry row: its name, its text, what a screen reader says for it where the
// text does not (none: the text), its tip, and the picture it shows instead of a text.
struct LaboratoryButton {
    QString name, text, spoken, tip;
    std::optional<QStyle::StandardPixmap> icon = std::nullopt;
};

// What a desk calls the view's controls, and how its view differs.
struct LaboratorySettings {
    ChargeDesk desk = ChargeDesk::Reception;
    QString tab;
    QString code, name, price, discount, net, orderNumber;  // the entry row's boxes and the order's number
    LaboratoryButton search, add, clear;
    QString newOrder, pickList, orders, lines, total, save, remove;
    QString ordersCaption, ordersTip;
    QString tooLargeTitle;         // the title of the refusal of a discount above a line's price
    int titleShare = 1;            // the title box's share of the head row
    int linesShare = 4;            // the lines' share of the width beside the orders (1)
    // The view runs the entry row itself: Enter in the code box lists the tests found in its own
    // catalogue list (shown only while it offers a choice), whose keys pick a test or put the list
    // away; Enter presses Add, Clear and New; and the row stays as typed when a test is added and
    // when lines are loaded or saved: only Clear and New empty it, and a price the catalogue locked
    // stays locked until the next test is picked. Else the desk's picker answers Enter in the code
    // box and shows the tests in the pick list, Enter presses Add and Clear, and an added test and
    // every load empty the row.
    bool ownEntryRow = false;
    bool savesUnchanged = false;    // Save writes the order whenever pressed, not only after a change
    bool announceAtOnce = false;    // a test added to a new order is announced at once too
    bool wholeTotal = false;        // the total in whole units
    // The receipt asks whether the lines were changed since the last save that kept an order (a
    // print count is no change); else whether the order is saved as shown.
    bool savedUntilChanged = false;
    bool loadsCopyWorkRows = false; // the screen's load copied the work rows the view keeps
    QStringList tabOrder;           // the controls in the order Tab visits them; none: as built
};

// Which controls the charge entry switches on; none: left as they are.
struct LaboratoryEntry {
    std::optional<bool> code, search, name, price, discount, add, clear, newOrder, save, remove;
    std::optional<bool> discountsOnGrid;
};

// The head row's controls the desk builds: the title box (caption "Account Head:") and what
// follows the order's number and New, each with its share of the width; the bottom row's
// controls after Save and Delete.
struct LaboratoryHead {
    QWidget *title = nullptr;
    QList<std::pair<QWidget *, int>> afterNew;
    QList<QWidget *> afterRemove;
};

class LaboratoryDesk {
public:
    virtual ~LaboratoryDesk() = default;
    virtual LaboratorySettings settings() const = 0;
    // The grid's columns: laboratoryColumns(settings().tooLargeTitle) and any of the desk's own.
    virtual QList<ChargeColumn> columns() const;
    // The head row's controls, built on the view through `f`.
    virtual LaboratoryHead build(frame::Form &f) = 0;
    // The visit's part of the document: chargeDocument(desk, ChargeKind::Laboratory, prNo,
    // voucherToken(), consultant), with the order header's fields the desk writes (its name, a donor).
    virtual ChargeDocument header() const = 0;
    // The token the visit's laboratory rows share; empty until a save draws it.
    virtual QString voucherToken() const = 0;
    // The title a new test is charged to, and its name as the head box shows it: the save refuses
    // a title made anew under the number since the box was filled.
    virtual int account() const = 0;
    virtual QString accountName() const = 0;
    // The orders listed beside the lines.
    virtual QList<int> orders() const = 0;
    // No visit to charge: the save stops quietly.
    virtual bool noVisit() const { return false; }
    // The controls on while the charge entry is `on` (a read-only visit: `readOnly`).
    virtual LaboratoryEntry entry(bool on, bool readOnly) = 0;
    // A line whose discount takes no typing.
    virtual bool lineLocked(const ChargeLine &line, bool ofClosedSession) const { (void)line; return ofClosedSession; }
    // A new visit: the desk's own controls and state.
    virtual void reset() {}
    // The screen loaded an order (visitLoaded: with its visit), or started a new one.
    virtual void orderLoaded(bool visitLoaded) { (void)visitLoaded; }
    virtual void orderStarted() {}
    // Another order chosen in the list of orders.
    virtual void orderChosen(int order) = 0;
    // The order was saved and its lines read again (labNo 0: it lost its last test).
    virtual void saved(const SavedCharges &saved) = 0;
    // A save of the lines was refused (the lines are shown as stored where that applies).
    virtual void refused(const frame::Refusal &refusal) { (void)refusal; }
    // The lines changed: there are `count` of them.
    virtual void linesChanged(int count) { (void)count; }

protected:
    LaboratoryView &view() const { return *m_view; }

private:
    friend class LaboratoryView;
    LaboratoryView *m_view = nullptr;
};

// The order's grid: the account, code, title, price, the discount typed on the grid (above the
// price: `tooLargeTitle`) and net, then the hidden TSNO, SnID, SNO, Prints and TmpRNDT.
QList<ChargeColumn> laboratoryColumns(const QString &tooLargeTitle);

class LaboratoryView : public QWidget {
    Q_OBJECT
public:
    explicit LaboratoryView(std::unique_ptr<LaboratoryDesk> desk, QWidget *parent = nullptr);
    ~LaboratoryView() override;

    // A new visit: no lines, the expected number, a new order, no orders listed.
    void reset();
    // The stored order `order` (0: the visit has none yet) with its lines from the ledger; without
    // its visit (a visit not loaded), the order in hand read again.
    void loadOrder(int order, bool visitLoaded = true);
    // The order's lines read again as stored: removals and additions not saved are dropped.
    void reloadOrder();
    // A new order under the expected number, without tests.
    void newOrder();
    // Charge entry on or off; a read-only visit keeps what the desk says off.
    void setEntryEnabled(bool on, bool readOnly = false);
    // The tab was chosen: the code box takes the focus when it can.
    void tabChosen();
    // Its screen closes: the tests added and not saved are left, their pending alerts with them
    // (a desk stopped without a close leaves them to its order's next save, which drops them).
    void screenClosing();

    // The order on the tab (its expected number while new), whether it is new, whether it is
    // saved as the receipt asks (see LaboratorySettings::savedUntilChanged).
    int orderNumber() const;
    bool orderIsNew() const;
    bool isSaved() const;
    int lineCount() const;
    // The newest order listed; 0: none.
    int lastOrder() const { return m_lastOrder; }
    QString voucherToken() const;
    // The serials of the lines chosen for the receipt: the selected lines, else the current one.
    QList<int> chosenSerials() const;
    // Those lines (every line for none) printed once more.
    void linesPrinted(const QList<int> &serials);
    // Before a receipt: true, the print refused and the order read again as stored, when another
    // desk changed its stored tests since the tab read them.
    bool printRefusedAsChanged();

    void FillLabOrderList();
    void Command8_Click();
    void WanButton10_Click();
    void WanButton8_Click();
    void WB11_Click();
    void List1_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Policy;

    void build();
    void layOut(const LaboratoryHead &head);
    void applyTabOrder();
    void addTest();
    void emptyEntry();
    void listTests();
    void takeListedTest(int row);
    void hideTestList();
    void changed();

    std::unique_ptr<LaboratoryDesk> m_desk;
    LaboratorySettings m_settings;
    QLineEdit *m_code = nullptr, *m_name = nullptr, *m_price = nullptr, *m_discount = nullptr, *m_net = nullptr,
              *m_orderNumber = nullptr, *m_total = nullptr;
    QLineEdit *m_entryCode = nullptr;  // the desk's code box where the view answers the keys itself
    QPushButton *m_search = nullptr, *m_add = nullptr, *m_clear = nullptr, *m_newOrder = nullptr, *m_save = nullptr,
                *m_remove = nullptr;
    frame::GridView *m_pickList = nullptr;   // the desk's picker's
    frame::FlexGrid *m_testList = nullptr;   // the view's own
    frame::GridView *m_lines = nullptr;
    QListWidget *m_orders = nullptr;
    std::unique_ptr<Policy> m_policy;
    int m_lastOrder = 0;
    bool m_listSaved = true;
};

}  // namespace reception
