// The Sehat Card case desk's model: the case terms, the one payment of a case with every row it
// writes and what it refuses, two desks paying one case at once, which cases are found, and the
// sale-line views the pharmacy lists read.
#include <QTest>

#include <optional>

#include "inpatient/patientaccountstore.h"
#include "inpatient/sehatcardstore.h"
#include "inpatient/sehatcardterms.h"
#include "platform/db/connection.h"
#include "support/deskrace.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "sehatcase.h"

using namespace sehatcase;
using inpatient::SehatCardStore;

namespace {

// The 4 is the UID the payment rows must carry, the desk name ends up in CompN and the date in
// RDate. The checks below spell these values out, so changing one here breaks them.
frame::SaveContext ctx(const char *desk) { return testsupport::saveContext(4, desk, QDateTime(Today, QTime(16, 20, 5)), 3); }

using Outcome = frame::SaveOutcome<inpatient::PaidCase>;

// Cheque, bank and remarks stay empty, which is what makes the payment write its placeholders. A
// test that wants typed details sets them on the returned entry.
inpatient::CasePaymentEntry entry(const QString &pr) { return {pr, {}, {}, {}, 1}; }

// Flattens each row to one string, cells joined by a bar, so a whole result compares in one
// QCOMPARE. A null cell becomes empty text and cannot be told from an empty string. Row order is
// the query's own, so a query giving several rows needs an order by.
QStringList rows(const QString &sql, const QVariantList &params) {
    QStringList out;
    db::Result r = conn().query(sql, params);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i) cells << r.value(i).toString();
        out << cells.join(u'|');
    }
    return out;
}

// Amounts go through db::Money so that the expected text has two decimals, however the driver
// returns the number.
QString money(const QString &sql, const QVariantList &params) { return db::Money::fromVariant(conn().scalar(sql, params)).toString(); }

// The condition 1 = 0 yields no rows, but the result still describes its columns. The view name is
// put in as text because an identifier cannot be bound as a parameter.
QStringList columnsOf(const QString &view) {
    db::Result r = conn().query(QStringLiteral("select * from %1 where 1 = 0").arg(view));
    QStringList names;
    for (int i = 0; i < r.columnCount(); ++i) names << r.columnName(i);
    return names;
}

}  // namespace

// Qt Test runs the private slots as tests, except init and the _data slots. A slot ending in _data
// fills the table for the test of the same name, which then runs once per row.
class TestSehatCard : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row, so a payment or admission made by one
    // row is never seen by the next.
    void init() {
        testdb::fresh();
        wardfixtures::seedWards();
    }

    // Net = case amount less the deduction, whole units, halves away from zero, once.
    void caseTerms_data() {
        // The figures travel as text, so a value such as 50.0001 reaches Money and Percent without
        // passing through a double.
        QTest::addColumn<QString>("caseAmount");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("net");
        QTest::newRow("500 less 10") << "500" << "10" << "450.00";
        QTest::newRow("15 less 10: 13.5 up") << "15" << "10" << "14.00";
        QTest::newRow("no deduction") << "500" << "0" << "500.00";
        QTest::newRow("all deducted") << "500" << "100" << "0.00";
        // The deduction is not capped at 100: 500 less 110% is 500 - 550 = -50.
        QTest::newRow("above 100: negative") << "500" << "110" << "-50.00";
        // 5 less 130% is 5 - 6.5 = -1.5, which goes to -2; rounding halves upwards would give -1.
        QTest::newRow("negative half away from zero") << "5" << "130" << "-2.00";
        // The exact net is 0.499999, so 0. Rounding to two decimals first would make it 0.50 and
        // then 1, which is why the rounding may happen only once.
        QTest::newRow("just under a half") << "1" << "50.0001" << "0.00";
        // 12.35% of 1000 is 123.50, leaving 876.50, a half that goes up to 877.
        QTest::newRow("fraction of a percent") << "1000" << "12.35" << "877.00";
        // The exact net is 9899999999.01. The amount is past the 32-bit integer range, so this row
        // also catches a narrower type in the calculation.
        QTest::newRow("large amount") << "9999999999" << "1" << "9899999999.00";
    }
    void caseTerms() {
        QFETCH(QString, caseAmount);
        QFETCH(QString, deduction);
        QFETCH(QString, net);
        QCOMPARE(inpatient::netCaseAmount(db::Money::fromString(caseAmount), db::Percent::fromString(deduction)).toString(), net);
    }

    // Saving the terms writes the net computed again, whatever the screen showed.
    void savedTermsCarryTheRecomputedNet() {
        const QString pr = admit("Amina Bibi");
        // A second case that is never saved; its amount must still be 0 at the end, which proves
        // the update is limited to one PR number.
        const QString other = admit("Saba Khan", 2);
        SehatCardStore store;
        // 15 less 10% is 13.50, so the save must return 14.00, the same figure that is then read
        // back from the store and from PHistory.
        const auto saved = store.saveTerms({pr, db::Money::fromUnits(15), db::Percent::fromUnits(10), store.readTerms(pr)});
        QVERIFY(saved.saved());
        QCOMPARE(saved.saved()->toString(), QStringLiteral("14.00"));
        const inpatient::CaseTerms t = store.terms(pr);
        QCOMPARE(t.caseAmount.toString(), QStringLiteral("15.00"));
        QCOMPARE(t.deduction.toString(), QStringLiteral("10"));
        QCOMPARE(t.net.toString(), QStringLiteral("14.00"));
        QCOMPARE(money("select NetCaseAmt from PHistory where PRNO = ?", {pr}), QStringLiteral("14.00"));
        QCOMPARE(money("select CaseAmt from PHistory where PRNO = ?", {other}), QStringLiteral("0.00"));
    }

    // The payment: the SehatCard row with its placeholders, the "Cash Received" ledger row at
    // location 20 and the pair cash debited / receivable credited, all of the balance read when
    // paying (a charge posted after the case was loaded included), under the open session and
    // under the voucher token the payment drew and gives back.
    void paymentRowsAndLines() {
        const QString pr = admit("Amina Bibi");
        discharge(pr);
        SehatCardStore store;
        // The case stands at 1500, and 700 charged less 200 received brings it to 2000. A payment
        // taken from the earlier figure would leave 500 owing.
        ledgerRow(pr, 700, 200);  // posted by another desk after the screen showed 1500
        const Outcome out = store.PostCaseReceipt(entry(pr), ctx("DESK-SC"));
        QVERIFY(out.isSaved());
        QCOMPARE(out.saved()->amount.toString(), QStringLiteral("2000.00"));
        QCOMPARE(out.saved()->session, 1);
        const QString token = out.saved()->token;
        QCOMPARE(token.size(), 20);
        QCOMPARE(rows("select PRNO, RDate, Chno, BankInfo, Remarks, UID from SehatCard", {}),
                 QStringList{pr + "|" + Today.toString(Qt::ISODate) + "|00000|....|....|4"});
        QCOMPARE(money("select RecAmt from SehatCard where PRNO = ?", {pr}), QStringLiteral("2000.00"));
        // RNDT holds the token handed back in the outcome; it ties this ledger row to the two
        // journal lines checked below.
        QCOMPARE(rows("select LOC, RefNO, ActNo, RNDT, SnID, EID, CODE, Details, CompN, UID from PAccount where PRNO = ? and LOC = 20", {pr}),
                 QStringList{"20|107|107|" + token + "|1|1|SC|Cash Received|DESK-SC|4"});
        QCOMPARE(money("select AmtRec from PAccount where PRNO = ? and LOC = 20", {pr}), QStringLiteral("2000.00"));
        // The receipt may carry money in AmtRec only. A charge or discount on the same row would
        // keep the balance from reaching zero.
        QCOMPARE(money("select AmountIn + Amount + Disc from PAccount where PRNO = ? and LOC = 20", {pr}), QStringLiteral("0.00"));
        QCOMPARE(inpatient::PatientAccountStore().balance(pr).toString(), QStringLiteral("0.00"));

        // The party number is the PR number without its character at index 6 and without the
        // leading zeros of the digits after it: digits 00012 become 12.
        const QString party = pr.left(6) + QString::number(pr.mid(7).toInt());
        // The two lines mirror each other: the debit is on 107 and refers to 106, the credit is on
        // 106 and refers to 107. Ordering by RSNO fixes which comes first.
        QCOMPARE(rows("select AccTID, RefID, RSNO, Description, PerID, LOC, SnID, UID, Acc_pID, PRNo, InvNo from AccTransactions "
                      "where RNDT = ? order by RSNO", {token}),
                 (QStringList{"107|106|1|Cash Debited from  (PRNo: " + pr + ")|" + party + "|20|1|4|3|" + pr + "|0",
                              "106|107|2|Acc Rec Credited from (PRNo: " + pr + ")|" + party + "|20|1|4|3|" + pr + "|0"}));
        QCOMPARE(money("select DR from AccTransactions where RNDT = ? and RSNO = 1", {token}), "2000.00");
        QCOMPARE(money("select CR from AccTransactions where RNDT = ? and RSNO = 2", {token}), "2000.00");
        QCOMPARE(money("select CR + 0 from AccTransactions where RNDT = ? and RSNO = 1", {token}), "0.00");
    }

    void typedPaymentDetailsAreKeptTrimmed() {
        const QString pr = admit("Amina Bibi");
        discharge(pr);
        inpatient::CasePaymentEntry e = entry(pr);
        e.cheque = QStringLiteral(" 004512 ");
        // The apostrophe, comma, semicolon and percent sign must come back unchanged, so the
        // details have to reach the database as values and not as part of the SQL text.
        e.bank = QStringLiteral("Bank of O'Hara, Main St.");
        e.remarks = QStringLiteral("50% now; rest ' later");
        QVERIFY(SehatCardStore().PostCaseReceipt(e, ctx("DESK-SC")).isSaved());
        QCOMPARE(rows("select Chno, BankInfo, Remarks from SehatCard", {}),
                 QStringList{"004512|Bank of O'Hara, Main St.|50% now; rest ' later"});
        const std::optional<inpatient::StoredPayment> p = SehatCardStore().payment(pr);
        QVERIFY(p);
        QCOMPARE(p->date, Today);
        QCOMPARE(p->amount.toString(), QStringLiteral("1500.00"));
    }

    // Each refusal writes nothing: no SehatCard row, no ledger row, no journal line.
    void refusals_data() {
        // The state is a keyword that refusals() turns into a setup; a new row needs a matching
        // branch there, or it runs as a plain discharged case that can be paid.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("no open admission session") << "closed" << inpatient::NoAdmissionSessionText;
        QTest::newRow("still admitted") << "admitted" << inpatient::CaseNotDischargedText;
        QTest::newRow("balance 0") << "settled" << inpatient::NothingToReceiveText;
        QTest::newRow("balance below 0") << "overpaid" << inpatient::NothingToReceiveText;
        QTest::newRow("paid by another desk") << "paid" << inpatient::CaseAlreadyPaidText;
        // This case is discharged and still gets the not-discharged text: the payment does not
        // accept a general admission as a case.
        QTest::newRow("a general admission") << "general" << inpatient::CaseNotDischargedText;
    }
    void refusals() {
        QFETCH(QString, state);
        QFETCH(QString, message);
        const QString pr = admit("Amina Bibi", 1, state == "general" ? inpatient::AdmissionType::General : inpatient::AdmissionType::SehatCard);
        // Discharging all the others leaves each with a single obstacle, so the message shows
        // which check refused.
        if (state != "admitted") discharge(pr);
        if (state == "closed") conn().execute("update AccSessions set Act = 0 where SecID = 2");
        // The case owes 1500, so receiving 1500 leaves 0, and the 1600 of the next state leaves
        // -100. Both must be refused alike.
        if (state == "settled") ledgerRow(pr, 0, 1500);
        if (state == "overpaid") ledgerRow(pr, 0, 1600);
        if (state == "paid") paidElsewhere(pr);
        // Counted after the setup, because the setup writes ledger rows of its own; only rows
        // added by the refused payment would change the number.
        const int ledgerRows = count("select count(*) from PAccount");
        const Outcome out = SehatCardStore().PostCaseReceipt(entry(pr), ctx("DESK-SC"));
        QVERIFY(out.isRefused());
        QCOMPARE(out.refusal()->text, message);
        // In the paid state the one row is the other desk's, so a second row would mean the case
        // was paid twice.
        QCOMPARE(count("select count(*) from SehatCard"), state == "paid" ? 1 : 0);
        QCOMPARE(count("select count(*) from PAccount"), ledgerRows);
        QCOMPARE(count("select count(*) from AccTransactions where LOC = 20"), 0);
    }

    // Two desks pay one case at once: the second waits for the first, then writes nothing.
    void twoDesksPayOneCaseOnce() {
        const QString pr = admit("Amina Bibi");
        discharge(pr);
        Outcome first, second;
        // Each desk needs its own connection, since one transaction can only wait for another on a
        // different connection. The outcomes are captured by reference and read after the race is
        // over.
        const bool raced = testsupport::raceTwoDesks(
            [&] { first = SehatCardStore(conn()).PostCaseReceipt(entry(pr), ctx("DESK-A")); },
            [&](db::Connection &c) { second = SehatCardStore(c).PostCaseReceipt(entry(pr), ctx("DESK-B")); });
        QVERIFY(raced);
        QVERIFY(first.isSaved());
        QVERIFY(second.isRefused());
        QCOMPARE(second.refusal()->text, inpatient::CaseAlreadyPaidText);
        QCOMPARE(count("select count(*) from SehatCard where PRNO = ?", {pr}), 1);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 20", {pr}), 1);
        QCOMPARE(count("select count(*) from AccTransactions where LOC = 20"), 2);
        // The count before found two journal lines in all; finding two under the first desk's
        // token as well shows that the second desk left none.
        QCOMPARE(count("select count(*) from AccTransactions where RNDT = ? and LOC = 20", {first.saved()->token}), 2);
        QCOMPARE(inpatient::PatientAccountStore().balance(pr).toString(), QStringLiteral("0.00"));
    }

    // Search: PR number or name holding the text literally, or the patient number; a general
    // admission of the same patient or name is never found or loaded.
    void search_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        // Typed in lower case, so the row also requires the match to ignore case.
        QTest::newRow("part of a name") << "bibi" << QStringList{"Amina Bibi"};
        QTest::newRow("name shared with a general admission") << "Khan" << QStringList{"Saba Khan"};
        QTest::newRow("percent matches literally") << "100%" << QStringList{"Rida 100% Fit"};
        // As a wildcard the underscore would match the space in "Amina Bibi", since "a B" fits a_b
        // when case is ignored. An empty result shows it was escaped.
        QTest::newRow("underscore matches literally") << "a_b" << QStringList{};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void search() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        admit("Amina Bibi", 1);
        admit("Saba Khan", 2);
        admit("Rida 100% Fit", 3);
        admit("Naila Khan", 4, inpatient::AdmissionType::General);
        admit("Saab Khan", 5, inpatient::AdmissionType::General);
        QStringList found;
        db::Result r = conn().query(SehatCardStore::search(typed).sql, SehatCardStore::search(typed).params);
        while (r.next()) found << r.value(QStringLiteral("Patient Name")).toString();
        // The comparison covers order too, but no row expects more than one name, so the search's
        // sorting is not tested here.
        QCOMPARE(found, names);
    }
    // The same name is admitted once as general and once as a Sehat Card case. Each of the three
    // texts, the last being only the end of the PR number, must lead to the second alone.
    void searchByPatientAndPrNumber() {
        const QString general = admit("Amina Bibi", 1, inpatient::AdmissionType::General);
        const QString pr = admit("Amina Bibi", 2);
        const QString pid = value("select PID from PHistory where PRNO = ?", {pr});
        for (const QString &typed : {pid, pr, pr.right(5)}) {
            const db::Statement s = SehatCardStore::search(typed);
            QCOMPARE(rows(s.sql, s.params).size(), 1);
            QVERIFY(rows(s.sql, s.params).first().contains(pr));
        }
        QVERIFY(!SehatCardStore().loadCase(general));
        QVERIFY(SehatCardStore().loadCase(pr));
    }

    // The sale-line views: columns in their order, one row per line, a line whose item is gone
    // kept with no company.
    void saleLineViews_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("lines");
        QTest::newRow("sales") << "InvoiceDet" << "InvM" << "Invoice";
        QTest::newRow("returns") << "InvoiceRDet" << "InvR" << "InvoiceR";
    }
    void saleLineViews() {
        QFETCH(QString, view);
        QFETCH(QString, header);
        QFETCH(QString, lines);
        QStringList columns = columnsOf(view);
        // Only the spelling and order of the columns matter, so case is levelled before comparing.
        for (QString &c : columns) c = c.toLower();
        QCOMPARE(columns, (QStringList{"invno", "rndt", "dat", "pid", "cstname", "address", "pcontactno", "sno", "code", "name", "batch", "stp",
                                       "qty", "gross", "disc", "discval", "stax", "net", "cmp", "compname", "prno"}));
        const QString pr = admit("Amina Bibi");
        const QString pid = value("select PID from PHistory where PRNO = ?", {pr});
        conn().execute("insert into Company (ID, Name) values (7, 'Pharma Co')");
        conn().execute("insert into Stock (Code, Name, cmp) values ('P1', 'Panadol', 7)");
        conn().execute(QStringLiteral("insert into %1 (InvNo, RNDT, dat, PID, PRNO) values (5, 'T5', ?, ?, ?)").arg(header), {Today, pid, pr});
        // Gross and discount value are not inserted, so they must be derived: 12.5 x 4 = 50.00,
        // and 10% of it is 5.00. The item GONE has no Stock row, so an inner join to Stock would
        // lose the second line.
        conn().execute(QStringLiteral("insert into %1 (SNO, InvNo, Code, Name, Batch, STP, Qty, Disc, Stax, Net) values "
                                      "(1, 5, 'P1', 'Panadol', 'B1', 12.5, 4, 10, 0, 45), (2, 5, 'GONE', 'Old item', 'B9', 3, 2, 0, 0, 6)")
                           .arg(lines));
        db::Result r = conn().query(QStringLiteral("select SNO, CstName, Gross, DiscVal, NET, cmp, CompName, PRNO from %1 order by SNO").arg(view));
        QStringList got;
        // A null cmp is shown as a dash to tell a missing company from an empty value; CompName
        // has no such mark and reads as empty text.
        while (r.next())
            got << QStringList{r.value(0).toString(), r.value(1).toString(), db::Money::fromVariant(r.value(2)).toString(),
                               db::Money::fromVariant(r.value(3)).toString(), db::Money::fromVariant(r.value(4)).toString(),
                               r.value(5).isNull() ? "-" : r.value(5).toString(), r.value(6).toString(), r.value(7).toString()}
                       .join(u'|');
        QCOMPARE(got, (QStringList{"1|Amina Bibi|50.00|5.00|45.00|7|Pharma Co|" + pr, "2|Amina Bibi|6.00|0.00|6.00|-||" + pr}));
    }
};

// The guiless main creates only a core application, so the test needs no display. The .moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSehatCard)
#include "tst_sehatcard.moc"
