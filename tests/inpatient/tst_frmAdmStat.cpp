// The admission status report as a person uses it: the list by option, dates (both ends) and
// name; a visit's details with its state, stays, tests, diagnostics and ledger, an out-patient
// right after an admitted patient; the prints of the two record tabs and the list; the right
// behind "Accounts Print".
#include <QTest>

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/widgets/flexgrid.h"
#include "inpatient/screens/frmAdmStat.h"
#include "platform/report/preview.h"
#include "sehatfixture.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using namespace inpatient;
using testsupport::child;

namespace {

// The day before the clock that init() sets. The opening test expects the From box to start on it,
// so this date and the workstation's date have to move together.
const QDate Mar9(2024, 3, 9);

// Compares the whole caption, so the trailing space in "Registered in OPD " belongs to the lookup.
// The tests use the result without a null check; the warning is what names a caption that no
// longer matches.
QRadioButton *option(QWidget *screen, const QString &text) {
    for (QRadioButton *b : screen->findChildren<QRadioButton *>())
        if (b->text() == text) return b;
    qWarning("no option %s", qPrintable(text));
    return nullptr;
}

// nth counts from zero among buttons with the same caption. The && lowers it only on a caption
// match: with nth = 1 the first match leaves 0 and the second is returned.
QPushButton *button(QWidget *screen, const QString &text, int nth = 0) {
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->text() == text && nth-- == 0) return b;
    qWarning("no button %s", qPrintable(text));
    return nullptr;
}

// Collects the PR numbers in grid order. Row 0 is the heading, so a grid with Rows() == 1 gives an
// empty list.
QStringList listed(frmAdmStat &s) {
    QStringList out;
    const frame::FlexGrid *visits = child<frame::FlexGrid>(&s, "MSF1");
    for (int r = 1; r < visits->Rows(); ++r) out << visits->TextMatrix(r, 3);
    return out;
}

QString shown(QWidget *s, const char *name) { return child<QLabel>(s, QString::fromLatin1(name))->text(); }

// Opens a visit by the signal a double-click sends. QFAIL marks the test as failed but returns
// from this helper only, so the calling test still runs its next lines.
void open(frmAdmStat &s, const QString &prNo) {
    frame::FlexGrid *visits = child<frame::FlexGrid>(&s, "MSF1");
    for (int r = 1; r < visits->Rows(); ++r)
        if (visits->TextMatrix(r, 3) == prNo) {
            // Emitting the signal by hand does not move the current row as a real mouse click
            // would, so the row is set first.
            visits->setRow(r);
            emit visits->cellDoubleClicked(r, 3);
            return;
        }
    QFAIL("visit not listed");
}

// An out-patient on 9 March and an admission on 10 March with a stay, a special diagnostic
// and a laboratory result, besides the Sehat Card cases.
void seedVisits() {
    using namespace sehatcases;
    // The shared cases count in the expected lists too: from 1 to 10 March "Admitted" gives SC-1,
    // SC-2, GEN-4 and SC-5 ahead of AD-7.
    seedCases();
    add({QStringLiteral("OPD-6"), QStringLiteral("Farah"), Mar9, 0, 0});
    // The ECG's 400 and 100 leave 300 open. With the 4000 of the one-day stay, which has no ledger
    // line here, the details test expects a balance of 4300.00.
    add({QStringLiteral("AD-7"), QStringLiteral("Gul"), Mar10, 1, 1},
        {{7, 124, QStringLiteral("ECG"), QStringLiteral("400"), QStringLiteral("100")}});
    // The one stay of AD-7. The details test reads it back as a single row under the heading, with
    // room 2 shown as "Private" and bed 4 as "P1".
    conn().execute(QStringLiteral("insert into Admissions (PRNO, RTID, RoomID, BedID, Rate, Disc, Net, Dys, FDate, TAmount) "
                                  "values ('AD-7', 2, 1, 4, 4000, 0, 4000, 1, ?, 4000)"),
                   {Mar10});
    // Only Lab carries the PR number; the result row below hangs on it through InvNo 1. Both are
    // needed for the lab count of 1 and for the printed 13.5.
    conn().execute(QStringLiteral("insert into Lab (InvNo, PRNO, dat, EID) values (1, 'AD-7', ?, 1)"), {Mar10});
    conn().execute(QStringLiteral("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result) values (1, 1, 1, 'CBC', 1, 1, '13.5')"));
}

}  // namespace

// Each test builds its own screen on the stack and drives it through its widgets, found by object
// name or caption. Renaming a widget or rewording a caption in the screen therefore breaks these
// tests.
class TestFrmAdmStat : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    // Qt Test runs this before every test function and again for every data row, so no row sees
    // what another one left. The fresh database matters because the seed writes fixed keys such as
    // InvNo 1 and AD-7.
    void init() {
        testdb::fresh();
        ws.emplace(QDateTime(sehatcases::Mar10, QTime(9, 0)));
        seedVisits();
    }
    // Destroys the workstation now; left to the next emplace(), the old one would still be alive
    // while testdb::fresh() runs.
    void cleanup() { ws.reset(); }

    // The visits column is compared as a list, so the order of the PR numbers is part of each
    // expectation, not just their presence.
    void options_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("visits");
        // OPD-6 lies inside these dates as well and must be kept out by the option alone.
        QTest::newRow("admitted, yesterday and today") << "Admitted" << Mar9 << sehatcases::Mar10 << "" << QStringList{"AD-7"};
        QTest::newRow("out-patients") << "Registered in OPD " << Mar9 << Mar9 << "" << QStringList{"OPD-6"};
        // "Admitted" goes by the admission, not by the present state: SC-1 is listed here although
        // the printed list below shows it as discharged.
        QTest::newRow("admitted or discharged, both ends in")
            << "Admitted" << sehatcases::Mar1 << sehatcases::Mar6 << "" << QStringList{"SC-1", "SC-2", "GEN-4", "SC-5"};
        // This row and the next use the same option one day apart: SC-3 appears for 2 March, and 1
        // March gives nothing although other visits were admitted around then.
        QTest::newRow("discharged: by discharge day") << "Discharged (All)" << sehatcases::Mar2 << sehatcases::Mar2 << ""
                                                      << QStringList{"SC-3"};
        QTest::newRow("discharged: not by admission day") << "Discharged (All)" << sehatcases::Mar1 << sehatcases::Mar1 << ""
                                                          << QStringList{};
        // Without a name the same option and dates also list GEN-4, SC-5 and AD-7, so the text
        // must drop these three despite the spaces typed around it.
        QTest::newRow("name anywhere") << "Admitted" << sehatcases::Mar1 << sehatcases::Mar10 << " AL " << QStringList{"SC-1", "SC-2"};
        // In SQL LIKE an underscore matches any single character. Passed on unescaped, it would
        // find every visit with a name instead of none.
        QTest::newRow("wildcard typed is literal") << "Admitted" << sehatcases::Mar1 << sehatcases::Mar10 << "_" << QStringList{};
    }
    // No button is pressed to reload: the list must follow each change by itself, and the total
    // must agree with it, down to "Total : 0" for the empty rows.
    void options() {
        QFETCH(QString, choice);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, name);
        QFETCH(QStringList, visits);
        frmAdmStat s;
        // click() sends clicked() even when the option is already checked, as "Admitted" is on
        // opening; setChecked() would then send nothing.
        option(&s, choice)->click();
        child<QDateEdit>(&s, QStringLiteral("DTP1"))->setDate(from);
        child<QDateEdit>(&s, QStringLiteral("DTP2"))->setDate(to);
        testsupport::type(&s, QStringLiteral("Text1"), name);
        QCOMPARE(listed(s), visits);
        QCOMPARE(shown(&s, "lblTotal"), QStringLiteral("Total : %1").arg(visits.size()));
    }

    void openingAndPrintedList() {
        frmAdmStat s;
        QVERIFY(option(&s, QStringLiteral("Admitted"))->isChecked());
        QCOMPARE(child<QDateEdit>(&s, QStringLiteral("DTP1"))->date(), Mar9);
        QCOMPARE(listed(s), QStringList{"AD-7"});
        // Only the From date is moved. The caption's "To : 10-Mar-2024" thus also proves that the
        // To box opened on the workstation's date.
        child<QDateEdit>(&s, QStringLiteral("DTP1"))->setDate(sehatcases::Mar1);
        button(&s, QStringLiteral("Print List"))->click();
        report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptPatientAdmnStat"));
        QVERIFY(w);
        QCOMPARE(w->document().texts(QStringLiteral("Text3")), (QStringList{"SC-1", "SC-2", "GEN-4", "SC-5", "AD-7"}));
        // Runs parallel to the PR numbers above, one state per printed row, so the single
        // "Discharged" belongs to SC-1.
        QCOMPARE(w->document().texts(QStringLiteral("Text8")), (QStringList{"Discharged", "Admitted", "Admitted", "Admitted", "Admitted"}));
        QCOMPARE(w->document().texts(QStringLiteral("lblCaption")), QStringList{"From Date : 01-Mar-2024  To : 10-Mar-2024 (Admitted)"});
        QCOMPARE(w->document().texts(QStringLiteral("Function1")), QStringList{"5"});
        QCOMPARE(w->document().texts(QStringLiteral("Label20")).first(), QStringLiteral("Page: 1 /1"));
    }

    // The out-patient opened right after the admitted patient shows none of his stays.
    void detailsOfAnAdmittedThenAnOutPatient() {
        frmAdmStat s;
        // From 9 March the range holds both AD-7 and OPD-6, so the second patient can be opened
        // later without touching the dates.
        child<QDateEdit>(&s, QStringLiteral("DTP1"))->setDate(Mar9);
        option(&s, QStringLiteral("Admitted"))->click();
        open(s, QStringLiteral("AD-7"));
        QCOMPARE(child<QTabWidget>(&s, "SSTab1")->currentIndex(), 1);
        QCOMPARE(shown(&s, "lblStatus"), QStringLiteral("Admitted"));
        QCOMPARE(shown(&s, "lblName"), QStringLiteral("Gul"));
        QCOMPARE(shown(&s, "lblConsultant"), QStringLiteral("1     Dr Rahim"));
        // Rows() includes the heading: 2 means one stay, and the 1 expected for the out-patient
        // further down means none.
        QCOMPARE(child<frame::FlexGrid>(&s, "MSF2")->Rows(), 2);
        QCOMPARE(child<frame::FlexGrid>(&s, "MSF2")->TextMatrix(1, 3), QStringLiteral("Private"));
        QCOMPARE(child<frame::FlexGrid>(&s, "MSF2")->TextMatrix(1, 7), QStringLiteral("P1"));
        QCOMPARE(shown(&s, "lblLabCount"), QStringLiteral("1"));
        QVERIFY(child<QPushButton>(&s, "cmdLabReport")->isEnabled());
        QCOMPARE(shown(&s, "lblSpDgCount"), QStringLiteral("1"));
        QCOMPARE(child<frame::FlexGrid>(&s, "MSF4")->TextMatrix(1, 3), QStringLiteral("ECG"));
        // The ECG, and the day of the stay the admission desk counts without writing it.
        QCOMPARE(shown(&s, "lblBalance"), QStringLiteral("4300.00"));

        QVERIFY(child<QPushButton>(&s, "cmdSpDgReport")->isEnabled());
        child<QPushButton>(&s, "cmdSpDgReport")->click();
        report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptPatSpDg"));
        QVERIFY(w);
        QCOMPARE(w->document().texts(QStringLiteral("Text3")), QStringList{"ECG"});
        QCOMPARE(w->document().texts(QStringLiteral("LbName")), QStringList{"Gul"});
        // Info row 5 off: no consultant heading.
        QVERIFY(w->document().texts(QStringLiteral("Label4")).isEmpty());
        child<QPushButton>(&s, "cmdLabReport")->click();
        QCOMPARE(report::previewWindow(QStringLiteral("rptPatTest"))->document().texts(QStringLiteral("Text7")), QStringList{"13.5"});

        // The same screen object goes on to the next patient. OPD-6 has no stay, laboratory
        // invoice or ledger line in the seed, so anything found below would be left over from
        // AD-7.
        child<QTabWidget>(&s, "SSTab1")->setCurrentIndex(0);
        option(&s, QStringLiteral("Registered in OPD "))->click();
        open(s, QStringLiteral("OPD-6"));
        QCOMPARE(shown(&s, "lblStatus"), QStringLiteral("Not Admitted"));
        // isHidden() reports an explicit hide. The test never shows the screen, so isVisible()
        // would be false for every label and prove nothing.
        QVERIFY(child<QLabel>(&s, QStringLiteral("lblDischDate"))->isHidden());
        QCOMPARE(child<frame::FlexGrid>(&s, "MSF2")->Rows(), 1);
        QCOMPARE(shown(&s, "lblLabCount"), QStringLiteral("0"));
        QVERIFY(!child<QPushButton>(&s, "cmdLabReport")->isEnabled());
        QVERIFY(!child<QPushButton>(&s, "cmdSpDgReport")->isEnabled());
        QCOMPARE(shown(&s, "lblCNIC"), QStringLiteral("35202-1234567-1"));
    }

    void accountsPrintNeedsItsRight_data() {
        QTest::addColumn<bool>("granted");
        QTest::newRow("without") << false;
        QTest::newRow("with") << true;
    }
    void accountsPrintNeedsItsRight() {
        QFETCH(bool, granted);
        // The rights are in place before the screen is built, since the button is checked right
        // after construction. Both branches spell out QList because a bare brace list cannot be an
        // operand of ?:.
        ws->actAs(1, granted ? QList<frame::Right>{frame::Right::AdmissionAccountReports} : QList<frame::Right>{});
        frmAdmStat s;
        QCOMPARE(child<QPushButton>(&s, "cmdAccountsPrint")->isEnabled(), granted);
        // Holds in both rows: the right governs "Accounts Print" alone.
        QVERIFY(child<QPushButton>(&s, "cmdGroupAccounts")->isEnabled());
        // Both print the loaded patient's ledger through the admission desk's own prints.
        open(s, QStringLiteral("AD-7"));
        button(&s, QStringLiteral("Group Accounts"))->click();
        report::PreviewWindow *summary = report::previewWindow(QStringLiteral("rptAdmPatAcc"));
        QVERIFY(summary);
        // The page's texts are joined so that the check does not depend on which field prints the
        // PR number.
        QVERIFY(summary->document().pageTexts(0).join(u' ').contains(QStringLiteral("AD-7")));
        // click() on a disabled button does nothing, so without the right there would be no
        // statement window to look at.
        if (granted) {
            button(&s, QStringLiteral("Accounts Print"))->click();
            report::PreviewWindow *statement = report::previewWindow(QStringLiteral("rptPAccounts"));
            QVERIFY(statement);
            QVERIFY(statement->document().pageTexts(0).join(u' ').contains(QStringLiteral("ECG")));
        }
    }
};

QTEST_MAIN(TestFrmAdmStat)
#include "tst_frmAdmStat.moc"
