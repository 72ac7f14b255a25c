// A voucher posted in one piece, and the statement built in the work table with its running
// balance.
#include <QtTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/qrydes.h"
#include "frame/ledger/voucherposting.h"
#include "platform/db/connection.h"
#include "platform/ui/clock.h"
#include "support/atdesk.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }
db::Money money(const char *text) { return db::Money::fromString(QString::fromLatin1(text)); }

frame::VoucherLine line(int account, qint64 party, const QString &text, const char *debit, const char *credit) {
    return {account, QString(), party, text, money(debit), money(credit)};
}

// The voucher posted by user 4 at DESK1 now, the session being elsewhere.
QString post(const frame::VoucherLines &lines, const frame::VoucherPosting &posting) {
    return frame::postVoucher({lines, posting}, testsupport::saveContext(4, QStringLiteral("DESK1"), ui::Clock::now()), conn()).saved()->token;
}

// Makes every insert of a journal line with this narration fail.
void failOn(const QString &narration) { testsupport::failInsertsWhen(QStringLiteral("AccTransactions"), QStringLiteral("new.Description = '%1'").arg(narration)); }

}  // namespace

class TestVoucherPosting : public QObject {
    Q_OBJECT


private slots:
    void init() {
        testdb::fresh();
        testsupport::sessionElsewhere();
    }

    void aVoucherIsOneTokenAndItsLinesInOrder() {
        const QString token = post({line(frame::BankAccount, 3, "it's the bank", "500", "0"),
                                                  line(frame::CashAccount, 0, "cash", "0", "500")},
                                                 {.location = frame::Loc::BankLedger});
        QCOMPARE(token.size(), 20);
        // Both lines under the one token, at the voucher's location, by its user on its day.
        const QString today = ui::Clock::today().toString(Qt::ISODate);
        QCOMPARE(testsupport::postings({"AccTID", "PerID", "RNDT", "LOC", "Description", "DR", "CR", "RefID", "RSNO", "UID", "SnID", "PRNo",
                                        "TmpRNDT", "TrDate"}),
                 QStringList({testsupport::posted({frame::BankAccount, 3, token, frame::Loc::BankLedger, "it's the bank", "500.00", "0.00",
                                                   0, 0, 4, 0, "00", "..", today}),
                              testsupport::posted({frame::CashAccount, 0, token, frame::Loc::BankLedger, "cash", "0.00", "500.00", 0, 0,
                                                   4, 0, "00", "..", today})}));
    }

    void aFailingLineLeavesNoLine() {
        failOn("third");
        QVERIFY_THROWS_EXCEPTION(db::Error, post({line(frame::CashAccount, 0, "first", "100", "0"),
                                                                line(frame::SalesAccount, 0, "second", "0", "50"),
                                                                line(frame::SalesAccount, 0, "third", "0", "50")},
                                                               {.location = frame::Loc::GeneralVoucher}));
        QCOMPARE(testsupport::postings({"Description"}), QStringList());
    }

    void runningBalanceTexts_data() {
        QTest::addColumn<QStringList>("amounts");   // "+debit" or "-credit" per line
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("a first credit") << QStringList{"-1500", "+500"} << QStringList{"[-1500]", "[-1000]"};
        QTest::newRow("half a unit away from zero") << QStringList{"+2.50"} << QStringList{"3"};
        QTest::newRow("a negative half away from zero") << QStringList{"-2.50"} << QStringList{"[-3]"};
        QTest::newRow("balanced ends on nought") << QStringList{"+700", "-300", "-400"} << QStringList{"700", "400", "[0]"};
        // Each balance is the rounded one before it plus the line, rounded again: two halves
        // make 1 and then 2, not the 1 the exact sum would round to.
        QTest::newRow("halves carried as rounded") << QStringList{"+0.50", "+0.50"} << QStringList{"1", "2"};
        QTest::newRow("a rounded debt settled") << QStringList{"-0.50", "+1.00"} << QStringList{"[-1]", "[0]"};
        QTest::newRow("a half towards a deeper debt") << QStringList{"-3.00", "+0.50"} << QStringList{"[-3]", "[-3]"};
        QTest::newRow("cents below a half dropped at each line") << QStringList{"+1.49", "+0.02"} << QStringList{"1", "1"};
    }
    void runningBalanceTexts() {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, balances);
        frame::VoucherLines lines;
        for (const QString &a : amounts) {
            const db::Money m = db::Money::fromString(a.mid(1));
            lines << frame::VoucherLine{frame::BankAccount, {}, 1, a, a.startsWith(u'+') ? m : db::Money(), a.startsWith(u'-') ? m : db::Money()};
        }
        post(lines, {.location = frame::Loc::BankLedger});
        const db::Statement rows = frame::QryDes({"select TrID, TrDate, Description, DR, CR, UID from AccTransactions order by TrID", {}});
        db::Result r = conn().query(rows);
        QStringList shown;
        int sno = 0;
        while (r.next()) {
            QCOMPARE(r.value(0).toInt(), ++sno);
            shown << r.value(5).toString();
        }
        QCOMPARE(shown, balances);
    }

    void aStatementReplacesOnlyThisComputersRows() {
        const testsupport::AtDesk desk(QStringLiteral("DESK1"));  // the statement's work rows are this workstation's
        conn().execute("insert into General (SNO, A1, CompN) values (1, 'label', 'DESK1')");
        conn().execute("insert into General (SNO, A1, CompN) values (1, 'label', 'DESK2')");
        frame::QryDes({"select TrID, TrDate, Description, DR, CR, UID from AccTransactions order by TrID", {}});
        QCOMPARE(conn().scalar("select count(*) from General where CompN = 'DESK1'").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from General where CompN = 'DESK2'").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestVoucherPosting)
#include "tst_voucherposting.moc"
