#pragma once
// The laboratory tests on the charge desk, as both desks charge them: a test found in the
// catalogue by its code or the start of its name, its price locked where the catalogue gives
// one, a discount no greater than the price, the same test twice asked about, and the tests of
// one order, whose number is expected until its first save. A test whose result the laboratory
// entered stays on its order, and a test removed before its save takes its pending alert with it.
// The laboratory work rows, which the desk's receipt reads, follow the lines. What differs
// between the desks (the visit, the title charged, what the order's header says, when a test
// added is announced, the texts) comes from a class derived from this one and from LabTexts.
//
//   class ReceptionLabPolicy final : public LaboratoryPolicy {
//       ChargeDocument visitDocument() const override;   // chargeDocument(...), the order's DispName
//       int account() const override;                    // the laboratory title chosen
//   };
//   policy.startOrder();                                 // a new order under the expected number
//   policy.loadOrder(labNo, ChargePolicy::WorkRowsCopied::Yes);   // a visit's order loaded
#include "reception/laborder.h"
#include "reception/screens/chargedesk.h"

class QLayout;
class QLineEdit;

namespace reception {

struct LabTabLayout;

// The entry row of a test (its boxes and buttons in the order the row shows them) and the
// order's number box: the policy reads and fills the boxes, the row is laid out by layOutLabTab.
// After a test is picked the add button takes the focus, the clear button when add is off.
class TestEntry {
public:
    TestEntry(QLineEdit *code, QWidget *search, QLineEdit *name, QLineEdit *price, QLineEdit *discount, QLineEdit *net, QWidget *add,
              QWidget *clear, QLineEdit *orderNumber)
        : code(code), name(name), price(price), discount(discount), net(net), orderNumber(orderNumber), search(search), add(add),
          clear(clear) {}

private:
    friend class LaboratoryPolicy;
    friend void layOutLabTab(QWidget &tab, const LabTabLayout &parts);

    QLineEdit *code, *name, *price, *discount, *net, *orderNumber;
    QWidget *search, *add, *clear;
};

// What both desks' laboratory tabs lay out alike: under the tab's head the entry row, the pick
// list, the order's lines beside the list of orders, and the bottom row of buttons with the total.
struct LabTabLayout {
    QLayout *head = nullptr;
    const TestEntry *entry = nullptr;
    QWidget *pickList = nullptr, *lines = nullptr, *orders = nullptr, *total = nullptr;
    int linesShare = 4;              // the lines' share of the width beside the orders (1)
    QList<QWidget *> bottomButtons;  // left of the total
};
void layOutLabTab(QWidget &tab, const LabTabLayout &parts);

// The order's grid: the account, code, title, price, the discount typed on the grid (above the
// price: `tooLargeTitle`) and net, then the hidden TSNO, SnID, SNO, Prints and TmpRNDT.
QList<ChargeColumn> laboratoryColumns(const QString &tooLargeTitle);

// What the desk says when a test is refused or asked about.
struct LabTexts {
    QString unknownBefore = QStringLiteral("The Test with Code : ");
    QString unknownAfter = QStringLiteral("' does not exist. Please enter correct code.");
    QString unknownTitle = QStringLiteral("Invalid test");
    QString discount = QStringLiteral("Discount should not be greater that total price.");
    QString discountTitle = QStringLiteral("Discount??");
    QString duplicate = QStringLiteral("This test is already entered. Do you want to add another test?");
    QString duplicateTitle = QStringLiteral("Duplicate");
};

class LaboratoryPolicy : public ChargePolicy {
public:
    LaboratoryPolicy(QWidget &screen, ChargeDeskParts parts, const TestEntry &entry, LabTexts texts = {});

    // The order on the desk: its number (the expected one while it is new).
    int orderNumber() const { return m_order; }
    bool orderIsNew() const { return m_orderIsNew; }
    // A new order under the number expected now, without lines.
    void startOrder(WorkRowsCopied copied = WorkRowsCopied::No);
    // The stored order `order` (0: the visit has none yet) with its lines from the ledger.
    void loadOrder(int order, WorkRowsCopied copied);
    // The order's lines as stored, what was typed since dropped.
    void reloadOrder(WorkRowsCopied copied);
    // The pending alerts of the tests added and not saved go: their lines are about to be
    // dropped. Every other order or visit loaded, and a new order, drops them first.
    void abandonUnsaved();
    // Line `number` removed once the question "Do you want to delete the selected test entry?"
    // is answered Yes, unless mayRemove refuses it.
    bool removeTest(int number);
    // The lines of these serials (every line for none) printed once more.
    void testsPrinted(const QList<int> &serials);

    bool completeLine(int editedNumber) override;
    void loadLine(int) override {}
    void clearEntry() override;
    void itemPicked(const frame::PickedItem &item) override;
    void itemNotFound(const QString &typed) override;
    // A test is never taken back into the entry row: its discount is typed on the grid.
    bool mayEdit(int) override { return false; }
    // A line of a closed session, or a test with a result entered, stays.
    bool mayRemove(int number) override;

protected:
    // The visit's part of the document: chargeDocument(desk, ChargeKind::Laboratory, prNo,
    // voucher, consultant), with the order header's fields the desk writes (its name, a donor).
    virtual ChargeDocument visitDocument() const = 0;
    // The title a new test is charged to.
    virtual int account() const = 0;
    // A test added is announced at once, even to an order not stored yet.
    virtual bool announceAtOnce() const { return false; }
    // After the order was saved and its lines read again.
    virtual void orderSaved(const SavedCharges &saved) { (void)saved; }


private:
    ChargeDocument documentHeader() const final;
    void afterSave(const SavedCharges &saved) final;
    void showOrderNumber(int order);
    void showNet();
    int nextSerial() const;
    // A line of the test already (its code in any case, as the database compares codes).
    bool hasTest(const QString &code) const;

    // A test's alert written under the visit and order it was added to, until its line is saved.
    struct PendingAlert {
        QString prNo;
        int order = 0;
        int serial = 0;
        QString code;
    };

    TestEntry m_entry;
    LabTexts m_texts;
    QList<PendingAlert> m_pending;
    int m_order = 0;
    bool m_orderIsNew = true;
};

}  // namespace reception
