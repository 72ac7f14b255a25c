#pragma once
// The entry row and item grid MSF of the purchase desk, as a member of the shared item-entry
// grid: 18 columns, the purchase look-ups and checks, the line arithmetic, the work lines in
// the desk's work table stamped with the card's header, and the batches in stock in SB2.
//
// A return member overrides the hooks below where its entry differs (the batch box moves on
// without a check, the quantity is held against the batch's stock, the batch look-up fills the
// expiry text, the item look-up pre-fills the first batch in stock).
#include <QDate>
#include <QVariantMap>

#include "frame/widgets/itementrygrid.h"
#include "platform/db/money.h"

namespace purchasing {

class PurchaseDesk;
struct ItemPrices;
struct PurchaseLine;

// A batch not yet in stock expires, unless typed otherwise, this many months from today.
inline constexpr int DefaultShelfMonths = 36;

// Grid columns of MSF.
namespace col {
inline constexpr int Sno = 0, Code = 1, Name = 2, Batch = 3, Expiry = 4, Retail = 5, CDisc = 6, TP = 7, Qty = 8, Bonus = 9,
                     STax = 10, Disc = 11, LineNo = 12, Net = 13, PQty = 14, PCost = 15, Crd = 16, Cost = 17;
}

class PurchaseLines : public frame::ItemEntryGrid {
    Q_OBJECT
public:
    explicit PurchaseLines(PurchaseDesk *desk);

    // The invoice total of the grid's line amounts (Label3), exact.
    db::Money total() const;
    // RecalcTotal: the total into Label3 and the lines counted.
    void RecalcTotal();
    // SB2: up to seven batches in stock of the item, "batch : packs  :Mmm-yy".
    void ShowBatches(const QString &code);
    // The expiry month of a grid or box text ("Mar-2028", or a stored date).
    static QDate expiryOf(const QString &text);
    static QString expiryText(const QDate &date);
    // The expiry a line stores, from its grid text, and the grid text of a stored expiry: the
    // month here; a return member keeps the full date.
    virtual QDate storedExpiry(const QString &text) const { return expiryOf(text); }
    virtual QString expiryCell(const QDate &date) const { return expiryText(date); }

    // The grid's lines from the bottom up, as a save takes them.
    QList<PurchaseLine> cardLines() const;
    // After a restore: stored amounts, percentages and expiries back in the grid's own forms.
    void showRestoredLines();

    // Enter handlers of the entry boxes.
    virtual void batchEntered();       // txtBatch
    virtual void quantityEntered();    // txtQty
    void companyDiscountEntered();     // txtCdisc: the trade price from retail and company discount
    void expiryPicked();               // DTP: the month into txtExpDate
    // Every change of the batch box.
    virtual void LookupBatch();
    // txtNet from the boxes.
    void showLineAmount();
    // Delete on MSF: the current line, after the question and the count of its work lines.
    void deleteSelectedLine();

protected:
    bool lineAccepted() override;
    void writeLine(int row) override;
    QVariantMap workValues(int row) override;
    void lineWritten(int row, bool edited) override;
    void lineLoaded(int row) override;
    void itemChosen(const frame::ItemPick &item) override;
    void itemNotFound(const QString &typed) override;
    void showItemInformation(const QString &code) override;
    void linesChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // "Enter  Batch and Expiry Please.", the focus back on the batch box.
    void refuseBatchAndExpiry();
    // A check of the member's own, after the duplicate test (true: go on).
    virtual bool memberLineCheck() { return true; }
    // After F7 in the search grid has listed the item's group: the count in SB1 panel 7.
    virtual void sameGroupListed();
    // The item's boxes from a picked item (code box look-up or search grid).
    virtual void fillFromItem(const frame::ItemPick &item, bool fromSearch);

    PurchaseDesk *desk() const { return m_desk; }

private:
    PurchaseDesk *m_desk;
};

}  // namespace purchasing
