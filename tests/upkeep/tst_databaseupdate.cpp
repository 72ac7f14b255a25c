// The login's database update on both backends: the version guard before anything is written,
// the version read back as written, a client install's refusal of a schema no server install has
// brought up to date, the views made once per change of their declarations, the schema marker and fixed titles,
// the main-store recount of the items whose batches disagree only, and the eight report views
// (six built so far) with their columns in order.
#include <QTest>

#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/core/version.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "support/programend.h"
#include "support/releasebefore.h"
#include "support/scriptedui.h"
#include "support/testdb.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/inforows.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

QString infoValue(int row, const char *column = "Valu") {
    return conn().scalar(QStringLiteral("select %1 from Info where SNO = ?").arg(QLatin1StringView(column)), {row}).toString();
}


QStringList viewColumns(const QString &view) {
    db::Result r = conn().query(QStringLiteral("select * from %1 where 1 = 0").arg(view));
    QStringList names;
    for (int i = 0; i < r.columnCount(); ++i) names << r.columnName(i).toLower();
    return names;
}

QStringList lower(const QStringList &names) {
    QStringList out;
    for (const QString &n : names) out << n.toLower();
    return out;
}

}  // namespace

class TestDatabaseUpdate : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void versionGuard_data() {
        QTest::addColumn<QString>("newestRow");   // Info row 40, "" for empty
        QTest::addColumn<QString>("legacyRow");   // Info row 2 Valu2, "" for empty
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("newestAfter");
        QTest::newRow("empty store takes the version") << "" << "" << "1.2.5" << false << "1.2.5";
        QTest::newRow("equal version runs") << "1.2.5" << "1.25" << "1.2.5" << false << "1.2.5";
        QTest::newRow("older version refused") << "1.3.0" << "1.30" << "1.2.9" << true << "1.3.0";
        QTest::newRow("1.2.34 runs after 1.2.5") << "1.2.5" << "1.25" << "1.2.34" << false << "1.2.34";
        QTest::newRow("older row only, read as major.minor+revision") << "" << "1.25" << "1.2.34" << false << "1.2.34";
        QTest::newRow("older row only, older program refused") << "" << "2.10" << "1.9.9" << true << "";
    }
    void versionGuard() {
        QFETCH(QString, newestRow);
        QFETCH(QString, legacyRow);
        QFETCH(QString, running);
        QFETCH(bool, refused);
        QFETCH(QString, newestAfter);
        conn().execute("update Info set Valu = ? where SNO = 40", {newestRow.isEmpty() ? QVariant() : QVariant(newestRow)});
        conn().execute("update Info set Valu2 = ? where SNO = 2", {legacyRow.isEmpty() ? QVariant() : QVariant(legacyRow)});
        conn().execute("update AccTitles set account_title = 'Other' where AccTID = 127");
        testsupport::ScriptedUi ui;
        testsupport::EndRecorder end;
        const bool ran = upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true, .running = *upkeep::Version::parse(running)});
        QCOMPARE(ran, !refused);
        QCOMPARE(end.ended, refused ? 1 : 0);
        QCOMPARE(infoValue(upkeep::inforow::NewestVersion), newestAfter);
        if (refused) {
            QCOMPARE(ui.messages.size(), 1);
            QCOMPARE(ui.messages.first().title, QStringLiteral("Old Version !!"));
            QVERIFY(ui.messages.first().text.startsWith(QStringLiteral("You are running a previous version of the software. This vesrion cannot be run anymore.")));
            // Nothing was written before the refusal.
            QCOMPARE(conn().scalar("select account_title from AccTitles where AccTID = 127").toString(), QStringLiteral("Other"));
        } else {
            QVERIFY(ui.messages.isEmpty());
            QCOMPARE(infoValue(2, "Valu2"), upkeep::Version::parse(running)->legacyText());
        }
    }

    // The releases before this one (2.8.1, then 2.9.0, which kept the database as 2.8.1 did not,
    // as this one keeps it as 2.9.0 did not): once this one has run on a database, each is refused
    // at its login, before it writes anything.
    void thePreviousReleaseIsRefusedOnceThisOneHasRun_data() {
        QTest::addColumn<QString>("release");
        QTest::newRow("2.8.1") << "2.8.1";
        QTest::newRow("2.9.0") << "2.9.0";
    }
    void thePreviousReleaseIsRefusedOnceThisOneHasRun() {
        QFETCH(QString, release);
        const upkeep::Version previous = *upkeep::Version::parse(release);
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true, .running = previous}));
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        testsupport::ScriptedUi ui;
        testsupport::EndRecorder end;
        QVERIFY(!upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true, .running = previous}));
        QCOMPARE(end.ended, 1);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().title, QStringLiteral("Old Version !!"));
        QCOMPARE(ui.messages.first().text, QStringLiteral("You are running a previous version of the software. This vesrion cannot be run "
                                                          "anymore. Please instal updated version : ") +
                                               upkeep::Version::running().full());
        QCOMPARE(infoValue(upkeep::inforow::NewestVersion), upkeep::Version::running().full());
    }

    // The version this program records is read back as written, from the newest-version row and,
    // where only the older row 2 is read, from its text; the window shows that text, and older
    // programs, which compare it as a decimal number, find it above the release before's "2.90".
    void theRunningVersionIsReadBackAsWritten() {
        const upkeep::Version running = upkeep::Version::running();
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        QCOMPARE(upkeep::storedVersion(conn()), std::optional(running));
        const QString older = infoValue(upkeep::inforow::LegacyVersion, "Valu2");
        QCOMPARE(frame::versionText(), QStringLiteral("Version : ") + older);
        QVERIFY2(older.toFloat() > QStringLiteral("2.90").toFloat(), qPrintable(older));
        conn().execute("update Info set Valu = null where SNO = 40");
        QCOMPARE(upkeep::storedVersion(conn()), std::optional(running));
    }

    // A client install makes no schema. On a database only the release before opened, what this
    // release adds (the names table and the triggers keeping it) is not there until a server
    // install logs in, and a save naming a master would fail: the client's login says so and ends
    // the program, writing nothing. Where the schema is whole it goes on and records its version.
    void clientInstallBeforeAServerInstallUpdated_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the names table and its triggers") << "all" << true;
        QTest::newRow("one trigger keeping the names") << "one trigger" << true;
        QTest::newRow("nothing") << "" << false;
    }
    void clientInstallBeforeAServerInstallUpdated() {
        QFETCH(QString, missing);
        QFETCH(bool, refused);
        if (missing == QLatin1String("all")) testsupport::asTheReleaseBeforeLeftIt(conn());
        else if (!missing.isEmpty()) testsupport::dropNameTriggers(conn(), 1);
        testsupport::recordTheReleaseBefore(conn());
        testsupport::ScriptedUi ui;
        testsupport::EndRecorder end;
        QCOMPARE(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = false}), !refused);
        QCOMPARE(end.ended, refused ? 1 : 0);
        QCOMPARE(infoValue(upkeep::inforow::NewestVersion), refused ? QStringLiteral("2.9.0") : upkeep::Version::running().full());
        if (!refused) {
            QVERIFY(ui.messages.isEmpty());
            return;
        }
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().title, QStringLiteral("Database Update"));
        QCOMPARE(ui.messages.first().text, QStringLiteral("The database has not been updated for this version of the software yet. Log in "
                                                          "once at the server install of this version to update it, then log in here again."));
        // A server install's login brings it up to date; the client's then goes on.
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = false}));
        QCOMPARE(end.ended, 1);
        QCOMPARE(db::missingFromSchema(conn(), frame::Modules::instance().schema()), QStringList());
    }

    // A database not made yet counts as empty: the guard lets the program make it.
    void databaseNotYetMadeIsMadeAndTakesTheVersion() {
        testdb::fresh(testdb::Empty);
        testsupport::EndRecorder end;
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true, .running = {3, 1, 4}}));
        QCOMPARE(infoValue(upkeep::inforow::NewestVersion), QStringLiteral("3.1.4"));
        QCOMPARE(end.ended, 0);
    }

    void markerAndTitlesByInstall_data() {
        QTest::addColumn<bool>("serverInstall");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("title127");
        QTest::addColumn<QString>("markerAfter");
        QTest::newRow("server, no marker yet") << true << "2154121" << "Genereal Charges" << "66582101";
        QTest::newRow("server, marker done") << true << "66582101" << "Other" << "66582101";
        QTest::newRow("server, empty marker skips") << true << "" << "Other" << "";
        QTest::newRow("client never touches the marker") << false << "2154121" << "Other" << "2154121";
    }
    void markerAndTitlesByInstall() {
        QFETCH(bool, serverInstall);
        QFETCH(QString, marker);
        QFETCH(QString, title127);
        QFETCH(QString, markerAfter);
        conn().execute("update Info set Valu2 = ? where SNO = 26", {marker});
        conn().execute("update AccTitles set account_title = 'Other' where AccTID = 127");
        conn().execute("delete from AccTitles where AccTID in (100, 150)");
        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (150, 4, 'Kept as typed', '.', 1)");
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = serverInstall, .running = {1, 0, 0}}));
        QCOMPARE(conn().scalar("select account_title from AccTitles where AccTID = 127").toString(), title127);
        QCOMPARE(infoValue(26, "Valu2"), markerAfter);
        // Both installs add a missing fixed title and leave an existing one as it is.
        QCOMPARE(conn().scalar("select account_title from AccTitles where AccTID = 100").toString(), QStringLiteral("Medical Services"));
        QCOMPARE(conn().scalar("select account_title from AccTitles where AccTID = 150").toString(), QStringLiteral("Kept as typed"));
    }

    void recountOnlyItemsWhoseBatchesDisagree() {
        for (const char *code : {"AGREE", "DIFFER", "NOBATCH"})
            conn().execute("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus) values (?, 'x', 1, 1, 4, 0, 4, 0)", {code});
        conn().execute("insert into BatchExpiry (SNO, Code, Batch, Qty, Bon, OpQty) values (1, 'AGREE', 'B1', 3, 1, 4)");
        conn().execute("insert into BatchExpiry (SNO, Code, Batch, Qty, Bon, OpQty) values (1, 'DIFFER', 'B1', 9, 0, 9)");
        conn().execute("update Stock set Qty = 99 where Code = 'NOBATCH'");
        QCOMPARE(upkeep::recountMainStore(conn()), QStringList{QStringLiteral("DIFFER")});
        // UpdateQty counts from the documents: the opening packs, nothing bought or issued.
        QCOMPARE(conn().scalar("select Qty from Stock where Code = 'DIFFER'").toInt(), 4);
        QCOMPARE(conn().scalar("select Qty from Stock where Code = 'NOBATCH'").toInt(), 99);
    }

    // A routine login leaves the views alone; a changed declaration or the menu makes them again.
    void viewsMadeAgainOnlyWhenTheirDigestChanges() {
        upkeep::updateSchema(conn(), false);
        const QString digest = infoValue(upkeep::inforow::ViewFingerprint);
        QVERIFY(!digest.isEmpty());
        db::SchemaOptions routine;
        routine.knownViewFingerprint = digest;
        QVERIFY(!db::applySchema(conn(), frame::Modules::instance().schema(), routine).viewsRecreated);
        conn().execute("update Info set Valu = 'an older build' where SNO = 41");
        upkeep::updateSchema(conn(), false);
        QCOMPARE(infoValue(upkeep::inforow::ViewFingerprint), digest);
        conn().executeDirect(QStringLiteral("DROP VIEW QStockSaleSummary"));
        upkeep::updateSchema(conn(), false);  // a missing view is made whatever the digest says
        QVERIFY(viewColumns(QStringLiteral("QStockSaleSummary")).contains(QStringLiteral("nettotal")));
    }

    void viewsUpdateRunsOnServerInstallsOnly() {
        conn().execute("update Info set Valu = 'stale' where SNO = 41");
        upkeep::QryUpdate(conn(), false);
        QCOMPARE(infoValue(upkeep::inforow::ViewFingerprint), QStringLiteral("stale"));
        upkeep::QryUpdate(conn(), true);
        QCOMPARE(infoValue(upkeep::inforow::ViewFingerprint), db::viewFingerprint(frame::Modules::instance().schema(), conn().backend()));
    }

    void reportViewsHaveTheirColumnsInOrder_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("QPatientRecord") << "QPatientRecord"
                                        << QStringList{"SNO", "Mont", "MSNO", "PRNo", "PID", "PName", "Gender", "Address", "PContactNo", "BloodGroup",
                                                       "Rdate", "Remarks", "EID", "EmpName", "DepID", "DepName", "RefBy", "BP", "PWeight", "Age",
                                                       "HRemarks", "RgDate", "AttendantName", "AttRelation", "AttGender", "AttAge", "AttContactNo",
                                                       "Admitted", "Discharged", "DischargeDate", "DischRem", "RTime", "History", "Medicine", "Advice",
                                                       "Tests", "Ultrasound", "XRAY", "ECG", "CTSCAN", "MRI", "CFee", "CNIC", "Leval1", "Leval2",
                                                       "AdmType", "TrtSNo", "TrtName", "TrtAmount", "VisitID", "CaseAmt", "DedP", "NetCaseAmt"};
        QTest::newRow("StockPurchase") << "StockPurchase"
                                       << QStringList{"cmp", "categ", "Code", "Name", "Batch", "TP", "Disc", "Stax", "Qty", "Bon", "Net", "CRD", "Dat",
                                                      "SID", "SName", "PType"};
        QTest::newRow("InvLog") << "InvLog"
                                << QStringList{"InvNo", "Dat", "RefNo", "PID", "PName", "Address", "PContactNo", "CompN", "Total", "DiscType", "Disc",
                                               "DiscAmount", "Net1", "InvTime", "Rec", "Returned", "UID", "TM", "PRNO", "UserName", "EID", "EmpName",
                                               "DepID", "DepName"};
        QTest::newRow("InvLogR") << "InvLogR"
                                 << QStringList{"InvNo", "Dat", "RefNo", "PID", "PName", "Address", "PContactNo", "CompN", "DiscType", "Disc",
                                                "DiscAmount", "InvTime", "Total", "Net1", "EID", "EmpName", "DepID", "DepName", "PRNo"};
        QTest::newRow("QStockSaleSummary") << "QStockSaleSummary"
                                           << QStringList{"InvNo", "SType", "PID", "PName", "Dat", "InvTime", "TM", "GTotal", "DiscAmt", "NetTotal",
                                                          "EID", "EmpName", "DepID", "DepName"};
        QTest::newRow("StockSale2") << "StockSale2"
                                    << QStringList{"InvNo", "Dat", "InvTime", "TM", "Code", "Name", "STP", "Qty1", "UNT1", "PType", "Disc", "Stax",
                                                   "Net1", "Prof1", "SNO", "cmp", "Typ", "SType", "PID", "PName", "Gender", "EID", "EmpName",
                                                   "DepID", "DepName"};
    }
    void reportViewsHaveTheirColumnsInOrder() {
        QFETCH(QString, view);
        QFETCH(QStringList, columns);
        QCOMPARE(viewColumns(view), lower(columns));
    }

    // Each view is declared once, and after one that it reads, so that one run makes them all.
    void viewsDeclaredOnceInDependencyOrder() {
        const db::Schema schema = frame::Modules::instance().schema();
        QStringList order;
        for (const db::ViewDef &v : schema.views()) {
            QVERIFY2(!order.contains(v.name, Qt::CaseInsensitive), qPrintable(v.name + QStringLiteral(" declared twice")));
            order << v.name;
        }
        const auto before = [&](const char *a, const char *b) {
            return order.indexOf(QString::fromLatin1(a)) >= 0 && order.indexOf(QString::fromLatin1(a)) < order.indexOf(QString::fromLatin1(b));
        };
        QVERIFY(before("QPatientRecord", "InvLog"));
        QVERIFY(before("QPatientRecord", "InvLogR"));
        QVERIFY(before("QPatientRecord", "StockSale2"));
        QVERIFY(before("InvLog", "QStockSaleSummary"));
        QVERIFY(before("InvLogR", "QStockSaleSummary"));
        testdb::fresh(testdb::Empty);
        upkeep::updateSchema(conn(), false);
        for (const char *v : {"QPatientRecord", "StockPurchase", "InvLog", "InvLogR", "QStockSaleSummary", "StockSale2"})
            QVERIFY2(!viewColumns(QString::fromLatin1(v)).isEmpty(), v);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseUpdate)
#include "tst_databaseupdate.moc"
