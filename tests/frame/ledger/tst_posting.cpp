// Journal posting: pairs that always balance and never stay one-sided, the rewrite of a
// reception charge's lines, the visit-line key of consultation charges, and the void.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
#include "support/journalline.h"
#include "support/testdb.h"

using frame::TransactionPair;
using frame::TransactionParams;

namespace {

// The three ways to post a pair, as test data. Add always appends. Update rewrites the lines that
// carry the same line token (TmpRNDT), whatever their serial. UpdatePat goes by PR number and
// serial instead and ignores the line token. rewriteKeepsOneLinePerKey pins these keys down.
enum class Procedure { Add, Update, UpdatePat };

void post(Procedure procedure, const TransactionPair &pair) {
    switch (procedure) {
    case Procedure::Add: frame::AddTransactions(pair); break;
    case Procedure::Update: frame::UpdateTransactions(pair); break;
    case Procedure::UpdatePat: frame::UpdatePatTransactions(pair); break;
    }
}

// A charge line of a visit, as the registration screen posts it.
TransactionParams chargeLine(const QString &token, int serial, const QString &prNo = QStringLiteral("202405-00123")) {
    // Title, debit and credit are left unset here. They come from makePair(), or from the test
    // itself when it writes a lone line.
    TransactionParams p;
    p.AccPr = 3;
    p.PrD = 20240500123LL;  // wider than 32 bits on purpose
    p.RND = QStringLiteral("RNDTOKEN000000000001");
    p.LC = frame::Loc::OpdLaboratory;
    p.TrD = QDate(2024, 5, 17);
    p.TrTm = QTime(14, 5, 9);
    // The apostrophe in D'Souza is deliberate: the narration reaches the table unchanged only if
    // it is handled as a value and not pasted into the statement text.
    p.Dsc = QStringLiteral("Cash Debit to D'Souza's test for (PRNo: ") + prNo + u')';
    p.RSN = serial;
    p.UD = 7;
    p.SND = 12;
    p.Inv = 0;
    p.PRN = prNo;
    p.TmpRND = token;
    p.LbN = 55;
    return p;
}

// The condition becomes part of the SQL text, so values belong in params. With no arguments it
// counts the whole journal.
int lineCount(const QString &condition = QStringLiteral("1 = 1"), const QVariantList &params = {}) {
    return db::mainConnection().scalar(QStringLiteral("select count(*) from AccTransactions where ") + condition, params).toInt();
}

// Makes the server refuse any line whose narration is "injected failure".
void injectFailure() {
    db::Connection &c = db::mainConnection();
    // SQLite takes one event per trigger, so two are made. Both %1 marks are replaced by the same
    // event, giving for instance fail_INSERT BEFORE INSERT. PostgreSQL needs a function, which a
    // single trigger then calls for both events. Updates are covered because a rewrite may change
    // a standing line instead of inserting one.
    if (testdb::backend() == db::Backend::Sqlite) {
        for (const char *event : {"INSERT", "UPDATE"})
            c.executeDirect(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %1 ON AccTransactions WHEN NEW.Description = 'injected failure' "
                                           "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                                .arg(QLatin1String(event)));
    } else {
        c.executeDirect(QStringLiteral("CREATE FUNCTION fail_line() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                       "IF NEW.Description = 'injected failure' THEN RAISE EXCEPTION 'injected failure'; END IF; "
                                       "RETURN NEW; END $$"));
        c.executeDirect(QStringLiteral("CREATE TRIGGER fail_line BEFORE INSERT OR UPDATE ON AccTransactions FOR EACH ROW EXECUTE FUNCTION fail_line()"));
    }
    // Posts made before the trigger existed may have left cached statements, so these are dropped
    // once the table's definition has changed.
    c.clearStatementCache();
}

struct Line {
    int accTid, refId;
    db::Money dr, cr;
    QString description;
};

QList<Line> linesOf(const QString &condition, const QVariantList &params) {
    QList<Line> lines;
    // TrID order is the order of writing, which lets callers tell the debit from the credit line
    // by index.
    db::Result r = db::mainConnection().query(
        QStringLiteral("select AccTID, RefID, DR, CR, Description from AccTransactions where %1 order by TrID").arg(condition), params);
    while (r.next())
        lines.append({r.value(0).toInt(), r.value(1).toInt(), db::Money::fromVariant(r.value(2)), db::Money::fromVariant(r.value(3)),
                      r.value(4).toString()});
    return lines;
}

}  // namespace

// Lets the enum travel through QTest::addColumn and QFETCH. The macro has to stand at global
// scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Procedure)

class TestPosting : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        // The fixed clock shares its day with chargeLine() but not its time: 09:30:00 against
        // 14:05:09. A line that took the clock can therefore be told from one that kept the time
        // it was given.
        ui::Clock::fix(QDateTime(QDate(2024, 5, 17), QTime(9, 30, 0)));
    }
    void cleanup() { ui::Clock::fix({}); }

    void pairWritesTwoBalancedLines_data() {
        QTest::addColumn<Procedure>("procedure");
        // Whole cents keep the amounts exact: 123456 stands for 1234.56. The zero rows show that a
        // pair with nothing to pay still writes both of its lines.
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("creditFirst");
        QTest::newRow("appended") << Procedure::Add << qint64(123456) << false;
        QTest::newRow("appended, credit line first") << Procedure::Add << qint64(99) << true;
        QTest::newRow("charge line") << Procedure::Update << qint64(250075) << false;
        QTest::newRow("visit line") << Procedure::UpdatePat << qint64(50000) << false;
        QTest::newRow("nothing to pay") << Procedure::Add << qint64(0) << false;
        QTest::newRow("charge line of nothing") << Procedure::Update << qint64(0) << false;
    }
    void pairWritesTwoBalancedLines() {
        QFETCH(Procedure, procedure);
        QFETCH(qint64, cents);
        QFETCH(bool, creditFirst);
        const db::Money amount = db::Money::fromCents(cents);
        TransactionPair pair = frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 4), frame::CashAccount, frame::LabTestsAccount, amount);
        pair.creditFirst = creditFirst;
        post(procedure, pair);

        // These columns must be equal on both halves of a pair. Four columns precede them in the
        // select, so the first is at index 4: PerID is 5, TrDate 8, Description 10, PRNo 13 and
        // TmpRNDT 15. Adding or moving a column shifts the indexes used below.
        const QString shared = QStringLiteral(
            "Acc_pID, PerID, RNDT, LOC, TrDate, TrTime, Description, RSNO, UID, PRNo, SnID, TmpRNDT, CSum, LabNo, InvNo");
        db::Result r = db::mainConnection().query(
            QStringLiteral("select AccTID, RefID, DR, CR, %1 from AccTransactions order by TrID").arg(shared));
        QList<QVariantList> rows = r.rows();
        QCOMPARE(rows.size(), 2);
        // Rows arrive in the order they were written, so with creditFirst the credit line is row 0
        // and the debit line row 1.
        const QVariantList &debit = creditFirst ? rows[1] : rows[0];
        const QVariantList &credit = creditFirst ? rows[0] : rows[1];
        QCOMPARE(debit[0].toInt(), frame::CashAccount);
        // Each line's RefID names the title on the other side of the pair, so the two lines point
        // at each other.
        QCOMPARE(debit[1].toInt(), frame::LabTestsAccount);
        QCOMPARE(credit[0].toInt(), frame::LabTestsAccount);
        QCOMPARE(credit[1].toInt(), frame::CashAccount);
        QCOMPARE(db::Money::fromVariant(debit[2]), amount);
        QCOMPARE(db::Money::fromVariant(debit[3]), db::Money());
        QCOMPARE(db::Money::fromVariant(credit[2]), db::Money());
        QCOMPARE(db::Money::fromVariant(credit[3]), amount);
        for (int i = 4; i < debit.size(); ++i) QCOMPARE(debit[i].toString(), credit[i].toString());

        // The shared values are those of the call, stored as values.
        QCOMPARE(debit[5].toLongLong(), 20240500123LL);
        QCOMPARE(db::toDate(debit[8]), QDate(2024, 5, 17));
        QCOMPARE(db::toTime(debit[9]), QTime(14, 5, 9));
        QCOMPARE(debit[10].toString(), QStringLiteral("Cash Debit to D'Souza's test for (PRNo: 202405-00123)"));
        QCOMPARE(debit[13].toString(), QStringLiteral("202405-00123"));
        QCOMPARE(debit[15].toString(), QStringLiteral("LINETOKEN000001"));
        // Reading the date back is not enough: it must also be stored in a form that a bound date
        // matches in a where clause, since searches by day depend on that.
        QCOMPARE(lineCount("TrDate = ?", {QDate(2024, 5, 17)}), 2);
    }

    void lineWithoutDateTakesTheClock() {
        // The token ".." is accepted here because AddTransactions() only appends and looks nothing
        // up by it. The rewriting procedures refuse the same token.
        TransactionParams p = chargeLine(QStringLiteral(".."), 0);
        p.TrD = {};
        p.TrTm = {};
        frame::AddTransactions(frame::makePair(p, frame::CashAccount, frame::PatientAdvanceAccount, db::Money::fromUnits(5)));
        db::Result r = db::mainConnection().query("select TrDate, TrTime from AccTransactions");
        // Both lines are checked, since a default filled in for one half alone would leave the
        // pair with differing times.
        for (int n = 0; n < 2; ++n) {
            QVERIFY(r.next());
            QCOMPARE(db::toDate(r.value(0)), QDate(2024, 5, 17));
            QCOMPARE(db::toTime(r.value(1)), QTime(9, 30, 0));
        }
    }

    void failureLeavesNeitherLine_data() {
        QTest::addColumn<Procedure>("procedure");
        QTest::addColumn<bool>("failOnCreditLine");  // else: the caller's save fails after the pair
        QTest::newRow("appended pair, second line refused") << Procedure::Add << true;
        QTest::newRow("charge line, second line refused") << Procedure::Update << true;
        QTest::newRow("visit line, second line refused") << Procedure::UpdatePat << true;
        QTest::newRow("appended pair, caller's save fails later") << Procedure::Add << false;
        QTest::newRow("charge line, caller's save fails later") << Procedure::Update << false;
    }
    void failureLeavesNeitherLine() {
        QFETCH(Procedure, procedure);
        QFETCH(bool, failOnCreditLine);
        // An earlier save of the same charge line must survive the failed rewrite intact.
        post(procedure, frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 1), frame::CashAccount, frame::LabTestsAccount,
                                        db::Money::fromUnits(100)));
        injectFailure();

        TransactionPair pair = frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 1), frame::CashAccount, frame::LabTestsAccount,
                                               db::Money::fromUnits(300));
        // Only the credit half carries the refused narration, so the debit half is acceptable on
        // its own. Without a transaction around the pair, it could stay behind alone.
        if (failOnCreditLine) pair.credit.Dsc = QStringLiteral("injected failure");
        bool failed = false;
        try {
            if (failOnCreditLine) {
                post(procedure, pair);
            } else {
                // The pair is posted inside the caller's own transaction and succeeds. The ledger
                // line after it is then refused, and save is destroyed without a commit. Posting
                // must therefore join an open transaction: had it committed by itself, the pair
                // would outlive the failed save.
                db::Transaction save;
                post(procedure, pair);
                TransactionParams ledger = chargeLine(QStringLiteral(".."), 9);
                ledger.Dsc = QStringLiteral("injected failure");
                testsupport::insertJournalLine(ledger);
                save.commit();
            }
        } catch (const db::Error &) {
            failed = true;
        }
        QVERIFY(failed);
        // The error must also close whatever transaction was open, or later work on this shared
        // connection would run inside it.
        QVERIFY(!db::mainConnection().inTransaction());
        const QList<Line> lines = linesOf("1 = 1", {});
        QCOMPARE(lines.size(), 2);
        // One side of each line is zero, so DR + CR is its amount. 100 on both lines means the
        // first save stands; 300 would mean the rewrite got through, and four lines that an
        // appended pair did.
        for (const Line &l : lines) QCOMPARE(l.dr + l.cr, db::Money::fromUnits(100));
    }

    void unbalancedPairIsRefused() {
        TransactionPair pair = frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 1), frame::CashAccount, frame::LabTestsAccount,
                                               db::Money::fromUnits(100));
        // The debit stays at 100 against a credit of 90. The refusal must come before the first
        // insert, which the empty journal confirms.
        pair.credit.CrM = db::Money::fromUnits(90);
        QVERIFY_THROWS_EXCEPTION(frame::UnbalancedPosting, frame::AddTransactions(pair));
        QCOMPARE(lineCount(), 0);
    }

    // A batch writes what its pairs posted one by one write: every column, in the same order.
    void aBatchWritesWhatSinglePostsWrite() {
        QList<TransactionPair> pairs;
        // The pairs differ so that single and batch posting are compared over mixed cases: pairs 2
        // and 5 have no date, 1 and 5 write the credit first, and odd ones credit another title.
        // Pair 5 combines all three. Amounts run from 0.37 for pair 0 to 60.37 for pair 6.
        for (int i = 0; i < 7; ++i) {
            // The serial is padded to six digits, so i = 3 gives LINETOKEN000003 and each pair has
            // a token of its own.
            TransactionParams p = chargeLine(QStringLiteral("LINETOKEN%1").arg(i, 6, 10, QChar(u'0')), i);
            if (i % 3 == 2) p.TrD = {}, p.TrTm = {};  // takes the clock
            TransactionPair pair = frame::makePair(p, frame::CashAccount, i % 2 ? frame::LabTestsAccount : frame::PatientAdvanceAccount,
                                                   db::Money::fromCents(1000 * i + 37));
            pair.creditFirst = i % 4 == 1;
            pairs << pair;
        }
        // TrID sorts the rows but is not selected: the batch is written after the single posts
        // were deleted, so its numbers may differ while the content must not.
        const QString everything = QStringLiteral(
            "select AccTID, RefID, DR, CR, Acc_pID, PerID, RNDT, LOC, TrDate, TrTime, Description, RSNO, UID, PRNo, SnID, TmpRNDT, CSum, "
            "LabNo, InvNo from AccTransactions order by TrID");
        for (const TransactionPair &pair : pairs) frame::AddTransactions(pair);
        const QList<QVariantList> single = db::mainConnection().query(everything).rows();
        db::mainConnection().execute("delete from AccTransactions");
        frame::AddTransactions(pairs);
        const QList<QVariantList> batch = db::mainConnection().query(everything).rows();
        // Seven pairs of two lines each. Checking the size first also keeps the loops below from
        // passing on an empty result.
        QCOMPARE(batch.size(), 14);
        for (int r = 0; r < batch.size(); ++r)
            for (int c = 0; c < batch[r].size(); ++c) QCOMPARE(batch[r][c].toString(), single[r][c].toString());
        // The day totals the journal keeps count the batch's lines too.
        QCOMPARE(db::mainConnection().scalar("select sum(Lines) from AccDayTotals").toInt(), 14);
    }

    // One unbalanced pair refuses the whole batch before anything is written.
    void aBatchWithAnUnbalancedPairWritesNothing() {
        QList<TransactionPair> pairs;
        for (int i = 0; i < 3; ++i)
            pairs << frame::makePair(chargeLine(QStringLiteral("LINETOKEN%1").arg(i), i), frame::CashAccount, frame::LabTestsAccount,
                                     db::Money::fromUnits(100));
        // The last pair is the faulty one on purpose. Checking each pair just before writing it
        // would already have stored four lines from the first two.
        pairs[2].debit.CrM = db::Money::fromUnits(1);
        QVERIFY_THROWS_EXCEPTION(frame::UnbalancedPosting, frame::AddTransactions(pairs));
        QCOMPARE(lineCount(), 0);
    }

    // A line posted on its own: the half a sale's token lacks, or an opening balance.
    void aLoneLineIsWrittenOnlyWhereItBalances_data() {
        QTest::addColumn<QString>("standing");   // the debit of the token's one line; empty: none
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<bool>("written");
        QTest::newRow("the missing half") << "100.00" << "0" << "100.00" << true;
        QTest::newRow("a cent short") << "100.00" << "0" << "99.99" << false;
        QTest::newRow("on the same side") << "100.00" << "100.00" << "0" << false;
        QTest::newRow("on both sides") << "100.00" << "100.00" << "100.00" << false;
        QTest::newRow("a half with nothing to complete") << "" << "0" << "100.00" << false;
    }
    void aLoneLineIsWrittenOnlyWhereItBalances() {
        QFETCH(QString, standing);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(bool, written);
        TransactionParams half = chargeLine(QStringLiteral(".."), 1);
        // RND is the token that ties the two halves of the sale together. The line token stays at
        // the placeholder and plays no part in finding the other half.
        half.RND = QStringLiteral("SALETOKEN");
        half.AccTD = frame::CashAccount;
        if (!standing.isEmpty()) {
            half.DrM = db::Money::fromString(standing);
            // Written straight to the table, because a debit without its credit is the very state
            // that AddMissingHalf() is there to complete.
            testsupport::insertJournalLine(half);
        }
        const int before = lineCount();
        // The same struct now becomes the second half. Both amounts are set again below, so the
        // debit of the standing line does not carry over into it.
        half.AccTD = frame::SalesAccount;
        half.DrM = db::Money::fromString(debit);
        half.CrM = db::Money::fromString(credit);
        if (written) {
            frame::AddMissingHalf(half);
            QCOMPARE(lineCount(), before + 1);
        } else {
            // Refused cases leave the token's lines unequal or have nothing to complete. A credit
            // of 99.99 against the standing 100.00 would be a cent short, and a second debit of
            // 100.00 would make 200.00 against nothing.
            QVERIFY_THROWS_EXCEPTION(frame::UnbalancedPosting, frame::AddMissingHalf(half));
            QCOMPARE(lineCount(), before);
            QVERIFY(!db::mainConnection().inTransaction());
        }
        // An opening balance stands alone, on one side only.
        TransactionParams opening = chargeLine(QStringLiteral(".."), 0);
        opening.AccTD = frame::PayableAccount;
        opening.CrM = db::Money::fromUnits(40);
        frame::AddOpeningBalance(opening);
        // The credit of 40 is still set, so this line has 40 on both sides. It is refused although
        // the sides are equal, and the count below stays at the one line accepted before.
        opening.DrM = db::Money::fromUnits(40);
        QVERIFY_THROWS_EXCEPTION(frame::UnbalancedPosting, frame::AddOpeningBalance(opening));
        QCOMPARE(lineCount("AccTID = ?", {frame::PayableAccount}), 1);
    }

    void rewriteKeepsOneLinePerKey_data() {
        QTest::addColumn<Procedure>("procedure");
        QTest::addColumn<QString>("change");   // what the second save changes besides the amount
        // Two lines mean that the second save replaced the first; four mean that it was taken as a
        // different charge and stands beside it. A case therefore shows whether the changed field
        // belongs to the procedure's key.
        QTest::addColumn<int>("linesAfter");
        QTest::newRow("charge line saved again") << Procedure::Update << "" << 2;
        QTest::newRow("charge line, other token") << Procedure::Update << "token" << 4;
        QTest::newRow("charge line, other serial") << Procedure::Update << "serial" << 2;
        QTest::newRow("visit line saved again") << Procedure::UpdatePat << "" << 2;
        QTest::newRow("visit line, other serial") << Procedure::UpdatePat << "serial" << 4;
        QTest::newRow("visit line, other PR number") << Procedure::UpdatePat << "prNo" << 4;
        QTest::newRow("visit line, other token") << Procedure::UpdatePat << "token" << 2;
        QTest::newRow("appended twice") << Procedure::Add << "" << 4;
    }
    void rewriteKeepsOneLinePerKey() {
        QFETCH(Procedure, procedure);
        QFETCH(QString, change);
        QFETCH(int, linesAfter);
        const bool visit = procedure == Procedure::UpdatePat;
        auto line = [&](const QString &token, int serial, const QString &prNo) {
            // Visit lines carry a dots-only token, which the key of UpdatePat does not use. For
            // the "other token" case the three dots become four, and the save must still find the
            // first pair.
            TransactionParams p = chargeLine(visit ? QStringLiteral("...") : token, serial, prNo);
            if (visit) p.LC = frame::Loc::OpdConsultation;
            if (visit && token != QLatin1String("LINETOKEN000001")) p.TmpRND = QStringLiteral("....");
            return p;
        };
        post(procedure, frame::makePair(line("LINETOKEN000001", 1, "202405-00123"), frame::CashAccount, frame::DoctorFeeHead,
                                        db::Money::fromUnits(100)));
        TransactionParams second = line(change == "token" ? "LINETOKEN000002" : "LINETOKEN000001", change == "serial" ? 2 : 1,
                                        change == "prNo" ? "202405-00124" : "202405-00123");
        // The narration marks the second save, so its lines can be picked out whether they
        // replaced the first pair or were added to it.
        second.Dsc = QStringLiteral("second save");
        post(procedure, frame::makePair(second, frame::CashAccount, frame::DoctorFeeHead, db::Money::fromCents(25075)));

        QCOMPARE(lineCount(), linesAfter);
        const QList<Line> latest = linesOf("Description = ?", {QStringLiteral("second save")});
        QCOMPARE(latest.size(), 2);
        QCOMPARE(latest[0].dr, db::Money::fromCents(25075));
        QCOMPARE(latest[1].cr, db::Money::fromCents(25075));
        // The journal still balances.
        QCOMPARE(db::mainConnection().scalar("select count(*) from AccTransactions group by RSNO having sum(DR) <> sum(CR)").isValid(), false);
    }

    void rewriteFoldsLinesWrittenTwice() {
        // Two copies of one charge line, as a desk that inserted directly could have left them.
        TransactionParams old = chargeLine(QStringLiteral("LINETOKEN000001"), 1);
        old.AccTD = frame::CashAccount;
        old.DrM = db::Money::fromUnits(100);
        // The two copies put 200 on the debit side with no credit at all. After the rewrite one
        // cash debit of 40 faces one credit of 40, so the difference is zero. Had the second copy
        // survived, the journal would be off by 100.
        testsupport::insertJournalLine(old);
        testsupport::insertJournalLine(old);
        frame::UpdateTransactions(frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 1), frame::CashAccount, frame::LabTestsAccount,
                                                  db::Money::fromUnits(40)));
        QCOMPARE(lineCount("TmpRNDT = ? and AccTID = ?", {QStringLiteral("LINETOKEN000001"), frame::CashAccount}), 1);
        QCOMPARE(db::Money::fromVariant(db::mainConnection().scalar("select sum(DR) - sum(CR) from AccTransactions")), db::Money());
    }

    void removedChargeIsVoided() {
        for (const char *token : {"LINETOKEN000001", "LINETOKEN000002"})
            frame::UpdateTransactions(frame::makePair(chargeLine(QString::fromLatin1(token), 1), frame::CashAccount, frame::LabTestsAccount,
                                                      db::Money::fromUnits(300)));
        // The return value counts lines, not charges: one charge has a debit and a credit line.
        QCOMPARE(frame::VoidReceptionCharge(QStringLiteral("LINETOKEN000001")), 2);

        db::Result r = db::mainConnection().query("select DR, CR, Description, RNDT from AccTransactions where TmpRNDT = ?",
                                                  {QStringLiteral("LINETOKEN000001")});
        int voided = 0;
        while (r.next()) {
            ++voided;
            QCOMPARE(db::Money::fromVariant(r.value(0)), db::Money());
            QCOMPARE(db::Money::fromVariant(r.value(1)), db::Money());
            // The narration is compared as literal text here, while other tests use
            // frame::VoidedChargeNarration. A changed constant is thus noticed, which matters for
            // lines already stored with this wording.
            QCOMPARE(r.value(2).toString(), QStringLiteral("Transaction Deleted while updating Receiption Record"));
            // Voiding clears the amounts and replaces the narration but keeps the visit's token,
            // so the line can still be traced to its visit.
            QCOMPARE(r.value(3).toString(), QStringLiteral("RNDTOKEN000000000001"));
        }
        QCOMPARE(voided, 2);
        const QList<Line> kept = linesOf("TmpRNDT = ?", {QStringLiteral("LINETOKEN000002")});
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[0].dr, db::Money::fromUnits(300));
    }

    void tabLeftEmptyVoidsItsLocation() {
        // Three charges of one PR number: two in the laboratory under lab numbers 55 and 56, and
        // one at another location. They separate the narrow void from the wide one.
        TransactionParams lab = chargeLine(QStringLiteral("LINETOKEN000001"), 1);
        TransactionParams otherOrder = chargeLine(QStringLiteral("LINETOKEN000002"), 1);
        otherOrder.LbN = 56;
        TransactionParams other = chargeLine(QStringLiteral("LINETOKEN000003"), 1);
        other.LC = frame::Loc::OpdOtherCharges;
        for (const TransactionParams &p : {lab, otherOrder, other})
            frame::UpdateTransactions(frame::makePair(p, frame::CashAccount, frame::LabTestsAccount, db::Money::fromUnits(10)));

        // With a lab number, only the two lines of that order are voided and order 56 keeps its
        // amounts.
        QCOMPARE(frame::VoidReceptionCharges(QStringLiteral("202405-00123"), frame::Loc::OpdLaboratory, 55), 2);
        QCOMPARE(lineCount("Description = ?", {frame::VoidedChargeNarration}), 2);
        // Without a lab number the whole location is taken. The result is 4 and not 2 because the
        // lines voided a moment ago match again and are counted again.
        QCOMPARE(frame::VoidReceptionCharges(QStringLiteral("202405-00123"), frame::Loc::OpdLaboratory), 4);
        QCOMPARE(lineCount("DR + CR > 0 and LOC = ?", {frame::Loc::OpdOtherCharges}), 2);
    }

    // Vouchers carry the placeholder token ".." and PR number "00": a rewrite keyed by one of
    // them would rewrite (and fold away) every voucher line, so it is refused untouched.
    void rewriteRefusesPlaceholderKeys_data() {
        QTest::addColumn<Procedure>("procedure");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("prNo");
        QTest::newRow("charge pair, two dots") << Procedure::Update << ".." << "202405-00123";
        QTest::newRow("charge pair, three dots") << Procedure::Update << "..." << "202405-00123";
        QTest::newRow("charge pair, empty token") << Procedure::Update << "" << "202405-00123";
        QTest::newRow("visit pair, PR number 00") << Procedure::UpdatePat << "..." << "00";
        QTest::newRow("visit pair, PR number 000") << Procedure::UpdatePat << "..." << "000";
        QTest::newRow("visit pair, PR number 0") << Procedure::UpdatePat << "..." << "0";
    }
    void rewriteRefusesPlaceholderKeys() {
        QFETCH(Procedure, procedure);
        QFETCH(QString, token);
        // The vouchers are given neither a line token nor a PR number, so they hold the defaults
        // that a careless rewrite would match.
        QFETCH(QString, prNo);
        // Two general vouchers, as the voucher screen posts them.
        for (const char *amount : {"1000.00", "2000.00"}) {
            TransactionParams v;
            v.AccPr = 1;
            v.RND = QStringLiteral("VOUCHER%1").arg(QLatin1String(amount));
            v.LC = frame::Loc::GeneralVoucher;
            frame::AddTransactions(frame::makePair(v, frame::CashAccount, 200, db::Money::fromString(QLatin1String(amount))));
        }
        TransactionParams p = chargeLine(token, 0, prNo);
        // The visit case uses the vouchers' own location, so a key that included the location
        // would still hit them. The refusal has to come from the PR number itself.
        p.LC = procedure == Procedure::UpdatePat ? frame::Loc::GeneralVoucher : frame::Loc::OpdLaboratory;
        const TransactionPair charge = frame::makePair(p, frame::CashAccount, frame::LabTestsAccount, db::Money::fromUnits(50));
        QVERIFY_THROWS_EXCEPTION(db::Error, post(procedure, charge));
        QVERIFY(!db::mainConnection().inTransaction());
        const QList<Line> lines = linesOf("1 = 1", {});
        // Two vouchers of two lines each, with their amounts checked one by one: folding would
        // show in the count and rewriting in the amounts.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].dr, db::Money::fromUnits(1000));
        QCOMPARE(lines[1].cr, db::Money::fromUnits(1000));
        QCOMPARE(lines[2].dr, db::Money::fromUnits(2000));
        QCOMPARE(lines[3].cr, db::Money::fromUnits(2000));
        QCOMPARE(lineCount("AccTID = ?", {frame::LabTestsAccount}), 0);
    }

    // A charge line keeps its token when its test or head changes: its old title's line is
    // voided, so the journal holds one balanced pair for the charge.
    void chargeSavedUnderAnotherTitle_data() {
        QTest::addColumn<int>("debitBefore");
        QTest::addColumn<int>("creditBefore");
        QTest::addColumn<int>("debitAfter");
        QTest::addColumn<int>("creditAfter");
        // The number of old titles that the new pair no longer uses. Swapping the titles gives 0,
        // since both are still in use and their lines only change sides.
        QTest::addColumn<int>("voided");
        QTest::newRow("another test's title") << frame::CashAccount << frame::LabTestsAccount << frame::CashAccount << frame::XRayAccount << 1;
        QTest::newRow("another debit title") << frame::CashAccount << frame::LabTestsAccount << frame::ReceivableAccount << frame::LabTestsAccount << 1;
        QTest::newRow("both titles") << frame::CashAccount << frame::LabTestsAccount << frame::ReceivableAccount << frame::XRayAccount << 2;
        QTest::newRow("titles swapped") << frame::CashAccount << frame::LabTestsAccount << frame::LabTestsAccount << frame::CashAccount << 0;
    }
    void chargeSavedUnderAnotherTitle() {
        QFETCH(int, debitBefore);
        QFETCH(int, creditBefore);
        QFETCH(int, debitAfter);
        QFETCH(int, creditAfter);
        QFETCH(int, voided);
        // Another charge of the visit under the old title stays as it is.
        frame::UpdateTransactions(frame::makePair(chargeLine(QStringLiteral("LINETOKEN000009"), 2), debitBefore, creditBefore, db::Money::fromUnits(70)));
        frame::UpdateTransactions(frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 1), debitBefore, creditBefore, db::Money::fromUnits(300)));
        frame::UpdateTransactions(frame::makePair(chargeLine(QStringLiteral("LINETOKEN000001"), 1), debitAfter, creditAfter, db::Money::fromUnits(300)));

        const QString token = QStringLiteral("LINETOKEN000001");
        QCOMPARE(lineCount("TmpRNDT = ? and Description = ? and DR = 0 and CR = 0", {token, frame::VoidedChargeNarration}), voided);
        // Two lines carry amounts however many were voided. When both titles change, the token
        // ends up with four lines: two live and two of zero.
        QCOMPARE(lineCount("TmpRNDT = ? and DR + CR > 0", {token}), 2);
        QCOMPARE(lineCount("TmpRNDT = ? and AccTID = ? and DR = 300", {token, debitAfter}), 1);
        QCOMPARE(lineCount("TmpRNDT = ? and AccTID = ? and CR = 300", {token, creditAfter}), 1);
        const QString sums = QStringLiteral("select %1 from AccTransactions where TmpRNDT = ?");
        db::Connection &c = db::mainConnection();
        // The sums include the voided lines, which add nothing. Had an old title kept its 300, one
        // side would come to 600. The sum expression is chosen by backend through
        // db::dialect::moneySum().
        QCOMPARE(db::Money::fromVariant(c.scalar(sums.arg(db::dialect::moneySum(c.backend(), "DR")), {token})), db::Money::fromUnits(300));
        QCOMPARE(db::Money::fromVariant(c.scalar(sums.arg(db::dialect::moneySum(c.backend(), "CR")), {token})), db::Money::fromUnits(300));
        QCOMPARE(lineCount("TmpRNDT = ? and DR + CR = 70", {QStringLiteral("LINETOKEN000009")}), 2);
    }

    void voidRefusesPlaceholders_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("two dots") << "..";
        QTest::newRow("three dots") << "...";
        QTest::newRow("empty") << "";
    }
    void voidRefusesPlaceholders() {
        QFETCH(QString, token);
        TransactionParams p = chargeLine(token, 1);
        // AddTransactions() accepts a placeholder token, so there are lines that a void by that
        // token would match. The refusal is thus tested with something to lose.
        frame::AddTransactions(frame::makePair(p, frame::CashAccount, frame::SalesAccount, db::Money::fromUnits(10)));
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::VoidReceptionCharge(token));
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::VoidReceptionCharges(QStringLiteral("00"), frame::Loc::OpdLaboratory));
        // Both lines must still hold their 10: a void that ran before the error was raised would
        // have set them to zero.
        QCOMPARE(lineCount("DR + CR = 10"), 2);
    }
};

QTEST_MAIN(TestPosting)
#include "tst_posting.moc"
