// The charge-line pattern on a fixture: lines saved, a removed line voided, another desk's
// line surviving this desk's save, an emptied tab, closed-session lines left alone.
#include <QtTest>

#include <optional>

#include "frame/core/session.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "reception/chargetab.h"
#include "reception/visitnumbers.h"
#include "reception/visitsave.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "support/workstation.h"

using db::Money;
using reception::ChargeLine;

namespace {

const QString Pr = QStringLiteral("202403-00001");
db::Connection &conn() { return db::mainConnection(); }
int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

// The token becomes TmpRNDT on the ledger row and on the journal rows, so it is how the tests find
// a line again. Two lines of one tab need different tokens.
ChargeLine line(const QString &token, int price) {
    ChargeLine l;
    l.token = token;
    l.head = 119;
    l.details = QStringLiteral("Charge ") + token;
    l.price = Money::fromUnits(price);
    return l;
}

// Built afresh on each call with the same voucher token, so repeated saves in a test belong to one
// voucher unless the test changes it. The narration turns line A into "Charge A(PRNo:
// 202403-00001)", the text a later test looks for in the journal.
reception::ChargeTab tab() {
    reception::ChargeTab t{frame::Loc::OpdOtherCharges, Pr, QStringLiteral("VOUCHER0000000000001")};
    t.narration = [](const ChargeLine &l) { return l.details + QStringLiteral("(PRNo: ") + Pr + u')'; };
    return t;
}

// Puts the given lines into the tab, replacing any it already had, and saves as user 3 at DESK-A.
// Pass a tab of your own to change something other than the lines, such as the voucher token.
frame::SaveOutcome<reception::SavedCharges> saveTab(const reception::ChargeLines &lines, reception::ChargeTab t = tab()) {
    t.lines = lines;
    return reception::saveChargeTab(t, testsupport::saveContext(3, "DESK-A", testsupport::Workstation::defaultMoment()), conn());
}

// Reads the lines back from the ledger, as a desk does when it loads the tab. Tests start from
// this rather than from hand-built lines, because a later removal has to be of a line that was
// loaded.
reception::ChargeLines saved() { return reception::ChargeLines(reception::ledgerChargeLines(Pr, frame::Loc::OpdOtherCharges)); }

// Live means that at least one side is not zero. A charge has two such rows, its debit and its
// credit; voided rows are left out of the count.
int liveJournalLines(const QString &token) {
    return count("select count(*) from AccTransactions where TmpRNDT = ? and (DR <> 0 or CR <> 0)", {token});
}
// Voiding keeps the journal rows but zeroes both sides and replaces the description, so all three
// are checked. A deleted pair would count 0 here, not 2.
int voidedJournalLines(const QString &token) {
    return count("select count(*) from AccTransactions where TmpRNDT = ? and DR = 0 and CR = 0 and Description = ?",
                 {token, frame::VoidedChargeNarration});
}

}  // namespace

class TestChargeTab : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    // Each test starts with A at 100 and B at 200 already on file, written by the same save that
    // is under test. The database must be fresh before the workstation is set up on it.
    void init() {
        testdb::fresh();
        ws.emplace();
        frame::session().computerName = "DESK-A";
        reception::ChargeLines first;
        first.add(line("A", 100));
        first.add(line("B", 200));
        QVERIFY(saveTab(first).saved());
    }
    void cleanup() { ws.reset(); }

    void linesAreSavedOncePerToken() {
        reception::ChargeLines lines = saved();
        QCOMPARE(lines.lines().size(), 2);
        QVERIFY(lines.setDiscount("B", Money::fromUnits(50), 1));
        // B costs 200, so a discount of 201 is refused, and the 50 accepted just before stays in
        // force: the amount saved is 200 - 50 = 150.
        QVERIFY(!lines.setDiscount("B", Money::fromUnits(201), 1));
        QVERIFY(saveTab(lines).saved());
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {Pr}), 2);
        QCOMPARE(Money::fromVariant(conn().scalar("select AmountIn from PAccount where TmpRNDT = 'B'")), Money::fromUnits(150));
        QCOMPARE(liveJournalLines("B"), 2);
        // The debit total shows that the second save did not add to the first: 150, not 200 + 150
        // = 350.
        QCOMPARE(Money::fromVariant(conn().scalar("select sum(DR) from AccTransactions where TmpRNDT = 'B'")), Money::fromUnits(150));
        QCOMPARE(conn().scalar("select Description from AccTransactions where TmpRNDT = 'A' and DR <> 0").toString(),
                 QString("Charge A(PRNo: 202403-00001)"));
    }

    // Both sets are loaded before either is saved; that order makes the conflict. The first set
    // has never seen C, so its save must tell "removed here" (A) from "not known here" (C) and
    // void only the former.
    void aRemovedLineIsVoidedAndAnotherDesksLineSurvives() {
        reception::ChargeLines here = saved();      // this desk loads A and B
        reception::ChargeLines there = saved();     // another desk adds C meanwhile
        there.add(line("C", 300));
        QVERIFY(saveTab(there).saved());
        here.remove("A");
        QVERIFY(saveTab(here).saved());
        QCOMPARE(count("select count(*) from PAccount where TmpRNDT = 'A'"), 0);
        QCOMPARE(voidedJournalLines("A"), 2);
        QCOMPARE(count("select count(*) from PAccount where TmpRNDT in ('B', 'C')"), 2);
        QCOMPARE(liveJournalLines("C"), 2);
    }

    void anEmptiedTabVoidsItsJournal() {
        reception::ChargeLines lines = saved();
        lines.remove("A");
        lines.remove("B");
        // The set is empty at this point, yet the save still has work to do: both stored lines
        // must leave the ledger and their journal rows must go to zero.
        QVERIFY(saveTab(lines).saved());
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {Pr}), 0);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and (DR <> 0 or CR <> 0)", {Pr}), 0);
    }

    void closedSessionLinesStayAsCharged() {
        // Moves A out of the session it was charged in. This comes before the lines are loaded, so
        // that the loaded line carries the changed session number.
        conn().execute("update PAccount set SnID = 5 where TmpRNDT = 'A'");
        reception::ChargeLines lines = saved();
        // A discount of 10 is well within A's price of 100, so the amount is not what gets it
        // refused; the line's session is.
        QVERIFY(!lines.setDiscount("A", Money::fromUnits(10), 1));
        lines.remove("A");
        QVERIFY(saveTab(lines).saved());
        // The removal from the set has no effect on file: the ledger row is still there and both
        // journal rows keep their amounts.
        QCOMPARE(count("select count(*) from PAccount where TmpRNDT = 'A'"), 1);
        QCOMPARE(liveJournalLines("A"), 2);
    }

    void noOpenSessionRefuses() {
        // Done after init has saved its two lines, since that save needs the open session.
        conn().execute("update AccSessions set Act = 0 where SecID = 1");
        reception::ChargeLines lines = saved();
        lines.add(line("D", 10));
        const auto r = saveTab(lines);
        QVERIFY(r.refusal());
        QCOMPARE(r.refusal()->text, reception::NoSessionText);
        QCOMPARE(count("select count(*) from PAccount where TmpRNDT = 'D'"), 0);
    }

    // A code the visit has no token for yet takes one drawn in the save, on the new line's
    // ledger row and journal pair alike; the saved lines keep theirs.
    void aTabWithoutATokenDrawsOne() {
        reception::ChargeLines lines = saved();
        lines.add(line("E", 70));
        reception::ChargeTab blank = tab();
        blank.voucherToken.clear();
        const auto r = saveTab(lines, blank);
        QVERIFY(r.saved());
        const QString drawn = r.saved()->token;
        // Same length as the fixed token of tab(), and the next check makes sure it is a different
        // one.
        QCOMPARE(drawn.size(), 20);
        QVERIFY(drawn != tab().voucherToken);
        QCOMPARE(count("select count(*) from PAccount where TmpRNDT = 'E' and RNDT = ? and UID = 3 and CompN = 'DESK-A'", {drawn}), 1);
        QCOMPARE(count("select count(*) from AccTransactions where TmpRNDT = 'E' and RNDT = ?", {drawn}), 2);
        // Line A was saved again in the same call, yet its row still has the token from init, not
        // the drawn one.
        QCOMPARE(count("select count(*) from PAccount where TmpRNDT = 'A' and RNDT = ?", {tab().voucherToken}), 1);
    }
};

QTEST_MAIN(TestChargeTab)
#include "tst_chargetab.moc"
