// The patient-account screen driven by its controls: opening on the newest ledger line's PR
// number, the grid following every keystroke and the patient only a complete PR number, the
// totals summed exactly and rounded once, the statement printed with its balance, and a
// patient whose texts fill their columns shown on a screen that stays whole in the frame.
#include <QTest>

#include <QLabel>
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QToolTip>
#include <memory>
#include <optional>

#include "frame/core/rights.h"
#include "frame/ledger/accountids.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/report/preview.h"
#include "reception/screens/frmPAccounts.h"
#include "support/allmodules.h"
#include "support/longtext.h"
#include "support/screen.h"
#include "support/scriptedui.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QString FullPr = QStringLiteral("202403050007");  // twelve characters: a complete PR number
const QString ShortPr = QStringLiteral("2024");         // a PR number that is also a prefix of it
constexpr int UntitledAccount = 987654;

// A visit of a patient under a PR number.
void visit(const QString &prNo, const QString &name) {
    const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Gender, Address, PContactNo) values (?, 'Female', 'Mall Road', '0300-1234567')",
                                                 {name}, "PID");
    conn().execute("insert into PHistory (PRNO, PID, EID, DepID, Age, RgDate) values (?, ?, 1, 1, '41', ?)",
                   {prNo, pid, QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15))});
}

void line(const QString &prNo, int account, const QString &details, const QString &amount, const QString &disc, const QString &net,
          const QString &received) {
    conn().execute("insert into PAccount (PRNO, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec, LOC) values (?, ?, ?, ?, ?, ?, ?, ?, 1)",
                   {prNo, account, details, QDate(2024, 3, 5), amount, disc, net, received});
}

QStringList column(const frame::FlexGrid *grid, int k) {
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, k);
    return cells;
}

}  // namespace

class TestPAccounts : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmPAccounts> open(const QList<Right> &rights = {Right::ReceptionAccountReports, Right::AccountsReport}) {
        ws->actAs(7, rights);
        auto w = std::make_unique<reception::frmPAccounts>();
        w->show();
        return w;
    }
    static QString totals(QWidget *w) {
        return child<QLabel>(w, "Label12")->text() + u'|' + child<QLabel>(w, "Label13")->text() + u'|' + child<QLabel>(w, "Label14")->text();
    }
    static QString patientLabels(QWidget *w) {
        QStringList out;
        for (const char *name : {"Label6", "Label7", "Label8", "Label9"}) out << child<QLabel>(w, name)->text();
        return out.join(u'|');
    }
    // The labels of the patient of visit(FullPr, "Amina Bibi").
    static QString shownPatient() {
        return conn().scalar("select PID from Patients where PName = 'Amina Bibi'").toString() + QStringLiteral("/ Amina Bibi|0300-1234567|41|Mall Road");
    }
    static QStringList details(QWidget *w) { return column(child<frame::FlexGrid>(w, "MSPAcc"), 8); }

private slots:
    void initTestCase() { testsupport::registerAllScreens(); }
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 500, 1)");
    }
    void cleanup() {
        report::hidePreview(QStringLiteral("rptPAccounts"));
        ws.reset();
    }

    void emptyLedgerOpensOnZero() {
        auto w = open();
        QCOMPARE(w->windowTitle(), QString("Patient Accounts"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QString("0"));
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MSPAcc")->Rows(), 1);
        QCOMPARE(totals(w.get()), QString("0|0|0"));
        QCOMPARE(patientLabels(w.get()), QString("|||"));
    }

    // The newest line decides the PR number shown, not the highest PR number; the grid's
    // columns keep the widths of the screen, the hidden ones at 0.
    void opensOnNewestLine() {
        visit(FullPr, "Amina Bibi");
        line("999999999999", frame::MedicalServicesAccount, "Older visit", "10", "0", "10", "0");
        line(FullPr, frame::MedicalServicesAccount, "Medical Services", "100", "0", "100", "0");
        auto w = open();
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), FullPr);
        QCOMPARE(details(w.get()), QStringList{"Medical Services"});
        QCOMPARE(patientLabels(w.get()), shownPatient());
        const auto *grid = child<frame::FlexGrid>(w.get(), "MSPAcc");
        const QList<int> twips{0, 600, 800, 0, 0, 0, 0, 0, 4000, 1500, 1500, 1500, 1000, 1200, 0, 0};
        QCOMPARE(grid->Cols(), int(twips.size()));
        for (int k = 0; k < grid->Cols(); ++k)
            QVERIFY2(qAbs(grid->ColWidth(k) - twips.at(k)) <= 30, qPrintable(QString("column %1: %2").arg(k).arg(grid->ColWidth(k))));
    }

    // Character by character: the grid shows the lines of exactly what is typed at every
    // step; the patient appears only at the twelfth character.
    void typingFollowsEveryKeystroke() {
        visit(FullPr, "Amina Bibi");
        line(ShortPr, frame::MedicalServicesAccount, "Short number", "5", "0", "5", "0");
        line(FullPr, frame::MedicalServicesAccount, "Full number", "7", "0", "7", "0");
        auto w = open();
        QLineEdit *box = child<QLineEdit>(w.get(), "Text1");
        box->clear();
        QCOMPARE(details(w.get()), QStringList());
        for (int k = 0; k < FullPr.size(); ++k) {
            QTest::keyClick(box, FullPr.at(k).toLatin1());
            const QString typed = FullPr.left(k + 1);
            const QStringList expected = typed == ShortPr ? QStringList{"Short number"} : typed == FullPr ? QStringList{"Full number"} : QStringList();
            QCOMPARE(details(w.get()), expected);
            QCOMPARE(totals(w.get()), typed == ShortPr ? QString("5|0|5") : typed == FullPr ? QString("7|0|7") : QString("0|0|0"));
            if (typed != FullPr) QCOMPARE(patientLabels(w.get()), QString("|||"));
        }
        QCOMPARE(patientLabels(w.get()), shownPatient());
        // A thirteenth character: no complete PR number any more.
        QTest::keyClick(box, Qt::Key_X);
        QCOMPARE(patientLabels(w.get()), QString("|||"));
    }

    // Totals over the titled lines, summed exactly and rounded once, half away from zero; the
    // printed statement carries the column sums and the balance.
    void totalsAndBalance_data() {
        QTest::addColumn<QStringList>("lines");  // amount,disc,net,received per line
        QTest::addColumn<QString>("shown");      // Label12|Label13|Label14
        QTest::addColumn<QString>("balance");
        QTest::newRow("discounted admission charge and a receipt") << QStringList{"1000,100,900,0", "0,0,0,500"} << "1000|100|900" << "400";
        QStringList halves;
        for (int k = 0; k < 10; ++k) halves << "0.50,0,0.50,0";
        QTest::newRow("ten half units") << halves << "5|0|5" << "5";
        QTest::newRow("one half unit rounds up") << QStringList{"2.50,0.50,2.00,0"} << "3|1|2" << "2";
        QTest::newRow("cents that a binary sum loses") << QStringList{"0.10,0,0.10,0", "0.20,0,0.20,0", "0.20,0,0.20,0"} << "1|0|1" << "1";
    }
    void totalsAndBalance() {
        QFETCH(QStringList, lines);
        QFETCH(QString, shown);
        QFETCH(QString, balance);
        visit(FullPr, "Amina Bibi");
        for (const QString &each : lines) {
            const QStringList v = each.split(u',');
            line(FullPr, frame::MedicalServicesAccount, "Charge", v[0], v[1], v[2], v[3]);
        }
        // A line whose account has no title is neither listed nor added up.
        line(FullPr, UntitledAccount, "No title", "999", "0", "999", "0");
        testsupport::ScriptedUi ui;
        auto w = open();
        QCOMPARE(totals(w.get()), shown);
        QVERIFY(!details(w.get()).contains("No title"));
        conn().execute("delete from PAccount where ActNo = ?", {UntitledAccount});
        click(w.get(), "WanButton2");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPAccounts"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts("Label27"), QStringList{balance});
    }

    // A patient whose name and address fill their columns (100 and 200 characters): the screen
    // opened from its menu entry in the frame of 1100 x 760 stays inside the frame, "Print" and
    // "Close" within reach; the labels draw what their room holds with an ellipsis, and keep the
    // whole text for the screen reader and the tooltip.
    void longPatientTextsStayInTheFrame() {
        const QString name = testsupport::longText(100), address = testsupport::longText(200);
        visit(FullPr, "Amina Bibi");
        conn().execute("update Patients set PName = ?, Address = ?", {name, address});
        line(FullPr, frame::MedicalServicesAccount, "Charge", "10", "0", "10", "0");
        ws->actAs(7, {Right::ReceptionAccountReports, Right::AccountsReport});
        frame::frmMD &main = ws->openMainWindow();
        main.entry(QStringLiteral("mnuPatAcc"))->trigger();
        QWidget *w = main.childScreen(QStringLiteral("frmPAccounts"));
        QVERIFY(w);
        QCoreApplication::processEvents();
        auto *address9 = child<QLabel>(w, "Label9");
        QCOMPARE(address9->text(), address);

        const QWidget *area = main.mdiArea()->viewport();
        for (const char *button : {"WanButton2", "WanButton5"}) {
            const QWidget *b = child<QPushButton>(w, button);
            const QRect at(b->mapTo(area, QPoint(0, 0)), b->size());
            QVERIFY2(area->rect().contains(at), qPrintable(QStringLiteral("%1 at x %2-%3, the frame's area ends at %4")
                                                                .arg(button).arg(at.left()).arg(at.right()).arg(area->width())));
        }
        for (const auto &[label, whole] : {std::pair{"Label6", QStringLiteral("%1/ %2").arg(conn().scalar("select PID from Patients").toString(), name)},
                                           std::pair{"Label9", address}}) {
            auto *shown = child<QLabel>(w, label);
            QCOMPARE(shown->text(), whole);
            QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), whole);
            const QString drawn = frame::shownText(shown);
            QVERIFY2(drawn.endsWith(QChar(0x2026)) && whole.startsWith(drawn.chopped(1)), qPrintable(drawn));
            QVERIFY(shown->fontMetrics().horizontalAdvance(drawn) <= shown->contentsRect().width());
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), shown->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(shown, &help);
            QCOMPARE(QToolTip::text(), whole);
            QToolTip::hideText();
        }
    }

    // Print needs the right; a PR number without a visit prints nothing and says nothing.
    void printByRightAndVisit() {
        line(FullPr, frame::MedicalServicesAccount, "Charge", "10", "0", "10", "0");
        testsupport::ScriptedUi ui;
        auto without = open({Right::ReceptionAccountReports});
        QVERIFY(!child<QPushButton>(without.get(), "WanButton2")->isEnabled());
        auto w = open();
        click(w.get(), "WanButton2");
        QVERIFY(!report::previewWindow(QStringLiteral("rptPAccounts")) || !report::previewWindow(QStringLiteral("rptPAccounts"))->isVisible());
        QVERIFY(ui.messages.isEmpty());
    }

    // The consultants' ledger view: one row per ledger line, the visit's consultant beside it,
    // none for a line whose PR number has no visit.
    void ledgerLinesWithTheirConsultant() {
        visit(FullPr, "Amina Bibi");
        line(FullPr, frame::MedicalServicesAccount, "Fee", "500", "0", "500", "500");
        line(FullPr, frame::XRayAccount, "Chest X-Ray", "800", "0", "800", "800");
        line("202401-00001", frame::XRayAccount, "No visit", "300", "0", "300", "300");
        QStringList rows;
        db::Result r = conn().query("select ACTNO, Details, AmtRec, Loc, EID from QDocPatAcc order by SNO");
        while (r.next())
            rows << QStringLiteral("%1,%2,%3,%4,%5").arg(r.value(0).toString(), r.value(1).toString(),
                                                          db::Money::fromVariant(r.value(2)).toString(0), r.value(3).toString(),
                                                          r.value(4).isNull() ? QStringLiteral("-") : r.value(4).toString());
        const QString eid = conn().scalar("select EID from Staff where EmpName = 'Dr Rahim'").toString();
        QCOMPARE(rows, (QStringList{QStringLiteral("%1,Fee,500,1,%2").arg(frame::MedicalServicesAccount).arg(eid),
                                    QStringLiteral("%1,Chest X-Ray,800,1,%2").arg(frame::XRayAccount).arg(eid),
                                    QStringLiteral("%1,No visit,300,1,-").arg(frame::XRayAccount)}));
    }

    // Info row 5 off and row 8 on: the second heading block shows rows 8 to 10 and the first
    // keeps what the layout has.
    void headingBlocksSwitchedApart() {
        visit(FullPr, "Amina Bibi");
        line(FullPr, frame::MedicalServicesAccount, "Charge", "10", "0", "10", "0");
        for (int sno = 5; sno <= 10; ++sno) {
            conn().execute("delete from Info where SNO = ?", {sno});
            conn().execute("insert into Info (SNO, CHK, Valu) values (?, ?, ?)", {sno, sno == 8 ? 1 : 0, QStringLiteral("Row %1").arg(sno)});
        }
        auto w = open();
        click(w.get(), "WanButton2");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPAccounts"));
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label9") + doc.texts("Label10") + doc.texts("Label11"), (QStringList{"Row 8", "Row 9", "Row 10"}));
        const QStringList page = doc.pageTexts(0);
        for (const char *off : {"Row 5", "Row 6", "Row 7"}) QVERIFY2(!page.contains(QString::fromLatin1(off)), off);
    }
};

QTEST_MAIN(TestPAccounts)
#include "tst_paccounts.moc"
