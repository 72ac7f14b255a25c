// The typed-text conditions of db/like.h that a search builds with its own index in mind, on each
// backend: a name start through foldedPrefixIndex finds exactly the names starting with the
// typed text whatever its letter case, from the index alone on PostgreSQL; a key's part through
// likeAsciiCondition finds the keys holding it, ASCII letters in either case, wildcards literal.
#include <QTest>

#include "platform/db/bulkinsert.h"
#include "platform/db/like.h"
#include "platform/db/schema.h"
#include "support/plans.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QStringList Names = {"Ali Khan", "ali raza", "ALINA", "Alj", "Al", "Bilal", "Zainab", "Al_i", "Al%i", "Zz", "Za{", "Émile"};

QStringList found(const QString &where, const QVariantList &params) {
    QStringList out;
    db::Result r = conn().query(QStringLiteral("select PName from Names n where ") + where + QStringLiteral(" order by PID"), params);
    while (r.next()) out << r.value(0).toString();
    return out;
}

}  // namespace

class TestTextSearch : public QObject {
    Q_OBJECT

private slots:
    // One table for every case, its rows put back before each: a fresh database a case costs
    // more on the server than all the cases' reads.
    void initTestCase() {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        s.table("Names").column("PID", db::Type::Integer).column("PName", db::Type::Text, 50).column("PRNo", db::Type::Text, 20)
            .index({"PName", "PID"})
            .foldedPrefixIndex("PName", {"PID"});
        db::applySchema(conn(), s);
    }

    void init() {
        conn().execute(QStringLiteral("delete from Names"));
        QList<QVariantList> rows;
        for (int i = 0; i < Names.size(); ++i) rows << QVariantList{i + 1, Names.at(i), QStringLiteral("SC-%1").arg(i + 1)};
        db::insertRows(conn(), "Names", {{"PID", db::Type::Integer}, {"PName", db::Type::Text}, {"PRNo", db::Type::Text}}, rows);
    }

    void nameStarts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("any case") << "ali" << QStringList{"Ali Khan", "ali raza", "ALINA"};
        QTest::newRow("mixed case, past a blank") << "aLI k" << QStringList{"Ali Khan"};
        QTest::newRow("the whole name and longer ones") << "Al" << QStringList{"Ali Khan", "ali raza", "ALINA", "Alj", "Al", "Al_i", "Al%i"};
        QTest::newRow("next letter is another start") << "alj" << QStringList{"Alj"};
        QTest::newRow("underscore is literal") << "al_" << QStringList{"Al_i"};
        QTest::newRow("percent is literal") << "AL%" << QStringList{"Al%i"};
        QTest::newRow("last letter") << "z" << QStringList{"Zainab", "Zz", "Za{"};
        QTest::newRow("a character after z") << "Za{" << QStringList{"Za{"};
        QTest::newRow("nobody") << "Qx" << QStringList{};
    }
    void nameStarts() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        const db::Backend b = conn().backend();
        QCOMPARE(found(db::foldedPrefixCondition(b, QStringLiteral("n.PName")), db::foldedPrefix(b, typed)), names);
    }

    // PostgreSQL folds letters beyond ASCII in names as its case-insensitive text does.
    void accentedCapitalOnPostgres() {
        if (conn().backend() != db::Backend::Postgres) QSKIP("SQLite folds ASCII letters only");
        QCOMPARE(found(db::foldedPrefixCondition(conn().backend(), QStringLiteral("n.PName")), db::foldedPrefix(conn().backend(), QStringLiteral("émi"))),
                 QStringList{"Émile"});
    }

    void keyParts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("other case") << "sc-1" << QStringList{"Ali Khan", "Zz", "Za{", "Émile"};
        QTest::newRow("end of the key") << "-12" << QStringList{"Émile"};
        QTest::newRow("middle") << "C-9" << QStringList{"Al%i"};
        QTest::newRow("wildcard is literal") << "%" << QStringList{};
        QTest::newRow("one-character wildcard is literal") << "SC_1" << QStringList{};
    }
    void keyParts() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QCOMPARE(found(db::likeAsciiCondition(conn().backend(), QStringLiteral("n.PRNo")), {db::likeContains(typed)}), names);
    }

    // A common name start is thousands of entries: on PostgreSQL they come from the folded index
    // alone, without a table page or folding each entry again; SQLite's own index on the
    // case-insensitive column serves it, and it gets no second one.
    void aNameStartReadsTheFoldedIndexAlone() {
        QList<QVariantList> rows;
        for (int i = 0; i < 20000; ++i) rows << QVariantList{1000 + i, QStringLiteral("%1 %2").arg(i % 20 == 0 ? "Ali" : "Omar").arg(i), QString()};
        db::insertRows(conn(), "Names", {{"PID", db::Type::Integer}, {"PName", db::Type::Text}, {"PRNo", db::Type::Text}}, rows);
        const bool pg = conn().backend() == db::Backend::Postgres;
        conn().executeDirect(pg ? QStringLiteral("VACUUM ANALYZE Names") : QStringLiteral("ANALYZE Names"));
        const db::Backend b = conn().backend();
        const db::Statement s{QStringLiteral("select n.PID from Names n where ") + db::foldedPrefixCondition(b, QStringLiteral("n.PName")),
                              db::foldedPrefix(b, QStringLiteral("ali"))};
        const QString plan = plans::queryPlan(conn(), s);
        if (pg) {
            // The server takes a bitmap of the index while the table's pages are not yet marked
            // all-visible; without one, it reads the entries from the index alone.
            QVERIFY2(plan.contains(QStringLiteral("Index Scan on fx_names_pname")) || plan.contains(QStringLiteral("using fx_names_pname")),
                     qPrintable(plan));
            conn().executeDirect(QStringLiteral("set enable_bitmapscan = off"));
            const QString alone = plans::queryPlan(conn(), s);
            conn().executeDirect(QStringLiteral("reset enable_bitmapscan"));
            QVERIFY2(alone.contains(QStringLiteral("Index Only Scan using fx_names_pname")), qPrintable(alone));
        } else {
            QVERIFY2(plan.contains(QStringLiteral("USING COVERING INDEX ix_Names_PName_PID")), qPrintable(plan));
            QCOMPARE(conn().scalar(QStringLiteral("select count(*) from sqlite_master where name like 'fx%'")).toInt(), 0);
        }
        QCOMPARE(conn().query(s).rows().size(), 1000 + 3);
    }
};

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
