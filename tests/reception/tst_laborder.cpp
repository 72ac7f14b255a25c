// The laboratory order a reception desk builds: result lines and serials, the order's charges,
// alerts, an emptied order, two desks at once, and a failure inside the order building.
#include <QTest>

#include <algorithm>
#include <optional>
#include <thread>
#include <tuple>

#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "frame/data/workrows.h"
#include "frame/ledger/posting.h"
#include "laboratory/resultentrystore.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "reception/chargesave.h"
#include "reception/laborder.h"
#include "reception/labcatalogue.h"
#include "reception/labdocument.h"
#include "reception/visitnumbers.h"
#include "support/benchresult.h"
#include "support/deskrace.h"
#include "support/faults.h"
#include "support/plans.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "support/workstation.h"

using db::Money;

namespace {

db::Connection &conn() { return db::mainConnection(); }
const QDate Today = testsupport::Workstation::defaultMoment().date();
const QString Pr = QStringLiteral("202403-00012");
const QString Voucher = QStringLiteral("LAB-VOUCHER-00000001");

frame::SaveContext ctx(const QString &desk = "DESK-A") { return testsupport::saveContext(7, desk, testsupport::Workstation::defaultMoment()); }

int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

// A desk editing one order of a visit as the tab does: the order's document (its lines, the
// order in hand, the stored lines it removed) and its work rows for the receipt, written at each
// add and load. A removed line's row goes and leaves its gap: the save renumbers the rest.
struct Desk {
    QString name = QStringLiteral("DESK-A");
    QString prNo = Pr;
    db::Connection *connection = &conn();
    std::optional<reception::ChargeDocument> document{};
    int order = 0;

    reception::ChargeDocument &doc() {
        if (!document) document = labdocument::receptionOrder(prNo, Voucher, "Amina", 3, *connection);
        return *document;
    }
    frame::WorkRows workRows() const {
        return frame::WorkRows(reception::labWorkTable(), reception::workOwner(name, reception::ChargeDesk::Reception), *connection);
    }
    void rewriteWorkRows() {
        frame::WorkRows rows = workRows();
        rows.removeAll();
        int number = 0;
        for (const reception::ChargeLine &line : doc().lines) rows.insert(++number, reception::labWorkRow(line, prNo));
    }
    void add(const QString &code) {
        const reception::ChargeLine &line = labdocument::addTest(doc(), code, Today, false, *connection);
        workRows().insert(int(doc().lines.size()), reception::labWorkRow(line, prNo));
    }
    void remove(const QString &code) {
        const auto at = std::find_if(doc().lines.begin(), doc().lines.end(), [&](const reception::ChargeLine &l) { return l.code == code; });
        QVERIFY(at != doc().lines.end());
        workRows().removeLine(int(at - doc().lines.begin()) + 1);
        QVERIFY(labdocument::removeTest(doc(), code, *connection));
    }
    frame::SaveOutcome<reception::SavedCharges> save() {
        const auto outcome = reception::saveCharges(doc(), ctx(name), *connection);
        if (const reception::SavedCharges *saved = outcome.saved()) {
            order = saved->labNo;
            labdocument::reload(doc(), order, *connection);
        }
        return outcome;
    }
    // The order loaded again, as the visit's load or the order list does.
    void load(int which) {
        labdocument::load(doc(), which, *connection);
        order = which;
        rewriteWorkRows();
    }
};

// The order's result lines as "code:SNO:RnSNO:HSNO.DSNO:result".
QStringList resultLines(int order) {
    QStringList rows;
    db::Result r = conn().query("select Code, SNO, RnSNO, HSNO, DSNO, Result from LabTest where InvNo = ? order by SNO, HSNO, DSNO", {order});
    while (r.next())
        rows << QString("%1:%2:%3:%4.%5:%6").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                                                  r.value(4).toString(), r.value(5).toString());
    return rows;
}

// "code:serial" of the work lines, of the ledger rows (RefNO) and of the journal's pairs (RSNO).
QStringList codeSerials(const QString &sql, const QVariantList &params) {
    QStringList rows;
    db::Result r = conn().query(sql, params);
    while (r.next()) rows << r.value(0).toString() + ':' + r.value(1).toString();
    return rows;
}
QStringList workLines(const QString &desk = "DESK-A") {
    return codeSerials("select Code, SNO from TempLabAcc where CompN = ? order by SNO", {desk});
}
QStringList ledgerLines(int order) {
    return codeSerials("select CODE, RefNO from PAccount where LabNO = ? and LOC = 3 order by RefNO", {order});
}
QStringList journalLines(int order) {
    return codeSerials("select a.CODE, t.RSNO from AccTransactions t join PAccount a on a.TmpRNDT = t.TmpRNDT "
                       "where t.LabNo = ? and t.AccTID = 107 order by t.RSNO",
                       {order});
}

// The rows a statement returns, a row its cells joined by "|": dates as ISO text, Null as nothing.
QStringList rowsOf(const QString &sql, const QVariantList &params) {
    QStringList rows;
    db::Result r = conn().query(sql, params);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i) {
            const QVariant v = r.value(i);
            cells << (v.isNull() ? QString() : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

}  // namespace

class TestLabOrder : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        frame::session().userId = 7;
        // The visits the charges are saved on: a save refuses charges of a visit that is gone.
        for (const QString &prNo : {Pr, QStringLiteral("202403-00013")})
            conn().execute("insert into PHistory (PRNO, PID, EID, DepID, admitted) values (?, 1, 3, 1, 0)", {prNo});
        labcatalogue::seed();
    }
    void cleanup() { ws.reset(); }

    // Serials run over the tests, every result line of a test sharing its test's; the running
    // number over the rows of one save. A removed test's rows go and the later test moves up,
    // in the result lines, the work lines, the ledger and the journal alike.
    void orderBuilding_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("serials");
        QTest::newRow("A, B, C") << QString()
                                 << QStringList{"A:1:1:1.1:nil", "B:2:2:1.1:b11", "B:2:3:1.2:b12", "B:2:4:2.1:b21", "C:3:5:1.1:c1", "C:3:6:1.2:c2"}
                                 << QStringList{"A:1", "B:2", "C:3"};
        QTest::newRow("B removed") << "B" << QStringList{"A:1:1:1.1:nil", "C:2:5:1.1:c1", "C:2:6:1.2:c2"} << QStringList{"A:1", "C:2"};
        QTest::newRow("A removed") << "A" << QStringList{"B:1:2:1.1:b11", "B:1:3:1.2:b12", "B:1:4:2.1:b21", "C:2:5:1.1:c1", "C:2:6:1.2:c2"}
                                   << QStringList{"B:1", "C:2"};
    }
    void orderBuilding() {
        QFETCH(QString, removed);
        QFETCH(QStringList, results);
        QFETCH(QStringList, serials);
        Desk desk;
        for (const QString &code : {"A", "B", "C"}) desk.add(code);
        QVERIFY(desk.save().isSaved());
        QVERIFY(desk.order > 0);
        if (!removed.isEmpty()) {
            desk.load(desk.order);
            desk.remove(removed);
            QVERIFY(desk.save().isSaved());
        }
        QCOMPARE(resultLines(desk.order), results);
        QCOMPARE(workLines(), serials);
        QCOMPARE(ledgerLines(desk.order), serials);
        QCOMPARE(journalLines(desk.order), serials);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and (Remarks <> '...' or PRT <> 'Y' or length(TmpRNDT) <> 20)", {desk.order}), 0);
        QCOMPARE(count("select count(distinct TmpRNDT) from LabTest"), int(results.size()));
    }

    // The header and the charges as a save writes them, the same after a second save; a deleted
    // test's pair voided; an order the laboratory finished is open again.
    void theSaveWritesTheOrderAndItsCharges() {
        Desk desk;
        desk.add("A");
        desk.add("B");
        QVERIFY(desk.save().isSaved());
        db::Result header = conn().query("select PRNO, Specimen, EID, CompN, UID, EDT, isDnr, DispName, dat, DelDat from Lab where InvNo = ?", {desk.order});
        QVERIFY(header.next());
        QCOMPARE(QStringList({header.value(0).toString(), header.value(1).toString(), header.value(2).toString(), header.value(3).toString(),
                              header.value(4).toString(), header.value(5).toString(), header.value(6).toString(), header.value(7).toString()}),
                 QStringList({Pr, "..", "3", "DESK-A", "7", "0", "0", "Amina"}));
        QCOMPARE(db::toDate(header.value(8)), Today);
        const QStringList pairs = testsupport::postings("LabNo = ?", {desk.order}, {"AccTID", "RefID", "DR", "CR", "RSNO", "PerID", "LOC", "RNDT", "SnID", "Description"},
                                                        "RSNO, AccTID");
        const QString sugar = "Cash Debit to Sugar for (PRNo: " + Pr + ")", count_ = "Cash Debit to Blood count for (PRNo: " + Pr + ")";
        QCOMPARE(pairs, QStringList({"100|107|0.00|100.00|1|20240312|3|" + Voucher + "|1|" + sugar, "107|100|100.00|0.00|1|20240312|3|" + Voucher + "|1|" + sugar,
                                     "100|107|0.00|300.00|2|20240312|3|" + Voucher + "|1|" + count_,
                                     "107|100|300.00|0.00|2|20240312|3|" + Voucher + "|1|" + count_}));
        QCOMPARE(count("select count(*) from PAccount where LabNO = ? and ChmT = 0 and Prints = 0 and EID = 3 and Details = 'Sugar'", {desk.order}), 1);

        const QStringList results = resultLines(desk.order);
        desk.load(desk.order);
        conn().execute("update Lab set EDT = 1, dat = ? where InvNo = ?", {Today.addDays(-2), desk.order});
        QVERIFY(desk.save().isSaved());
        QCOMPARE(resultLines(desk.order), results);
        QCOMPARE(testsupport::postings("LabNo = ?", {desk.order}, {"AccTID", "RefID", "DR", "CR", "RSNO", "PerID", "LOC", "RNDT", "SnID", "Description"},
                                       "RSNO, AccTID"),
                 pairs);
        QCOMPARE(count("select count(*) from Lab where InvNo = ? and EDT = 0 and dat = ?", {desk.order, Today}), 1);

        desk.load(desk.order);
        desk.remove("A");
        QVERIFY(desk.save().isSaved());
        QCOMPARE(testsupport::postings("LabNo = ? and Description = ?", {desk.order, frame::VoidedChargeNarration}, {"DR", "CR"}),
                 QStringList({"0.00|0.00", "0.00|0.00"}));
        QCOMPARE(ledgerLines(desk.order), QStringList{"B:1"});
    }

    // A new order of three tests as the save writes it, every row and token pinned: the ledger,
    // the journal, the result lines and the desk's work lines.
    void aNewOrdersRowsAsWritten() {
        QStringList lineTokens{"L00000000000001", "L00000000000002", "L00000000000003"};
        int resultKeys = 0;
        frame::setTokenDraw([&](int length) {
            if (length == 15 && !lineTokens.isEmpty()) return lineTokens.takeFirst();
            return QStringLiteral("K%1").arg(++resultKeys, length - 1, 10, QChar(u'0'));
        });
        Desk desk;
        for (const QString &code : {"A", "B", "C"}) desk.add(code);
        const auto saved = desk.save();
        frame::setTokenDraw({});
        QVERIFY(saved.isSaved());
        const QString o = QString::number(desk.order), day = ctx().day.toString(Qt::ISODate);

        QCOMPARE(rowsOf("select PRNO, LOC, ActNo, Details, RNDT, TmpRNDT, ChmT, SNO2, dat, LabNO, cast(Amount * 100 as integer), "
                        "cast(Disc * 100 as integer), cast(AmountIn * 100 as integer), cast(AmtRec * 100 as integer), CODE, CompN, UID, RefNO, "
                        "EID, SnID, Prints from PAccount order by SNO",
                        {}),
                 QStringList({Pr + "|3|100|Sugar|" + Voucher + "|L00000000000001|0||" + day + "|" + o + "|10000|0|10000|10000|A|DESK-A|7|1|3|1|0",
                              Pr + "|3|100|Blood count|" + Voucher + "|L00000000000002|0||" + day + "|" + o +
                                  "|30000|0|30000|30000|B|DESK-A|7|2|3|1|0",
                              Pr + "|3|100|Urine|" + Voucher + "|L00000000000003|0||" + day + "|" + o + "|20000|0|20000|20000|C|DESK-A|7|3|3|1|0"}));

        const QString party = QString::number(reception::partyNumber(Pr));
        QStringList journal;
        const QList<std::tuple<QString, QString, QString>> tests{{"1", "Sugar", "100.00"}, {"2", "Blood count", "300.00"}, {"3", "Urine", "200.00"}};
        for (const auto &[serial, name, amount] : tests) {
            const QString line = "|" + party + "|" + Voucher + "|L0000000000000" + serial + "|3|" + day + "|Cash Debit to " + name + " for (PRNo: " + Pr +
                                 ")|";
            journal << "107|100" + line + amount + "|0.00|" + serial + "|7|" + Pr + "|1|" + o + "|0"
                    << "100|107" + line + "0.00|" + amount + "|" + serial + "|7|" + Pr + "|1|" + o + "|0";
        }
        QCOMPARE(testsupport::postings({}, {}, {"AccTID", "RefID", "PerID", "RNDT", "TmpRNDT", "LOC", "TrDate", "Description", "DR", "CR", "RSNO", "UID",
                                                "PRNo", "SnID", "LabNo", "InvNo"}),
                 journal);

        QCOMPARE(rowsOf("select RnSNO, SNO, InvNo, TSNO, Code, HSNO, DSNO, Result, Remarks, Prints, PRT, TmpRNDT from LabTest order by RnSNO", {}),
                 QStringList({"1|1|" + o + "|1|A|1|1|nil|...|0|Y|K0000000000000000001", "2|2|" + o + "|2|B|1|1|b11|...|0|Y|K0000000000000000002",
                              "3|2|" + o + "|2|B|1|2|b12|...|0|Y|K0000000000000000003", "4|2|" + o + "|2|B|2|1|b21|...|0|Y|K0000000000000000004",
                              "5|3|" + o + "|3|C|1|1|c1|...|0|Y|K0000000000000000005", "6|3|" + o + "|3|C|1|2|c2|...|0|Y|K0000000000000000006"}));
        QCOMPARE(rowsOf("select SNO, Code, AccTitle, TSNO, TmpRNDT, Btch, InvNo, cast(Net * 100 as integer) from TempLabAcc where CompN = ? order by SNO",
                        {desk.name}),
                 QStringList({"1|A|Sugar|1||1|" + o + "|10000", "2|B|Blood count|2||1|" + o + "|30000", "3|C|Urine|3||1|" + o + "|20000"}));
    }

    // A new order's save takes as many statements for three tests as for one: every table's
    // rows of the tests go in one statement, the tokens are drawn in one.
    void aNewOrdersStatementsDoNotGrowWithItsTests() {
        const auto statementsToSave = [](Desk &desk, const QStringList &codes) {
            for (const QString &code : codes) desk.add(code);
            const qint64 before = desk.connection->statementsRun();
            const bool saved = desk.save().isSaved();
            const qint64 statements = desk.connection->statementsRun() - before;
            return saved ? statements : -1;
        };
        Desk one, three{QStringLiteral("DESK-B"), QStringLiteral("202403-00013")};
        const qint64 forOne = statementsToSave(one, {"A"});
        const qint64 forThree = statementsToSave(three, {"A", "B", "C"});
        qInfo("saving a new order: %lld statements for one test, %lld for three", forOne, forThree);
        QVERIFY(forOne > 0);
        QCOMPARE(forThree, forOne);
        QCOMPARE(count("select count(*) from PAccount where LabNO = ?", {three.order}), 3);
        QCOMPARE(count("select count(*) from AccTransactions where LabNo = ?", {three.order}), 6);
    }

    // An order left without tests: refused while a result is entered; otherwise its charges
    // are voided and the order itself goes.
    void anEmptiedOrder_data() {
        QTest::addColumn<bool>("resultEntered");
        QTest::newRow("no result yet") << false;
        QTest::newRow("a result entered") << true;
    }
    void anEmptiedOrder() {
        QFETCH(bool, resultEntered);
        Desk desk;
        desk.add("A");
        QVERIFY(desk.save().isSaved());
        const int order = desk.order;
        if (resultEntered) conn().execute("update LabTest set Result = '5.5', TrackR = 1 where InvNo = ?", {order});
        desk.load(order);
        desk.remove("A");
        const auto outcome = desk.save();
        if (resultEntered) {
            QVERIFY(outcome.isRefused());
            QCOMPARE(outcome.refusal()->text, reception::ResultEnteredText);
            QCOMPARE(count("select count(*) from PAccount where LabNO = ?", {order}), 1);
            QCOMPARE(count("select count(*) from LabTest where InvNo = ?", {order}), 1);
            return;
        }
        QVERIFY(outcome.isSaved());
        QCOMPARE(count("select count(*) from Lab where InvNo = ?", {order}), 0);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ?", {order}), 0);
        QCOMPARE(count("select count(*) from PAccount where LabNO = ?", {order}), 0);
        QCOMPARE(testsupport::postings("LabNo = ?", {order}, {"DR", "CR"}), QStringList({"0.00|0.00", "0.00|0.00"}));
    }

    // The bench saves a result of a test while the reception's save takes that test off the
    // order: whichever holds the test's lines first, the other waits for it, and the result is
    // never lost. Saved first, the removal is refused naming the test and nothing of the save is
    // written; removed first, the bench finds its line gone and writes nothing.
    void aResultRacingTheRemovalIsNeverLost_data() {
        QTest::addColumn<bool>("benchFirst");
        QTest::newRow("the bench first") << true;
        QTest::newRow("the removal first") << false;
    }
    void aResultRacingTheRemovalIsNeverLost() {
        QFETCH(bool, benchFirst);
        Desk desk;
        desk.add("A");
        desk.add("C");
        QVERIFY(desk.save().isSaved());
        const int order = desk.order;
        desk.remove("C");
        const laboratory::ResultLineKey line = testsupport::firstResultLine(conn(), order, "C");
        const frame::RecordRead read = laboratory::ResultEntryStore().readTests(order).value(line.serial);
        const auto benchSave = [&](db::Connection &c) { return laboratory::ResultEntryStore(c).saveResult(line, "pale", read); };
        const auto removal = [&](db::Connection &c) { return reception::saveCharges(desk.doc(), ctx(), c); };
        frame::SaveOutcome<frame::RecordRead> bench;
        frame::SaveOutcome<reception::SavedCharges> removed;
        const bool waited = benchFirst ? testsupport::raceTwoDesks([&] { bench = benchSave(conn()); }, [&](db::Connection &c) { removed = removal(c); })
                                       : testsupport::raceTwoDesks([&] { removed = removal(conn()); }, [&](db::Connection &c) { bench = benchSave(c); });
        QVERIFY2(waited, "the second desk never waited for the first");
        QCOMPARE(bench.isSaved(), benchFirst);
        QCOMPARE(removed.isSaved(), !benchFirst);
        if (benchFirst) {
            QCOMPARE(removed.refusal()->text, reception::ResultEnteredMeanwhileText.arg("Urine"));
            QCOMPARE(ledgerLines(order), (QStringList{"A:1", "C:2"}));
            QCOMPARE(resultLines(order), (QStringList{"A:1:1:1.1:nil", "C:2:2:1.1:pale", "C:2:3:1.2:c2"}));
        } else {
            QCOMPARE(ledgerLines(order), QStringList{"A:1"});
            QCOMPARE(resultLines(order), QStringList{"A:1:1:1.1:nil"});
        }
    }

    // Alerts announce a test added to a stored order: unsaved at the add, confirmed by the save,
    // gone when the test goes before the save; another order's save leaves them alone.
    void alerts() {
        Desk first;
        first.add("A");
        QVERIFY(first.save().isSaved());
        QCOMPARE(count("select count(*) from TestAlert"), 0);

        first.load(first.order);
        first.add("B");
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'B' and SNO = 2 and Sav = 0 and TestName = 'Blood count'", {first.order}), 1);
        first.add("C");
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'C' and SNO = 3 and Sav = 0", {first.order}), 1);
        first.remove("C");
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'C'", {first.order}), 0);
        // A pending alert whose line the desk no longer holds (its desk closed before it dropped
        // it): the order's next save takes it away.
        reception::ChargeLine abandoned;
        abandoned.serial = 3;
        reception::announceTest({Pr, first.order, true, "ALB", "Alkaline"}, abandoned, Today);

        // Another desk saves another order of another visit meanwhile.
        Desk other{QStringLiteral("DESK-B"), QStringLiteral("202403-00013")};
        other.add("A");
        QVERIFY(other.save().isSaved());
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Sav = 0", {first.order}), 2);

        QVERIFY(first.save().isSaved());
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Sav = 1 and Code = 'B' and SNO = 2", {first.order}), 1);
        QCOMPARE(count("select count(*) from TestAlert"), 1);

        // Orders older than 30 days lose their alerts at the next add anywhere.
        conn().execute("update Lab set dat = ? where InvNo = ?", {Today.addDays(-31), first.order});
        other.load(other.order);
        other.add("C");
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ?", {first.order}), 0);
    }

    // A test added to a stored order is announced by its own save, whatever another desk's save
    // of the same order did to its pending announcement meanwhile: dropped there (that desk did
    // not hold the line), it is written again, released, once.
    void aSaveAnnouncesItsOwnTestOnce() {
        Desk first;
        first.add("A");
        QVERIFY(first.save().isSaved());
        first.load(first.order);
        first.add("B");
        Desk second{QStringLiteral("DESK-B")};
        second.load(first.order);
        QVERIFY(second.save().isSaved());
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ?", {first.order}), 0);

        QVERIFY(first.save().isSaved());
        QStringList alerts;
        db::Result r = conn().query("select SNO, Code, TestName, Sav from TestAlert where InvNo = ? and PRNO = ?", {first.order, Pr});
        while (r.next()) alerts << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()}.join(u':');
        QCOMPARE(alerts, QStringList{"2:B:Blood count:1"});
    }

    // Two visits' first orders saved at once take distinct numbers, each with its own lines.
    void twoDesksSaveNewOrdersAtOnce() {
        Desk a, b{QStringLiteral("DESK-B"), QStringLiteral("202403-00013")};
        a.add("A");
        b.add("B");
        // Each desk on its own connection, opened in its own thread.
        const auto saveAt = [](Desk *desk, bool *saved) {
            db::Connection c(desk->name);
            testdb::open(c);
            desk->connection = &c;
            *saved = desk->save().isSaved();
            desk->connection = &conn();
        };
        bool savedA = false, savedB = false;
        std::thread first(saveAt, &a, &savedA);
        std::thread second(saveAt, &b, &savedB);
        first.join();
        second.join();
        QVERIFY(savedA && savedB);
        QVERIFY(a.order != b.order);
        QCOMPARE(resultLines(a.order), QStringList{"A:1:1:1.1:nil"});
        QCOMPARE(resultLines(b.order).size(), 3);
        QCOMPARE(count("select count(*) from Lab where InvNo = ? and PRNO = ?", {b.order, b.prNo}), 1);
    }

    // Two desks with the same order: the second save is refused whole, so no desk's test is lost.
    void oneOrderFromTwoDesks_data() {
        QTest::addColumn<bool>("firstRemoves");
        QTest::newRow("the first desk adds a test") << false;
        QTest::newRow("the first desk removes a test") << true;
    }
    void oneOrderFromTwoDesks() {
        QFETCH(bool, firstRemoves);
        Desk a;
        a.add("A");
        a.add("B");
        QVERIFY(a.save().isSaved());
        Desk b{QStringLiteral("DESK-B")};
        a.load(a.order);
        b.load(a.order);
        if (firstRemoves) a.remove("A");
        else a.add("C");
        b.add("ALB");
        QVERIFY(a.save().isSaved());
        const QStringList results = resultLines(a.order), ledger = ledgerLines(a.order);
        const auto refused = b.save();
        QVERIFY(refused.isRefused());
        QCOMPARE(refused.refusal()->text, reception::ChargesChangedElsewhereText);
        QCOMPARE(resultLines(a.order), results);
        QCOMPARE(ledgerLines(a.order), ledger);
        // Loaded again, the second desk sees the first desk's change and saves its own.
        b.load(a.order);
        b.add("ALB");
        QVERIFY(b.save().isSaved());
        QCOMPARE(ledgerLines(a.order), firstRemoves ? QStringList({"B:1", "ALB:2"}) : QStringList({"A:1", "B:2", "C:3", "ALB:4"}));
    }

    // Desks saving on their own connection, inside its transaction, draw each line's token
    // there: the second desk's line never takes the token of the first's, not yet committed.
    void lineTokensAreDrawnOnTheDesksConnection() {
        db::Connection other(QStringLiteral("other-desk"));
        testdb::open(other);
        QStringList draws = {"X00000000000001", "X00000000000001", "Y00000000000002"};
        int resultKeys = 0;
        frame::setTokenDraw([&](int length) {
            if (length != 15) return QStringLiteral("R%1").arg(++resultKeys, length - 1, 10, QChar(u'0'));
            return draws.isEmpty() ? QStringLiteral("Z00000000000003") : draws.takeFirst();
        });
        {
            db::Transaction tx(other);
            Desk first{QStringLiteral("DESK-B"), Pr, &other}, second{QStringLiteral("DESK-C"), QStringLiteral("202403-00013"), &other};
            first.add("A");
            QVERIFY(first.save().isSaved());
            second.add("B");
            QVERIFY(second.save().isSaved());
            tx.commit();
        }
        frame::setTokenDraw({});
        QStringList tokens;
        db::Result r = conn().query("select TmpRNDT from PAccount order by SNO");
        while (r.next()) tokens << r.value(0).toString();
        QCOMPARE(tokens, (QStringList{"X00000000000001", "Y00000000000002"}));
    }

    // A failure while the result lines are written leaves nothing of the save.
    void aFailureInsideTheOrderLeavesNothing() {
        Desk desk;
        desk.add("A");
        desk.add("B");
        testsupport::failInsertsWhen("LabTest", "new.Code = 'B'");
        QVERIFY_THROWS_EXCEPTION(db::Error, desk.save());
        QCOMPARE(count("select count(*) from Lab"), 0);
        QCOMPARE(count("select count(*) from LabTest"), 0);
        QCOMPARE(count("select count(*) from PAccount"), 0);
        QCOMPARE(count("select count(*) from AccTransactions"), 0);
        QCOMPARE(count("select count(*) from TempLabAcc where Btch = 2"), 2);
    }

    // The purge of old alerts keeps every alert whose order is not dated before the day 30
    // days before today: one of that day, of today, of an order without a date, and one whose
    // order row is gone. A fresh order's alert beside it always stays.
    void oldAlertsGoWithTheirOrdersDay_data() {
        QTest::addColumn<QVariant>("orderDay");  // null: no date; an invalid QVariant: no order row
        QTest::addColumn<bool>("purged");
        QTest::newRow("31 days ago") << QVariant(Today.addDays(-31)) << true;
        QTest::newRow("ten years ago") << QVariant(Today.addYears(-10)) << true;
        QTest::newRow("30 days ago") << QVariant(Today.addDays(-30)) << false;
        QTest::newRow("today") << QVariant(Today) << false;
        QTest::newRow("an order without a date") << QVariant(QMetaType(QMetaType::QDate)) << false;
        QTest::newRow("an order row that is gone") << QVariant() << false;
    }
    void oldAlertsGoWithTheirOrdersDay() {
        QFETCH(QVariant, orderDay);
        QFETCH(bool, purged);
        if (orderDay.isValid()) conn().execute("insert into Lab (InvNo, PRNO, dat) values (7, ?, ?)", {Pr, orderDay});
        conn().execute("insert into Lab (InvNo, PRNO, dat) values (8, ?, ?)", {Pr, Today.addDays(-2)});
        for (const auto &[order, serial] : {std::pair{7, 1}, {7, 2}, {8, 1}})
            conn().execute("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) values (?, ?, 'A', ?, 'Albumin', 1)", {order, Pr, serial});
        reception::purgeOldAlerts(Today, conn());
        QCOMPARE(count("select count(*) from TestAlert where InvNo = 7"), purged ? 0 : 2);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = 8"), 1);
    }

    // The purge runs at every test added anywhere: it goes from the few alerts to each one's
    // order by its number, never through the orders dated before the cut (ten years of them).
    void oldAlertsPurgeFindsOrdersByNumber() {
        const bool pg = conn().backend() == db::Backend::Postgres;
        conn().execute(pg
                           ? QStringLiteral("insert into Lab (InvNo, PRNO, dat) select n, ?, ? from generate_series(1, 5000) as s(n)")
                           : QStringLiteral("with recursive s(n) as (select 1 union all select n + 1 from s where n < 5000) "
                                            "insert into Lab (InvNo, PRNO, dat) select n, ?, ? from s"),
                       {Pr, Today.addYears(-1)});
        for (int order : {4998, 4999, 5000})
            conn().execute("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) values (?, ?, 'A', 1, 'Albumin', 1)", {order, Pr});
        if (pg)
            for (const char *table : {"Lab", "TestAlert"}) conn().executeDirect(QStringLiteral("analyze %1").arg(QLatin1String(table)));
        const QString plan = plans::queryPlan(conn(), reception::oldAlertsPurge(Today));
        if (pg) {
            QVERIFY2(plan.contains("Index Scan using lab_pkey on lab"), qPrintable(plan));
            QVERIFY2(!plan.contains("Seq Scan on lab "), qPrintable(plan));
        } else {
            QVERIFY2(plan.contains("SCAN TestAlert"), qPrintable(plan));
            QVERIFY2(plan.contains("SEARCH l USING INTEGER PRIMARY KEY"), qPrintable(plan));
            QVERIFY2(!plan.contains("(dat<?)"), qPrintable(plan));
        }
    }

    // The catalogue search: a code that is also another test's name start lists both; typed
    // wildcards are matched as themselves.
    void testSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("a code and a name start") << "alb" << QStringList{"ALBU", "ALB"};
        QTest::newRow("a name start") << " Blo" << QStringList{"B"};
        QTest::newRow("a wildcard") << "%" << QStringList{};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }
    void testSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        QStringList found;
        db::Result r = conn().query(reception::testSearch(typed));
        while (r.next()) found << r.value(1).toString();
        QCOMPARE(found, codes);
    }
};

QTEST_GUILESS_MAIN(TestLabOrder)
#include "tst_laborder.moc"
