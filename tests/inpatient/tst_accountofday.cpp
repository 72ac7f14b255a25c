// One patient's account is one account wherever it is shown or printed on a day: a patient
// admitted three days ago and last saved on his first day is shown, billed and reported with his
// stay counted to today by every screen and paper that shows one patient's account, as the
// admission desk's "Patient Account" tab shows it; and showing it writes nothing.
#include <QTest>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <optional>

#include "frame/core/rights.h"
#include "frame/widgets/flexgrid.h"
#include "inpatient/screens/frmAdmStat.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "inpatient/screens/frmSCRep.h"
#include "inpatient/screens/frmSehatCard.h"
#include "inpatient/screports.h"
#include "platform/report/preview.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "wardfixtures.h"

using testsupport::child;
using wardfixtures::conn;

namespace {

const QDate Admitted = wardfixtures::Today;   // admitted and last saved that day
const QDate Shown = Admitted.addDays(3);      // the day every reader is looked at

const QList<frame::Right> Rights = {frame::Right::AdmissionView,  frame::Right::AdmissionSave,          frame::Right::AdmissionEdit,
                                    frame::Right::AdmissionReport, frame::Right::AdmissionAccountReports, frame::Right::SehatCard};

// What a reader shows of the account: its lines (the details of a ledger, or the days of a
// stays grid), in order, and its figure (the balance, or the total it prints).
struct Seen {
    QStringList lines;
    db::Money figure;
};

db::Money figureOf(QString text) { return db::Money::fromString(text.remove(u',').trimmed()); }

QStringList column(const frame::FlexGrid *grid, int c) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, c);
    return out;
}

const report::Document &printed(const char *layout) {
    report::PreviewWindow *w = report::previewWindow(QLatin1String(layout));
    if (!w || !w->isVisible()) qFatal("nothing printed on %s", layout);
    return w->document();
}

Seen statement() { return {printed("rptPAccounts").texts(QStringLiteral("Text2")), figureOf(printed("rptPAccounts").texts(QStringLiteral("Label27")).value(0))}; }
Seen summary() { return {printed("rptAdmPatAcc").texts(QStringLiteral("txtDes")), figureOf(printed("rptAdmPatAcc").texts(QStringLiteral("Function6")).value(0))}; }

void press(QWidget *screen, const char *button) {
    auto *b = child<QPushButton>(screen, QLatin1String(button));
    QVERIFY2(b->isEnabled(), button);
    b->click();
}

// The admission desk with the patient loaded, on the "Patient Account" tab.
std::unique_ptr<inpatient::frmPatAdmission> admissionDesk(qint64 sno) {
    auto w = std::make_unique<inpatient::frmPatAdmission>();
    w->resize(1100, 760);
    w->show();
    w->LoadRecord(QVariantList{sno});
    return w;
}

Seen tabLedger(inpatient::frmPatAdmission &w) {
    return {column(child<frame::FlexGrid>(&w, "MsAccount"), 3), figureOf(child<QLineEdit>(&w, "txtBalance")->text())};
}
Seen tabStays(inpatient::frmPatAdmission &w) { return {column(child<frame::FlexGrid>(&w, "MsStays"), 11), {}}; }

// The Sehat Card desk with the case found by its PR number.
std::unique_ptr<inpatient::frmSehatCard> caseDesk(const QString &prNo) {
    auto w = std::make_unique<inpatient::frmSehatCard>();
    testsupport::type(w.get(), "txtSearch", prNo);
    QTest::keyClick(child<QLineEdit>(w.get(), "txtSearch"), Qt::Key_Return);
    return w;
}

// The status report with the patient's visit opened from the list of admissions.
std::unique_ptr<inpatient::frmAdmStat> statusReport(const QString &prNo) {
    auto s = std::make_unique<inpatient::frmAdmStat>();
    child<QDateEdit>(s.get(), "DTP1")->setDate(Admitted);
    auto *visits = child<frame::FlexGrid>(s.get(), "MSF1");
    for (int r = 1; r < visits->Rows(); ++r)
        if (visits->TextMatrix(r, 3) == prNo) {
            visits->setRow(r);
            emit visits->cellDoubleClicked(r, 3);
        }
    return s;
}

QPushButton *buttonCaptioned(QWidget *screen, const QString &caption) {
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->text() == caption) return b;
    qFatal("no button %s", qPrintable(caption));
}

using Reader = std::function<Seen(const QString &prNo, qint64 sno)>;

const QMap<QString, Reader> &readers() {
    static const QMap<QString, Reader> all{
        {"admission tab, Accounts Print", [](const QString &, qint64 sno) {
             auto w = admissionDesk(sno);
             press(w.get(), "cmdAccountsPrint");
             return statement();
         }},
        {"admission tab, Group Accounts", [](const QString &, qint64 sno) {
             auto w = admissionDesk(sno);
             press(w.get(), "cmdGroupAccounts");
             return summary();
         }},
        {"Sehat Card desk, ledger", [](const QString &prNo, qint64) {
             auto w = caseDesk(prNo);
             return Seen{column(child<frame::FlexGrid>(w.get(), "grdLedger"), 3), figureOf(child<QLabel>(w.get(), "lblLedgerBalance")->text())};
         }},
        {"Sehat Card desk, Account Report", [](const QString &prNo, qint64) {
             auto w = caseDesk(prNo);
             press(w.get(), "cmdAccountReport");
             return statement();
         }},
        {"Sehat Card Reports, Detailed Rep 1", [](const QString &prNo, qint64) {
             inpatient::frmSCRep s;
             auto *cases = child<frame::FlexGrid>(&s, "MSF1");
             for (int r = 1; r < cases->Rows(); ++r)
                 if (column(cases, 1).value(r - 1) == prNo) cases->setRow(r);
             buttonCaptioned(&s, QStringLiteral("Detailed Rep 1"))->click();
             const report::Document &doc = printed("rptScRepDet");
             return Seen{doc.texts(QStringLiteral("txtDetails")), figureOf(doc.texts(QStringLiteral("sumNet")).value(0))};
         }},
        {"status report, ledger", [](const QString &prNo, qint64) {
             auto s = statusReport(prNo);
             return Seen{column(child<frame::FlexGrid>(s.get(), "MSF5"), 3), figureOf(child<QLabel>(s.get(), "lblBalance")->text())};
         }},
        {"status report, Accounts Print", [](const QString &prNo, qint64) {
             auto s = statusReport(prNo);
             press(s.get(), "cmdAccountsPrint");
             return statement();
         }},
        {"status report, Group Accounts", [](const QString &prNo, qint64) {
             auto s = statusReport(prNo);
             press(s.get(), "cmdGroupAccounts");
             return summary();
         }},
        {"status report, stays", [](const QString &prNo, qint64) {
             auto s = statusReport(prNo);
             return Seen{column(child<frame::FlexGrid>(s.get(), "MSF2"), 11), {}};
         }},
    };
    return all;
}

}  // namespace

class TestAccountOfDay : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"), QDateTime(Shown, QTime(10, 0)));
        wardfixtures::seedWards();
        testsupport::registerAllScreens();
        ws->actAs(7, Rights);
        for (const char *layout : {"rptPAccounts", "rptAdmPatAcc", "rptScRepDet"}) report::hidePreview(QLatin1String(layout));
    }
    void cleanup() { ws.reset(); }

    // Each reader (the row's name) against what the admission tab shows beside it: the ledger's
    // lines and balance, or the stays' days.
    void everyReaderShowsTheTabsAccount_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("stays");
        const int general = int(inpatient::AdmissionType::General), sehatCard = int(inpatient::AdmissionType::SehatCard);
        QTest::newRow("admission tab, Accounts Print") << general << false;
        QTest::newRow("admission tab, Group Accounts") << general << false;
        QTest::newRow("Sehat Card desk, ledger") << sehatCard << false;
        QTest::newRow("Sehat Card desk, Account Report") << sehatCard << false;
        QTest::newRow("Sehat Card Reports, Detailed Rep 1") << sehatCard << false;
        QTest::newRow("status report, ledger") << general << false;
        QTest::newRow("status report, Accounts Print") << general << false;
        QTest::newRow("status report, Group Accounts") << general << false;
        QTest::newRow("status report, stays") << general << true;
    }
    void everyReaderShowsTheTabsAccount() {
        QFETCH(int, kind);
        QFETCH(bool, stays);
        // Room A at 1,000 a day from three days ago, saved that day with its first day's charge;
        // a dressing of 300 since.
        const inpatient::SavedAdmission a =
            wardfixtures::admitted(QStringLiteral("Amina Bibi"), Admitted, wardfixtures::bed(1, 1, 1, 1000), inpatient::AdmissionType(kind));
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec) values (?, 6, 127, 'Dressing', ?, 300, 0, 300, 0)",
                       {a.prNo, Admitted});
        const QString written = "select Details from PAccount where PRNO = ? and LOC = 5";
        QCOMPARE(wardfixtures::value(written, {a.prNo}), QStringLiteral("Room Charges (Bed # 1 ), Days=1"));

        Seen tab;
        {
            auto w = admissionDesk(a.sno);
            tab = stays ? tabStays(*w) : tabLedger(*w);
        }
        if (stays) {
            QCOMPARE(tab.lines, QStringList{"3"});
        } else {
            QCOMPARE(tab.lines, (QStringList{"Room Charges (Bed # 1 ), Days=3", "Dressing"}));
            QCOMPARE(tab.figure, db::Money::fromUnits(3300));
        }

        const QString reader = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY2(readers().contains(reader), qPrintable(reader));
        const Seen seen = readers().value(reader)(a.prNo, a.sno);
        QCOMPARE(seen.lines, tab.lines);
        QCOMPARE(seen.figure, tab.figure);
        // Read, not written: the row stays as the last save left it.
        QCOMPARE(wardfixtures::value(written, {a.prNo}), QStringLiteral("Room Charges (Bed # 1 ), Days=1"));
    }

    // The Sehat Card case list is the card desk's list of open cases: a case in bed is listed on
    // the tab's figures, in its grid, its position filter and its printed list, whatever the last
    // save wrote (here a receipt that settles the rows as written, not the stay as it stands).
    void theCaseListReadsTheTabsAccount() {
        // An older case, discharged and settled as written.
        const inpatient::SavedAdmission older = wardfixtures::admitted(QStringLiteral("Saba Bibi"), Admitted, wardfixtures::bed(1, 1, 2, 1000),
                                                                       inpatient::AdmissionType::SehatCard);
        conn().execute("update PHistory set admitted = 2, Discharged = 1, DischargeDate = ? where PRNO = ?", {Admitted, older.prNo});
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec) values (?, 20, 107, 'Cash Received', ?, 0, 0, 0, 1000)",
                       {older.prNo, Admitted});
        const inpatient::SavedAdmission a = wardfixtures::admitted(QStringLiteral("Amina Bibi"), Admitted, wardfixtures::bed(1, 1, 1, 1000),
                                                                   inpatient::AdmissionType::SehatCard);
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec) values (?, 6, 127, 'Dressing', ?, 300, 0, 300, 0)",
                       {a.prNo, Admitted});
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec) values (?, 6, 107, 'Received', ?, 0, 0, 0, 1300)",
                       {a.prNo, Admitted});
        Seen tab;
        {
            auto w = admissionDesk(a.sno);
            tab = tabLedger(*w);
        }
        QCOMPARE(tab.figure, db::Money::fromUnits(2000));

        inpatient::frmSCRep s;
        auto *cases = child<frame::FlexGrid>(&s, "MSF1");
        QCOMPARE(column(cases, 1), (QStringList{a.prNo, older.prNo}));
        QCOMPARE(figureOf(cases->TextMatrix(1, 9)), db::Money::fromUnits(3300));  // AmountDue
        QCOMPARE(figureOf(cases->TextMatrix(1, 10)), db::Money::fromUnits(1300));  // Received
        QCOMPARE(figureOf(cases->TextMatrix(1, 9)) - figureOf(cases->TextMatrix(1, 10)), tab.figure);
        QCOMPARE(cases->TextMatrix(1, 11), QStringLiteral("Pending"));

        report::hidePreview(QStringLiteral("rptScRep1"));
        buttonCaptioned(&s, QStringLiteral("Report"))->click();
        const report::Document &list = printed("rptScRep1");
        QCOMPARE(list.texts(QStringLiteral("Text2")), (QStringList{a.prNo, older.prNo}));
        QCOMPARE(figureOf(list.texts(QStringLiteral("Text9")).value(0)), db::Money::fromUnits(3300));
        QCOMPARE(list.texts(QStringLiteral("Text11")), (QStringList{"Pending", "Received"}));

        child<QRadioButton>(&s, "Option2")->click();  // Received
        QCOMPARE(column(cases, 1), QStringList{older.prNo});
        report::hidePreview(QStringLiteral("rptScRep1"));
        buttonCaptioned(&s, QStringLiteral("Report"))->click();
        QCOMPARE(printed("rptScRep1").texts(QStringLiteral("Text2")), QStringList{older.prNo});
        QCOMPARE(printed("rptScRep1").texts(QStringLiteral("Text1")), QStringList{"1"});
        child<QRadioButton>(&s, "Option3")->click();  // Pending
        QCOMPARE(column(cases, 1), QStringList{a.prNo});
        // The count is of the cases shown on the day: one asked, one shown, though the newest
        // case was settled as written.
        const frame::RowSet one = inpatient::SehatCardReports::caseList({1, inpatient::CasePosition::Received, {}}, Shown);
        QCOMPARE(one.rows.size(), 1);
        QCOMPARE(one.rows.at(0).at(0).toString(), older.prNo);
    }
};

QTEST_MAIN(TestAccountOfDay)
#include "tst_accountofday.moc"
