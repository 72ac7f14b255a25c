// The small helpers of the database layer that need no database: the identifier check
// that guards every name put into SQL, and the least-recently-used cache of statements.
#include <QTest>

#include "platform/db/error.h"
#include "platform/db/identifier.h"
#include "platform/db/lrucache.h"

// Feeds names to the two forms of db::checkedIdentifier and replays scripts of inserts and
// look-ups on a small db::LruCache. Qt Test calls each slot ending in _data first, then runs the
// slot of the same name once per row. QFETCH finds a column by the name and type given to
// addColumn, so both slots must change together.
class TestDbHelpers : public QObject {
    Q_OBJECT

private slots:
    void plainNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("letters") << "Journal" << true;
        QTest::newRow("digits and underscore") << "Temp_Lab2" << true;
        QTest::newRow("leading underscore") << "_x" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading digit") << "2Journal" << false;
        QTest::newRow("blank inside") << "Ledger x" << false;
        QTest::newRow("statement riding along") << "Journal; drop table Ledger" << false;
        QTest::newRow("quote") << "Journal'" << false;
        QTest::newRow("comment") << "Journal--" << false;
        QTest::newRow("qualified") << "public.Journal" << false;
        QTest::newRow("non-ASCII letter") << QStringLiteral("Jour\u00e9al") << false;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("J\u0661") << false;
    }

    void plainNames() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        if (accepted) {
            // An accepted name must come back unchanged, letter case included.
            QCOMPARE(db::checkedIdentifier(name), name);
            return;
        }
        try {
            // The call must throw: QFAIL is reached only when it returns.
            db::checkedIdentifier(name);
            QFAIL("the name should have been refused");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::Statement);
            // The message must quote the refused name, and is itself printed if it doesn't.
            QVERIFY2(e.message().contains(name), qPrintable(e.message()));
        }
    }

    void knownNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spelling");  // empty: refused
        QTest::newRow("as declared") << "Valu1" << "Valu1";
        QTest::newRow("other letter case") << "VALU2" << "Valu2";
        QTest::newRow("unknown") << "Valu3" << "";
        QTest::newRow("known with more") << "Valu1 = 1; --" << "";
    }

    void knownNames() {
        QFETCH(QString, name);
        QFETCH(QString, spelling);
        // "Valu" also begins the refused "Valu3", so matching by prefix alone would fail that row.
        const QStringList known{"Valu", "Valu1", "Valu2"};
        // The result is the list's spelling, not the caller's: "VALU2" comes back as "Valu2".
        if (!spelling.isEmpty()) QCOMPARE(db::checkedIdentifier(name, known), spelling);
        else QVERIFY_THROWS_EXCEPTION(db::Error, db::checkedIdentifier(name, known));
    }

    // Steps: "+k" inserts k (its value is the key's length), "?k" looks k up.
    void leastRecentlyUsedGoesFirst_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("pushedOut");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("within the limit") << QStringList{"+a", "+b", "+c"} << QStringList{} << QStringList{"a", "b", "c"};
        QTest::newRow("oldest insert goes") << QStringList{"+a", "+b", "+c", "+d"} << QStringList{"a"} << QStringList{"b", "c", "d"};
        QTest::newRow("a look-up keeps it") << QStringList{"+a", "+b", "+c", "?a", "+d"} << QStringList{"b"} << QStringList{"a", "c", "d"};
        QTest::newRow("a miss changes nothing") << QStringList{"+a", "+b", "+c", "?x", "+d"} << QStringList{"a"} << QStringList{"b", "c", "d"};
        // The second "+a" leaves the order b, c, a from oldest to newest, so "+d" pushes out b and
        // "+e" pushes out c.
        QTest::newRow("inserted again is new") << QStringList{"+a", "+b", "+c", "+a", "+d", "+e"} << QStringList{"b", "c"}
                                              << QStringList{"a", "d", "e"};
    }

    void leastRecentlyUsedGoesFirst() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, pushedOut);
        QFETCH(QStringList, kept);
        // The rows are worked out for a limit of three; another limit changes what they must
        // expect.
        db::LruCache<QString> cache(3);
        QStringList out;
        for (const QString &step : steps) {
            const QString key = step.mid(1);
            if (step.front() == u'?') {
                // The result is ignored, as only the effect on the order of use matters here.
                cache.find(key);
            } else if (std::optional<QString> gone = cache.insert(key, key)) {
                // Each key is stored as its own value, so the value handed back tells which entry
                // left. One equal to the key just inserted is not counted as pushed out.
                if (*gone != key) out << *gone;
            }
        }
        // The order counts too: entries must leave in the sequence listed.
        QCOMPARE(out, pushedOut);
        // With the size equal and each distinct kept key found below, no other entry can remain.
        QCOMPARE(cache.size(), kept.size());
        for (const QString &key : kept) {
            const QString *value = cache.find(key);
            QVERIFY2(value && *value == key, qPrintable(key));
        }
    }
};

QTEST_APPLESS_MAIN(TestDbHelpers)
#include "tst_dbhelpers.moc"
