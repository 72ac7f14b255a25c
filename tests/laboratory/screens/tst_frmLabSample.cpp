// The collection point driven by its control names: finding an order, the sample buttons over
// the order's day and the visit, samples saved and edited, and an ordered test taken off its
// order (when it may be, what it leaves behind, and a result saved elsewhere meanwhile).
#include <QTest>

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/ledger/accountids.h"
#include "frame/ledger/posting.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "laboratory/ordertestremoval.h"
#include "reception/settledcharges.h"
#include "laboratory/resultentrystore.h"
#include "laboratory/samplestore.h"
#include "laboratory/screens/frmLabSample.h"
#include "laboratory/gridclicks.h"
#include "laboratory/labscreen.h"
#include "laboratory/laborders.h"
#include "laboratory/resultreportstandin.h"
#include "platform/ui/clock.h"
#include "reception/labdocument.h"
#include "reception/visitsave.h"
#include "support/allmodules.h"
#include "support/gridcolumn.h"
#include "support/salescreen.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using labfixture::conn;
using labfixture::count;
using labfixture::ResultReportStandIn;
using labfixture::text;
using salescreen::typeEnter;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The workstation's clock starts at this day's moment and stands still unless a test advances it.
// The expected samples therefore spell the stamp out as 2024-03-05 09:30:15, and a change of the
// default moment breaks those strings.
const QDate Today = testsupport::Workstation::defaultMoment().date();
// The full set for a collection desk. Tests that need a desk without rights pass LabCollectionView
// alone, which still opens the screen but leaves the sample buttons disabled and the report button
// hidden.
const QList<Right> AllRights{Right::LabCollectionView, Right::LabCollectionSave, Right::LabCollectionEdit, Right::LabCollectionDelete,
                             Right::LaboratoryTestReport};
// Columns of the tests grid and of the pick list.
constexpr int TInvNo = 3, TRslt = 6, TCode = 7, PickInvNo = 9;

// "PRNO|LabNO|Sdate|STime|Sample|TubeNo|Remarks" of every sample by ID.
QStringList samples() {
    // The whole table is read without a filter, so a sample written for the wrong visit or a
    // second row where one is expected fails the comparison too. The time is formatted to the
    // second because the tests tell a kept stamp from a new one by it.
    QStringList out;
    db::Result r = conn().query("select ID, PRNO, LabNO, Sdate, STime, Sample, TubeNo, Remarks from LabSample order by ID");
    while (r.next())
        out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toDate().toString(Qt::ISODate),
                           r.value(4).toTime().toString("HH:mm:ss"), r.value(5).toString(), r.value(6).toString(), r.value(7).toString()}
                   .join(u'|');
    return out;
}

// "code:DR:CR:description" of the order's journal lines at the laboratory locations, by serial.
QStringList journal(int order) {
    // Two lines of one serial come out with the larger DR first, which keeps the list stable for
    // comparing before and after. Once both are voided they tie at zero, but their texts are then
    // identical, so their order no longer matters. Amounts go through db::Money so that zero reads
    // "0.00" whatever the column type returns.
    QStringList out;
    db::Result r = conn().query("select RSNO, DR, CR, Description from AccTransactions where LabNo = ? and LOC in (3, 18) order by RSNO, DR desc",
                                {order});
    while (r.next())
        out << QStringLiteral("%1:%2:%3:%4").arg(r.value(0).toString(), db::Money::fromVariant(r.value(1)).toString(),
                                                 db::Money::fromVariant(r.value(2)).toString(), r.value(3).toString());
    return out;
}

// A second desk's own save or delete.
using Meanwhile = std::function<void(db::Connection &)>;

}  // namespace

// QTest::addColumn and QFETCH carry the callback through Qt's meta-type system, which needs this
// declaration. The macro specialises a Qt template, so it has to stand at global scope, after the
// unnamed namespace has closed.
Q_DECLARE_METATYPE(Meanwhile)

class TestLabSample : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    // The tests write their visits and orders first and open the screen afterwards. The caller
    // owns the screen as a local, so it is destroyed before cleanup() takes the workstation away.
    // Several tests ask isVisible() of a child widget, which Qt answers with true only when the
    // window itself is shown, so openAs has to show it.
    std::unique_ptr<laboratory::frmLabSample> open(const QList<Right> &rights = AllRights) {
        return labfixture::openAs<laboratory::frmLabSample>(*m_ws, rights);
    }
    frame::FlexGrid *tests(QWidget *w) { return child<frame::FlexGrid>(w, "grdTests"); }
    // Matches order and code together, because several tests put the same code on two orders. The
    // result is 0 when no row matches; row 0 is the header, so a caller about to click should know
    // the row exists, and deletionRemovesTheTest uses 0 as proof that the row has gone.
    int testRow(QWidget *w, int order, const QString &code) {
        return labfixture::rowWith(tests(w), {{TInvNo, QString::number(order)}, {TCode, code}});
    }

private Q_SLOTS:
    void initTestCase() {
        testsupport::registerAllScreens();  // before the stand-in, which it would replace
        frame::registerScreen<ResultReportStandIn>(QStringLiteral("frmTestRep"));
    }
    // QTest calls this before every data row as well as every plain test, so order and sample
    // numbers start again at 1. The literal numbers in the expected lists depend on that.
    void init() {
        testdb::fresh();
        m_ws.emplace("DESK-A");
        labfixture::seed();
    }
    // The workstation sits in an optional so that it can be destroyed here between two rows
    // instead of living as long as the test object.
    void cleanup() { m_ws.reset(); }

    // A number loads its order; a name start matching several opens the pick list newest
    // first; 0, a text matching nothing and a wildcard leave the screen as it was.
    void loadRecord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("patient");   // shown after Enter
        QTest::addColumn<QStringList>("picked");  // the pick list's orders (hidden when empty)
        QTest::newRow("number") << "2" << "Amina Bibi" << QStringList{};
        // The lower-case text finds both "Amina Khan" and "Amina Bibi". The list holds orders and
        // not patients: PR-1 appears twice, with orders 3 and 1, around order 2 of PR-2.
        QTest::newRow("name start, several orders") << "amina" << "" << QStringList{"3", "2", "1"};
        QTest::newRow("name start, one order") << "Zah" << "Zahra" << QStringList{};
        // An order numbered 0 does exist in this test, so a plain lookup by number would load
        // Zahra here. The row checks that 0 is not taken as an order number, while the row above
        // reaches the same order through the patient's name.
        QTest::newRow("0 matches no number") << "0" << "" << QStringList{};
        QTest::newRow("nothing matches") << "Qudsia" << "" << QStringList{};
        // Put unescaped into a LIKE pattern, this would match every patient and open the pick list
        // with all the orders.
        QTest::newRow("a percent sign is literal") << "%" << "" << QStringList{};
    }
    void loadRecord() {
        QFETCH(QString, typed);
        QFETCH(QString, patient);
        QFETCH(QStringList, picked);
        labfixture::visit("PR-1", "Amina Khan", Today);
        labfixture::visit("PR-2", "Amina Bibi", Today);
        labfixture::visit("PR-3", "Zahra", Today);
        labfixture::admissionOrder("PR-3", {"A"}, Today, -1, 0);  // an order numbered 0
        // The numbers are asserted while the orders are made because the data rows name them
        // literally: "2" has to be Amina Bibi's order and 3 the newest of the three.
        QCOMPARE(labfixture::receptionOrder("PR-1", {"A"}, Today), 1);
        QCOMPARE(labfixture::receptionOrder("PR-2", {"B"}, Today), 2);
        QCOMPARE(labfixture::receptionOrder("PR-1", {"C"}, Today), 3);
        auto w = open();
        typeEnter(w.get(), "txtSearch", typed);
        QCOMPARE(text(w.get(), "txtPName"), patient);
        auto *pick = child<frame::FlexGrid>(w.get(), "grdPick");
        QCOMPARE(pick->isVisible(), !picked.isEmpty());
        if (!picked.isEmpty()) QCOMPARE(testsupport::gridColumn(pick, PickInvNo), picked);
        // An empty name alone could also come from a half-loaded order; the empty visit number
        // shows that no order was loaded at all.
        if (patient.isEmpty()) QCOMPARE(text(w.get(), "txtPRNo"), QString());
    }

    // Enter in the pick list loads its current row (the newest) and hides it; Esc only hides it.
    void pickList_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("prNo");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "PR-2";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "";
    }
    void pickList() {
        QFETCH(int, key);
        QFETCH(QString, prNo);
        labfixture::visit("PR-1", "Amina Khan", Today);
        labfixture::visit("PR-2", "Amina Bibi", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        labfixture::receptionOrder("PR-2", {"B"}, Today);
        auto w = open();
        typeEnter(w.get(), "txtSearch", "Amina");
        auto *pick = child<frame::FlexGrid>(w.get(), "grdPick");
        QVERIFY(pick->isVisible());
        // The key goes straight to the list without moving its row first, so Enter takes the row
        // the list opened on. Order 2 is the newer one, hence PR-2.
        QTest::keyClick(pick, Qt::Key(key));
        QVERIFY(!pick->isVisible());
        QCOMPARE(text(w.get(), "txtPRNo"), prNo);
        // Only the header row is left. Both keys have to empty the list as well as hide it, so
        // that old matches do not linger for the next search.
        QCOMPARE(pick->Rows(), 1);
    }

    // An earlier day's order takes samples only while the patient is admitted; otherwise the
    // rights decide.
    void sampleButtons_data() {
        // Admitted is 0 for an out-patient, 1 for a patient in bed and 2 after discharge. The day
        // flag is 1 for an order of today and 2 for an earlier one. The buttons are enabled when
        // the rights are there and either the order is of today or admitted is exactly 1;
        // yesterday's order with admitted 2 is therefore disabled, although the patient once was
        // in bed.
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<int>("admitted");
        QTest::addColumn<bool>("rights");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("dayFlag");
        QTest::newRow("today, out-patient") << 0 << 0 << true << true << "1";
        QTest::newRow("yesterday, out-patient") << 1 << 0 << true << false << "2";
        QTest::newRow("yesterday, discharged") << 1 << 2 << true << false << "2";
        QTest::newRow("yesterday, admitted") << 1 << 1 << true << true << "2";
        QTest::newRow("today, no rights") << 0 << 0 << false << false << "1";
        QTest::newRow("yesterday, admitted, no rights") << 1 << 1 << false << false << "2";
    }
    void sampleButtons() {
        QFETCH(int, daysAgo);
        QFETCH(int, admitted);
        QFETCH(bool, rights);
        QFETCH(bool, enabled);
        QFETCH(QString, dayFlag);
        // Visit and order get the same day, so daysAgo 1 makes both of them yesterday's and the
        // admission alone can keep the buttons enabled.
        labfixture::visit("PR-1", "Amina", Today.addDays(-daysAgo), admitted);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today.addDays(-daysAgo));
        auto w = open(rights ? AllRights : QList<Right>{Right::LabCollectionView});
        typeEnter(w.get(), "txtSearch", QString::number(order));
        QCOMPARE(text(w.get(), "txtPRNo"), QStringLiteral("PR-1"));
        for (const char *button : {"cmdSave", "cmdDelete", "cmdEdit"}) QCOMPARE(child<QPushButton>(w.get(), button)->isEnabled(), enabled);
        QCOMPARE(child<QLabel>(w.get(), "lblDay")->text(), dayFlag);
        QCOMPARE(child<QLabel>(w.get(), "lblAdmitted")->text(), QString::number(admitted));
        // Clearing drops the order and with it the day rule: the flag returns to 0 and only the
        // rights count. In the row "yesterday, out-patient" the save button goes from disabled to
        // enabled here.
        click(w.get(), "cmdClearAll");
        QCOMPARE(child<QLabel>(w.get(), "lblDay")->text(), QStringLiteral("0"));
        QCOMPARE(child<QPushButton>(w.get(), "cmdSave")->isEnabled(), rights);
    }

    // A blank sample or tube number is refused and nothing is written; blank remarks are stored
    // as ".."; outside edit mode every save adds a sample.
    void sampleSave_data() {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("tube");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        // The button is clicked twice in the test, so a row that saves expects two samples alike
        // except for their ID, and a refused row expects none after both clicks. The remarks of
        // two spaces count as blank and become "..".
        QTest::newRow("blank remarks") << "Blood" << "T-1" << "  " << "Record Saved."
                                       << QStringList{"1|PR-1|1|2024-03-05|09:30:15|Blood|T-1|..", "2|PR-1|1|2024-03-05|09:30:15|Blood|T-1|.."};
        QTest::newRow("apostrophe") << "Patient's urine" << "T-2" << "clear" << "Record Saved."
                                    << QStringList{"1|PR-1|1|2024-03-05|09:30:15|Patient's urine|T-2|clear",
                                                   "2|PR-1|1|2024-03-05|09:30:15|Patient's urine|T-2|clear"};
        // A single space counts as blank too, so the check cannot be a mere test for an empty
        // string.
        QTest::newRow("blank sample") << " " << "T-1" << "" << "Enter Sample / Specimine collected plesase." << QStringList{};
        QTest::newRow("blank tube") << "Blood" << "" << "" << "Enter Tube Number plesase." << QStringList{};
    }
    void sampleSave() {
        QFETCH(QString, sample);
        QFETCH(QString, tube);
        QFETCH(QString, remarks);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        auto w = open();
        typeEnter(w.get(), "txtSearch", "1");
        type(w.get(), "txtSample", sample);
        type(w.get(), "txtTubeNo", tube);
        type(w.get(), "txtRemarks", remarks);
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        // The second click is made without typing again. The entry stays on the screen after a
        // save, and since the screen is not in edit mode the same texts are stored once more under
        // ID 2.
        click(w.get(), "cmdSave");
        QCOMPARE(samples(), stored);
        // One row for the header and one for each stored sample: three rows after two saves, one
        // after a refusal.
        QCOMPARE(child<frame::FlexGrid>(w.get(), "grdSamples")->Rows(), int(stored.size()) + 1);
    }

    // "Edit" rewrites the three texts of the chosen sample; its visit, order, day and time stay.
    void editKeepsTheSample() {
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::visit("PR-2", "Bano", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        labfixture::receptionOrder("PR-2", {"A"}, Today);
        auto w = open();
        typeEnter(w.get(), "txtSearch", "1");
        type(w.get(), "txtSample", "Blood");
        type(w.get(), "txtTubeNo", "T-1");
        click(w.get(), "cmdSave");
        // Three hours in milliseconds, which moves the clock from 09:30:15 to 12:30:15. Without
        // the jump, an edit that wrongly stamped the sample anew would store the same time and
        // pass unnoticed.
        ui::Clock::advance(3 * 3600 * 1000);
        auto *grid = child<frame::FlexGrid>(w.get(), "grdSamples");
        grid->setRow(1);
        click(w.get(), "cmdEdit");
        // Shows that Edit has brought the stored texts into the entry fields before they are
        // overwritten; the save that follows then has to hit ID 1 instead of adding ID 2.
        QCOMPARE(text(w.get(), "txtSample"), QStringLiteral("Blood"));
        type(w.get(), "txtSample", "Serum");
        type(w.get(), "txtTubeNo", "T-9");
        type(w.get(), "txtRemarks", "re-taken");
        click(w.get(), "cmdSave");
        QCOMPARE(samples(), QStringList{"1|PR-1|1|2024-03-05|09:30:15|Serum|T-9|re-taken"});
    }

    // What another desk did to the sample being edited, or to the visit or the order a new
    // sample names, since the screen showed it: refused with the reason, nothing written, and
    // the sample shown as stored (the entry cleared when it is gone).
    void anotherDesksChangeRefusesTheSave_data() {
        // With edit set, the screen has sample 1 open for editing when the callback runs;
        // otherwise it holds a new sample not yet saved. The callbacks return nothing because
        // QVERIFY leaves the function it stands in with a plain return: a failure inside one is
        // recorded, but by default ends only the callback and the test goes on.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("shown");  // ID, Sample, Tube # and Remarks afterwards
        // The sample as the test stores it before the screen opens, at 09:00 and with blank
        // remarks. A refused new sample must leave exactly this row behind.
        const QString blood = "1|PR-1|1|2024-03-05|09:00:00|Blood|T-1|..";
        QTest::newRow("sample edited") << true << Meanwhile([](db::Connection &c) {
            // The other desk reads the record over its own connection just before saving, so its
            // own save is based on the current row and is accepted. It repeats sample and tube
            // unchanged, which is why the message names Remarks alone. Its 09:10 is not stored: an
            // edit keeps the sample's 09:00. On the first screen the typed T-9 gives way to the
            // stored T-1.
            const laboratory::SampleEntry entry{"PR-1", 1, "Blood", "T-1", "haemolysed", frame::RecordRead::of(laboratory::SampleStore::record(1), c)};
            QVERIFY(laboratory::SampleStore(c).save(entry, 1, QDateTime(Today, QTime(9, 10))).isSaved());
        }) << "Sample 1 was changed at another desk since it was shown (Remarks). It is shown as stored now: repeat the changes."
                                       << QStringList{"1|PR-1|1|2024-03-05|09:00:00|Blood|T-1|haemolysed"} << "1 Blood T-1 haemolysed";
        // The expected text is the ID followed by three empty fields, joined by single spaces,
        // hence "1" and three trailing spaces. Trimming them would break the comparison.
        QTest::newRow("sample deleted") << true << Meanwhile([](db::Connection &c) { laboratory::SampleStore(c).remove("PR-1", 1); })
                                        << "Sample 1 was deleted at another desk since it was shown. Nothing was saved." << QStringList{} << "1   ";
        QTest::newRow("order taken off") << false << Meanwhile([](db::Connection &c) {
            reception::ChargeDocument order = labdocument::receptionOrder("PR-1", "LAB-VOUCHER-00000001", "Amina", 3, c);
            labdocument::load(order, 1, c);
            // ALBU is the only test on the order, so taking it off and saving leaves no order
            // behind, and the screen's message speaks of a deleted order. The sample taken earlier
            // stays in its table, and the new entry stays on the screen under its expected number
            // 2.
            QVERIFY(labdocument::removeTest(order, "ALBU", c));
            QVERIFY(reception::saveCharges(order, testsupport::saveContext(8, "DESK-B", QDateTime(Today, QTime(9, 10))), c).isSaved());
        }) << "Lab No. 1 does not exist: another desk deleted it. Nothing was saved." << QStringList{blood} << "2 Urine T-2 ..";
        QTest::newRow("visit deleted") << false << Meanwhile([](db::Connection &c) {
            const reception::SavedVisit visit{c.scalar("select PID from PHistory where PRNO = 'PR-1'").toLongLong(),
                                              c.scalar("select SNO from PHistory where PRNO = 'PR-1'").toLongLong(), "PR-1", {}};
            const auto refused = reception::deleteVisit(visit, testsupport::saveContext(8, "DESK-B", QDateTime(Today, QTime(9, 10))), c);
            // deleteVisit hands back a refusal or nothing. Its text is passed on so that a failed
            // set-up tells why the visit could not be deleted, instead of surfacing later as a
            // wrong message on the screen.
            QVERIFY2(!refused, qPrintable(refused ? refused->text : QString()));
        }) << "Visit PR-1 does not exist: another desk deleted it. Nothing was saved." << QStringList{blood} << "2 Urine T-2 ..";
    }
    void anotherDesksChangeRefusesTheSave() {
        QFETCH(bool, edit);
        QFETCH(Meanwhile, meanwhile);
        QFETCH(QString, message);
        QFETCH(QStringList, kept);
        QFETCH(QString, shown);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"ALBU"}, Today);  // no default result: the visit may be deleted
        // The second argument is the ID: 0 adds a sample, an existing number rewrites that one.
        // Here it makes sample 1 at 09:00, ahead of the screen's own clock time.
        QVERIFY(laboratory::SampleStore().save({"PR-1", 1, "Blood", "T-1", ""}, 0, QDateTime(Today, QTime(9, 0))).isSaved());
        auto w = open();
        typeEnter(w.get(), "txtSearch", "1");
        if (edit) {
            child<frame::FlexGrid>(w.get(), "grdSamples")->setRow(1);
            click(w.get(), "cmdEdit");
            type(w.get(), "txtTubeNo", "T-9");
        } else {
            type(w.get(), "txtSample", "Urine");
            type(w.get(), "txtTubeNo", "T-2");
        }
        {
            // The change comes after the screen has read the sample or the order and before it
            // saves, which is the gap being tested. The block ends the second connection's life
            // before the screen's save runs.
            db::Connection desk2(QStringLiteral("desk2"));
            testdb::open(desk2);
            meanwhile(desk2);
        }
        // Forgets the messages so far, so that the one read below can only come from this save.
        m_ws->ui.clear();
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(samples(), kept);
        QCOMPARE(QStringList({child<QLabel>(w.get(), "lblID")->text(), text(w.get(), "txtSample"), text(w.get(), "txtTubeNo"), text(w.get(), "txtRemarks")})
                     .join(u' '),
                 shown);
    }

    // The number shown is only expected: a sample another desk saves meanwhile keeps its row.
    void twoDesksSaveTwoSamples() {
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        auto w = open();
        typeEnter(w.get(), "txtSearch", "1");
        QCOMPARE(child<QLabel>(w.get(), "lblID")->text(), QStringLiteral("1"));
        db::Connection other(QStringLiteral("DESK-B"));
        testdb::open(other);
        // The screen already shows 1 as the coming number, but this save takes it. The screen's
        // own sample must then be numbered at the moment of saving and get 2, leaving the swab's
        // row as it was.
        const auto elsewhere = laboratory::SampleStore(other).save({"PR-1", 1, "Swab", "T-7", ""}, 0, QDateTime(Today, QTime(9, 0)));
        QVERIFY(elsewhere.isSaved());
        QCOMPARE(elsewhere.saved()->id, 1);
        type(w.get(), "txtSample", "Blood");
        type(w.get(), "txtTubeNo", "T-1");
        click(w.get(), "cmdSave");
        QCOMPARE(child<QLabel>(w.get(), "lblID")->text(), QStringLiteral("2"));
        QCOMPARE(samples(), (QStringList{"1|PR-1|1|2024-03-05|09:00:00|Swab|T-7|..", "2|PR-1|1|2024-03-05|09:30:15|Blood|T-1|.."}));
    }

    void sampleDelete_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<int>("left");
        // Two samples exist before the question: Yes leaves one, No leaves both.
        QTest::newRow("yes") << ui::Answer::Yes << 1;
        QTest::newRow("no") << ui::Answer::No << 2;
    }
    void sampleDelete() {
        QFETCH(ui::Answer, answer);
        QFETCH(int, left);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        laboratory::SampleStore().save({"PR-1", 1, "Swab", "T-7", ""}, 0, QDateTime(Today, QTime(9, 0)));
        laboratory::SampleStore().save({"PR-1", 1, "Blood", "T-8", ""}, 0, QDateTime(Today, QTime(9, 0)));
        auto w = open();
        typeEnter(w.get(), "txtSearch", "1");
        // Row 2 is the second sample, "Blood". The last check of the test looks for "Swab", so
        // deleting the wrong row fails even though the count would be right.
        child<frame::FlexGrid>(w.get(), "grdSamples")->setRow(2);
        // The answer is queued before the click because the question is asked and answered while
        // the click is being handled.
        m_ws->ui.answers << answer;
        click(w.get(), "cmdDelete");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete the selected record?"));
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(count("select count(*) from LabSample"), left);
        QCOMPARE(count("select count(*) from LabSample where Sample = 'Swab'"), 1);
    }

    // The newest ordered tests, one row each, "Yes" once any line has a result; the search keeps
    // an order number or a part of the name, literally.
    void orderTests_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("rows");  // order:code:RSLT
        // Orders come newest first, and within order 1 the test ordered later stands above the
        // earlier one.
        QTest::newRow("all") << "" << QStringList{"2:A:No", "1:B:Yes", "1:A:No"};
        QTest::newRow("number") << "2" << QStringList{"2:A:No"};
        // The text starts in the middle of "Amina", which this search accepts; the search for an
        // order in loadRecord matches the start of a name.
        QTest::newRow("part of a name") << "mina" << QStringList{"1:B:Yes", "1:A:No"};
        // As a LIKE wildcard it would stand for any one character and match both patients.
        QTest::newRow("underscore is literal") << "_" << QStringList{};
    }
    void orderTests() {
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::visit("PR-2", "Bano", Today);
        labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        labfixture::receptionOrder("PR-2", {"A"}, Today);
        // Only one of the result lines of B is marked. The grid must still say "Yes" for the whole
        // test, and must still show B as a single row.
        conn().execute("update LabTest set TrackR = 1 where InvNo = 1 and Code = 'B' and HSNO = 2");
        auto w = open();
        typeEnter(w.get(), "txtSearchName", search);
        QStringList shown;
        for (int r = 1; r < tests(w.get())->Rows(); ++r)
            shown << tests(w.get())->TextMatrix(r, TInvNo) + ':' + tests(w.get())->TextMatrix(r, TCode) + ':' + tests(w.get())->TextMatrix(r, TRslt);
        QCOMPARE(shown, rows);
    }

    // The deletion button follows the test's result and its charge's cash session.
    void deletionButton_data() {
        // The kind steers the set-up by its first and last words, so renaming one changes what is
        // built. "admission 5" puts the charge into session 5, the one that is open; "admission 4"
        // puts it into session 4 while 5 is open, so the button stays disabled.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("reception, open session") << "reception" << true;
        QTest::newRow("reception, result saved") << "reception result" << false;
        QTest::newRow("reception, session since closed") << "reception closed" << false;
        QTest::newRow("admission, open admission session") << "admission 5" << true;
        QTest::newRow("admission, another session") << "admission 4" << false;
        QTest::newRow("no charge, no admission session") << "no charge" << true;
        QTest::newRow("no charge, admission session open") << "no charge, admission open" << false;
    }
    void deletionButton() {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        labfixture::visit("PR-1", "Amina", Today);
        int order = 0;
        if (kind.startsWith("reception")) {
            order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
            if (kind.endsWith("result")) conn().execute("update LabTest set TrackR = 1 where Code = 'A'");
            if (kind.endsWith("closed")) {
                // The charge was made in the session that was active until now. Closing it and
                // opening session 2 for the same section leaves the charge in a session that is
                // over, although the section has an open one.
                conn().execute("update AccSessions set Act = 0 where SecID = 1");
                conn().execute("insert into AccSessions (SnID, SecID, Act) values (2, 1, 1)");
            }
        } else {
            conn().execute("update AccSessions set Act = 0 where SecID = 2");
            if (kind == "admission 5" || kind == "admission 4" || kind.endsWith("admission open"))
                conn().execute("insert into AccSessions (SnID, SecID, Act) values (5, 2, 1)");
            // The last character of an "admission" kind is the session number; -1 makes an order
            // without a charge. "no charge, admission open" does not start with "admission", so it
            // gets -1 although it has opened session 5 above.
            order = labfixture::admissionOrder("PR-1", {"A", "B"}, Today, kind.startsWith("admission") ? kind.right(1).toInt() : -1);
        }
        auto w = open();
        const int row = testRow(w.get(), order, "A");
        // Guards the click below: with no match the row would be 0, the header, and a button
        // disabled for that reason would make the "false" rows pass.
        QVERIFY(row > 0);
        labfixture::clickCell(tests(w.get()), row, TCode);
        QCOMPARE(child<QPushButton>(w.get(), "cmdDeleteTest")->isEnabled(), enabled);
    }

    // The test leaves its order: ledger row, result lines and announcement gone, journal lines
    // kept at zero with the narration; the other test untouched. "No" changes nothing.
    void deletionRemovesTheTest_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("yes") << ui::Answer::Yes;
        QTest::newRow("no") << ui::Answer::No;
    }
    void deletionRemovesTheTest() {
        QFETCH(ui::Answer, answer);
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today);
        // B is added to an order that already exists, and the next line confirms that this
        // announced it. Without that check, finding no announcement after the deletion would prove
        // nothing.
        labfixture::addToOrder("PR-1", order, "B", Today);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'B' and Sav = 1", {order}), 1);
        const QStringList before = journal(order);
        // Two tests with a pair of journal lines each: entries 0 and 1 belong to A, 2 and 3 to B.
        QCOMPARE(before.size(), 4);
        auto w = open();
        labfixture::clickCell(tests(w.get()), testRow(w.get(), order, "B"), TCode);
        m_ws->ui.answers << answer;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete the selected test entry?"));
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        if (answer == ui::Answer::No) {
            QCOMPARE(journal(order), before);
            // B has three result lines, and a refused deletion must leave all of them.
            QCOMPARE(count("select count(*) from LabTest where Code = 'B'"), 3);
            return;
        }
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("The selected test is deleted."));
        const QString voided = QStringLiteral(":0.00:0.00:Lab Transaction Deleted from Collection Point");
        // The lines of serial 2 stay in the journal with both amounts at zero and the narration
        // replaced, while A's pair must be equal to what it was, text included.
        QCOMPARE(journal(order), (QStringList{before[0], before[1], "2" + voided, "2" + voided}));
        QCOMPARE(count("select count(*) from PAccount where LabNO = ? and CODE = 'B'", {order}), 0);
        QCOMPARE(count("select count(*) from PAccount where LabNO = ? and CODE = 'A'", {order}), 1);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and Code = 'B'", {order}), 0);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and Code = 'A'", {order}), 1);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ?", {order}), 0);
        // No row found means that the screen has refreshed its grid by itself after the deletion.
        QCOMPARE(testRow(w.get(), order, "B"), 0);
    }

    // A test ordered twice is one row here: its deletion takes both its lines out of the ledger
    // and zeroes both their journal pairs, so the journal's cash is what the ledger holds.
    void aTestOrderedTwiceLeavesWithEveryPair() {
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B", "B"}, Today);
        const QStringList before = journal(order);
        // Three charges make three pairs. The two for B carry serials 2 and 3, so a deletion going
        // by the clicked row's serial alone would leave one pair live.
        QCOMPARE(before.size(), 6);
        auto w = open();
        labfixture::clickCell(tests(w.get()), testRow(w.get(), order, "B"), TCode);
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("The selected test is deleted."));
        const QString voided = QStringLiteral(":0.00:0.00:Lab Transaction Deleted from Collection Point");
        QCOMPARE(journal(order), (QStringList{before[0], before[1], "2" + voided, "2" + voided, "3" + voided, "3" + voided}));
        QCOMPARE(count("select count(*) from PAccount where LabNO = ? and CODE = 'B'", {order}), 0);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'B'", {order}), 0);
        const db::Money cash = db::Money::fromVariant(
            conn().scalar("select sum(DR) from AccTransactions where LabNo = ? and AccTID = ?", {order, frame::CashAccount}));
        // The voided lines add nothing to the sum, so the cash left in the journal must equal what
        // the remaining charge of A brought in. The check after it rules out that the two agree
        // only because both are zero or missing.
        QCOMPARE(cash, db::Money::fromVariant(conn().scalar("select sum(AmountIn) from PAccount where LabNO = ?", {order})));
        QVERIFY(cash > db::Money());
    }

    // A journal line of the test that reception voided before keeps the reason reception gave;
    // only the lines still live are voided by the collection point.
    void deletionKeepsWhatReceptionVoided() {
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        // The test's SNO is the RSNO of its journal lines, which is how the lines of B are picked
        // out below.
        const int serial = conn().scalar("select SNO from LabTest where InvNo = ? and Code = 'B'", {order}).toInt();
        // The line as reception left it when it took the charge off earlier.
        const int first = conn().scalar("select min(TrID) from AccTransactions where LabNo = ? and RSNO = ?", {order, serial}).toInt();
        // Copies the first line of B with zero amounts and reception's narration. Serial, order
        // and account stay the same, so only the amounts and the narration tell it from the two
        // live lines, and the deletion has to make that distinction itself.
        conn().execute("insert into AccTransactions (AccTID, LOC, TrDate, Description, DR, CR, RSNO, PRNo, SnID, LabNo, TmpRNDT) "
                       "select AccTID, LOC, TrDate, ?, 0, 0, RSNO, PRNo, SnID, LabNo, TmpRNDT from AccTransactions where TrID = ?",
                       {frame::VoidedChargeNarration, first});
        const int live = count("select count(*) from AccTransactions where LabNo = ? and RSNO = ? and Description <> ?",
                               {order, serial, frame::VoidedChargeNarration});
        QCOMPARE(live, 2);
        auto w = open();
        labfixture::clickCell(tests(w.get()), testRow(w.get(), order, "B"), TCode);
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("The selected test is deleted."));
        QCOMPARE(count("select count(*) from AccTransactions where LabNo = ? and RSNO = ? and Description = ?",
                       {order, serial, frame::VoidedChargeNarration}),
                 1);
        // As many lines as were live before must now carry the collection point's narration with
        // zero amounts. Together with the check above, 2 lines were voided here and 1 kept
        // reception's reason.
        QCOMPARE(count("select count(*) from AccTransactions where LabNo = ? and RSNO = ? and Description = ? and DR = 0 and CR = 0",
                       {order, serial, laboratory::RemovedTestNarration}),
                 live);
    }

    // What the button's state was read from is checked again at the deletion: a result saved at
    // the bench, or the cash session closed, after the row was clicked stops it; nothing changes.
    void deletionRefusedAfterAChangeElsewhere_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("result saved") << "result" << laboratory::TestHasResultText;
        QTest::newRow("session closed") << "session" << laboratory::ChargeOutOfSessionText;
    }
    void deletionRefusedAfterAChangeElsewhere() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        const QStringList before = journal(order);
        auto w = open();
        labfixture::clickCell(tests(w.get()), testRow(w.get(), order, "B"), TCode);
        // The button has to be enabled at this point. Otherwise the refusal below could come from
        // the button's state instead of the second check at the deletion.
        QVERIFY(child<QPushButton>(w.get(), "cmdDeleteTest")->isEnabled());
        db::Connection other(QStringLiteral("ELSEWHERE"));
        testdb::open(other);
        if (change == "result") {
            const int serial = other.scalar("select SNO from LabTest where InvNo = ? and Code = 'B'", {order}).toInt();
            const int runNo = other.scalar("select min(RnSNO) from LabTest where InvNo = ? and Code = 'B'", {order}).toInt();
            laboratory::ResultEntryStore bench(other);
            // The bench passes along the test as it has just read it over the same connection, so
            // its save goes through and the result really exists when the screen tries to delete.
            QVERIFY(bench.saveResult({order, serial, runNo, "B", 1, 1}, "12.5", bench.readTests(order).value(serial)).isSaved());
        } else {
            other.execute("update AccSessions set Act = 0 where SecID = 1");
            other.execute("insert into AccSessions (SnID, SecID, Act) values (2, 1, 1)");
        }
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(journal(order), before);
        // Both charges are still in the ledger, one for A and one for B; a deletion that failed
        // halfway would show up here or in the two checks around it.
        QCOMPARE(count("select count(*) from PAccount where LabNO = ?", {order}), 2);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and Code = 'B'", {order}), 3);
    }

    // An admission discharged and settled keeps its charges as the settlement posted them: the
    // deletion is refused with the reason and nothing changes; while the patient is in his bed
    // the test goes as before.
    void aSettledAdmissionsTestIsNotDeleted_data() {
        QTest::addColumn<int>("admitted");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("in his bed") << 1 << true;
        QTest::newRow("discharged and settled") << 2 << false;
    }
    void aSettledAdmissionsTestIsNotDeleted() {
        QFETCH(int, admitted);
        QFETCH(bool, deleted);
        labfixture::visit("PR-1", "Amina", Today, admitted);
        conn().execute("update AccSessions set Act = 0 where SecID = 2");
        // Session 5 is open and the charge below is made in it, so the session rule allows the
        // deletion in both rows. The refusal after discharge can then come only from the
        // settlement.
        conn().execute("insert into AccSessions (SnID, SecID, Act) values (5, 2, 1)");
        const int order = labfixture::admissionOrder("PR-1", {"A", "B"}, Today, 5);
        auto w = open();
        labfixture::clickCell(tests(w.get()), testRow(w.get(), order, "B"), TCode);
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        // The screen answers the click with a message in both rows, so the button is enabled even
        // after discharge; the settled charge is found at the deletion and not when the row is
        // clicked.
        QCOMPARE(m_ws->ui.lastMessage(), deleted ? QStringLiteral("The selected test is deleted.") : reception::SettledChargeRemovalText);
        QCOMPARE(count("select count(*) from PAccount where LabNO = ? and CODE = 'B'", {order}), deleted ? 0 : 1);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and Code = 'B'", {order}) > 0, !deleted);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'B'", {order}), deleted ? 0 : 1);
    }

    // "Test Report" is there only with the right, and opens the result report on the order.
    void testReport_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("with the right") << true;
        QTest::newRow("without") << false;
    }
    void testReport() {
        QFETCH(bool, right);
        labfixture::visit("PR-1", "Amina", Today);
        // This first order makes the reported one number 2, so a report opened on the wrong order
        // would be noticed.
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        labfixture::visit("PR-2", "Bano", Today);
        const int order = labfixture::receptionOrder("PR-2", {"B"}, Today);
        auto w = open(right ? AllRights : QList<Right>{Right::LabCollectionView});
        auto *report = child<QPushButton>(w.get(), "cmdTestReport");
        QCOMPARE(report->isVisible(), right);
        if (!right) return;
        // The list is static and outlives a screen, so openings recorded earlier have to be
        // dropped first.
        ResultReportStandIn::received.clear();
        tests(w.get())->setRow(testRow(w.get(), order, "B"));
        click(w.get(), "cmdTestReport");
        // The report is opened with the order's number as its only argument.
        QCOMPARE(ResultReportStandIn::received, QVariantList{order});
    }

    // A double-click on an ordered test loads its order.
    void doubleClickLoadsTheOrder() {
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::visit("PR-2", "Bano", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        const int order = labfixture::receptionOrder("PR-2", {"B"}, Today);
        auto w = open();
        labfixture::doubleClickCell(tests(w.get()), testRow(w.get(), order, "B"), TCode);
        // The double-click also puts the number into the search field, so the screen looks as if
        // the order had been typed there.
        QCOMPARE(text(w.get(), "txtSearch"), QString::number(order));
        QCOMPARE(text(w.get(), "txtPName"), QStringLiteral("Bano"));
    }
};

// Supplies main() with an application object, which the widgets need. The class is declared in a
// .cpp file with Q_OBJECT, so its generated code has to be included after it, on the next line.
QTEST_MAIN(TestLabSample)
#include "tst_frmLabSample.moc"
