// The stock repair tools of "Data Settings and Backup" over a pharmacy's documents: what each
// stores, run once, run twice, or stopped part-way by a failing statement and run again (all
// three end the same), and a desk saving a sale or a purchase of a batch the tool has passed
// while the tool is still at work.
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/transaction.h"
#include "support/faults.h"
#include "support/plantedtrigger.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "upkeep/closingrepair.h"
#include "support/repairstock.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

constexpr int Fillers = 40;  // items F01..F40: the tools walk more batches than one transaction takes

QString filler(int n) { return QStringLiteral("F%1").arg(n, 2, 10, QChar(u'0')); }

// Each row of the statement as its values joined by blanks, sorted: the stored figures as a set.
QStringList rowsOf(const QString &sql) {
    QStringList rows;
    for (const QVariantList &row : conn().query(sql).rows()) {
        QStringList values;
        for (const QVariant &v : row) values << v.toString();
        rows << values.join(u' ');
    }
    rows.sort();
    return rows;
}

QStringList sorted(QStringList rows) {
    rows.sort();
    return rows;
}

// The pharmacy's documents the tools recount from, every stored quantity then made wrong (99
// packs, 9 units), so that whatever a tool recounts shows:
//   A: batches B1 (20 + 2 bought, opening 2 at the pharmacy), B2 (10 + 1 bought); 6 packs of B1
//      and 3 of "b3" (typed in lower case as item "a") issued to the pharmacy, 4 of B2 to the
//      laboratory; 1 pack and 7 units of B1 sold. The pharmacy holds its B1 row and 10 to a pack.
//   C: B1, 7 bought, 5 issued to the laboratory; at the pharmacy 1 to a pack, no batch row.
//   D: no item row: 2 packs of B9 issued to the pharmacy, 4 units of it brought back by a sale return.
//   E: B1 in the main store and at the pharmacy, no document.
//   F01..F40: B1, 10 + n bought, n issued to the pharmacy, which holds item and batch, 10 to a pack.
//   Z9: B1, 5 bought, 1 issued to the pharmacy, which has no row of it.
void pharmacyDocuments() {
    using namespace stocktest;
    for (const char *code : {"A", "C", "E", "Z9"}) item(code);
    batch("A", "B1");
    batch("A", "B2");
    batch("C", "B1");
    batch("E", "B1");
    batch("Z9", "B1");
    pointRow(1, "A", 10);
    pointBatch(1, "A", "B1", 2);
    pointRow(1, "C", 1);
    pointBatch(1, "E", "B1");
    purchase("A", "B1", 20, 2);
    purchase("A", "B2", 10, 1);
    purchase("C", "B1", 7, 0);
    purchase("Z9", "B1", 5, 0);
    issue(1, "A", "B1", 6);
    issue(2, "A", "B2", 4);
    issue(1, "a", "b3", 3);
    issue(2, "C", "B1", 5);
    issue(1, "D", "B9", 2);
    sale("A", "B1", 1, 7);
    sale("D", "B9", 0, 4, true);
    for (int n = 1; n <= Fillers; ++n) {
        item(filler(n));
        batch(filler(n), "B1");
        pointRow(1, filler(n), 10);
        pointBatch(1, filler(n), "B1");
        purchase(filler(n), "B1", 10 + n, 0);
        issue(1, filler(n), "B1", n);
    }
    issue(1, "Z9", "B1", 1);
    for (const char *table : {"Stock", "BatchExpiry"}) conn().execute(QStringLiteral("update %1 set Qty = 99").arg(QLatin1String(table)));
    conn().execute("update Stock set Bonus = 9");
    conn().execute("update BatchExpiry set Bon = 9");
    for (const char *table : {"StockIssued", "BatchExpIssued"})
        conn().execute(QStringLiteral("update %1 set Qty = 99, Units = 9").arg(QLatin1String(table)));
}

// The closing database's batches: A's two (one named in lower case), C's, two the shared
// database lacks, each filler's and Z9's: one more than the shared database's batches.
QList<repairtest::ClosingBatch> closingBatches() {
    QList<repairtest::ClosingBatch> rows{{"A", "B1", 7, 2}, {"a", "b2", 3, 1}, {"C", "B1", 0, 5}, {"X", "B1", 4, 4}, {"Y", "B1", 1, 1}, {"Z9", "B1", 8, 0}};
    for (int n = 1; n <= Fillers; ++n) rows.append({filler(n), "B1", n, 0});
    return rows;
}

const QString PharmacyRows = QStringLiteral("select IssID, Code, Batch, SNO, Qty, Units, OpQty, OpUnit from BatchExpIssued");
const QString MainBatchRows = QStringLiteral("select Code, Batch, Qty, Bon, OpQty, OpBon from BatchExpiry");
const QString StockFigures = QStringLiteral(
    "select 'item', Code, '', Qty, Bonus from Stock union all select 'batch', Code, Batch, Qty, Bon from BatchExpiry "
    "union all select 'point item', Code, '', Qty, Units from StockIssued union all select 'point batch', Code, Batch, Qty, Units from BatchExpIssued");

// "Issued Batches": every issued batch has its pharmacy row, numbered after its item's rows in
// the order first issued, recounted from the documents; E's row, which no issue names, is left.
QStringList issuedBatchesRows() {
    QStringList rows{"1 A B1 1 6 3 2 0", "1 A B2 2 0 0 0 0", "1 a b3 3 3 0 0 0", "1 C B1 1 0 0 0 0",
                     "1 D B9 1 6 0 0 0", "1 E B1 1 99 9 0 0", "1 Z9 B1 1 1 0 0 0"};
    for (int n = 1; n <= Fillers; ++n) rows << QStringLiteral("1 %1 B1 1 %2 0 0 0").arg(filler(n)).arg(n);
    return sorted(rows);
}

// "Qty Check": each closing batch's packs the shared batch's present and opening packs.
QStringList qtyCheckRows() {
    QStringList rows{"A B1 7 2 7 2", "A B2 3 1 3 1", "C B1 0 5 0 5", "E B1 99 9 0 0", "Z9 B1 8 0 8 0"};
    for (int n = 1; n <= Fillers; ++n) rows << QStringLiteral("%1 B1 %2 0 %2 0").arg(filler(n)).arg(n);
    return sorted(rows);
}

// "Check2": for each closing batch, the pharmacy's item and batch and the main store's batch
// recounted; the main store's items, E and what no closing batch names are left as they were.
QStringList check2Figures() {
    QStringList rows{"item A  99 9", "item C  99 9", "item E  99 9", "item Z9  99 9",
                     "batch A B1 14 2", "batch A B2 6 1", "batch C B1 2 0", "batch E B1 99 9", "batch Z9 B1 4 0",
                     "point item A  7 3", "point item C  0 0",
                     "point batch A B1 6 3", "point batch E B1 99 9"};
    for (int n = 1; n <= Fillers; ++n) {
        const QString f = filler(n);
        rows << QStringLiteral("item %1  99 9").arg(f) << QStringLiteral("batch %1 B1 10 0").arg(f)
             << QStringLiteral("point item %1  %2 0").arg(f).arg(n) << QStringLiteral("point batch %1 B1 %2 0").arg(f).arg(n);
    }
    return sorted(rows);
}

// Z9's row fails to be written: a tool stops there, part-way through its walk.
void failWritesOf(const QString &table, const QString &event) {
    testsupport::plantTrigger(QStringLiteral("failing"), event, table, QStringLiteral("when new.Code = 'Z9' begin select raise(abort, 'injected'); end"),
                              QStringLiteral("if new.Code = 'Z9' then raise exception 'injected'; end if; return new;"));
}

}  // namespace

class TestClosingRepair : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    db::Connection m_closing{QStringLiteral("closing")};

    QString closingPath() const { return m_dir.filePath(QStringLiteral("Closing_1.sqlite")); }

    // Runs the tool as the mode says: once, twice, or stopped part-way by a statement that fails
    // and then run again; `left` takes the stored figures the stopped run left.
    template <typename Run>
    void runAs(const QString &mode, const QString &figures, const QString &table, const QString &event, Run run, QStringList *left) {
        if (mode == QLatin1String("twice")) run();
        if (mode != QLatin1String("stopped, then again")) {
            run();
            return;
        }
        failWritesOf(table, event);
        QVERIFY_THROWS_EXCEPTION(db::Error, run());
        *left = rowsOf(figures);
        testsupport::removePlantedTrigger(QStringLiteral("failing"), table);
        run();
    }

    static void modes() {
        QTest::addColumn<QString>("mode");
        for (const char *mode : {"once", "twice", "stopped, then again"}) QTest::newRow(mode) << QString::fromLatin1(mode);
    }

private slots:
    void init() {
        testdb::fresh();
        pharmacyDocuments();
        repairtest::writeClosing(closingPath(), closingBatches());
        m_closing.open(repairtest::closingFile(closingPath()));
    }
    void cleanup() { m_closing.close(); }

    void issuedBatches_data() { modes(); }
    void issuedBatches() {
        QFETCH(QString, mode);
        const QStringList before = rowsOf(PharmacyRows);
        QStringList left;
        runAs(mode, PharmacyRows, QStringLiteral("BatchExpIssued"), QStringLiteral("before insert"),
              [] { QCOMPARE(upkeep::IssuedBatches(conn()), Fillers + 6); }, &left);
        QCOMPARE(rowsOf(PharmacyRows), issuedBatchesRows());
        // A stop keeps what was done before it, and the run again finishes the rest.
        if (!left.isEmpty()) QVERIFY(left != before && left != issuedBatchesRows());
    }

    // "Issued Batches" finds an issued batch's pharmacy row as the server compares batches: in
    // any letter case, but with its blanks as stored. A row an older release left with a blank
    // around the batch is another batch to the server and to every save: the issued batch gets a
    // row of its own, recounted from the documents, and the older row is left as it stands.
    void issuedBatchFindsItsRowAsTheServerDoes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QStringList>("rows");  // the item's pharmacy rows after the tool: [batch], SNO, packs, units
        QTest::newRow("the same batch") << "B0" << "B0" << QStringList{"[B0] 1 2 0"};
        QTest::newRow("stored in lower case") << "b0" << "B0" << QStringList{"[b0] 1 2 0"};
        QTest::newRow("issued in lower case") << "B0" << "b0" << QStringList{"[B0] 1 2 0"};
        QTest::newRow("stored with a trailing blank") << "B0 " << "B0" << QStringList{"[B0 ] 1 41 0", "[B0] 2 2 0"};
        QTest::newRow("trailing blank, other case") << "B0 " << "b0" << QStringList{"[B0 ] 1 41 0", "[b0] 2 2 0"};
        QTest::newRow("stored with a leading blank") << " B0" << "B0" << QStringList{"[ B0] 1 41 0", "[B0] 2 2 0"};
    }
    void issuedBatchFindsItsRowAsTheServerDoes() {
        QFETCH(QString, stored);
        QFETCH(QString, issued);
        QFETCH(QStringList, rows);
        stocktest::item("I0001");
        stocktest::pointRow(1, "I0001", 10);
        stocktest::pointBatch(1, "I0001", "B0");
        // Written past the program's binding, which drops trailing blanks, as older data holds it;
        // 41 packs from no document.
        conn().executeDirect(QStringLiteral("update BatchExpIssued set Batch = '%1', Qty = 41 where Code = 'I0001'").arg(stored));
        stocktest::issue(1, "I0001", issued, 2);
        upkeep::IssuedBatches(conn());
        QCOMPARE(rowsOf("select '[' || Batch || ']', SNO, Qty, Units from BatchExpIssued where IssID = 1 and Code = 'I0001'"), sorted(rows));
    }

    void qtyCheck_data() { modes(); }
    void qtyCheck() {
        QFETCH(QString, mode);
        const QStringList before = rowsOf(MainBatchRows);
        QList<std::pair<int, int>> shown;
        QStringList left;
        runAs(mode, MainBatchRows, QStringLiteral("BatchExpiry"), QStringLiteral("before update"), [&] {
            shown.clear();
            QCOMPARE(upkeep::QtyCheck(conn(), m_closing, [&](int row, int total) { shown.append({row, total}); }), Fillers + 6);
        }, &left);
        QCOMPARE(rowsOf(MainBatchRows), qtyCheckRows());
        if (!left.isEmpty()) QVERIFY(left != before && left != qtyCheckRows());
        // Every closing batch in turn, against the shared database's count of batches.
        QCOMPARE(shown.size(), Fillers + 6);
        for (int i = 0; i < shown.size(); ++i) QCOMPARE(shown[i], (std::pair<int, int>{i + 1, Fillers + 5}));
    }

    void check2_data() { modes(); }
    void check2() {
        QFETCH(QString, mode);
        const QStringList before = rowsOf(StockFigures);
        QStringList left;
        runAs(mode, StockFigures, QStringLiteral("BatchExpiry"), QStringLiteral("before update"),
              [&] { QCOMPARE(upkeep::Check2(conn(), m_closing), Fillers + 6); }, &left);
        QCOMPARE(rowsOf(StockFigures), check2Figures());
        if (!left.isEmpty()) QVERIFY(left != before && left != check2Figures());
    }

    // While a tool walks on, a desk saves a sale or a purchase of a batch the tool has passed:
    // it goes through at once, waiting for nothing the tool still holds (the desk's lock wait is
    // a second, so a hold to the tool's end fails it).
    void aDeskSavesWhileAToolRuns_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("save");
        QTest::newRow("Qty Check beside a purchase") << "Qty Check" << "purchase";
        QTest::newRow("Check2 beside a sale") << "Check2" << "sale";
        QTest::newRow("Check2 beside a purchase") << "Check2" << "purchase";
    }
    void aDeskSavesWhileAToolRuns() {
        QFETCH(QString, tool);
        QFETCH(QString, save);
        testdb::fresh();
        const repairtest::PharmacySize size{.items = 40, .batchesPerItem = 2, .issueLines = 200};
        repairtest::seedPharmacy(size);
        const qint64 pid = repairtest::supplierAndPatient();
        repairtest::writeClosing(closingPath(), repairtest::closingOfEveryBatch(size));
        // What a tool writes must differ from what is stored, or it writes (and holds) nothing.
        for (const char *table : {"StockIssued", "BatchExpIssued", "BatchExpiry"})
            conn().execute(QStringLiteral("update %1 set Qty = Qty + 1").arg(QLatin1String(table)));

        db::ConnectionSettings settings = testdb::current();
        settings.lockWaitSeconds = 1;
        db::Connection desk(QStringLiteral("counter"));
        desk.open(settings);
        const repairtest::CounterDesk counter(pid);
        const QList<std::pair<QString, QString>> firstBatch{{repairtest::itemCode(0), repairtest::batchName(0)}};
        int saves = 0;
        QStringList failures;
        const upkeep::Progress meanwhile = [&](int row, int) {
            if (row != 1 && row != size.items * size.batchesPerItem) return;
            try {
                const auto refusal = save == QLatin1String("sale") ? counter.sell(firstBatch, desk) : counter.buy(firstBatch, desk);
                if (refusal) failures << *refusal;
                else ++saves;
            } catch (const db::Error &e) {
                failures << QString::fromUtf8(e.what());
            }
        };
        if (tool == QLatin1String("Qty Check")) upkeep::QtyCheck(conn(), m_closing, meanwhile);
        else upkeep::Check2(conn(), m_closing, meanwhile);
        QCOMPARE(failures, QStringList());
        QCOMPARE(saves, 2);
    }
};

QTEST_MAIN(TestClosingRepair)
#include "tst_closingrepair.moc"
