// db::Percent as typed and as stored: exact to four places, parsed without a binary float, and
// a percentage of an amount rounded once, half away from zero.
#include <QTest>

#include "platform/db/money.h"

// Checks percentages held as whole ten-thousandths of a percent, so that 12.5 is 125000. Each test
// pairs a _data function, which fills a table, with a slot of the same name that Qt Test runs once
// per row. The first pair covers strict parsing and printing back, the second the lenient reading
// of boxes and database values, the third the product with an amount. No state passes between
// rows.
class TestPercent : public QObject {
    Q_OBJECT

private slots:
    void parsesExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "7" << true << qint64(70000) << "7";
        QTest::newRow("four places") << "13.3333" << true << qint64(133333) << "13.3333";
        QTest::newRow("trailing zeros dropped") << "12.5000" << true << qint64(125000) << "12.5";
        QTest::newRow("fifth place rounds up") << "0.00005" << true << qint64(1) << "0.0001";
        QTest::newRow("fifth place rounds down") << "0.00004" << true << qint64(0) << "0";
        // -2.12345 is -21234.5 ten-thousandths; the half goes away from zero to -21235, where
        // rounding towards positive infinity would give -21234.
        QTest::newRow("negative rounds away from zero") << "-2.12345" << true << qint64(-21235) << "-2.1235";
        QTest::newRow("leading dot") << ".25" << true << qint64(2500) << "0.25";
        QTest::newRow("blanks around") << "  3.5 " << true << qint64(35000) << "3.5";
        QTest::newRow("not a number") << "12%" << false << qint64(0) << "0";
        QTest::newRow("empty") << "" << false << qint64(0) << "0";
        // 10^20 - 1 is beyond a qint64 even before scaling by 10000, so it must be refused with a
        // zero value.
        QTest::newRow("too large to hold, never wrapped") << "99999999999999999999" << false << qint64(0) << "0";
        // Parsed as decimal text: through a double 1.00005 would fall just below the half.
        QTest::newRow("no binary float on the way") << "1.00005" << true << qint64(10001) << "1.0001";
    }
    void parsesExactly() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, shown);
        // Starts as the opposite of the expected flag, so a parse that never sets it fails the
        // comparison.
        bool parsed = !ok;
        const db::Percent p = db::Percent::fromString(text, &parsed);
        QCOMPARE(parsed, ok);
        QCOMPARE(p.tenThousandths(), tenThousandths);
        QCOMPARE(p.toString(), shown);
    }

    void readsBoxesAndDatabaseValues_data() {
        // The column holds finished Percent values because the rows use different readers; the
        // conversions run while the table is built.
        QTest::addColumn<db::Percent>("read");
        QTest::addColumn<qint64>("tenThousandths");
        // Unlike fromString, which refuses "12%", fromText takes the leading number and ignores
        // what follows.
        QTest::newRow("box: leading number") << db::Percent::fromText("12.5%") << qint64(125000);
        QTest::newRow("box: no number") << db::Percent::fromText("abc") << qint64(0);
        QTest::newRow("box: blank") << db::Percent::fromText("") << qint64(0);
        QTest::newRow("stored: null") << db::Percent::fromVariant(QVariant(QMetaType(QMetaType::Double))) << qint64(0);
        // 13.3333 has no exact binary form, so the reader must round to the nearest
        // ten-thousandth; cutting off could give 133332.
        QTest::newRow("stored: real") << db::Percent::fromVariant(QVariant(13.3333)) << qint64(133333);
        QTest::newRow("stored: integer") << db::Percent::fromVariant(QVariant(qint64(15))) << qint64(150000);
        QTest::newRow("stored: numeric text") << db::Percent::fromVariant(QVariant(QStringLiteral("2.0500"))) << qint64(20500);
    }
    void readsBoxesAndDatabaseValues() {
        QFETCH(db::Percent, read);
        QFETCH(qint64, tenThousandths);
        QCOMPARE(read.tenThousandths(), tenThousandths);
    }

    void percentOfAnAmount_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain") << "200.00" << "12.5" << "25.00";
        QTest::newRow("half a cent up") << "0.05" << "50" << "0.03";
        // -5 cents at 50 percent is -2.5 cents, which rounds to -3.
        QTest::newRow("half a cent of a refund away from zero") << "-0.05" << "50" << "-0.03";
        QTest::newRow("four places exact") << "7.50" << "13.3333" << "1.00";
        // In whole units this is 9999999999999 cents times 999999, nearly 10^19: past a signed
        // 64-bit integer and past the digits a double holds exactly.
        QTest::newRow("large amount stays exact") << "99999999999.99" << "99.9999" << "99999899999.99";
    }
    void percentOfAnAmount() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, result);
        // No parse flag is checked here; a text that failed to parse would count as zero and miss
        // the expected result, which is nonzero in every row.
        QCOMPARE(db::Money::fromString(amount).percent(db::Percent::fromString(rate)).toString(), result);
    }
};

QTEST_APPLESS_MAIN(TestPercent)
#include "tst_percent.moc"
