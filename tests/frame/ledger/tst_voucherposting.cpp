// A voucher posted in one piece, and the statement built in the work table with its running
// balance.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/qrydes.h"
#include "frame/ledger/voucherposting.h"
#include "platform/db/connection.h"
#include "platform/ui/clock.h"
#include "support/atdesk.h"
#include "support/faults.h"
#include "support/journalline.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }
db::Money money(const char *text) { return db::Money::fromString(QString::fromLatin1(text)); }

// Amounts come in as text and are parsed to Money, so the cases spell out their cents without a
// floating-point literal. The second member stays empty.
frame::VoucherLine line(int account, qint64 party, const QString &text, const char *debit, const char *credit) {
    return {account, QString(), party, text, money(debit), money(credit)};
}

// The voucher posted by user 4 at DESK1 now, the session being elsewhere.
QString post(const frame::VoucherLines &lines, const frame::VoucherPosting &posting) {
    // saved() is dereferenced without a check, so this suits vouchers that must post or throw; a
    // test that expects a refusal calls postVoucher itself.
    return frame::postVoucher({lines, posting}, testsupport::saveContext(4, QStringLiteral("DESK1"), ui::Clock::now()), conn()).saved()->token;
}

// "130:500.00:0" -> a line on title 130 debiting 500.00 and crediting nothing.
frame::VoucherLines typedLines(const QStringList &typed) {
    // Each text needs three fields parted by colons, since f[0] to f[2] are read without a length
    // check. The whole text also becomes the line's narration, and the party is 0.
    frame::VoucherLines lines;
    for (const QString &t : typed) {
        const QStringList f = t.split(u':');
        lines << frame::VoucherLine{f[0].toInt(), QString(), 0, t, db::Money::fromString(f[1]), db::Money::fromString(f[2])};
    }
    return lines;
}

// What a posting may have moved: the journal and the day totals its triggers keep.
QStringList ledgerState() {
    // Journal rows come first, then one "kept" row per title and day. The second query is ordered
    // so that two snapshots of the same data compare equal as lists. Posting 130:70:0 with
    // 107:0:70 gives two journal rows and two kept rows.
    QStringList state = testsupport::postings({}, {}, {"TrID", "AccTID", "DR", "CR", "RNDT"});
    db::Result r = conn().query("select AccTID, Dy, DrCents, CrCents, Lines from AccDayTotals order by AccTID, Dy");
    while (r.next()) state << QStringLiteral("kept %1/%2: %3/%4/%5").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                                        r.value(3).toString(), r.value(4).toString());
    return state;
}

// Makes every insert of a journal line with this narration fail.
void failOn(const QString &narration) { testsupport::failInsertsWhen(QStringLiteral("AccTransactions"), QStringLiteral("new.Description = '%1'").arg(narration)); }

}  // namespace

// The tests read the tables back as text and compare whole lists, so an extra, missing or
// reordered row fails as surely as a wrong amount. Functions ending in _data supply the rows for
// the test of the same name.
class TestVoucherPosting : public QObject {
    Q_OBJECT


private slots:
    // Qt Test runs this before each test function and each data row, so the counts and serial
    // numbers expected below start from a new database.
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
        // Amounts given as "500" and "0" read back with two decimals. User 4 comes from the save
        // context, not from the session, which init set elsewhere.
        QCOMPARE(testsupport::postings({"AccTID", "PerID", "RNDT", "LOC", "Description", "DR", "CR", "RefID", "RSNO", "UID", "SnID", "PRNo",
                                        "TmpRNDT", "TrDate"}),
                 QStringList({testsupport::posted({frame::BankAccount, 3, token, frame::Loc::BankLedger, "it's the bank", "500.00", "0.00",
                                                   0, 0, 4, 0, "00", "..", today}),
                              testsupport::posted({frame::CashAccount, 0, token, frame::Loc::BankLedger, "cash", "0.00", "500.00", 0, 0,
                                                   4, 0, "00", "..", today})}));
    }

    void aFailingLineLeavesNoLine() {
        // The voucher balances, 100 against 50 and 50, so it gets past the balance check and the
        // error arises at the third insert, after two lines have gone in.
        failOn("third");
        QVERIFY_THROWS_EXCEPTION(db::Error, post({line(frame::CashAccount, 0, "first", "100", "0"),
                                                                line(frame::SalesAccount, 0, "second", "0", "50"),
                                                                line(frame::SalesAccount, 0, "third", "0", "50")},
                                                               {.location = frame::Loc::GeneralVoucher}));
        QCOMPARE(testsupport::postings({"Description"}), QStringList());
    }

    void anUnbalancedVoucherIsRefusedWithNothingWritten_data() {
        QTest::addColumn<QStringList>("lines");   // title:debit:credit
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");            // the line refused, -1: the whole voucher
        const QString unequal = frame::DebitsUnequalCredits, both = frame::EitherDebitOrCredit;
        QTest::newRow("one line, no other side") << QStringList{"130:500:0"} << unequal << -1;
        QTest::newRow("only credits") << QStringList{"107:0:200", "136:0:300"} << unequal << -1;
        QTest::newRow("off by a cent") << QStringList{"130:500.00:0", "107:0:499.99"} << unequal << -1;
        QTest::newRow("a cent too much credited") << QStringList{"130:0.10:0", "107:0:0.11"} << unequal << -1;
        // Debits and credits are equal here, 500 to 500, so only the rule for a single line can
        // refuse it. The index counts from 0.
        QTest::newRow("debit and credit on one line") << QStringList{"130:500:500"} << both << 0;
        // The totals agree at 520 each. The refusal points at index 2, the third line, which fills
        // both sides.
        QTest::newRow("a two-sided line among balanced ones") << QStringList{"130:500:0", "107:0:500", "136:20:20"} << both << 2;
        // Debits are 100.01 + 5.00 = 105.01; credits are ten times 10 plus 5 = 105.00. The cent
        // must survive the summing of many lines.
        QTest::newRow("many lines, a cent apart")
            << QStringList{"130:100.01:0", "107:0:10", "107:0:10", "107:0:10", "107:0:10", "107:0:10", "107:0:10", "107:0:10",
                           "107:0:10", "107:0:10", "136:0:10", "136:5.00:0", "107:0:5"}
            << unequal << -1;
    }
    void anUnbalancedVoucherIsRefusedWithNothingWritten() {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QFETCH(int, line);
        post(typedLines({"130:70:0", "107:0:70"}), {.location = frame::Loc::BankLedger});   // a voucher already there
        // Taken after a good voucher, so the comparison also catches a refused posting that alters
        // day totals already kept.
        const QStringList before = ledgerState();
        QCOMPARE(before.size(), 4);   // two lines, two titles kept

        const frame::SaveContext ctx = testsupport::saveContext(4, QStringLiteral("DESK1"), ui::Clock::now());
        const auto outcome = frame::postVoucher({typedLines(lines), {.location = frame::Loc::GeneralVoucher}}, ctx, conn());
        QVERIFY(outcome.isRefused());
        QCOMPARE(outcome.refusal()->text, text);
        QCOMPARE(outcome.refusal()->line, line);
        QCOMPARE(ledgerState(), before);

        // The layer under the voucher refuses the same lines from any caller, as a fault.
        QList<frame::TransactionParams> params;
        for (const frame::VoucherLine &l : typedLines(lines)) {
            frame::TransactionParams p = ctx.journalLine();
            p.RND = QStringLiteral("UNBALANCED");
            p.AccTD = l.account;
            p.DrM = l.debit;
            p.CrM = l.credit;
            params << p;
        }
        // This layer reports the two-sided rows as unbalanced as well, though their totals agree:
        // 130:500:500 must throw here too.
        QVERIFY_THROWS_EXCEPTION(frame::UnbalancedPosting, frame::AddTransactions(params, conn()));
        QVERIFY(!conn().inTransaction());
        QCOMPARE(ledgerState(), before);
    }

    void aBalancedVoucherOfManyLinesPosts() {
        // 100.01 against 50 + 50 + 0.01. The two equal lines on 107 must stay two rows instead of
        // being merged into one.
        post(typedLines({"130:100.01:0", "107:0:50", "107:0:50", "136:0:0.01"}), {.location = frame::Loc::GeneralVoucher});
        QCOMPARE(testsupport::postings({"AccTID", "DR", "CR"}), QStringList({"130|100.01|0.00", "107|0.00|50.00", "107|0.00|50.00", "136|0.00|0.01"}));
        // No lines: nothing to post, nothing refused.
        QVERIFY(frame::postVoucher({{}, {}}, testsupport::saveContext(4, "DESK1", ui::Clock::now()), conn()).isEmpty());
    }

    // The text is the balance in whole units, and a rounded value of zero or less stands in
    // brackets: -2.50 gives [-3] and 0.30 gives [0].
    void runningBalanceTexts_data() {
        QTest::addColumn<QStringList>("amounts");   // "+debit" or "-credit" per line
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("a first credit") << QStringList{"-1500", "+500"} << QStringList{"[-1500]", "[-1000]"};
        QTest::newRow("half a unit away from zero") << QStringList{"+2.50"} << QStringList{"3"};
        QTest::newRow("a negative half away from zero") << QStringList{"-2.50"} << QStringList{"[-3]"};
        QTest::newRow("balanced ends on nought") << QStringList{"+700", "-300", "-400"} << QStringList{"700", "400", "[0]"};
        // The balance adds the exact amounts; only its text is rounded. Two halves make 1, and
        // the last balance is the lines' debits less their credits.
        QTest::newRow("halves added exactly") << QStringList{"+0.50", "+0.50"} << QStringList{"1", "1"};
        // The running sums are 1800, 1900.50 and 2001.00. Adding onto the rounded 1901 would end
        // on 2002.
        QTest::newRow("two cheques of a half each") << QStringList{"+1800", "+100.50", "+100.50"} << QStringList{"1800", "1901", "2001"};
        QTest::newRow("a half debt settled") << QStringList{"-0.50", "+1.00"} << QStringList{"[-1]", "1"};
        QTest::newRow("a half towards a deeper debt") << QStringList{"-3.00", "+0.50"} << QStringList{"[-3]", "[-3]"};
        // 1.49 shows as 1 and 1.51 as 2; continuing from the shown 1 would give 1.02 and show 1
        // again.
        QTest::newRow("cents below a half kept for the next line") << QStringList{"+1.49", "+0.02"} << QStringList{"1", "2"};
        QTest::newRow("below half a unit above nought") << QStringList{"+0.30"} << QStringList{"[0]"};
    }
    void runningBalanceTexts() {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, balances);
        // One party's side of many vouchers: the lines on its own title only, which balance nowhere.
        for (const QString &a : amounts) {
            // The sign picks the column and the rest is the amount: "-2.50" puts 2.50 in CrM and
            // leaves DrM as it was.
            const db::Money m = db::Money::fromString(a.mid(1));
            frame::TransactionParams line;
            line.AccTD = frame::BankAccount;
            line.PrD = 1;
            line.Dsc = a;
            (a.startsWith(u'+') ? line.DrM : line.CrM) = m;
            testsupport::insertJournalLine(line);
        }
        // QryDes fills the work table from this query and returns the statement that reads it. In
        // that result column 0 is the serial number, counted from 1, and column 5 holds the
        // balance text.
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
        // No journal line exists here, so the statement has no rows and what is left for DESK1 can
        // only be the old label, which must be gone.
        frame::QryDes({"select TrID, TrDate, Description, DR, CR, UID from AccTransactions order by TrID", {}});
        QCOMPARE(conn().scalar("select count(*) from General where CompN = 'DESK1'").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from General where CompN = 'DESK2'").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestVoucherPosting)
#include "tst_voucherposting.moc"
