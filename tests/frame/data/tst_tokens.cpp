// Voucher and line tokens: shape, randomness, and the redraw when a token is already stored.
#include <QTest>

#include <QRegularExpression>

#include "frame/data/tokens.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

class TestTokens : public QObject {
    Q_OBJECT

    static void insert(const QString &table, const QString &column, const QString &token) {
        db::mainConnection().execute(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), {token});
    }

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        s.table("Journal").column("RNDT", db::Type::Text, 20).column("TmpRNDT", db::Type::Text, 20);
        s.table("Ledger").column("RNDT", db::Type::Text, 20).column("TmpRNDT", db::Type::Text, 20);
        s.table("NoTokens").column("X", db::Type::Integer);
        db::applySchema(db::mainConnection(), s);
        frame::setTokenDraw({});
    }
    void cleanup() { frame::setTokenDraw({}); }

    void shape_data() {
        QTest::addColumn<int>("length");
        for (int length : {1, 5, 10, 15, 20}) QTest::addRow("L=%d", length) << length;
    }

    void shape() {
        QFETCH(int, length);
        const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9]{%1}$").arg(length - 1));
        for (int i = 0; i < 300; ++i) {
            const QString token = frame::RandomToken(length);
            QVERIFY2(pattern.match(token).hasMatch(), qPrintable(token));
        }
        QVERIFY(pattern.match(frame::MakeRndt(length, "Journal", "Ledger")).hasMatch());
        QVERIFY(pattern.match(frame::MakeTmpRndt(length, "Journal")).hasMatch());
    }

    void lettersAndDigitsEquallyLikely() {
        int digits = 0, others = 0;
        QSet<QChar> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString token = frame::RandomToken(20);
            for (int k = 1; k < token.size(); ++k) {
                token.at(k).isDigit() ? ++digits : ++others;
                seen.insert(token.at(k));
            }
        }
        const double share = double(digits) / (digits + others);
        QVERIFY2(share > 0.47 && share < 0.53, qPrintable(QString::number(share)));
        QCOMPARE(seen.size(), 36);
        // Two draws practically never repeat.
        QVERIFY(frame::RandomToken(20) != frame::RandomToken(20));
    }

    void redrawsUntilFoundInNeitherTable_data() {
        QTest::addColumn<bool>("lineToken");
        QTest::newRow("RNDT") << false;
        QTest::newRow("TmpRNDT") << true;
    }

    void redrawsUntilFoundInNeitherTable() {
        QFETCH(bool, lineToken);
        const QString column = lineToken ? "TmpRNDT" : "RNDT";
        insert("Journal", column, "AAAAA");
        insert("Ledger", column, "BBBBB");
        // The other column holds the fresh token: it must not count as a clash.
        insert("Journal", lineToken ? "RNDT" : "TmpRNDT", "CCCCC");
        QStringList draws{"AAAAA", "BBBBB", "CCCCC"};
        int drawn = 0;
        frame::setTokenDraw([&](int) { return draws.at(drawn++); });
        const QString token = lineToken ? frame::MakeTmpRndt(5, "Journal", "Ledger") : frame::MakeRndt(5, "Journal", "Ledger");
        QCOMPARE(token, "CCCCC");
        QCOMPARE(drawn, 3);

        // A blank second table checks the first alone.
        drawn = 1;
        QCOMPARE(lineToken ? frame::RetryTmpRndt(5, "Journal", " ") : frame::RetryRndt(5, "Journal", ""), "BBBBB");
    }

    // A batch redraws a token either table holds and one an earlier token of the batch took,
    // letter case aside, until every token is free; no tokens for none. Voucher tokens are
    // checked against RNDT, line tokens against TmpRNDT.
    void aBatchRedrawsTakenAndRepeatedTokens_data() {
        QTest::addColumn<bool>("lineTokens");
        QTest::newRow("voucher tokens") << false;
        QTest::newRow("line tokens") << true;
    }
    void aBatchRedrawsTakenAndRepeatedTokens() {
        QFETCH(bool, lineTokens);
        const QString column = lineTokens ? "TmpRNDT" : "RNDT", other = lineTokens ? "RNDT" : "TmpRNDT";
        const auto batch = [&](int count, int length, const QString &first, const QString &second = {}) {
            return lineTokens ? frame::MakeTmpRndts(db::mainConnection(), count, length, first, second)
                              : frame::MakeRndts(db::mainConnection(), count, length, first, second);
        };
        insert("Journal", column, "AAAAA");
        insert("Ledger", column, "ddddd");
        insert("Journal", other, "EEEEE");  // another column: no clash
        QStringList draws{"AAAAA", "BBBBB", "bbbbb", "DDDDD", "EEEEE", "FFFFF"};
        int drawn = 0;
        frame::setTokenDraw([&](int) { return draws.at(drawn++); });
        QCOMPARE(batch(3, 5, "Journal", "Ledger"), (QStringList{"FFFFF", "BBBBB", "EEEEE"}));
        QCOMPARE(drawn, 6);
        QCOMPARE(batch(0, 5, "Journal"), QStringList());
        QCOMPARE(drawn, 6);
        QVERIFY_THROWS_EXCEPTION(db::Error, batch(2, 5, "Journal; drop table Ledger"));
        // Many at once: all distinct and of the shape asked for.
        frame::setTokenDraw({});
        const QStringList many = batch(1200, 20, "Journal", "Ledger");
        QCOMPARE(many.size(), 1200);
        QCOMPARE(QSet<QString>(many.begin(), many.end()).size(), 1200);
        QVERIFY(many.first().size() == 20 && many.last().size() == 20);
    }

    // Both tables are asked in one statement for each round of draws.
    void aBatchChecksBothTablesAtOnce() {
        const qint64 before = db::mainConnection().statementsRun();
        QCOMPARE(frame::MakeTmpRndts(db::mainConnection(), 4, 15, "Journal", "Ledger").size(), 4);
        QCOMPARE(db::mainConnection().statementsRun() - before, 1);
    }

    void storedTokensCompareWithoutLetterCase() {
        insert("Journal", "RNDT", "abcde");
        QStringList draws{"ABCDE", "FGHIJ"};
        int drawn = 0;
        frame::setTokenDraw([&](int) { return draws.at(drawn++); });
        QCOMPARE(frame::MakeRndt(5, "Journal"), "FGHIJ");
    }

    void refusesWhatItCannotCheck() {
        // Refused before any statement was built: the error carries no SQL.
        const auto refusal = [](const std::function<void()> &call) -> QString {
            try {
                call();
            } catch (const db::Error &e) {
                return e.sql().isEmpty() ? e.message() : QStringLiteral("ran ") + e.sql();
            }
            return QStringLiteral("accepted");
        };
        QVERIFY(refusal([] { frame::MakeRndt(20, "Journal; drop table Ledger"); }).contains("not a plain"));
        QVERIFY(refusal([] { frame::MakeRndt(20, "Journal", "Ledger x"); }).contains("not a plain"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, frame::RandomToken(0));
        // A table without the token column is a failure, not a clash-free check.
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::MakeRndt(20, "NoTokens"));
        // A used-up token space ends with an error instead of drawing forever.
        frame::setTokenDraw([](int) { return QStringLiteral("AAAAA"); });
        insert("Journal", "RNDT", "AAAAA");
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::MakeRndt(5, "Journal"));
    }
};

QTEST_MAIN(TestTokens)
#include "tst_tokens.moc"
