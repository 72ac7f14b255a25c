// The entry screens' item look-ups: code or the start of a name, without regard to letter
// case, typed wildcards taken literally, one point's items only, and an index behind the name
// match on both servers. The result lists come by name, then code, exactly as a plain filter
// and sort of the names lists them, and a page at a time without a row lost or repeated.
// (tst_itemsearchplan: the server reads the first page in index order.)
#include <QTest>

#include "frame/core/modules.h"
#include "frame/widgets/searchrows.h"
#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "stores/itemsearch.h"
#include "support/plans.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

namespace {

QStringList codes(const db::Statement &s) {
    QStringList out;
    db::Result r = db::mainConnection().query(s);
    while (r.next()) out << r.value(QStringLiteral("Code")).toString();
    return out;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The list as the plain statement gives it: every item whose code is the text or whose name
// starts with it (without regard to case, as the server compares names), sorted by name and code.
QStringList plainlySorted(const QString &table, const QString &typed, int point = 0) {
    const db::Backend backend = db::mainConnection().backend();
    db::Statement s{QStringLiteral("select Code from %1 where (Code = ? or %2)%3 order by Name, Code")
                        .arg(table, db::likePrefixCondition(backend, QStringLiteral("Name")), point ? QStringLiteral(" and IssID = ?") : QString()),
                    {typed.trimmed(), db::likePrefix(typed)}};
    if (point) s.params << point;
    return codes(s);
}

// Names that sort apart only by case, by letters beyond ASCII, by a blank or a wildcard, equal
// names told apart by their code, and codes that match no name they stand beside.
void listFixture() {
    const QList<QPair<QString, QVariant>> items = {
        {"A1", "Panadol"},       {"a10", "PANADOL"},     {"A2", "panadol Extra"}, {"B1", "Pan Forte"},
        {"B2", "Pan"},           {"A3", "Brufen"},       {"PAN", "Zantac"},       {"ZZ", "Aspirin"},
        {"Z1", "Zzz Sleep"},     {"z2", "zzz sleep"},    {"NUL", QVariant()},     {"N1", "Nulla"},
        {"A4", "50% Dextrose"},  {"A5", "50 Dextrose"},  {"A6", "Vit_C"},         {"A7", "VitaC"},
        {"U1", QStringLiteral("\u00C4pfel")}, {"U2", QStringLiteral("\u00E4pfel mus")}, {"U3", "Apfel"},   {"U4", QStringLiteral("\u00C9clair")},
        {"U5", QStringLiteral("\u00E9b\u00E8ne")}, {"U6", QStringLiteral("\u03A9mega")}, {"U7", "O'Brien"}, {"U8", "Eclair"},
    };
    db::Transaction tx(db::mainConnection());
    for (const auto &[code, name] : items) {
        db::mainConnection().execute("insert into Stock (Code, Name, PType, Qty, Bonus) values (?, ?, 1, 0, 0)", {code, name});
        db::mainConnection().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units) values (1, ?, ?, 1, 1, 0, 0)",
                                     {code, name});
    }
    // Another point's rows never show at point 1.
    db::mainConnection().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units) values (2, 'P2', 'Panadol', 1, 1, 0, 0)");
    tx.commit();
}

void typedCases() {
    QTest::addColumn<QString>("typed");
    QTest::addRow("nothing typed: every name") << "";
    QTest::addRow("one letter") << "p";
    QTest::addRow("capitals") << "PANADOL";
    QTest::addRow("equal names, codes in mixed case") << "panadol";
    QTest::addRow("code after the names") << "pan";
    QTest::addRow("trailing blank") << "pan ";
    QTest::addRow("code before the names") << "zz";
    QTest::addRow("code of a nameless item") << "nul";
    QTest::addRow("letter beyond ASCII") << QStringLiteral("\u00E4");
    QTest::addRow("capital beyond ASCII") << QStringLiteral("\u00C9");
    QTest::addRow("greek") << QStringLiteral("\u03C9");
    QTest::addRow("percent") << "50%";
    QTest::addRow("underscore") << "Vit_";
    QTest::addRow("quote") << "o'b";
    QTest::addRow("no match") << "qq";
}

}  // namespace

class TestItemSearch : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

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
        QCOMPARE(sorted(codes(stores::mainStoreItems(typed))), mainStore);
        QCOMPARE(sorted(codes(stores::mainStoreSearch(typed))), mainStore);
        QCOMPARE(sorted(codes(stores::pointItems(1, typed))), pointOne);
        QCOMPARE(sorted(codes(stores::pointSearch(1, typed))), pointOne);
    }

    // The order a person reads, spelled out where both servers agree on it.
    void listedByNameThenCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("equal names by code") << "panadol" << QStringList{"A1", "a10", "A2"};
        QTest::addRow("blank before letters, code last") << "pan" << QStringList{"B2", "B1", "A1", "a10", "A2", "PAN"};
        QTest::addRow("trailing blank kept") << "pan " << QStringList{"B1", "PAN"};
        QTest::addRow("code first") << "zz" << QStringList{"ZZ", "Z1", "z2"};
        QTest::addRow("percent literal") << "50%" << QStringList{"A4"};
        QTest::addRow("underscore literal") << "vit_" << QStringList{"A6"};
        QTest::addRow("quote") << "O'" << QStringList{"U7"};
    }
    void listedByNameThenCode() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        listFixture();
        QCOMPARE(codes(stores::mainStoreSearch(typed)), expected);
        QCOMPARE(codes(stores::pointSearch(1, typed)), expected);
    }

    // Every case, including the letters each server folds its own way and a nameless item, in
    // the order a plain filter and sort of the names gives.
    void listedAsAPlainSortListsThem_data() { typedCases(); }
    void listedAsAPlainSortListsThem() {
        QFETCH(QString, typed);
        listFixture();
        QCOMPARE(codes(stores::mainStoreSearch(typed)), plainlySorted(QStringLiteral("Stock"), typed));
        QCOMPARE(codes(stores::pointSearch(1, typed)), plainlySorted(QStringLiteral("StockIssued"), typed, 1));
    }

    // Read a page at a time as the result grid reads it, across each page boundary, the list is
    // the whole list: no row lost or shown twice, the code's item in its place.
    void pagesJoinUp_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("firstPage");
        QTest::addRow("every name, one row first") << "" << 1;
        QTest::addRow("every name, boundary inside equal names") << "" << 5;
        QTest::addRow("code after the names, boundary before it") << "pan" << 5;
        QTest::addRow("code before the names, boundary after it") << "zz" << 1;
        QTest::addRow("first page holds all") << "pan" << 60;
    }
    void pagesJoinUp() {
        QFETCH(QString, typed);
        QFETCH(int, firstPage);
        listFixture();
        const QStringList whole = plainlySorted(QStringLiteral("Stock"), typed);
        QVERIFY(whole.size() > firstPage || firstPage == 60);
        frame::SearchRows rows;
        rows.setStatement(stores::mainStoreSearch(typed), firstPage);
        QCOMPARE(rows.rowsRead(), qMin(firstPage, int(whole.size())));
        for (int guard = 0; rows.canFetchMore({}) && guard < 100; ++guard) rows.fetchMore({});
        QVERIFY(rows.atEnd());
        QStringList read;
        for (int r = 0; r < rows.rowsRead(); ++r) read << rows.record(r).value(QStringLiteral("code")).toString();
        QCOMPARE(read, whole);
    }

    // The folded name follows the name: a renamed item is found by its new name only, and rows
    // written while the key was not kept get it at the next schema run.
    void theKeyFollowsTheName() {
        db::Connection &c = db::mainConnection();
        stocktest::item("A1", "Panadol");
        stocktest::pointRow(1, "A1", 1, 0, 0, "Panadol");
        c.execute("update Stock set Name = ? where Code = ?", {QStringLiteral("Brufen"), QStringLiteral("A1")});
        c.execute("update StockIssued set Name = ? where Code = ?", {QStringLiteral("Brufen"), QStringLiteral("A1")});
        QCOMPARE(codes(stores::mainStoreSearch("pan")), QStringList{});
        QCOMPARE(codes(stores::mainStoreSearch("bru")), QStringList{"A1"});
        QCOMPARE(codes(stores::pointSearch(1, "pan")), QStringList{});
        QCOMPARE(codes(stores::pointSearch(1, "BRU")), QStringList{"A1"});
    }
    void rowsWrittenBeforeTheKeyGetIt() {
        db::Connection &c = db::mainConnection();
        const bool pg = c.backend() == db::Backend::Postgres;
        for (const char *trigger : {"Stock_nameKey", "Stock_nameKey_ins", "Stock_nameKey_upd"})
            c.executeDirect(pg ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON Stock").arg(QLatin1String(trigger))
                               : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(trigger)));
        stocktest::item("A1", "Panadol");
        QCOMPARE(c.scalar("select count(*) from Stock where NameKey is null").toInt(), 1);
        frame::createOrUpgradeDatabase(c);
        QCOMPARE(codes(stores::mainStoreSearch("pana")), QStringList{"A1"});
        c.execute("update Stock set Name = ? where Code = ?", {QStringLiteral("Brufen"), QStringLiteral("A1")});
        QCOMPARE(codes(stores::mainStoreSearch("bru")), QStringList{"A1"});
    }

    // The look-up on Enter is served by the name's prefix index (on PostgreSQL the lower-cased
    // one); the result list by the folded name's, which also gives its order.
    void theNameMatchUsesAnIndex_data() {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QString>("sqliteIndex");
        QTest::addColumn<QString>("postgresIndex");
        QTest::addRow("look-up") << false << "ix_Stock_Name" << "px_stock_name";
        QTest::addRow("result list") << true << "ix_Stock_NameKey_Code" << "ix_stock_namekey_code";
    }
    void theNameMatchUsesAnIndex() {
        QFETCH(bool, list);
        QFETCH(QString, sqliteIndex);
        QFETCH(QString, postgresIndex);
        listFixture();
        auto &c = db::mainConnection();
        const bool pg = c.backend() == db::Backend::Postgres;
        // The few rows here would otherwise make a scan the cheaper plan.
        if (pg) c.executeDirect("set enable_seqscan = off");
        const QString text = plans::queryPlan(c, list ? stores::mainStoreSearch("Pan") : stores::mainStoreItems("Pan"));
        if (pg) c.executeDirect("set enable_seqscan = on");
        QVERIFY2(text.contains(pg ? postgresIndex : sqliteIndex, Qt::CaseInsensitive), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestItemSearch)
#include "tst_itemsearch.moc"
