// The stock issue and the issue return as their screens save them: lines in typed order, the
// point rows an issue creates, the quantities after, the work rows, the refusals that write
// nothing, a failure midway, and two desks issuing the last packs of one batch.
#include <QTest>

#include "purchasing/masterliststore.h"
#include "stores/issuereturnstore.h"
#include "stores/issuestore.h"
#include "stores/itemstore.h"
#include "stores/quantityprocs.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/deskrace.h"
#include "support/testdb.h"

using namespace stocktest;
using stores::IssueReturnStore;
using stores::IssueStore;
using stores::PointVoucher;
using stores::VoucherLine;

namespace {

const QString Desk = QStringLiteral("DESK-1");
constexpr int User = 4;

// Amoxil (batches A1 10 + 2 bought, A2 4 bought) and Panadol (batch P1 6 bought), with the
// main card's prices.
void mainStore() {
    item("AMX", "Amoxil");
    item("PAN", "Panadol");
    conn().execute("update Stock set Retail = 12.5, TP = 10, Cost = 9.5, CDisc = 20, Disc = 5, Stax = 0.25, Packing = '10x1', PType = 1 where Code = 'AMX'");
    batch("AMX", "A1");
    batch("AMX", "A2");
    batch("PAN", "P1");
    purchase("AMX", "A1", 10, 2);
    purchase("AMX", "A2", 4, 0);
    purchase("PAN", "P1", 6, 0);
}

PointVoucher voucher(int point, const QList<VoucherLine> &lines) { return {.point = point, .date = QDate(2025, 3, 14), .lines = lines}; }

frame::SaveContext ctx() { return testsupport::saveContext(User, Desk, QDateTime(QDate(2025, 3, 14), QTime(11, 0))); }
using Outcome = frame::SaveOutcome<stores::SavedVoucher>;

VoucherLine line(const QString &code, const QString &batchNo, qint64 qty) {
    return {code, code == "AMX" ? QStringLiteral("Amoxil") : QStringLiteral("Panadol"), batchNo, qty};
}

// A work row of the issue being typed, as the entry screen keeps them.
void workRow(const char *table, int sno, const VoucherLine &l, int user = User, const QString &desk = Desk) {
    conn().execute(QStringLiteral("insert into %1 (sno, code, Name, Batch, Qty, compN, UID, IssID) values (?, ?, ?, ?, ?, ?, ?, 1)").arg(table),
                   {sno, l.code, l.name, l.batch, l.qty, desk, user});
}

// Main-store packs (paid + bonus) of the item and of the batch, point packs of the item and batch.
QList<int> stock(int point, const QString &code, const QString &batchNo) {
    return {intAt("select Qty + Bonus from Stock where Code = ?", {code}), intAt("select Qty + Bon from BatchExpiry where Code = ? and Batch = ?", {code, batchNo}),
            intAt("select Qty from StockIssued where IssID = ? and Code = ?", {point, code}),
            intAt("select Qty from BatchExpIssued where IssID = ? and Code = ? and Batch = ?", {point, code, batchNo})};
}

QStringList column(const QString &sql, const QVariantList &params = {}) {
    QStringList values;
    db::Result r = conn().query(sql, params);
    while (r.next()) values << r.value(0).toString();
    return values;
}

int rows(const char *table) { return intAt(qPrintable(QStringLiteral("select count(*) from %1").arg(table))); }

}  // namespace

class TestIssueSave : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        mainStore();
    }

    void anIssueWritesItsLinesInTypedOrderAndRebuildsEveryQuantity() {
        const QList<VoucherLine> typed{line("AMX", "A1", 3), line("PAN", "P1", 2), line("AMX", "A2", 4)};
        for (int i = 0; i < typed.size(); ++i) workRow("TempIssue", i + 1, typed[i]);
        workRow("TempIssue", 1, line("PAN", "P1", 1), User + 1);  // another user's lines stay

        const Outcome saved = IssueStore().save(voucher(2, typed), ctx());
        QVERIFY(saved.saved());
        QCOMPARE(saved.saved()->number, qint64(intAt("select max(IssNo) from IssueM")));
        QCOMPARE(db::toDate(conn().scalar("select IssDate from IssueM")), QDate(2025, 3, 14));
        QCOMPARE(intAt("select IssID from IssueM"), 2);
        QCOMPARE(conn().scalar("select CompN from IssueM").toString(), Desk);
        QCOMPARE(column("select Code || '/' || Batch || '/' || Qty from IssueDet where IssNo = ? order by sno", {saved.saved()->number}),
                 (QStringList{"AMX/A1/3", "PAN/P1/2", "AMX/A2/4"}));
        QCOMPARE(column("select sno from IssueDet order by sno"), (QStringList{"1", "2", "3"}));

        // The first issue of each item made its point row with the main card's prices.
        QCOMPARE(column("select Name || '|' || Location || '|' || Pack || '|' || OpQty || '|' || OpUnit || '|' || MinQty from StockIssued "
                        "where IssID = 2 order by Code"),
                 (QStringList{"Amoxil|ABC|1|0|0|0", "Panadol|ABC|1|0|0|0"}));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Retail from StockIssued where Code = 'AMX'")), db::Money::fromCents(1250));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Cost from StockIssued where Code = 'AMX'")), db::Money::fromCents(950));
        QCOMPARE(conn().scalar("select Packing from StockIssued where Code = 'AMX'").toString(), QStringLiteral("10x1"));
        QCOMPARE(column("select Batch || '/' || SNO from BatchExpIssued where Code = 'AMX' order by SNO"), (QStringList{"A1/1", "A2/2"}));

        QCOMPARE(stock(2, "AMX", "A1"), (QList<int>{9, 9, 7, 3}));
        QCOMPARE(stock(2, "AMX", "A2"), (QList<int>{9, 0, 7, 4}));
        QCOMPARE(stock(2, "PAN", "P1"), (QList<int>{4, 4, 2, 2}));

        // The typed lines are kept with the number; this desk's work rows are gone.
        QCOMPARE(column("select Code || '/' || SNO from IssueDetTemp where IssNo = ? order by SNO", {saved.saved()->number}),
                 (QStringList{"AMX/1", "PAN/2", "AMX/3"}));
        QCOMPARE(intAt("select count(*) from TempIssue where UID = ?", {User}), 0);
        QCOMPARE(intAt("select count(*) from TempIssue where UID = ?", {User + 1}), 1);
    }

    void aLaterIssueKeepsThePointPricesAndRaisesItsBatches() {
        IssueStore issues;
        QVERIFY(issues.save(voucher(1, {line("AMX", "A1", 2)}), ctx()).saved());
        conn().execute("update Stock set Retail = 99 where Code = 'AMX'");
        conn().execute("update StockIssued set Location = 'Shelf 4'");
        QVERIFY(issues.save(voucher(1, {line("AMX", "A1", 3), line("AMX", "A2", 1)}), ctx()).saved());

        QCOMPARE(rows("StockIssued"), 1);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Retail from StockIssued")), db::Money::fromCents(1250));
        QCOMPARE(conn().scalar("select Location from StockIssued").toString(), QStringLiteral("Shelf 4"));
        QCOMPARE(column("select Batch || '/' || SNO || '/' || Qty from BatchExpIssued order by SNO"), (QStringList{"A1/1/5", "A2/2/1"}));
        QCOMPARE(stock(1, "AMX", "A1"), (QList<int>{10, 7, 6, 5}));
    }

    void aLineShortOfStockWritesNothing_data() {
        QTest::addColumn<QList<VoucherLine>>("lines");
        QTest::addColumn<int>("refusedLine");
        QTest::addColumn<int>("available");
        QTest::newRow("one pack above paid and bonus") << QList<VoucherLine>{line("PAN", "P1", 1), line("AMX", "A1", 13)} << 1 << 12;
        QTest::newRow("mistyped batch") << QList<VoucherLine>{line("AMX", "A9", 1)} << 0 << 0;
        QTest::newRow("two lines of one batch") << QList<VoucherLine>{line("AMX", "A1", 8), line("AMX", "A2", 4), line("AMX", "A1", 5)} << 2 << 4;
        QTest::newRow("first failing line in typed order") << QList<VoucherLine>{line("PAN", "P1", 7), line("AMX", "A1", 13)} << 0 << 6;
    }

    void aLineShortOfStockWritesNothing() {
        QFETCH(QList<VoucherLine>, lines);
        QFETCH(int, refusedLine);
        QFETCH(int, available);
        workRow("TempIssue", 1, lines.first());
        const Outcome saved = IssueStore().save(voucher(1, lines), ctx());
        QVERIFY(!saved.saved());
        QVERIFY(saved.refusal());
        QCOMPARE(saved.refusal()->line, refusedLine);
        QCOMPARE(saved.refusal()->field, stores::CodeBox);
        QCOMPARE(saved.refusal()->text, QStringLiteral("The given Batch of item has Qty : %1. Please re-verify and try again.").arg(available));
        QCOMPARE(saved.refusal()->title, QStringLiteral("Less Qty"));
        for (const char *table : {"IssueM", "IssueDet", "StockIssued", "BatchExpIssued", "IssueDetTemp"}) QCOMPARE(rows(table), 0);
        QCOMPARE(rows("TempIssue"), 1);
        QCOMPARE(intAt("select Qty + Bon from BatchExpiry where Batch = 'A1'"), 0);  // never rebuilt: as before
    }

    void theWholeBatchMayBeIssued() {
        QVERIFY(IssueStore().save(voucher(3, {line("AMX", "A1", 12)}), ctx()).saved());
        QCOMPARE(stock(3, "AMX", "A1"), (QList<int>{4, 0, 12, 12}));
    }

    void aHeaderOrLineRefusalWritesNothing_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("qty");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("no point") << 0 << QDate(2025, 3, 14) << qint64(1) << stores::PointBox << "Enter IssuePoints Code Please";
        QTest::newRow("no valid date") << 1 << QDate() << qint64(1) << stores::DateBox << "Enter a valid Date Please";
        QTest::newRow("no packs") << 1 << QDate(2025, 3, 14) << qint64(0) << stores::CodeBox << "Enter Quantity Please";
    }

    void aHeaderOrLineRefusalWritesNothing() {
        QFETCH(int, point);
        QFETCH(QDate, date);
        QFETCH(qint64, qty);
        QFETCH(QString, field);
        QFETCH(QString, text);
        PointVoucher v = voucher(point, {line("PAN", "P1", 1), line("AMX", "A1", qty)});
        v.date = date;
        for (bool issue : {true, false}) {
            const Outcome saved = issue ? IssueStore().save(v, ctx()) : IssueReturnStore().save(v, ctx());
            QVERIFY(saved.refusal());
            QCOMPARE(saved.refusal()->field, field);
            QCOMPARE(saved.refusal()->text, text);
        }
        QCOMPARE(rows("IssueM") + rows("IssRM") + rows("IssueDet") + rows("IssRetDet"), 0);
    }

    void aFailureMidwayLeavesNoRow() {
        workRow("TempIssue", 1, line("AMX", "A1", 3));
        // The copy of the work rows comes after the lines, point rows and rebuilds.
        conn().executeDirect("drop table IssueDetTemp");
        QVERIFY_THROWS_EXCEPTION(db::Error, IssueStore().save(voucher(1, {line("AMX", "A1", 3), line("PAN", "P1", 1)}), ctx()));
        for (const char *table : {"IssueM", "IssueDet", "StockIssued", "BatchExpIssued"}) QCOMPARE(rows(table), 0);
        QCOMPARE(intAt("select sum(Qty + Bonus) from Stock"), 0);
        QCOMPARE(rows("TempIssue"), 1);
    }

    void twoDesksIssuingTheLastPacksOfOneBatch() {
        // Desk 1 has saved the last 6 packs of P1 but not yet committed when desk 2 saves 6 more.
        bool firstSaved = false;
        std::optional<Outcome> secondOutcome;
        const bool blocked = testsupport::raceTwoDesks(
            [&] { firstSaved = IssueStore().save(voucher(1, {line("PAN", "P1", 6)}), ctx()).saved(); },
            [&](db::Connection &second) { secondOutcome = IssueStore(second).save(voucher(2, {line("PAN", "P1", 6)}), ctx()); });
        QVERIFY(firstSaved);
        QVERIFY2(blocked, "desk 2 never waited for desk 1");
        QVERIFY(secondOutcome);
        const Outcome &second = *secondOutcome;
        QVERIFY(second.refusal());
        QCOMPARE(second.refusal()->text, QStringLiteral("The given Batch of item has Qty : 0. Please re-verify and try again."));
        QCOMPARE(rows("IssueM"), 1);
        QCOMPARE(stock(1, "PAN", "P1"), (QList<int>{0, 0, 6, 6}));
    }

    void aPurchaseCardIssuedWhole() {
        const qint64 crd = conn().insertReturningKey("insert into PurchM (RNDT, dat, SID) values ('T1', ?, 0)", {QDate(2025, 3, 1)}, "Crd");
        struct Bought {
            const char *code, *batch;
            int qty, bon;
        };
        int sno = 0;
        for (const Bought &b : {Bought{"AMX", "A3", 10, 2}, Bought{"PAN", "P2", 5, 0}, Bought{"AMX", "A4", 1, 1}}) {
            batch(b.code, b.batch);
            conn().execute("insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) values (?, 'T1', ?, 'Item', ?, ?, ?, ?)",
                           {++sno, b.code, b.batch, b.qty, b.bon, crd});
        }
        IssueStore issues;
        QCOMPARE(issues.purchaseLines(crd + 1), std::nullopt);
        const auto lines = issues.purchaseLines(crd);
        QVERIFY(lines);
        QCOMPARE(*lines, (QList<stores::NumberedLine>{{1, {"AMX", "Item", "A3", 12}}, {2, {"PAN", "Item", "P2", 5}}, {3, {"AMX", "Item", "A4", 2}}}));

        QList<VoucherLine> typed;
        for (const stores::NumberedLine &l : *lines) typed << l.line;
        QVERIFY(issues.save(voucher(1, typed), ctx()).saved());
        QCOMPARE(column("select Batch || '/' || Qty from BatchExpIssued where IssID = 1 order by Code, SNO"), (QStringList{"A3/12", "A4/2", "P2/5"}));
        QCOMPARE(intAt("select Qty from StockIssued where Code = 'AMX' and IssID = 1"), 14);
    }

    void aReturnTakesStockBackToTheMainStore() {
        QVERIFY(IssueStore().save(voucher(2, {line("AMX", "A1", 6), line("PAN", "P1", 3)}), ctx()).saved());
        workRow("TempIssRet", 1, line("AMX", "A1", 4));
        const Outcome saved = IssueReturnStore().save(voucher(2, {line("AMX", "A1", 4)}), ctx());
        QVERIFY(saved.saved());
        QCOMPARE(db::toDate(conn().scalar("select IRDate from IssRM where IRNo = ?", {saved.saved()->number})), QDate(2025, 3, 14));
        QCOMPARE(column("select Code || '/' || Batch || '/' || Qty || '/' || sno from IssRetDet"), QStringList{"AMX/A1/4/1"});
        QCOMPARE(stock(2, "AMX", "A1"), (QList<int>{14, 10, 2, 2}));
        QCOMPARE(rows("TempIssRet"), 0);
        QCOMPARE(rows("StockIssued"), 2);  // a return makes no point rows
    }

    void aReturnIsRefusedBeyondWhatThePointHolds_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<qint64>("qty");
        QTest::addColumn<int>("available");
        QTest::newRow("above the point's packs") << 2 << "A1" << qint64(4) << 3;
        QTest::newRow("batch not held at the point") << 2 << "A2" << qint64(1) << 0;
        QTest::newRow("point without the item") << 3 << "A1" << qint64(1) << 0;
        QTest::newRow("blank batch") << 2 << "" << qint64(1) << 0;
    }

    void aReturnIsRefusedBeyondWhatThePointHolds() {
        QFETCH(int, point);
        QFETCH(QString, batch);
        QFETCH(qint64, qty);
        QFETCH(int, available);
        QVERIFY(IssueStore().save(voucher(2, {line("AMX", "A1", 3)}), ctx()).saved());
        QVERIFY(IssueStore().save(voucher(1, {line("AMX", "A1", 5), line("AMX", "A2", 2)}), ctx()).saved());  // another point's stock does not count
        IssueReturnStore returns;
        QCOMPARE(returns.batchAvailable("AMX", batch, point), qint64(available));
        const Outcome saved = returns.save(voucher(point, {line("AMX", batch, qty)}), ctx());
        QVERIFY(saved.refusal());
        QCOMPARE(saved.refusal()->text, stores::shortOfStock(0, available).text);
        QCOMPARE(rows("IssRM") + rows("IssRetDet"), 0);
        QCOMPARE(stock(2, "AMX", "A1"), (QList<int>{6, 4, 3, 3}));
    }

    // A point or an item another desk deleted (as its own screen deletes it) while the document
    // was typed is refused by name, and nothing is written: no header, no line, no point row, the
    // stock as it was. ORS has no purchase, so its card may delete it.
    void aRecordDeletedMeanwhileIsRefusedByName_data() {
        QTest::addColumn<bool>("issue");
        QTest::addColumn<bool>("pointGone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("refusedLine");
        const QString point = QStringLiteral("Issue point 4 Ward Store does not exist: another desk deleted it. Nothing was saved.");
        const QString ors = QStringLiteral("Item ORS does not exist: another desk deleted it. Nothing was saved.");
        QTest::newRow("issue to a point deleted") << true << true << point << stores::PointBox << -1;
        QTest::newRow("issue of an item deleted") << true << false << ors << stores::CodeBox << 1;
        QTest::newRow("return of an item deleted") << false << false << ors << stores::CodeBox << 1;
    }

    void aRecordDeletedMeanwhileIsRefusedByName() {
        QFETCH(bool, issue);
        QFETCH(bool, pointGone);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(int, refusedLine);
        conn().execute("insert into IssuePoints (IssID, IssName) values (4, 'Ward Store')");
        item("ORS", "ORS sachets", 1, 5);
        batch("ORS", "O1", 5);
        stores::UpdateQty({.ITC = "ORS"});
        stores::UpdateBatchQtyM({.ITC = "ORS", .BTC = "O1"});
        const QList<VoucherLine> lines{line("AMX", "A1", 1), {"ORS", "ORS sachets", "O1", 2}};
        // A return takes back what an earlier issue took to the point.
        if (!issue) QVERIFY(IssueStore().save(voucher(4, lines), ctx()).saved());
        // The batch of a deleted item stays; its item row goes with the delete.
        const auto stockNow = [] { return stock(4, "AMX", "A1") + stock(4, "ORS", "O1").mid(1); };
        const QList<int> before = stockNow();
        const int headers = rows("IssueM") + rows("IssRM"), pointRows = rows("StockIssued") + rows("BatchExpIssued");

        if (pointGone) QVERIFY(!purchasing::MasterListStore().remove(purchasing::MasterList::IssuePoint, 4, frame::Shown::typedAlone()));
        // The item's own delete refuses while it holds stock: its row is gone as an older
        // program's delete left it.
        else conn().execute("delete from Stock where Code = 'ORS'");
        PointVoucher typed = voucher(4, lines);
        typed.pointName = QStringLiteral("Ward Store");
        const Outcome saved = issue ? IssueStore().save(typed, ctx()) : IssueReturnStore().save(typed, ctx());
        QVERIFY(saved.refusal());
        QCOMPARE(saved.refusal()->text, text);
        QCOMPARE(saved.refusal()->field, field);
        QCOMPARE(saved.refusal()->line, refusedLine);
        QCOMPARE(rows("IssueM") + rows("IssRM"), headers);
        QCOMPARE(rows("StockIssued") + rows("BatchExpIssued"), pointRows);
        QCOMPARE(stockNow(), before);
    }

    // Naming the point and each item as the screen showed them costs the save no statement of
    // its own: the point's hold and the stock locks read the names they are compared with, so
    // the rows other desks wait for are held no longer for them.
    void theNamesShownCostNoStatementOfTheirOwn_data() {
        QTest::addColumn<bool>("issue");
        QTest::newRow("issue") << true;
        QTest::newRow("return") << false;
    }
    void theNamesShownCostNoStatementOfTheirOwn() {
        QFETCH(bool, issue);
        const QList<VoucherLine> lines{line("AMX", "A1", 1), line("PAN", "P1", 1), line("AMX", "A2", 1)};
        if (!issue) QVERIFY(IssueStore().save(voucher(2, lines + lines + lines), ctx()).saved());
        const QString pointName = conn().scalar("select IssName from IssuePoints where IssID = 2").toString();
        QVERIFY(!pointName.isEmpty());
        const auto statementsOf = [&](bool named) {
            PointVoucher v = voucher(2, lines);
            if (named) {
                v.pointName = pointName;
                for (VoucherLine &l : v.lines) l.itemShown = l.name;
            }
            const qint64 before = conn().statementsRun();
            const Outcome saved = issue ? IssueStore().save(v, ctx()) : IssueReturnStore().save(v, ctx());
            return std::pair{saved.saved() != nullptr, conn().statementsRun() - before};
        };
        QVERIFY(statementsOf(false).first);  // the point's first rows of the items are made once
        const auto [unnamedSaved, unnamed] = statementsOf(false);
        const auto [namedSaved, named] = statementsOf(true);
        QVERIFY(unnamedSaved && namedSaved);
        QCOMPARE(named, unnamed);
    }

    void theIssueEntryRowReadsTheMainStore() {
        item("AM%", "Amber drops");
        conn().execute("update Stock set Retail = 12.5, Qty = 15, Bonus = 1 where Code = 'AMX'");
        conn().execute("update BatchExpiry set Qty = -1, Bon = 0 where Batch = 'A1'");
        conn().execute("update BatchExpiry set Qty = 4, Bon = 1, ExpDate = ? where Batch = 'A2'", {QDate(2027, 1, 31)});

        QStringList byName = column(IssueStore::itemChoice("am").sql, IssueStore::itemChoice("am").params);
        byName.sort();
        QCOMPARE(byName, (QStringList{"AM%", "AMX"}));
        QCOMPARE(column(IssueStore::itemChoice("AM%").sql, IssueStore::itemChoice("AM%").params), QStringList{"AM%"});  // typed % is no wildcard
        QCOMPARE(column(IssueStore::itemSearch("pan").sql, IssueStore::itemSearch("pan").params), QStringList{"PAN"});
        IssueStore issues;
        QCOMPARE(issues.proposedBatch("AMX", stores::BatchProposal::NotZero), QStringLiteral("A1"));
        QCOMPARE(issues.proposedBatch("AMX", stores::BatchProposal::Positive), QStringLiteral("A2"));
        QCOMPARE(issues.proposedBatch("PAN", stores::BatchProposal::Positive), QString());
        QCOMPARE(issues.batches("AMX"), (stores::ItemStockView{"Retail : 12.50", "Qty : 16", {"A2 : 5 : Jan-27"}}));
        QCOMPARE(issues.batches("NONE"), std::nullopt);
        QCOMPARE(issues.batchAvailable("AMX", "A2"), qint64(5));
        QCOMPARE(issues.batchAvailable("AMX", "A9"), qint64(0));
        QVERIFY(issues.itemExists("amx"));
        QVERIFY(!issues.itemExists("A"));
    }

    void theReturnEntryRowReadsThePoint() {
        QVERIFY(IssueStore().save(voucher(2, {line("AMX", "A1", 3), line("AMX", "A2", 1), line("PAN", "P1", 2)}), ctx()).saved());
        QVERIFY(IssueStore().save(voucher(1, {line("PAN", "P1", 1)}), ctx()).saved());
        conn().execute("update StockIssued set Pack = 10, Retail = 2 where IssID = 2 and Code = 'AMX'");
        stores::ChkQtyIssue({.ITC = "AMX", .Isid = 2});
        conn().execute("update BatchExpIssued set OpUnit = 4 where IssID = 2 and Batch = 'A2'");
        stores::ChkQtyIssueBatch({.ITC = "AMX", .Isid = 2, .BTC = "A2"});
        conn().execute("update Stock set GID = 7 where Code in ('AMX', 'PAN')");

        QCOMPARE(column(IssueReturnStore::itemChoice("p", 1).sql, IssueReturnStore::itemChoice("p", 1).params), QStringList{"PAN"});
        QCOMPARE(column(IssueReturnStore::itemChoice("amx", 1).sql, IssueReturnStore::itemChoice("amx", 1).params), QStringList{});
        const db::Statement search = IssueReturnStore::itemSearch("a", 2);
        QCOMPARE(column(search.sql, search.params), QStringList{"AMX"});
        // The generic name is the main-store item's; every point's row of the group is listed.
        const db::Statement generic = IssueReturnStore::sameGeneric("PAN");
        QCOMPARE(column(generic.sql, generic.params), (QStringList{"AMX", "PAN", "PAN"}));
        QCOMPARE(column(IssueReturnStore::sameGeneric("NONE").sql, IssueReturnStore::sameGeneric("NONE").params), QStringList{});

        IssueReturnStore returns;
        QCOMPARE(returns.proposedBatch("AMX", 2), QStringLiteral("A1"));
        QCOMPARE(returns.batchStock("AMX", 2), (stores::ItemStockView{"Retail : 2.00", "Qty : 4(0)", {"A1 : 3 (0)   : Jan-30", "A2 : 1 (4)   : Jan-30"}}));
        QCOMPARE(returns.batchStock("AMX", 1), std::nullopt);
        QCOMPARE(returns.batchAvailable("PAN", "P1", 1), qint64(1));
        QVERIFY(returns.heldAtAnyPoint("pan"));
        QVERIFY(!returns.heldAtAnyPoint("NONE"));
    }
};

QTEST_MAIN(TestIssueSave)
#include "tst_issuesave.moc"
