// The entry screens' item look-ups: code or the start of a name, without regard to letter
// case, typed wildcards taken literally, one point's items only, and an index behind the name
// match on both servers.
#include <QTest>

#include "platform/db/connection.h"
#include "stores/itemsearch.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

namespace {

QStringList codes(const db::Statement &s) {
    QStringList out;
    db::Result r = db::mainConnection().query(s);
    while (r.next()) out << r.value(QStringLiteral("Code")).toString();
    out.sort();
    return out;
}

}  // namespace

class TestItemSearch : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        stocktest::item("A1", "Panadol");
        stocktest::item("A2", "panadol Extra");
        stocktest::item("A3", "Brufen");
        stocktest::item("PAN", "Zantac");
        stocktest::item("A4", "50% Dextrose");
        stocktest::item("A5", "50 Dextrose");
        stocktest::item("A6", "Vit_C");
        stocktest::item("A7", "VitaC");
        stocktest::pointRow(1, "A1", 1, 0, 0, "Panadol");
        stocktest::pointRow(2, "A2", 1, 0, 0, "panadol Extra");
    }

    void matches_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("mainStore");
        QTest::addColumn<QStringList>("pointOne");
        QTest::addRow("a code") << "A3" << QStringList{"A3"} << QStringList{};
        QTest::addRow("a code in other letters") << "a3" << QStringList{"A3"} << QStringList{};
        QTest::addRow("a name start, any case") << "PANA" << QStringList{"A1", "A2"} << QStringList{"A1"};
        QTest::addRow("code and name both") << "pan" << QStringList{"A1", "A2", "PAN"} << QStringList{"A1"};
        QTest::addRow("inside a name is no start") << "dol" << QStringList{} << QStringList{};
        QTest::addRow("percent is literal") << "50%" << QStringList{"A4"} << QStringList{};
        QTest::addRow("underscore is literal") << "Vit_" << QStringList{"A6"} << QStringList{};
        QTest::addRow("nothing") << "zz" << QStringList{} << QStringList{};
    }
    void matches() {
        QFETCH(QString, typed);
        QFETCH(QStringList, mainStore);
        QFETCH(QStringList, pointOne);
        QCOMPARE(codes(stores::mainStoreItems(typed)), mainStore);
        QCOMPARE(codes(stores::mainStoreSearch(typed)), mainStore);
        QCOMPARE(codes(stores::pointItems(1, typed)), pointOne);
        QCOMPARE(codes(stores::pointSearch(1, typed)), pointOne);
    }

    // The name match is served by an index (on PostgreSQL the lower-cased one), not a scan.
    void theNameMatchUsesAnIndex() {
        auto &c = db::mainConnection();
        const bool pg = c.backend() == db::Backend::Postgres;
        // A plan is asked for with the values written in (neither server prepares "explain");
        // the few rows here would otherwise make a scan the cheaper plan.
        if (pg) c.executeDirect("set enable_seqscan = off");
        const db::Statement s = stores::mainStoreSearch("Pan");
        QString sql = s.sql;
        for (const QVariant &v : s.params) sql.replace(sql.indexOf(u'?'), 1, u'\'' + v.toString() + u'\'');
        db::Result plan = c.queryUnprepared((pg ? "explain " : "explain query plan ") + sql);
        QString text;
        while (plan.next()) text += plan.value(plan.columnCount() - 1).toString() + u'\n';
        if (pg) c.executeDirect("set enable_seqscan = on");
        QVERIFY2(text.contains(pg ? "px_stock_name" : "ix_Stock_Name", Qt::CaseInsensitive), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestItemSearch)
#include "tst_itemsearch.moc"
