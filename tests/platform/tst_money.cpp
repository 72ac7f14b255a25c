// Amounts read from text as a server writes them and as a person types them: the cents, the
// third decimal rounding the cents half away from zero, signs, and the texts that are no amount.
#include <QTest>

#include "platform/db/money.h"

class TestMoney : public QObject {
    Q_OBJECT

private slots:
    void fromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("a server's number") << "1234.56" << true << 123456LL;
        QTest::newRow("negative") << "-1234.56" << true << -123456LL;
        QTest::newRow("plus sign") << "+7" << true << 700LL;
        QTest::newRow("one decimal") << "12.3" << true << 1230LL;
        QTest::newRow("a dot and no decimal") << "12." << true << 1200LL;
        QTest::newRow("no whole part") << ".5" << true << 50LL;
        QTest::newRow("third decimal rounds up") << "1.235" << true << 124LL;
        QTest::newRow("third decimal rounds down") << "1.2349" << true << 123LL;
        QTest::newRow("half a cent") << "0.005" << true << 1LL;
        QTest::newRow("half a cent, negative") << "-0.005" << true << -1LL;
        QTest::newRow("fifteen whole digits") << "999999999999999.99" << true << 99999999999999999LL;
        QTest::newRow("sixteen whole digits") << "1234567890123456.78" << true << 123456789012345678LL;
        QTest::newRow("zero") << "0.00" << true << 0LL;
        QTest::newRow("a sign alone") << "-" << true << 0LL;
        QTest::newRow("blanks around") << " 12.5 " << true << 1250LL;
        QTest::newRow("thousands commas") << "1,234.5" << true << 123450LL;
        QTest::newRow("an exponent") << "1.5e3" << true << 150000LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("letters") << "12a" << false << 0LL;
        QTest::newRow("two dots") << "1.2.3" << false << 0LL;
        QTest::newRow("two signs") << "--5" << false << 0LL;
        QTest::newRow("a sign inside") << "12-5" << false << 0LL;
        // Past the integer of cents: no amount, never one wrapped round or 0 read as valid.
        QTest::newRow("eighteen nines") << "999999999999999999" << false << 0LL;
        QTest::newRow("twenty nines, negative") << "-99999999999999999999" << false << 0LL;
        QTest::newRow("an exponent too large") << "1e30" << false << 0LL;
    }
    void fromText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qlonglong, cents);
        bool ok = !valid;
        QCOMPARE(db::Money::fromString(text, &ok).cents(), cents);
        QCOMPARE(ok, valid);
        // A number column read as text (PostgreSQL's numeric) gives the same amount.
        QCOMPARE(db::Money::fromVariant(QVariant(text)).cents(), cents);
    }
};

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
