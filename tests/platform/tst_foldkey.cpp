// db::foldKey against the database's own comparison, on each backend: two texts fold to one key
// exactly when a text column (declared as every text column is) finds the one by the other, and
// folded keys in db::foldedBefore order are the rows in the server's order of
// dialect::foldedText, the order the stock saves lock rows in.
#include <QTest>

#include <algorithm>

#include "platform/db/foldkey.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

void makeTable() {
    db::Schema s;
    s.table("Codes").column("Code", db::Type::Text, 20).notNull().uniqueIndex({"Code"});
    db::applySchema(conn(), s);
}

bool serverFindsOneByTheOther(const QString &stored, const QString &typed) {
    conn().execute("delete from Codes");
    conn().execute("insert into Codes (Code) values (?)", {stored});
    return conn().scalar("select count(*) from Codes where Code = ?", {typed}).toInt() == 1;
}

}  // namespace

class TestFoldKey : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        makeTable();
    }

    void equalExactlyWhenTheServerFindsTheRow_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("ASCII case") << "AMX-500" << "amx-500";
        QTest::newRow("mixed case") << "Pan500" << "pAN500";
        QTest::newRow("trailing blanks") << "B1" << "b1  ";
        QTest::newRow("leading blank counts") << "B1" << " B1";
        QTest::newRow("other text") << "B1" << "B2";
        QTest::newRow("punctuation next to letters") << "A_1" << "a_1";
        QTest::newRow("Latin-1 letter") << QString::fromUtf8("\xC3\x84MX") << QString::fromUtf8("\xC3\xA4mx");
        QTest::newRow("accented capital") << QString::fromUtf8("CAF\xC3\x89") << QString::fromUtf8("caf\xC3\xA9");
        QTest::newRow("Greek") << QString::fromUtf8("\xCE\xA3\xCE\x99") << QString::fromUtf8("\xCF\x83\xCE\xB9");
        QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\x96") << QString::fromUtf8("\xD0\xB6");
        QTest::newRow("sharp s is not SS") << QString::fromUtf8("\xC3\x9F") << "SS";
        QTest::newRow("digits only") << "12345" << "12345";
    }
    void equalExactlyWhenTheServerFindsTheRow() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        const db::CaseFolding folding = db::caseFolding(conn());
        QCOMPARE(db::foldKey(stored, folding) == db::foldKey(typed, folding), serverFindsOneByTheOther(stored, typed));
    }

    void foldingIsTheServers() {
        // SQLite folds ASCII alone; the test server's database has a UTF-8 character type.
        QCOMPARE(db::caseFolding(conn()), testdb::backend() == db::Backend::Sqlite ? db::CaseFolding::Ascii : db::CaseFolding::Unicode);
        QCOMPARE(db::foldKey(QString::fromUtf8("\xC3\x84 "), db::CaseFolding::Ascii), QString::fromUtf8("\xC3\x84"));
        QCOMPARE(db::foldKey(QString::fromUtf8("\xC3\x84 "), db::CaseFolding::Unicode), QString::fromUtf8("\xC3\xA4"));
    }

    void ordersAsTheServerLocks() {
        const QStringList codes{"b2", "A_1", "aB", "A1", "Z9", "~x", "a", QString::fromUtf8("\xC3\xA9t"), QString::fromUtf8("\xC3\x84"),
                                QString::fromUtf8("\xEF\xBC\xA1"), QString::fromUtf8("\xF0\x9D\x90\x80"), "B10", "b1"};
        for (const QString &code : codes) conn().execute("insert into Codes (Code) values (?)", {code});
        QStringList server;
        db::Result r = conn().query(QStringLiteral("select Code from Codes order by ") + db::dialect::foldedText(conn().backend(), "Code"));
        while (r.next()) server << r.value(0).toString();

        QStringList client = codes;
        const db::CaseFolding folding = db::caseFolding(conn());
        std::sort(client.begin(), client.end(),
                  [&](const QString &a, const QString &b) { return db::foldedBefore(db::foldKey(a, folding), db::foldKey(b, folding)); });
        QCOMPARE(server, client);
    }

    void codePointOrderAboveTheSurrogates() {
        // U+FF21 (a full-width letter) comes before U+1D400, though its UTF-16 unit is greater.
        QVERIFY(db::foldedBefore(QString::fromUtf8("\xEF\xBC\xA1"), QString::fromUtf8("\xF0\x9D\x90\x80")));
        QVERIFY(!db::foldedBefore(QString::fromUtf8("\xF0\x9D\x90\x80"), QString::fromUtf8("\xEF\xBC\xA1")));
        QVERIFY(db::foldedBefore("b1", "b10"));
        QVERIFY(!db::foldedBefore("b1", "b1"));
    }
};

QTEST_GUILESS_MAIN(TestFoldKey)
#include "tst_foldkey.moc"
