// The one charge save of both desks: ledger rows (and, at the reception, journal pairs) keyed by
// the line token, removed lines voided, closed-session lines kept, another desk's changes
// refused, whichever desk, kind and session; and two desks saving one visit's charges at once.
#include <QTest>

#include <QRegularExpression>
#include <optional>
#include <tuple>

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "inpatient/admissioncharges.h"
#include "platform/db/connection.h"
#include "reception/chargesave.h"
#include "reception/generalcharges.h"
#include "reception/laborder.h"
#include "reception/otherchargestore.h"
#include "reception/settledcharges.h"
#include "support/deskrace.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/otherdesk.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "support/titlemadeanew.h"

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

reception::ChargeDocument labSave(const QList<reception::ChargeLine> &lines, int order = 5) {
    reception::ChargeDocument s = reception::chargeDocument(reception::ChargeDesk::Reception, reception::ChargeKind::Laboratory);
    s.prNo = Pr;
    s.voucherToken = Voucher;
    s.labNo = order;
    s.consultant = 3;
    s.lines = lines;
    return s;
}

// Every stored line of a save: as loaded again at the same desk.
reception::ChargeDocument reloaded(reception::ChargeDocument s) {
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

bool saves(const reception::ChargeDocument &document, const frame::SaveContext &context, db::Connection &c) {
    return reception::saveCharges(document, context, c).isSaved();
}


using reception::ChargeDesk;
using reception::ChargeKind;

// A desk's document of a kind with these lines, on the visit (its party number and its order 5
// for tests), under the voucher token.
reception::ChargeDocument documentOf(ChargeDesk desk, ChargeKind kind, const QList<reception::ChargeLine> &lines) {
    reception::ChargeDocument d = reception::chargeDocument(desk, kind);
    d.prNo = Pr;
    d.voucherToken = Voucher;
    d.labNo = kind == ChargeKind::Laboratory ? 5 : 0;
    d.consultant = 3;
    d.lines = lines;
    return d;
}

// "LOC:details:amount:disc:net:received:session" of the visit's rows, by line token.
QStringList chargedRows() {
    QStringList rows;
    db::Result r = conn().query("select LOC, Details, Amount, Disc, AmountIn, AmtRec, SnID from PAccount where PRNO = ? order by Details", {Pr});
    while (r.next())
        rows << QStringList{r.value(0).toString(), r.value(1).toString(), Money::fromVariant(r.value(2)).toString(0),
                            Money::fromVariant(r.value(3)).toString(0), Money::fromVariant(r.value(4)).toString(0),
                            Money::fromVariant(r.value(5)).toString(0), r.value(6).toString()}
                    .join(u':');
    return rows;
}

void closeTheSession(ChargeDesk desk) {
    const int cashDesk = desk == ChargeDesk::Reception ? 1 : 2;
    conn().execute("update AccSessions set Act = 0 where SecID = ?", {cashDesk});
    conn().execute("insert into AccSessions (SNID, SecID, Act) values (2, ?, 1)", {cashDesk});
}

QString narration(const QString &token) { return "Cash Debit to Test " + token + " for (PRNo: " + Pr + ")"; }

}  // namespace

Q_DECLARE_METATYPE(reception::ChargeDesk)
Q_DECLARE_METATYPE(reception::ChargeKind)

class TestChargeSave : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        frame::session().userId = 7;
        // The visits the charges are saved on: a save refuses charges of a visit that is gone.
        for (const QString &prNo : {Pr})
            conn().execute("insert into PHistory (PRNO, PID, EID, DepID, admitted) values (?, 1, 3, 1, 0)", {prNo});
        // The price-list items the diagnostic lines charge (their serials, and 44): a save refuses
        // a new line whose item is gone.
        conn().execute("insert into SubAccounts (AccTID, SNO, ExpName, Amount) values (100, 1, 'Item 1', 300), (100, 2, 'Item 2', 120), "
                       "(100, 3, 'Item 3', 80), (100, 44, 'Item 44', 300)");
    }
    void cleanup() { ws.reset(); }

    // One ledger row and one pair per line; a second save of the same lines changes nothing.
    void linesBecomeRowsAndPairs() {
        const auto save = labSave({line("LINE-A", 1, "300", "50"), line("LINE-B", 2, "120")});
        QVERIFY(saves(save, ctx(), conn()));
        const QStringList rows = {"LINE-A|100|1|CLINE-A|300.00|50.00|250.00|250.00|5|" + Voucher + "|0|2|3|1|DESK-A|7",
                                  "LINE-B|100|2|CLINE-B|120.00|0.00|120.00|120.00|5|" + Voucher + "|0|2|3|1|DESK-A|7"};
        const QStringList pairs = {"LINE-A|100|107|0.00|250.00|1|20240312|5|3|" + Voucher + "|1|" + narration("LINE-A"),
                                   "LINE-A|107|100|250.00|0.00|1|20240312|5|3|" + Voucher + "|1|" + narration("LINE-A"),
                                   "LINE-B|100|107|0.00|120.00|2|20240312|5|3|" + Voucher + "|1|" + narration("LINE-B"),
                                   "LINE-B|107|100|120.00|0.00|2|20240312|5|3|" + Voucher + "|1|" + narration("LINE-B")};
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);

        QVERIFY(saves(reloaded(save), ctx(), conn()));
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // A line removed at this desk loses its row and keeps its pair at 0 under the voided text;
    // the line after it, renumbered, is rewritten under its new serial.
    void aRemovedLineIsVoided() {
        QVERIFY(saves(labSave({line("LINE-A", 1, "300"), line("LINE-B", 2, "120")}), ctx(), conn()));
        auto second = reloaded(labSave({line("LINE-B", 1, "120")}));
        second.removedTokens = {"LINE-A"};
        QVERIFY(saves(second, ctx(), conn()));
        QCOMPARE(conn().scalar("select count(*) from PAccount").toInt(), 1);
        QCOMPARE(conn().scalar("select RefNO from PAccount where TmpRNDT = 'LINE-B'").toInt(), 1);
        QCOMPARE(testsupport::postings("TmpRNDT = 'LINE-A'", {}, {"DR", "CR", "Description"}),
                 QStringList({"0.00|0.00|" + frame::VoidedChargeNarration, "0.00|0.00|" + frame::VoidedChargeNarration}));
        QCOMPARE(testsupport::postings("TmpRNDT = 'LINE-B'", {}, {"RSNO", "DR", "CR"}, "AccTID"),
                 QStringList({"1|0.00|120.00", "1|120.00|0.00"}));
    }

    // A charge of a closed session keeps its row and pair as they were, whatever the desk shows.
    void aClosedSessionsLineStaysAsCharged() {
        QVERIFY(saves(labSave({line("LINE-A", 1, "300")}), ctx(), conn()));
        const QStringList rows = ledger(), pairs = journal();
        conn().execute("update AccSessions set Act = 0 where SecID = 1");
        conn().execute("insert into AccSessions (SNID, SecID, Act) values (2, 1, 1)");
        auto later = reloaded(labSave({line("LINE-A", 1, "300", "100")}));
        QVERIFY(saves(later, ctx(), conn()));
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
        QVERIFY(saves(labSave({line("LINE-A", 1, "300"), line("LINE-B", 2, "120")}), ctx(), conn()));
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
        QVERIFY(saves(there, ctx(), conn()));
        const QStringList rows = ledger(), pairs = journal();

        const auto outcome = reception::saveCharges(here, ctx(), conn());
        const frame::Refusal *refused = outcome.refusal();
        QVERIFY(refused);
        QCOMPARE(refused->text, reception::ChargesChangedElsewhereText);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // A line another desk saved 100 off since this desk read it: a save that would write it back
    // or remove it is refused whole, on every desk and kind; one that leaves it alone (a stay's
    // general charge added, which sends only the new line) is not.
    void aLineChangedAtAnotherDeskIsNotUndone_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<QString>("here");
        QTest::addColumn<bool>("refused");
        struct Kind { ChargeKind kind; const char *name; };
        for (const Kind k : {Kind{ChargeKind::General, "general"}, Kind{ChargeKind::Laboratory, "laboratory"}, Kind{ChargeKind::Diagnostics, "diagnostics"}})
            for (const ChargeDesk desk : {ChargeDesk::Reception, ChargeDesk::Admission}) {
                const QString name = QString("%1 %2, ").arg(k.name, desk == ChargeDesk::Reception ? "reception" : "admission");
                const bool onlyNew = desk == ChargeDesk::Admission && k.kind == ChargeKind::General;
                QTest::newRow(qPrintable(name + "another line added")) << desk << k.kind << "add" << !onlyNew;
                if (!onlyNew) QTest::newRow(qPrintable(name + "another line's discount")) << desk << k.kind << "edit" << true;
                QTest::newRow(qPrintable(name + "the line removed")) << desk << k.kind << "remove" << true;
            }
    }
    void aLineChangedAtAnotherDeskIsNotUndone() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(QString, here);
        QFETCH(bool, refused);
        QVERIFY(saves(documentOf(desk, kind, {line("LINE-A", 1, "300", "50"), line("LINE-B", 2, "120")}), ctx(), conn()));
        // Both desks read A and B as saved.
        auto read = reloaded(documentOf(desk, kind, {line("LINE-A", 1, "300", "50"), line("LINE-B", 2, "120")}));
        for (const reception::ChargeLine &l : read.lines) read.read << reception::readCharge(l);
        auto there = read;
        there.lines[0].discount = Money::fromUnits(150);
        QVERIFY(saves(there, testsupport::saveContext(8, "DESK-B", testsupport::Workstation::defaultMoment()), conn()));
        const QStringList rows = ledger(), pairs = journal();

        auto mine = read;
        if (here == "add") mine.lines << line("LINE-C", 3, "80");
        if (here == "edit") mine.lines[1].discount = Money::fromUnits(20);
        if (here == "remove") {
            mine.lines.removeFirst();
            mine.removedTokens = {"LINE-A"};
        }
        // A stay's general charges send only what was added.
        if (desk == ChargeDesk::Admission && kind == ChargeKind::General) mine.lines.removeIf([](const reception::ChargeLine &l) { return l.stored; });
        const auto outcome = reception::saveCharges(mine, ctx(), conn());
        QCOMPARE(outcome.isRefused(), refused);
        if (!refused) {
            QVERIFY(outcome.isSaved());
            QVERIFY(chargedRows().join(' ').contains("Test LINE-A:300:150:150"));  // the other desk's change stays
            return;
        }
        QCOMPARE(outcome.refusal()->text, reception::ChargesChangedElsewhereText);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // The special-diagnostic kind: the item serial as party, no order, SNO2 on the new row.
    void aPartyPerLineAndNoOrder() {
        auto s = labSave({line("LINE-A", 1, "300")}, 0);
        s.kind = reception::ChargeKind::Diagnostics;
        s.loc = frame::Loc::OpdSpecialDiagnostics;
        s.lines[0].party = 44;
        s.lines[0].refNo = 44;
        s.lines[0].serial2 = 1;
        QVERIFY(saves(s, ctx(), conn()));
        QCOMPARE(testsupport::postings("", {}, {"PerID", "LabNo", "LOC", "RSNO"}), QStringList({"44|0|7|1", "44|0|7|1"}));
        QCOMPARE(conn().scalar("select RefNO * 100 + SNO2 from PAccount").toInt(), 4401);
    }

    // A tab saved without lines voids what its scope still has in the journal; another order's
    // charges stay.
    void noLinesVoidsTheScopeOnly() {
        QVERIFY(saves(labSave({line("LINE-A", 1, "300")}, 5), ctx(), conn()));
        QVERIFY(saves(labSave({line("LINE-B", 1, "120")}, 6), ctx(), conn()));
        auto empty = labSave({}, 5);
        empty.removedTokens = {"LINE-A"};
        QVERIFY(saves(empty, ctx(), conn()));
        QCOMPARE(conn().scalar("select count(*) from PAccount where LabNO = 5").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from PAccount where LabNO = 6").toInt(), 1);
        QCOMPARE(testsupport::postings("LabNo = 6", {}, {"DR", "CR"}, "AccTID"), QStringList({"0.00|120.00", "120.00|0.00"}));
        QCOMPARE(testsupport::postings("LabNo = 5", {}, {"DR", "CR"}), QStringList({"0.00|0.00", "0.00|0.00"}));
    }

    // Rows of older data carry no token. A stay's row is found by its number: a removed one goes
    // alone, a kept one is rewritten in place, not added again. At the reception, where each row
    // has a journal pair that nothing tells apart, the removal is refused with nothing written, and
    // so is the save of a kept one, which would be added again beside its old row and pair.
    void rowsWithoutToken_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<bool>("oneRemoved");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a stay's rows") << ChargeDesk::Admission << true << QString();
        QTest::newRow("a visit's rows, one removed") << ChargeDesk::Reception << true << reception::UntokenedRemovalText;
        QTest::newRow("a visit's rows, both kept") << ChargeDesk::Reception << false << reception::UntokenedKeptText;
    }
    void rowsWithoutToken() {
        QFETCH(ChargeDesk, desk);
        QFETCH(bool, oneRemoved);
        QFETCH(QString, refusal);
        const int loc = reception::chargeLocation(desk, ChargeKind::Diagnostics);
        for (const char *details : {"Old A", "Old B"})
            conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, Amount, Disc, AmountIn, AmtRec, SnID) values (?, ?, ?, ?, 100, 0, 100, 0, 1)",
                           {Pr, loc, Head, QString::fromLatin1(details)});
        const qint64 removedRow = conn().scalar("select SNO from PAccount where Details = 'Old A'").toLongLong();
        const qint64 keptRow = conn().scalar("select SNO from PAccount where Details = 'Old B'").toLongLong();
        const QStringList rows = ledger(), pairs = journal();
        reception::ChargeLine kept = line("", 1, "100", "20");
        kept.stored = true;
        kept.ledgerRow = keptRow;
        reception::ChargeDocument d = documentOf(desk, ChargeKind::Diagnostics, {kept});
        if (oneRemoved) {
            d.removedRows = {removedRow};
        } else {
            reception::ChargeLine alsoKept = line("", 2, "100");
            alsoKept.stored = true;
            alsoKept.ledgerRow = removedRow;
            d.lines.prepend(alsoKept);
            d.lines << line("NEW-LINE", 3, "80");  // a line added beside them
        }

        const auto outcome = reception::saveCharges(d, ctx(), conn());
        if (!refusal.isEmpty()) {
            QVERIFY(outcome.refusal());
            QCOMPARE(outcome.refusal()->text, refusal);
            QCOMPARE(ledger(), rows);
            QCOMPARE(journal(), pairs);
            return;
        }
        QVERIFY(outcome.isSaved());
        QCOMPARE(chargedRows(), QStringList{QStringLiteral("%1:Test:100:20:80:0:1").arg(loc)});
        QCOMPARE(conn().scalar("select SNO from PAccount where PRNO = ?", {Pr}).toLongLong(), keptRow);
        QCOMPARE(conn().scalar("select TmpRNDT from PAccount where PRNO = ?", {Pr}).toString(), outcome.saved()->lines.value(0).token);
    }

    // Every desk and kind, every change, in the open session and after it closed: the whole
    // posting. A and B were charged in session 1; C is added, A's discount edited, B removed.
    void goldenPostings_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("rows");     // LOC replaced by "L"
        QTest::addColumn<QStringList>("journal");  // AccTID:DR:CR:SnID
        QTest::addColumn<QString>("refusal");
        const QString voided = "0.00|0.00";
        struct Kind { ChargeKind kind; const char *name; };
        for (const Kind k : {Kind{ChargeKind::General, "general"}, Kind{ChargeKind::Laboratory, "laboratory"}, Kind{ChargeKind::Diagnostics, "diagnostics"}}) {
            for (const ChargeDesk desk : {ChargeDesk::Reception, ChargeDesk::Admission}) {
                const bool cash = desk == ChargeDesk::Reception;
                const auto row = [&](const QString &name, const QString &amount, const QString &disc, const QString &net, const QString &session) {
                    return QStringList{"L", name, amount, disc, net, cash ? net : "0", session}.join(u':');
                };
                const auto pair = [&](const QString &net, const QString &session) {
                    return cash ? QStringList{"100|0.00|" + net + "|" + session, "107|" + net + "|0.00|" + session} : QStringList{};
                };
                const QString name = QString("%1 %2 ").arg(k.name, cash ? "reception" : "admission");
                const QStringList ab = {row("Test LINE-A", "300", "0", "300", "1"), row("Test LINE-B", "120", "0", "120", "1")};
                const QStringList abJournal = pair("300.00", "1") + pair("120.00", "1");
                QTest::newRow(qPrintable(name + "add, open")) << desk << k.kind << "add" << false
                    << ab + QStringList{row("Test LINE-C", "80", "0", "80", "1")} << abJournal + pair("80.00", "1") << "";
                QTest::newRow(qPrintable(name + "add, closed")) << desk << k.kind << "add" << true
                    << ab + QStringList{row("Test LINE-C", "80", "0", "80", "2")} << abJournal + pair("80.00", "2") << "";
                QTest::newRow(qPrintable(name + "edit, open")) << desk << k.kind << "edit" << false
                    << QStringList{row("Test LINE-A", "300", "50", "250", "1"), ab[1]} << pair("250.00", "1") + pair("120.00", "1") << "";
                QTest::newRow(qPrintable(name + "edit, closed")) << desk << k.kind << "edit" << true << ab << abJournal << "";
                QTest::newRow(qPrintable(name + "remove, open")) << desk << k.kind << "remove" << false << QStringList{ab[0]}
                    << pair("300.00", "1") + (cash ? QStringList{"100|" + voided + "|1", "107|" + voided + "|1"} : QStringList{}) << "";
                QTest::newRow(qPrintable(name + "remove, closed")) << desk << k.kind << "remove" << true << ab << abJournal
                    << reception::PreviousSessionRemovalText;
            }
        }
    }
    void goldenPostings() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(QString, change);
        QFETCH(bool, closed);
        QFETCH(QStringList, rows);
        QFETCH(QString, refusal);
        reception::ChargeLine a = line("LINE-A", 1, "300"), b = line("LINE-B", 2, "120");
        QVERIFY(saves(documentOf(desk, kind, {a, b}), ctx(), conn()));
        if (closed) closeTheSession(desk);
        a.stored = b.stored = true;
        auto doc = documentOf(desk, kind, {a, b});
        if (change == "add") {
            reception::ChargeLine c = line("", 3, "80");
            c.details = "Test LINE-C";
            c.session = 0;  // charged in the session open at the save
            doc.lines << c;
        } else if (change == "edit") {
            doc.lines[0].discount = Money::fromUnits(50);
        } else {
            doc.lines.removeLast();
            doc.removedTokens = {"LINE-B"};
        }
        const auto outcome = reception::saveCharges(doc, ctx(), conn());
        QCOMPARE(outcome.refusal() ? outcome.refusal()->text : QString(), refusal);
        const QString loc = QString::number(reception::chargeLocation(desk, kind));
        QCOMPARE(chargedRows().replaceInStrings(QRegularExpression("^" + loc + ":"), "L:"), rows);
        QTEST(testsupport::postings("PRNo = ?", {Pr}, {"AccTID", "DR", "CR", "SnID"}, "RSNO, AccTID"), "journal");
        if (desk == ChargeDesk::Reception)
            QCOMPARE(conn().scalar("select count(*) from AccTransactions where LOC <> ?", {loc}).toInt(), 0);
    }

    // An admission discharged and settled keeps its charges whatever a desk sends: a removal is
    // refused and nothing is written; an admission still open, or an out-patient visit, loses
    // the line as before. An edit of a kept line is no removal.
    void aSettledAdmissionsChargesAreNotRemoved_data() {
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<int>("admitted");
        QTest::addColumn<bool>("removed");
        for (const auto &[name, kind] : {std::pair{"general", ChargeKind::General}, {"laboratory", ChargeKind::Laboratory},
                                         {"diagnostics", ChargeKind::Diagnostics}}) {
            QTest::addRow("%s, in bed", name) << kind << 1 << true;
            QTest::addRow("%s, discharged and settled", name) << kind << 2 << false;
        }
    }
    void aSettledAdmissionsChargesAreNotRemoved() {
        QFETCH(ChargeKind, kind);
        QFETCH(int, admitted);
        QFETCH(bool, removed);
        conn().execute("update PHistory set admitted = 1 where PRNO = ?", {Pr});
        reception::ChargeLine a = line("LINE-A", 1, "300"), b = line("LINE-B", 2, "120");
        QVERIFY(saves(documentOf(ChargeDesk::Admission, kind, {a, b}), ctx(), conn()));
        conn().execute("update PHistory set admitted = ? where PRNO = ?", {admitted, Pr});
        a.stored = b.stored = true;
        auto doc = documentOf(ChargeDesk::Admission, kind, {a, b});
        doc.lines.removeLast();
        doc.removedTokens = {"LINE-B"};
        const QStringList before = chargedRows();
        const auto outcome = reception::saveCharges(doc, ctx(), conn());
        QCOMPARE(outcome.refusal() ? outcome.refusal()->text : QString(), removed ? QString() : reception::SettledChargeRemovalText);
        QCOMPARE(chargedRows().size(), removed ? 1 : 2);
        if (!removed) QCOMPARE(chargedRows(), before);
    }

    // Two desks that loaded the same charges save at once: the second waits for the first and,
    // reading what the first left, is refused; nothing of it is written. A stay's general
    // charges are added one by one: both desks' charges stand.
    void twoDesksOnOneVisitsCharges_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<bool>("secondRefused");
        QTest::newRow("a visit's diagnostics") << ChargeDesk::Reception << ChargeKind::Diagnostics << true;
        QTest::newRow("a visit's other charges") << ChargeDesk::Reception << ChargeKind::General << true;
        QTest::newRow("an admission's laboratory tests") << ChargeDesk::Admission << ChargeKind::Laboratory << true;
        QTest::newRow("an admission's general charges") << ChargeDesk::Admission << ChargeKind::General << false;
    }
    // Another desk deleted the visit while its charges were typed: nothing is written for it.
    void aVisitDeletedMeanwhileTakesNoCharge_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::newRow("reception, other charges") << ChargeDesk::Reception << ChargeKind::General;
        QTest::newRow("reception, laboratory") << ChargeDesk::Reception << ChargeKind::Laboratory;
        QTest::newRow("admission, diagnostics") << ChargeDesk::Admission << ChargeKind::Diagnostics;
    }
    void aVisitDeletedMeanwhileTakesNoCharge() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        conn().execute("delete from PHistory where PRNO = ?", {Pr});
        const auto outcome = reception::saveCharges(documentOf(desk, kind, {line("LINE-A", 1, "300")}), ctx(), conn());
        QVERIFY(outcome.refusal());
        QCOMPARE(outcome.refusal()->text, QStringLiteral("Visit 202403-00012 was deleted at another desk since it was shown. Nothing was saved."));
        QCOMPARE(conn().scalar("select count(*) from PAccount").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from Lab").toInt(), 0);
    }

    // An admission discharged and settled takes no charge, whatever its desk still sends: a line
    // added, or a stored line's discount changed, is refused and nothing is written. The
    // reception's charges, paid as they are made, are no part of the settled account.
    void aSettledAdmissionTakesNoCharge_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<bool>("added");  // a line added; else the stored line's discount changed
        QTest::addColumn<bool>("refused");
        for (const auto &[name, kind] : {std::pair{"laboratory", ChargeKind::Laboratory}, {"diagnostics", ChargeKind::Diagnostics}}) {
            QTest::addRow("admission %s, a line added", name) << ChargeDesk::Admission << kind << true << true;
            QTest::addRow("admission %s, a discount changed", name) << ChargeDesk::Admission << kind << false << true;
        }
        QTest::newRow("admission general, a line added") << ChargeDesk::Admission << ChargeKind::General << true << true;
        QTest::newRow("reception diagnostics, a line added") << ChargeDesk::Reception << ChargeKind::Diagnostics << true << false;
    }
    void aSettledAdmissionTakesNoCharge() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(bool, added);
        QFETCH(bool, refused);
        conn().execute("update PHistory set admitted = 1 where PRNO = ?", {Pr});
        reception::ChargeLine a = line("LINE-A", 1, "300");
        QVERIFY(saves(documentOf(desk, kind, {a}), ctx(), conn()));
        conn().execute("update PHistory set admitted = 2 where PRNO = ?", {Pr});
        a.stored = true;
        auto doc = documentOf(desk, kind, {a});
        if (added) doc.lines << line("LINE-B", 2, "120");
        else doc.lines[0].discount = Money::fromUnits(50);
        // A stay's general charges send only what was added.
        if (desk == ChargeDesk::Admission && kind == ChargeKind::General) doc.lines.removeFirst();
        const QStringList rows = ledger(), pairs = journal();
        const auto outcome = reception::saveCharges(doc, ctx(), conn());
        QCOMPARE(outcome.isRefused(), refused);
        if (!refused) return;
        QCOMPARE(outcome.refusal()->text, reception::SettledChargeText);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // A new line names its title and its price-list item as the desk listed them; another desk
    // deleted one meanwhile and made another under its number: refused naming both and the line,
    // nothing written. Only renamed, they are the ones listed and the line is charged.
    void aLineLandsOnlyOnTheTitleAndItemItsListShowed_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("refusal");  // empty: saved
        QTest::newRow("a stay's charge made anew") << ChargeDesk::Admission << ChargeKind::General
                                                   << QStringList{"delete from GenExpenses where SNO = 11",
                                                                  "insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Suture', 200, 1)"}
                                                   << "Charge 11 Dressing was deleted at another desk; 11 is now Suture. Nothing was saved.";
        QTest::newRow("a diagnostic item made anew") << ChargeDesk::Reception << ChargeKind::Diagnostics
                                                     << QStringList{"delete from SubAccounts where SNO = 1",
                                                                    "insert into SubAccounts (AccTID, SNO, ExpName, Amount) values (100, 1, 'MRI', 300)"}
                                                     << "Diagnostic item 1 Item 1 was deleted at another desk; 1 is now MRI. Nothing was saved.";
        QTest::newRow("a diagnostic item's title made anew")
            << ChargeDesk::Reception << ChargeKind::Diagnostics
            << QStringList{"delete from AccTitles where AccTID = 100",
                           "insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (100, 4, 'Radiology', '.', 0)"}
            << "Account title 100 Medical Services was deleted at another desk; 100 is now Radiology. Nothing was saved.";
        QTest::newRow("the diagnostic item and its title renamed")
            << ChargeDesk::Reception << ChargeKind::Diagnostics
            << QStringList{"update SubAccounts set ExpName = 'Item one' where SNO = 1", "update AccTitles set account_title = 'Medical' where AccTID = 100"}
            << QString();
        QTest::newRow("a stay's charge renamed") << ChargeDesk::Admission << ChargeKind::General
                                                 << QStringList{"update GenExpenses set ExpName = 'Dressing, large' where SNO = 11"} << QString();
    }
    void aLineLandsOnlyOnTheTitleAndItemItsListShowed() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 1)");
        reception::ChargeLine a = line("LINE-A", 1, "300");
        if (kind == ChargeKind::General) {
            a.account = frame::OtherChargesHead;
            a.code = "11";
            a.details = a.itemName = "Dressing";
        } else {
            a.details = a.itemName = "Item 1";
            a.titleName = "Medical Services";
        }
        testsupport::atOtherDesk([&](db::Connection &other) {
            for (const QString &sql : meanwhile) other.execute(sql);
        });
        const QStringList rows = ledger(), pairs = journal();
        const auto outcome = reception::saveCharges(documentOf(desk, kind, {a}), ctx(), conn());
        if (refusal.isEmpty()) {
            QVERIFY2(outcome.isSaved(), qPrintable(outcome.refusal() ? outcome.refusal()->text : QString()));
            QCOMPARE(ledger().size(), rows.size() + 1);
            return;
        }
        QVERIFY(outcome.refusal());
        QCOMPARE(outcome.refusal()->text, refusal);
        QCOMPARE(outcome.refusal()->line, 0);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // A new line of each desk's kind, built as that desk builds it, names its title as the desk
    // showed it (the price list's entry, the laboratory's head box); another desk deleted the
    // title meanwhile and made another under its number: refused naming both and the line,
    // nothing written. Only renamed, it is the title shown and the line is charged.
    void aLineOfEveryDeskNamesTheTitleItShowed_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<bool>("madeAnew");
        const QList<std::tuple<const char *, ChargeDesk, ChargeKind>> desks{
            {"the reception's other charge", ChargeDesk::Reception, ChargeKind::General},
            {"the stay's general charge", ChargeDesk::Admission, ChargeKind::General},
            {"the reception's test", ChargeDesk::Reception, ChargeKind::Laboratory},
            {"the stay's test", ChargeDesk::Admission, ChargeKind::Laboratory}};
        for (const auto &[name, desk, kind] : desks) {
            QTest::addRow("%s, its title made anew", name) << desk << kind << true;
            QTest::addRow("%s, its title renamed", name) << desk << kind << false;
        }
    }
    void aLineOfEveryDeskNamesTheTitleItShowed() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(bool, madeAnew);
        conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 1)");
        const int title = kind == ChargeKind::General ? frame::OtherChargesHead : Head;
        const QString shown = conn().scalar("select account_title from AccTitles where AccTID = ?", {title}).toString().trimmed();
        QVERIFY(!shown.isEmpty());
        reception::ChargeLine a;
        if (kind == ChargeKind::General) {
            const std::optional<reception::GeneralCharge> charge = reception::GeneralChargeList(desk).charge(11);
            QVERIFY(charge);
            a = desk == ChargeDesk::Reception ? reception::otherChargeLine(Pr, *charge, Money::fromUnits(200), {}, QDate(2024, 3, 12))
                                              : inpatient::stayChargeLine(*charge, Money::fromUnits(200), {});
        } else {
            a = reception::newTestLine(Pr, {1, "CBC", "Blood count", Money::fromUnits(300)}, title, shown, Money::fromUnits(300), {}, 1);
        }
        testsupport::titleRenamedOrMadeAnew(title, madeAnew);
        const QStringList rows = ledger(), pairs = journal();
        const auto outcome = reception::saveCharges(documentOf(desk, kind, {a}), ctx(), conn());
        if (!madeAnew) {
            QVERIFY2(outcome.isSaved(), qPrintable(outcome.refusal() ? outcome.refusal()->text : QString()));
            QCOMPARE(ledger().size(), rows.size() + 1);
            return;
        }
        QVERIFY(outcome.refusal());
        QCOMPARE(outcome.refusal()->text, QStringLiteral("Account title %1 %2 was deleted at another desk; %1 is now Radiology. Nothing was saved.")
                                              .arg(title)
                                              .arg(shown));
        QCOMPARE(outcome.refusal()->line, 0);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    // A new line names its title and its price-list item; another desk deleted one meanwhile:
    // refused naming it and the line, nothing written. A line charged before stays under its
    // item, whatever became of the item since.
    void aLineNamingADeletedRecord_data() {
        QTest::addColumn<ChargeDesk>("desk");
        QTest::addColumn<ChargeKind>("kind");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("stored");  // the line saved before the delete, its discount changed since
        QTest::addColumn<QString>("named");  // empty: saved
        QTest::newRow("a stay's charge") << ChargeDesk::Admission << ChargeKind::General << "delete from GenExpenses where SNO = 11" << false
                                         << "Charge 11 Test LINE-A";
        QTest::newRow("a visit's other charge") << ChargeDesk::Reception << ChargeKind::General << "delete from GenExpenses where SNO = 12"
                                                << false << "Charge 12 Test LINE-A";
        QTest::newRow("a diagnostic item") << ChargeDesk::Reception << ChargeKind::Diagnostics << "delete from SubAccounts where SNO = 1" << false
                                           << "Diagnostic item 1 Test LINE-A";
        QTest::newRow("a test's title") << ChargeDesk::Admission << ChargeKind::Laboratory << "delete from AccTitles where AccTID = 100" << false
                                        << "Account title 100";
        QTest::newRow("a diagnostic item gone after its charge") << ChargeDesk::Admission << ChargeKind::Diagnostics
                                                                 << "delete from SubAccounts where SNO = 1" << true << "";
    }
    void aLineNamingADeletedRecord() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(QString, meanwhile);
        QFETCH(bool, stored);
        QFETCH(QString, named);
        conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 1), (119, 12, 'Injection', 50, 0)");
        reception::ChargeLine a = line("LINE-A", 1, "300");
        a.code = "11";
        if (desk == ChargeDesk::Reception && kind == ChargeKind::General) a.serial2 = 12;
        if (stored) {
            QVERIFY(saves(documentOf(desk, kind, {a}), ctx(), conn()));
            a.stored = true;
            a.discount = Money::fromUnits(50);
        }
        db::Connection other("DESK-B");
        testdb::open(other);
        other.execute(meanwhile);
        const QStringList rows = ledger(), pairs = journal();
        const auto outcome = reception::saveCharges(documentOf(desk, kind, {a}), ctx(), conn());
        if (named.isEmpty()) {
            QVERIFY(outcome.isSaved());
            QVERIFY(chargedRows().join(' ').contains("Test LINE-A:300:50:250"));
            return;
        }
        QVERIFY(outcome.refusal());
        QCOMPARE(outcome.refusal()->text, named + " does not exist: another desk deleted it. Nothing was saved.");
        QCOMPARE(outcome.refusal()->line, 0);
        QCOMPARE(ledger(), rows);
        QCOMPARE(journal(), pairs);
    }

    void twoDesksOnOneVisitsCharges() {
        QFETCH(ChargeDesk, desk);
        QFETCH(ChargeKind, kind);
        QFETCH(bool, secondRefused);
        reception::ChargeLine a = line("LINE-A", 1, "300");
        QVERIFY(saves(documentOf(desk, kind, {a}), ctx(), conn()));
        a.stored = true;
        const auto adding = [&](const QString &token, const QString &price) {
            reception::ChargeLine added = line(token, 2, price);
            added.stored = false;
            return documentOf(desk, kind, {a, added});
        };
        frame::SaveOutcome<reception::SavedCharges> second;
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(saves(adding("LINE-C", "80"), ctx(), conn())); },
                                                      [&](db::Connection &c) {
                                                          second = reception::saveCharges(
                                                              adding("LINE-D", "90"),
                                                              testsupport::saveContext(8, "DESK-B", testsupport::Workstation::defaultMoment()), c);
                                                      });
        QVERIFY(waited);
        QCOMPARE(second.isRefused(), secondRefused);
        if (secondRefused) QCOMPARE(second.refusal()->text, reception::ChargesChangedElsewhereText);
        QStringList expected = {"Test LINE-A", "Test LINE-C"};
        if (!secondRefused) expected << "Test LINE-D";
        QStringList charged;
        db::Result r = conn().query("select Details from PAccount where PRNO = ? order by Details", {Pr});
        while (r.next()) charged << r.value(0).toString();
        QCOMPARE(charged, expected);
    }
};

QTEST_GUILESS_MAIN(TestChargeSave)
#include "tst_chargesave.moc"
