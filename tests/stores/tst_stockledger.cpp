// The item ledgers of the main store and of a point, and the present stock per store: what
// opens the period, the order of a day's lines, the footer a point's lines add up to, and
// whose rows a ledger is.
#include <QTest>

#include "stores/quantityprocs.h"
#include "stores/stockledger.h"
#include "stores/stockposition.h"
#include "stores/stockvalue.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using namespace stocktest;

namespace {

const stores::LedgerOwner me{.user = 4, .desk = QStringLiteral("DESK-A")};

// Redates the newest document of a header table, as if typed on that day.
void on(const char *header, const char *dateColumn, const char *number, const QDate &date) {
    conn().execute(QStringLiteral("update %1 set %2 = ? where %3 = (select max(%3) from %1)").arg(header, dateColumn, number), {date});
}

// A ledger as "type number details in out third [fourth]" lines, in print order.
QStringList shown(const db::Statement &rows) {
    QStringList out;
    db::Result r = conn().query(rows);
    while (r.next()) {
        QStringList line{r.value(2).toString(), r.value(3).toString(), r.value(4).toString()};
        for (int c = 5; c < r.columnCount(); ++c) line << QString::number(stores::wholeCount(r.value(c)));
        out << line.join(u' ');
    }
    return out;
}

}  // namespace

class TestStockLedger : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    // Opening 10, a purchase of 5 + 1 and an issue of 4 before the period open it with 12; in
    // the period a purchase and an issue of one day print by their numbers, the balance running.
    void mainStoreLedger() {
        item("A", "Aspirin", 1, 8, 2);
        purchase("A", "B1", 5, 1);
        on("PurchM", "dat", "Crd", QDate(2025, 1, 5));
        issue(1, "A", "B1", 4);
        on("IssueM", "IssDate", "IssNo", QDate(2025, 1, 6));
        issue(2, "A", "B1", 3);                        // stock issue 2 ...
        on("IssueM", "IssDate", "IssNo", QDate(2025, 2, 3));
        purchase("C", "B1", 1, 0);
        purchase("A", "B1", 7, 0);                     // ... before purchase 3 of the same day
        on("PurchM", "dat", "Crd", QDate(2025, 2, 3));
        issueReturn(2, "A", "B1", 1);
        on("IssRM", "IRDate", "IRNo", QDate(2025, 2, 28));
        purchaseReturn("A", "B1", 2, 0);
        on("PRetM", "dat", "Crd", QDate(2025, 3, 1));  // after the period

        QCOMPARE(stores::mainStoreOpening("A", QDate(2025, 2, 1)), 12);
        QVERIFY(stores::buildMainStoreLedger({.code = "A", .from = QDate(2025, 2, 1), .to = QDate(2025, 2, 28)}, me));
        QCOMPARE(shown(stores::mainStoreLedgerRows(me)),
                 (QStringList{"Opening 0 Opening Stock 12 0 12", "Stock Issue 2 Laboratory 0 3 9", "Purchse 3 General 7 0 16",
                              "Issue Return 1 Laboratory 1 0 17"}));
        db::Result ids = conn().query(stores::mainStoreLedgerRows(me));
        QList<int> numbers;
        while (ids.next()) numbers << ids.value(0).toInt();
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
    }

    void unknownCodesPrintNothing() {
        item("A");
        pointRow(1, "A", 10);
        QVERIFY(stores::buildMainStoreLedger({.code = "A", .from = QDate(2024, 1, 1), .to = QDate(2024, 12, 31)}, me));
        QVERIFY(!stores::buildMainStoreLedger({.code = "Z", .from = QDate(2024, 1, 1), .to = QDate(2024, 12, 31)}, me));
        QVERIFY(!stores::buildPointLedger({.code = "A", .point = 2}, me));
        QCOMPARE(shown(stores::pointLedgerRows(me)), QStringList());
        QCOMPARE(shown(stores::mainStoreLedgerRows(me)).size(), 1);  // the earlier run stays
    }

    // Each point's lines add up to the footer its rebuilt stock shows; sales count at point 1
    // only, consumption at its own point.
    void pointLedgersAddUpToTheirFooters_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("packs");
        QTest::addColumn<qint64>("units");
        QTest::newRow("sale counter") << 1
                                      << QStringList{"Opening 0 Opening Stock 2 5 0 0", "Issued 1 Stock Issued 6 0 0 0",
                                                     "Sale 1 Sale 0 0 1 7", "Sale Return 1 Sale Return 0 2 0 0"}
                                      << qint64(7) << qint64(0);
        QTest::newRow("laboratory") << 2
                                    << QStringList{"Opening 0 Opening Stock 1 0 0 0", "Issued 2 Stock Issued 4 0 0 0",
                                                   "Issue Return 1 Issue Return 0 0 1 0", "Consumed 1 Consumed 0 0 1 2"}
                                    << qint64(2) << qint64(4);
    }
    void pointLedgersAddUpToTheirFooters() {
        QFETCH(int, point);
        QFETCH(QStringList, lines);
        QFETCH(qint64, packs);
        QFETCH(qint64, units);
        item("A");
        batch("A", "B1");
        pointRow(1, "A", 10, 2, 5);
        pointRow(2, "A", 6, 1, 0);
        issue(1, "A", "B1", 6);
        issue(2, "A", "B1", 4);
        sale("A", "B1", 1, 7);
        sale("A", "B1", 0, 2, true);
        consume(2, "A", "B1", 1, 2);
        issueReturn(2, "A", "B1", 1);

        const auto closing = stores::buildPointLedger({.code = "A", .point = point}, me);
        QVERIFY(closing);
        QCOMPARE(shown(stores::pointLedgerRows(me)), lines);
        QCOMPARE(*closing, (stores::PointQuantity{packs, units}));
        QCOMPARE(stores::pointClosingText(*closing), QStringLiteral("Closing Stock :  Qty =%1,  Units =%2").arg(packs).arg(units));
        // In units, the lines add up to the footer.
        const int pack = point == 1 ? 10 : 6;
        db::Result r = conn().query(stores::pointLedgerRows(me));
        qint64 total = 0;
        while (r.next())
            total += (stores::wholeCount(r.value(5)) - stores::wholeCount(r.value(7))) * pack + stores::wholeCount(r.value(6))
                   - stores::wholeCount(r.value(8));
        QCOMPARE(total, packs * pack + units);
    }

    // One user on two workstations, or two users, keep their own ledgers.
    void ownersKeepTheirOwnRows() {
        item("A");
        item("C");
        const stores::LedgerOwner otherDesk{me.user, QStringLiteral("DESK-B")}, otherUser{me.user + 1, me.desk}, unnamed{me.user, QString()};
        const QDate from(2024, 1, 1), to(2024, 12, 31);
        QVERIFY(stores::buildMainStoreLedger({.code = "A", .from = from, .to = to}, me));
        purchase("C", "B1", 3, 0);
        QVERIFY(stores::buildMainStoreLedger({.code = "C", .from = from, .to = to}, otherDesk));
        QVERIFY(stores::buildMainStoreLedger({.code = "C", .from = from, .to = to}, otherUser));
        QCOMPARE(shown(stores::mainStoreLedgerRows(me)).size(), 1);
        QCOMPARE(shown(stores::mainStoreLedgerRows(otherDesk)).size(), 2);
        QCOMPARE(shown(stores::mainStoreLedgerRows(otherUser)).size(), 2);
        QVERIFY(stores::buildMainStoreLedger({.code = "A", .from = from, .to = to}, me));  // a rerun replaces only its own
        QCOMPARE(conn().scalar("select count(*) from GenSummary").toInt(), 5);
        // A workstation without a name still finds its rows.
        QVERIFY(stores::buildMainStoreLedger({.code = "C", .from = from, .to = to}, unnamed));
        QCOMPARE(shown(stores::mainStoreLedgerRows(unnamed)).size(), 2);
    }

    // QStockPosition against the rebuilt store and point quantities after documents of every kind.
    void stockPositionAgreesWithTheRebuilds() {
        everyKindOfDocument(false);
        conn().execute("update Stock set Cost = 12");
        conn().execute("update StockIssued set Cost = 30");
        for (const char *code : {"A", "C"}) {
            stores::UpdateQty({.ITC = code});
            for (int point : {1, 2}) stores::ChkQtyIssue({.ITC = code, .Isid = point});
        }
        const QList<QVariantList> expected =
            conn().query("select 0, Code, Qty + Bonus, 0 from Stock union all select IssID, Code, Qty, Units from StockIssued order by 1, 2").rows();
        QList<QVariantList> got;
        db::Result r = conn().query("select Store, Code, TQty, Units, Net from QStockPosition order by Store, Code");
        while (r.next()) {
            got << QVariantList{r.value(0).toInt(), r.value(1).toString(), stores::wholeCount(r.value(2)), stores::wholeCount(r.value(3))};
            const int pack = r.value(0).toInt() == 1 ? 10 : 6;
            const double value = r.value(0).toInt() == 0 ? 12.0 * r.value(2).toDouble()
                                                         : 30.0 * (r.value(2).toDouble() + r.value(3).toDouble() / pack);
            QCOMPARE(r.value(4).toDouble(), value);
        }
        QList<QVariantList> want;
        for (const QVariantList &row : expected)
            want << QVariantList{row[0].toInt(), row[1].toString(), stores::wholeCount(row[2]), stores::wholeCount(row[3])};
        QCOMPARE(got, want);
    }

    // A point's 3 packs and 5 units at cost 20, 10 to a pack, are worth 70; the main store
    // counts its bonus packs.
    void presentStockValues() {
        company(100000, "Medico");
        item("A", "Aspirin", 100000);
        item("C", "Cough", 1);
        conn().execute("update Stock set Qty = 4, Bonus = 1, Cost = 20");
        pointRow(1, "A", 10);
        conn().execute("update StockIssued set Qty = 3, Units = 5, Cost = 20");
        db::Result point = conn().query(stores::presentStockPoint(1, std::nullopt));
        QVERIFY(point.next());
        QCOMPARE(point.value("Net").toDouble(), 70.0);
        db::Result main = conn().query(stores::presentStockMain(100000));
        QVERIFY(main.next());
        QCOMPARE(main.value("TQty").toInt(), 5);
        QCOMPARE(main.value("Net").toDouble(), 100.0);
        QVERIFY(!main.next());
        QCOMPARE(conn().query(stores::presentStockMain(std::nullopt)).rows().size(), 2);
        db::Result all = conn().query(stores::presentStockAll(100000));
        QVERIFY(all.next());
        QCOMPARE(all.value("Qty").toInt(), 8);
        QCOMPARE(all.value("Net").toDouble(), 170.0);
    }

    // Period lists: both ends included, no company condition for "All", the item when named.
    void periodLists() {
        company(100000, "Medico");
        item("A", "Aspirin", 100000);
        item("C", "Cough", 1);
        purchase("A", "B1", 5, 0);
        on("PurchM", "dat", "Crd", QDate(2025, 2, 28));
        purchase("C", "B1", 5, 0);
        on("PurchM", "dat", "Crd", QDate(2025, 2, 1));
        purchase("C", "B1", 1, 0);
        on("PurchM", "dat", "Crd", QDate(2025, 3, 1));
        issue(2, "A", "B1", 1);
        on("IssueM", "IssDate", "IssNo", QDate(2025, 2, 10));
        stores::StockListFilter f{.from = QDate(2025, 2, 1), .to = QDate(2025, 2, 28)};
        QCOMPARE(conn().query(stores::stockList(stores::StockList::Purchase, f)).rows().size(), 2);
        f.company = 100000;
        QCOMPARE(conn().query(stores::stockList(stores::StockList::Purchase, f)).rows().size(), 1);
        f.company.reset();
        f.code = "C";
        QCOMPARE(conn().query(stores::stockList(stores::StockList::Purchase, f)).rows().size(), 1);
        f.code.reset();
        f.point = 2;
        QCOMPARE(conn().query(stores::stockList(stores::StockList::Issue, f)).rows().size(), 1);
        f.point = 1;
        QCOMPARE(conn().query(stores::stockList(stores::StockList::Issue, f)).rows().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStockLedger)
#include "tst_stockledger.moc"
