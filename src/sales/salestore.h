#pragma once
// What the sale and sale-return screens read: the patient search, the pharmacy's items and
// batches, the free-bill doctors, the figures of the status bars, the expected number and the
// receipts' statements. Every typed value is bound; items come from the pharmacy (issue point 1).
//
//   frame::FillGridAsScrolled([&store, typed](const QVariantList &lastRow, int rows) {
//       return store.patientSearchPage(typed, lastRow, rows);
//   }, DG);
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "sales/invoicetotals.h"
#include "sales/saledocument.h"

namespace sales {

// The title of a return's refusals about the sale it takes back.
inline const QString ReturnTitle = QStringLiteral("Return");

// The counter's two documents: a sale invoice, or a sale return.
enum class Counter { Sale, Return };

class SaleStore {
public:
    explicit SaleStore(db::Connection &connection = db::mainConnection()) : c(connection) {}

    // One row per visit of the patients whose code is the typed number, or whose name starts
    // with the typed text (every visit when nothing is typed); newest visit first. Columns:
    // PID, Patient Name, Gender, Age, OPD, Doctor, PRNO, Address, SNO (the visit: the row's
    // place in the list).
    db::Statement patientSearch(const QString &typed) const;
    // The next `rows` rows of that list after `lastRow` (a row of it as read; empty: from the
    // first row). A page of a common name costs about its rows times how rare the name is
    // among the visits; of a rare one, the name's visits; either, wherever the page lies.
    db::Statement patientSearchPage(const QString &typed, const QVariantList &lastRow, int rows) const;
    // The column of a row of the patient search that places it in the list.
    enum PatientSearchColumn { PatientSearchVisit = 8 };
    // Patients sharing a name start from which a page walks the visits newest first rather than
    // gathering every visit of those patients and sorting them, at a million patients. The
    // gathering reads about one index entry a patient; the walk, about rows x every patient /
    // the name's patients visits: for a screenful at a million patients the two meet near ten
    // thousand, and where they meet goes with the square root of the patients held.
    static constexpr int CommonName = 10000;
    // That count for `patients` registered (at least one).
    static int commonName(qint64 patients);
    // The patient's name and address; none when there is no such patient.
    struct Patient {
        qint64 pid = 0;
        QString name;
        QString address;
    };
    std::optional<Patient> patient(qint64 pid) const;
    // The PR number of the patient's latest visit (empty when none).
    QString latestPrNo(qint64 pid) const;
    // The patient of a PR number (0 when none).
    qint64 patientOfPrNo(const QString &prNo) const;

    // Active consultants, "EID, EmpName", whose name starts with the filter.
    db::Statement freeDoctors(const QString &filter) const;

    // The pharmacy's items of an item kind whose code is the typed text or whose name starts
    // with it, never "NIL". Columns: Code, Name, Retail, Cost, Stax, Quantity ("packs(units)"),
    // Pack, Location, by name, then code: the folded name's range (stores::itemNameRangeSearch),
    // so the result grid's first page is read in index order. Looks up the typed code first.
    db::Statement itemSearch(const QString &typed, int itemKind) const;
    // The sale return's lists: the pick by code or name start (items named "NIL" included, as
    // the return takes back whatever was sold) and the search list, whose Quantity column is
    // the stock in loose units (QtyUnits), read as itemSearch is.
    db::Statement returnItemPick(const QString &typed, int itemKind) const;
    db::Statement returnItemSearch(const QString &typed, int itemKind) const;
    // The counter's item look-up and its search list (the sale's, or the return's above).
    db::Statement itemPick(Counter counter, const QString &typed, int itemKind) const;
    db::Statement itemSearch(Counter counter, const QString &typed, int itemKind) const;
    // The name of an item at any point (the first point's), one column.
    db::Statement itemNameOf(const QString &code) const;
    // Every batch the pharmacy has held of an item, stock or not, newest first.
    db::Statement heldBatches(const QString &code) const;

    // A saved sale invoice as a return starts from it: its patient, visit, discount, and its
    // lines in line order with the net and profit they were saved with and what the returns
    // saved against it took back; none when there is no such invoice.
    struct SavedLine {
        SaleLine line;          // saleLine: the line's SNO
        db::Money net;
        db::Money profit;
        qint64 soldUnits = 0;      // packs x the pack it was sold in, plus loose units
        qint64 returnedUnits = 0;  // by the returns of this sale
        qint64 leftUnits() const { return qMax<qint64>(0, soldUnits - returnedUnits); }
    };
    // A line from its columns in this order: Code, Name, Batch, STP, Qty, Units, Stax, Disc,
    // Net, Cost, Profit, TP (a saved line, or a work row of a typed one).
    static SavedLine lineOf(const QVariantList &columns);
    struct SavedSale {
        qint64 number = 0;
        qint64 pid = 0;
        QString prNo;
        InvoiceDiscount discount;      // as typed
        db::Money linesNet;            // the lines' nets
        db::Money returnedNet;         // the lines' nets of the returns saved against it
        InvoiceTotals charged;         // its total, discount (DiscAmount) and net as saved
        InvoiceTotals paidBack;        // the same of the returns saved against it, added up
        qint64 unlinkedReturn = 0;     // an older return that may have taken from it (0: none)
        QList<SavedLine> lines;
        const SavedLine *line(int sno) const;
        // What the sale charged less what its returns paid back, each figure not below 0.
        InvoiceTotals left() const;
    };
    std::optional<SavedSale> savedSale(qint64 invNo) const;
    // The same with the sale's row held to the end of the caller's transaction, so that no
    // other desk saves a return of it meanwhile.
    std::optional<SavedSale> lockedSale(qint64 invNo) const;
    // Why a return cannot be taken against the sale: an older return may have taken part of it
    // (SavedSale::unlinkedReturn), so what it has left is not known. Empty when it can.
    static QString returnRefusedText(const SavedSale &sale);

    // The items of the generic group of an item (any point, any kind), in the same columns with
    // Quantity left empty.
    db::Statement genericGroup(const QString &code) const;

    struct Item {
        QString code;
        QString name;
        db::Money retail;
        db::Money cost;
        db::Money tax;
        db::Money tradePrice;
        db::Percent discount;
        int pack = 1;  // below 1 counts as 1
        qint64 packs = 0;
        qint64 units = 0;
        qint64 inUnits() const { return packs * pack + units; }
    };
    // The pharmacy's row of an item, its stock counted from the documents (read only: the saves
    // write the counts under their locks); none when the pharmacy does not hold it.
    std::optional<Item> counterItem(const QString &code) const;
    // The name of the first row of the code at any point (empty when none).
    QString itemName(const QString &code) const;
    // Whether two codes name one item to the server (stores::sameStoredKey).
    bool sameCode(const QString &a, const QString &b) const;

    struct Batch {
        QString batch;
        qint64 packs = 0;
        qint64 units = 0;
        qint64 inUnits = 0;
    };
    // The pharmacy's batch of the item with the most units in stock; none when no batch has stock.
    std::optional<Batch> defaultBatch(const QString &code) const;
    // The earliest batch of the item with stock at the pharmacy.
    std::optional<Batch> earliestBatch(const QString &code) const;
    // A batch's stock at the pharmacy, counted from the documents; none when the pharmacy never held it.
    std::optional<Batch> counterBatch(const QString &code, const QString &batch) const;
    // The main store's retail price and cost of a batch (0 when the batch is unknown).
    struct BatchPrices {
        db::Money retail;
        db::Money cost;
    };
    BatchPrices batchPrices(const QString &code, const QString &batch) const;
    // The batches of the item the pharmacy holds stock of, in their order, with their expiry:
    // Batch, Qty, Units, ExpDate.
    db::Statement counterBatches(const QString &code) const;

    // The next invoice (or return) number the save is expected to get.
    qint64 expectedInvoiceNumber() const;
    qint64 expectedReturnNumber() const;
    qint64 expectedNumber(Counter counter) const;
    // A fresh document token, as a new document shows it before its save.
    QString draftToken(Counter counter) const;
    // The profit of a day's sales less its returns, each document's discount taken off its
    // lines' profit, in whole units.
    db::Money dayProfit(const QDate &day) const;

private:
    std::optional<SavedSale> readSale(qint64 invNo, bool held) const;
    // The returns saved against the sale: what each took back of its lines and paid back.
    void addReturns(SavedSale *sale) const;
    // Whether at least commonName(patients held) patients' names lie in the range (of
    // db::prefixRange), counted through the name index up to that many.
    bool nameIsCommon(const QVariantList &range) const;
    // PostgreSQL: a page of the visits of a name start few patients hold (range: db::prefixRange).
    db::Statement rareNamePage(const QVariantList &range, const QVariantList &lastRow, int rows) const;
    // PostgreSQL: a page of the visits of a common name start or of the empty box, newest first.
    db::Statement keptNameWalk(const QVariantList &range, const QVariantList &lastRow, int rows) const;

    db::Connection &c;
};

}  // namespace sales
