// The death certificate driven by its boxes and buttons: the refusals in their order with the
// focus on the blank box, one row per PR number rewritten by a second save, the certificate
// printed from the boxes even after a refusal, and the boxes filled from a stored row or from
// what the calling screen hands over.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"
#include "reception/screens/frmDeathCert.h"
#include "reception/visitsave.h"
#include "support/pdftext.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/scriptedui.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QStringList Typed = {"Amina Bibi", "Karim Bakhsh", "Islam", "35202-1234567-8", "01-Jan-1950", "10-Dec-2026",
                           "04:30 AM", "Ward 3", "Cardiac arrest", "2 weeks", "5 days"};

// The stored particulars of a PR number in the boxes' order, "" when there is no row.
QString stored(const QString &prNo) {
    db::Result r = conn().query("select PName, FHName, Religion, CNIC, DOB, DOD, TOD, POD, COD, SPeriod, HospStay "
                                "from DeathInfo where PRNO = ?", {prNo});
    if (!r.next()) return {};
    QStringList out;
    for (int k = 0; k < 11; ++k) out << r.value(k).toString();
    return out.join(u'|');
}

QString shownIn(QWidget *w) {
    QStringList shown;
    for (int k = 1; k <= 11; ++k) shown << child<QLineEdit>(w, QStringLiteral("Text%1").arg(k))->text();
    return shown.join(u'|');
}

int rowsOf(const QString &prNo) { return conn().scalar("select count(*) from DeathInfo where PRNO = ?", {prNo}).toInt(); }

}  // namespace

class TestDeathCert : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmDeathCert> openFor(const QVariantList &handOver) {
        auto w = std::make_unique<reception::frmDeathCert>();
        w->show();
        w->LoadRecord(handOver);
        return w;
    }
    static void fillAll(QWidget *w, const QStringList &values) {
        for (int k = 0; k < values.size(); ++k) type(w, QStringLiteral("Text%1").arg(k + 1), values[k]);
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        ws->actAs(7, {});
        conn().execute("delete from Info where SNO = 1");
        conn().execute("insert into Info (SNO, Valu) values (1, 'Welkara General Hospital')");
        // A certificate is of a visit on file.
        for (int k = 1; k <= 9; ++k) conn().execute("insert into PHistory (PRNO, MSNO) values (?, ?)", {QStringLiteral("PR-%1").arg(k), k});
    }
    void cleanup() {
        report::hidePreview(QStringLiteral("rptDeathCert"));
        ui::Clock::fix(QDateTime());
        ws.reset();
    }

    // Boxes before `blank` typed, the rest left blank (or only spaces): the first blank one is
    // named, gets the focus, and nothing is written.
    void refusalsInOrder_data() {
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const char *const expected[][2] = {{"Enter Name please.", "Name?"},
                                           {"Enter F/H/Name please.", "F/H/Name?"},
                                           {"Enter religion please.", "Religion?"},
                                           {"Enter CNIC please.", "CNIC?"},
                                           {"Enter Date of Birth please.", "DOB?"},
                                           {"Enter Date of Death please.", "DOD?"},
                                           {"Enter time of death please.", "TOD?"},
                                           {"Enter place of death please.", "POD?"},
                                           {"Enter Cause of Death please.", "COD?"},
                                           {"Enter sickness period please.", "S. Period?"},
                                           {"Enter Stay Duration please.", "Stay Duration?"}};
        for (int k = 0; k < 11; ++k)
            QTest::addRow("Text%d", k + 1) << k + 1 << QString::fromLatin1(expected[k][0]) << QString::fromLatin1(expected[k][1]);
    }
    void refusalsInOrder() {
        QFETCH(int, blank);
        QFETCH(QString, text);
        QFETCH(QString, title);
        testsupport::ScriptedUi ui;
        auto w = openFor({"PR-9"});
        QStringList values = Typed;
        for (int k = blank - 1; k < values.size(); ++k) values[k] = k == blank - 1 ? QStringLiteral("   ") : QString();
        fillAll(w.get(), values);
        click(w.get(), "Command111");
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text, text);
        QCOMPARE(ui.messages[0].title, title);
        QCOMPARE(ui.messages[0].icon, ui::Icon::Critical);
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w.get(), QStringLiteral("Text%1").arg(blank)));
        QCOMPARE(rowsOf("PR-9"), 0);
    }

    // A second certificate for the same PR number rewrites the first; other PR numbers keep theirs.
    void secondSaveRewrites() {
        testsupport::ScriptedUi ui;
        auto w = openFor({"PR-1"});
        fillAll(w.get(), Typed);
        click(w.get(), "Command111");
        QStringList other = Typed;
        other[0] = "Bashir O'Neil";
        conn().execute("insert into DeathInfo (PRNO, PName) values ('PR-2', 'Someone Else')");
        w->LoadRecord({"PR-1"});
        QCOMPARE(child<QLineEdit>(w.get(), "Text9")->text(), QString("Cardiac arrest"));
        fillAll(w.get(), other);
        click(w.get(), "Command111");
        QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.lastMessage()));
        QCOMPARE(rowsOf("PR-1"), 1);
        QCOMPARE(stored("PR-1"), other.join(u'|'));
        QCOMPARE(conn().scalar("select PName from DeathInfo where PRNO = 'PR-2'").toString(), QString("Someone Else"));
    }

    // Another desk wrote the certificate, or deleted the visit, while this one was typed: nothing
    // is written over it, the screen says so and shows the certificate as stored.
    void aCertificateAnotherDeskWroteIsShownAsStored_data() {
        QTest::addColumn<bool>("storedBefore");  // a certificate on file when the screen opened
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::newRow("written first at another desk")
            << false << "certificate"
            << "The death certificate of visit PR-7 was changed at another desk since it was shown. It is shown as stored now: repeat the changes.";
        QTest::newRow("its cause changed at another desk")
            << true << "certificate"
            << "The death certificate of visit PR-7 was changed at another desk since it was shown (Cause of Death). "
               "It is shown as stored now: repeat the changes.";
        QTest::newRow("the visit deleted") << false << "visit" << "Visit PR-7 does not exist: another desk deleted it. Nothing was saved.";
    }
    void aCertificateAnotherDeskWroteIsShownAsStored() {
        QFETCH(bool, storedBefore);
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        testsupport::ScriptedUi ui;
        QStringList theirs = Typed;
        theirs[8] = "Septic shock";
        if (storedBefore) QVERIFY(!reception::DeathCertificateStore().save(reception::DeathParticulars{"PR-7", Typed[0], Typed[1], Typed[2],
                                      Typed[3], Typed[4], Typed[5], Typed[6], Typed[7], Typed[8], Typed[9], Typed[10]}, {}));
        auto w = openFor({"PR-7", "Amina Bibi", Typed[3]});
        {
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            if (meanwhile == "visit") {
                const qint64 sno = other.scalar("select SNO from PHistory where PRNO = 'PR-7'").toLongLong();
                QVERIFY(!reception::deleteVisit({0, sno, "PR-7", {}}, testsupport::saveContext(8, "DESK-B", ws->defaultMoment()), other));
            } else {
                reception::DeathCertificateStore desk(other);
                const frame::RecordRead read = frame::RecordRead::of(reception::DeathCertificateStore::record("PR-7"), other);
                QVERIFY(!desk.save({"PR-7", theirs[0], theirs[1], theirs[2], theirs[3], theirs[4], theirs[5], theirs[6], theirs[7], theirs[8],
                                    theirs[9], theirs[10]},
                                   read));
            }
        }
        QStringList mine = Typed;
        mine[9] = "3 weeks";
        fillAll(w.get(), mine);
        click(w.get(), "Command111");
        QCOMPARE(ui.lastMessage(), message);
        QCOMPARE(ui.messages.last().icon, ui::Icon::Critical);
        const QString expected = meanwhile == "visit" ? QString() : theirs.join(u'|');
        QCOMPARE(stored("PR-7"), expected);
        QCOMPARE(shownIn(w.get()), meanwhile == "visit" ? QStringList(11, QString()).join(u'|') : expected);
        if (meanwhile == "visit") return;
        // Shown as stored, the change typed again is saved over the other desk's certificate.
        type(w.get(), "Text10", "3 weeks");
        click(w.get(), "Command111");
        QCOMPARE(ui.messages.size(), 1);
        theirs[9] = "3 weeks";
        QCOMPARE(stored("PR-7"), theirs.join(u'|'));
    }

    // The hand-over: a stored row fills every box; without one, the name and CNIC given and
    // blanks elsewhere (left over from the last PR number shown as well).
    void openedWithAndWithoutStoredRow() {
        conn().execute("insert into DeathInfo (PRNO, PName, FHName, Religion, CNIC, DOB, DOD, TOD, POD, COD, SPeriod, HospStay) "
                       "values ('PR-5', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {Typed[0], Typed[1], Typed[2], Typed[3], Typed[4], Typed[5], Typed[6], Typed[7], Typed[8], Typed[9], Typed[10]});
        auto w = openFor({"PR-5", "Other Name", "11111"});
        QCOMPARE(child<QLabel>(w.get(), "Label4")->text(), QString("PR-5"));
        QStringList shown;
        for (int k = 1; k <= 11; ++k) shown << child<QLineEdit>(w.get(), QStringLiteral("Text%1").arg(k))->text();
        QCOMPARE(shown, Typed);

        w->LoadRecord({"PR-6", "Zahid Khan", "42101-7654321-0"});
        QCOMPARE(child<QLabel>(w.get(), "Label4")->text(), QString("PR-6"));
        shown.clear();
        for (int k = 1; k <= 11; ++k) shown << child<QLineEdit>(w.get(), QStringLiteral("Text%1").arg(k))->text();
        QCOMPARE(shown, (QStringList{"Zahid Khan", "", "", "42101-7654321-0", "", "", "", "", "", "", ""}));
    }

    // Report with a blank box: its message, nothing stored, and still the certificate on a
    // landscape page with the blank, the PR number line, the issue date of the fixed clock and
    // the hospital's name under the signature.
    void reportPrintsDespiteBlank() {
        ui::Clock::fix(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        testsupport::ScriptedUi ui;
        auto w = openFor({"PR-3"});
        QStringList values = Typed;
        values[7].clear();  // place of death
        fillAll(w.get(), values);
        click(w.get(), "Command333");
        QCOMPARE(ui.lastMessage(), QString("Enter place of death please."));
        QCOMPARE(rowsOf("PR-3"), 0);
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptDeathCert"));
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.pages[0].landscape);
        QVERIFY(doc.pages[0].size.width() > doc.pages[0].size.height());
        QCOMPARE(doc.texts("Label1"), QStringList{"PRNO : PR-3"});
        QCOMPARE(doc.texts("Label14"), QStringList{"Amina Bibi"});
        QVERIFY(doc.texts("Label21").join(QString()).trimmed().isEmpty());  // the blank place of death
        QCOMPARE(doc.texts("Label22"), QStringList{"2 weeks"});
        QCOMPARE(doc.texts("Label23"), QStringList{"5 days"});
        QCOMPARE(doc.texts("Label24"), QStringList{"Cardiac arrest"});
        QCOMPARE(doc.texts("Label26"), QStringList{"Date of Issue : 07-Mar-2026"});
        QCOMPARE(doc.texts("Text5"), QStringList{"Welkara General Hospital"});

        // Printed: one landscape page read back as it stands on paper.
        QTemporaryDir dir;
        report::writePdf(doc, dir.filePath("cert.pdf"));
        const QStringList pages = testsupport::pdfPages(dir.filePath("cert.pdf"));
        QCOMPARE(pages.size(), 1);
        for (const char *expected : {"DEATH CERTIFICATE", "PRNO : PR-3", "Hospital Stay Duration:", "Date of Issue : 07-Mar-2026",
                                     "Hospital Director"})
            QVERIFY2(pages[0].contains(QString::fromLatin1(expected)), expected);
    }

    // A full certificate is saved by Report before it prints.
    void reportSavesFirst() {
        testsupport::ScriptedUi ui;
        auto w = openFor({"PR-4"});
        fillAll(w.get(), Typed);
        click(w.get(), "Command333");
        QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.lastMessage()));
        QCOMPARE(stored("PR-4"), Typed.join(u'|'));
        QVERIFY(report::previewWindow(QStringLiteral("rptDeathCert")));
    }
};

QTEST_MAIN(TestDeathCert)
#include "tst_deathcert.moc"
