// The keeper of typed document lines: one owner's rows only, renumbering that keeps the order
// (also on a table keyed by owner and line number), and the restore order.
#include <QTest>

#include "frame/data/dataaccess.h"
#include "frame/data/workrows.h"
#include "support/testdb.h"

class TestWorkRows : public QObject {
    Q_OBJECT

    // The lines of one owner as "sno:code" in line order.
    static QStringList lines(const frame::WorkRows &work) {
        QStringList out;
        frame::Recordset rows = frame::OpenRecordset(work.rows({"sno", "code"}));
        while (rows.next()) out << QStringLiteral("%1:%2").arg(rows.value(0).toInt()).arg(rows.value(1).toString());
        return out;
    }

private slots:
    void init() { testdb::fresh(); }

    // TempIssue is keyed by (UID, CompN, sno): renumbering must never meet a number in use.
    void renumberKeepsOrderAndOtherOwners_data() {
        QTest::addColumn<QList<int>>("typed");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QStringList>("after");
        QTest::addRow("middle of three") << QList<int>{1, 2, 3} << QList<int>{2} << QStringList{"1:C1", "2:C3"};
        QTest::addRow("first of three") << QList<int>{1, 2, 3} << QList<int>{1} << QStringList{"1:C2", "2:C3"};
        QTest::addRow("two gaps") << QList<int>{1, 2, 3, 4, 5} << QList<int>{2, 4} << QStringList{"1:C1", "2:C3", "3:C5"};
        QTest::addRow("all") << QList<int>{1, 2} << QList<int>{1, 2} << QStringList{};
    }
    void renumberKeepsOrderAndOtherOwners() {
        QFETCH(QList<int>, typed);
        QFETCH(QList<int>, removed);
        QFETCH(QStringList, after);
        frame::WorkRows mine("TempIssue", 7, "DESK1");
        frame::WorkRows sameUserOtherDesk("TempIssue", 7, "DESK2");
        frame::WorkRows otherUser("TempIssue", 8, "DESK1");
        for (int n : typed) {
            mine.insert(n, {{"code", QStringLiteral("C%1").arg(n)}, {"Qty", n}});
            sameUserOtherDesk.insert(n, {{"code", QStringLiteral("X%1").arg(n)}});
        }
        otherUser.insert(4, {{"code", "Y4"}});
        for (int n : removed) mine.removeLine(n);
        mine.renumber();
        QCOMPARE(lines(mine), after);
        QCOMPARE(mine.count(), int(after.size()));
        QCOMPARE(sameUserOtherDesk.count(), int(typed.size()));
        QCOMPARE(lines(otherUser), QStringList{"4:Y4"});
    }

    void updateSetAllAndRemoveAllStayWithTheOwner() {
        frame::WorkRows mine("TempIssRet", 1, "DESK1");
        frame::WorkRows other("TempIssRet", 2, "DESK1");
        mine.insert(1, {{"code", "A"}, {"Qty", 2}});
        mine.insert(2, {{"code", "B"}, {"Qty", 3}});
        other.insert(1, {{"code", "Z"}, {"Qty", 9}});

        QCOMPARE(mine.update(2, {{"Qty", 30}}), 1);
        QCOMPARE(mine.update(5, {{"Qty", 1}}), 0);  // no such line: nothing written
        mine.setAll({{"IssID", 3}, {"IRNo", 12}});
        auto read = [](const QString &column, int uid) {
            return frame::LookupValue("TempIssRet", "sum(" + column + ")", "UID = ?", {uid}).toInt();
        };
        QCOMPARE(read("Qty", 1), 32);
        QCOMPARE(read("IssID", 1), 6);
        QCOMPARE(read("IRNo", 2), 0);

        mine.removeAll();
        QCOMPARE(mine.count(), 0);
        QCOMPARE(lines(other), QStringList{"1:Z"});
    }

    // A table two desks of one workstation share (TempLabAcc: CompN and Desk) is owned by those
    // columns: each desk's writes, renumbering and removal stay with its own rows.
    void rowsOwnedByOtherColumnsStayWithTheirOwner() {
        frame::WorkRows reception("TempLabAcc", QVariantMap{{"CompN", "DESK1"}, {"Desk", 1}});
        frame::WorkRows admission("TempLabAcc", QVariantMap{{"CompN", "DESK1"}, {"Desk", 2}});
        frame::WorkRows otherDesk("TempLabAcc", QVariantMap{{"CompN", "DESK2"}, {"Desk", 1}});
        for (int n : {1, 2, 3}) {
            reception.insert(n, {{"code", QStringLiteral("R%1").arg(n)}});
            admission.insert(n, {{"code", QStringLiteral("A%1").arg(n)}});
        }
        otherDesk.insert(1, {{"code", "O1"}});
        QCOMPARE(reception.update(3, {{"code", "R3x"}}), 1);
        reception.removeLine(2);
        reception.renumber();
        QCOMPARE(lines(reception), (QStringList{"1:R1", "2:R3x"}));
        QCOMPARE(lines(admission), (QStringList{"1:A1", "2:A2", "3:A3"}));
        admission.removeAll();
        QCOMPARE(admission.count(), 0);
        QCOMPARE(reception.count(), 2);
        QCOMPARE(lines(otherDesk), QStringList{"1:O1"});
    }

    void namesFromCodeAreChecked() {
        frame::WorkRows work("TempIssue", 1, "D");
        QVERIFY_THROWS_EXCEPTION(db::Error, work.insert(1, {{"code; drop table Stock", "x"}}));
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::WorkRows("TempIssue where 1=1", 1, "D"));
    }
};

QTEST_GUILESS_MAIN(TestWorkRows)
#include "tst_workrows.moc"
