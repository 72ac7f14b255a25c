// The per-line charge save of the reception's charge tabs: ledger rows and journal pairs keyed
// by the line token, removed lines voided, closed-session lines kept, another desk's changes
// refused.
#include <QtTest>

#include <optional>

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "reception/chargelinesave.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "support/workstation.h"

using db::Money;

namespace {

db::Connection &conn() { return db::mainConnection(); }
const QString Pr = QStringLiteral("202403-00012");
const QString Voucher = QStringLiteral("VOUCHER-TOKEN-000001");
constexpr int Head = frame::MedicalServicesAccount;

frame::SaveContext ctx() { return testsupport::saveContext(7, "DESK-A", testsupport::Workstation::defaultMoment()); }

reception::ChargeLine line(const QString &token, int serial, const QString &price, const QString &discount = "0") {
    reception::ChargeLine l;
    l.token = token;
    l.account = Head;
    l.details = "Test " + token;
    l.code = "C" + token;
    l.narration = "Cash Debit to Test " + token + " for (PRNo: " + Pr + ")";
    l.price = Money::fromString(price);
    l.discount = Money::fromString(discount);
    l.serial = serial;
    l.refNo = serial;
    l.session = 1;
    l.prints = 2;
    return l;
}

reception::ChargeLineSave labSave(const QList<reception::ChargeLine> &lines, int order = 5) {
    reception::ChargeLineSave s;
    s.loc = frame::Loc::OpdLaboratory;
    s.prNo = Pr;
    s.voucherToken = Voucher;
    s.labNo = order;
    s.consultant = 3;
    s.lines = lines;
    return s;
}

// Every stored line of a save: as loaded again at the same desk.
reception::ChargeLineSave reloaded(reception::ChargeLineSave s) {
    for (reception::ChargeLine &l : s.lines) l.stored = true;
    return s;
}

QStringList ledger() {
    QStringList rows;
    db::Result r = conn().query("select TmpRNDT, ActNo, RefNO, CODE, Amount, Disc, AmountIn, AmtRec, LabNO, RNDT, ChmT, Prints, EID, SnID, "
                                "CompN, UID from PAccount order by TmpRNDT");
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < 16; ++i)
            cells << ((i >= 4 && i <= 7) ? Money::fromVariant(r.value(i)).toString() : r.value(i).toString());
        rows << cells.join('|');
    }
    return rows;
}

QStringList journal() {
    return testsupport::postings("", {}, {"TmpRNDT", "AccTID", "RefID", "DR", "CR", "RSNO", "PerID", "LabNo", "LOC", "RNDT", "SnID", "Description"},
                                 "TmpRNDT, AccTID");
}

QString narration(const QString &token) { return "Cash Debit to Test " + token + " for (PRNo: " + Pr + ")"; }

}  // namespace

class TestChargeLineSave : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        frame::session().userId = 7;
    }
    void cleanup() { ws.reset(); }

    // One ledger row and one pair per line; a second save of the same lines changes nothing.
    void linesBecomeRowsAndPairs() {
        const auto save = labSave({line("LINE-A", 1, "300", "50"), line("LINE-B", 2, "120")});
        QVERIFY(!reception::saveChargeLines(save, ctx(), conn()));
        const QStringList rows = {"LINE-A|100|1|CLINE-A|300.00|50.00|250.00|250.00|5|" + Voucher + "|0|2|3|1|DESK-A|7",
                                  "LINE-B|100|2|CLINE-B|120.00|0.00|120.00|120.00|5|" + Voucher + "|0|2|3|1|DESK-A|7"};
        const QStringList pairs = {"LINE-A|100|107|0.00|250.00|1|20240312|5|3|" + Voucher + "|1|" + narration("LINE-A"),
                                   "LINE-A|107|100|250.00|0.00|1|20240312|5|3|" + Voucher + "|1|" + narration("LINE-A"),
                                   "LINE-B|100|107|0.00|120.00|2|20240312|5|3|" + Voucher + "|1|" + narration("LINE-B"),
                                   "LINE-B|107|100|120.00|0.00|2|20240312|5|3|" + Voucher + "|1|" + narration("LINE-B")};
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);

        QVERIFY(!reception::saveChargeLines(reloaded(save), ctx(), conn()));
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // A line removed at this desk loses its row and keeps its pair at 0 under the voided text;
    // the line after it, renumbered, is rewritten under its new serial.
    void aRemovedLineIsVoided() {
        QVERIFY(!reception::saveChargeLines(labSave({line("LINE-A", 1, "300"), line("LINE-B", 2, "120")}), ctx(), conn()));
        auto second = reloaded(labSave({line("LINE-B", 1, "120")}));
        second.removedTokens = {"LINE-A"};
        QVERIFY(!reception::saveChargeLines(second, ctx(), conn()));
        QCOMPARE(conn().scalar("select count(*) from PAccount").toInt(), 1);
        QCOMPARE(conn().scalar("select RefNO from PAccount where TmpRNDT = 'LINE-B'").toInt(), 1);
        QCOMPARE(testsupport::postings("TmpRNDT = 'LINE-A'", {}, {"DR", "CR", "Description"}),
                 QStringList({"0.00|0.00|" + frame::VoidedChargeNarration, "0.00|0.00|" + frame::VoidedChargeNarration}));
        QCOMPARE(testsupport::postings("TmpRNDT = 'LINE-B'", {}, {"RSNO", "DR", "CR"}, "AccTID"),
                 QStringList({"1|0.00|120.00", "1|120.00|0.00"}));
    }

    // A charge of a closed session keeps its row and pair as they were, whatever the desk shows.
    void aClosedSessionsLineStaysAsCharged() {
        QVERIFY(!reception::saveChargeLines(labSave({line("LINE-A", 1, "300")}), ctx(), conn()));
        const QStringList rows = ledger(), pairs = journal();
        conn().execute("update AccSessions set Act = 0 where SecID = 1");
        conn().execute("insert into AccSessions (SNID, SecID, Act) values (2, 1, 1)");
        auto later = reloaded(labSave({line("LINE-A", 1, "300", "100")}));
        QVERIFY(!reception::saveChargeLines(later, ctx(), conn()));
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // Rows this desk did not load, or loaded rows gone meanwhile, refuse the save whole.
    void anotherDesksChangeIsRefused_data() {
        QTest::addColumn<bool>("addedElsewhere");
        QTest::newRow("a line added at another desk") << true;
        QTest::newRow("a line removed at another desk") << false;
    }
    void anotherDesksChangeIsRefused() {
        QFETCH(bool, addedElsewhere);
        QVERIFY(!reception::saveChargeLines(labSave({line("LINE-A", 1, "300"), line("LINE-B", 2, "120")}), ctx(), conn()));
        // This desk loaded the order with A and B, and adds C.
        auto here = reloaded(labSave({line("LINE-A", 1, "300", "10"), line("LINE-B", 2, "120")}));
        here.lines << line("LINE-C", 3, "80");
        // Meanwhile the other desk, which loaded A and B too, saves.
        auto there = reloaded(labSave({line("LINE-A", 1, "300"), line("LINE-B", 2, "120")}));
        if (addedElsewhere) there.lines << line("LINE-D", 3, "90");
        else {
            there.lines.removeLast();
            there.removedTokens = {"LINE-B"};
        }
        QVERIFY(!reception::saveChargeLines(there, ctx(), conn()));
        const QStringList rows = ledger(), pairs = journal();

        const reception::MaybeRefusal refused = reception::saveChargeLines(here, ctx(), conn());
        QVERIFY(refused);
        QCOMPARE(refused->text, reception::ChargesChangedElsewhereText);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // The special-diagnostic kind: the item serial as party, no order, SNO2 on the new row.
    void aPartyPerLineAndNoOrder() {
        auto s = labSave({line("LINE-A", 1, "300")}, 0);
        s.loc = frame::Loc::OpdSpecialDiagnostics;
        s.lines[0].party = 44;
        s.lines[0].refNo = 44;
        s.lines[0].serial2 = 1;
        QVERIFY(!reception::saveChargeLines(s, ctx(), conn()));
        QCOMPARE(testsupport::postings("", {}, {"PerID", "LabNo", "LOC", "RSNO"}), QStringList({"44|0|7|1", "44|0|7|1"}));
        QCOMPARE(conn().scalar("select RefNO * 100 + SNO2 from PAccount").toInt(), 4401);
    }

    // A tab saved without lines voids what its scope still has in the journal; another order's
    // charges stay.
    void noLinesVoidsTheScopeOnly() {
        QVERIFY(!reception::saveChargeLines(labSave({line("LINE-A", 1, "300")}, 5), ctx(), conn()));
        QVERIFY(!reception::saveChargeLines(labSave({line("LINE-B", 1, "120")}, 6), ctx(), conn()));
        auto empty = labSave({}, 5);
        empty.removedTokens = {"LINE-A"};
        QVERIFY(!reception::saveChargeLines(empty, ctx(), conn()));
        QCOMPARE(conn().scalar("select count(*) from PAccount where LabNO = 5").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from PAccount where LabNO = 6").toInt(), 1);
        QCOMPARE(testsupport::postings("LabNo = 6", {}, {"DR", "CR"}, "AccTID"), QStringList({"0.00|120.00", "120.00|0.00"}));
        QCOMPARE(testsupport::postings("LabNo = 5", {}, {"DR", "CR"}), QStringList({"0.00|0.00", "0.00|0.00"}));
    }
};

QTEST_GUILESS_MAIN(TestChargeLineSave)
#include "tst_chargelinesave.moc"
