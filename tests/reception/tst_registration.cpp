// The registration and department screens driven by their control names: a visit registered
// as a new user would, the rights and read-only rules, the discount refusal, departments.
#include <QTest>

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "frame/widgets/gridview.h"
#include "reception/patientstore.h"
#include "reception/screens/frmDepartment.h"
#include "reception/screens/frmPatient.h"
#include "reception/visitsave.h"
#include "reception/workaccount.h"
#include "support/chosenrow.h"
#include "support/gridtyping.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/textrows.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }
int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

const QList<Right> AllReception = {Right::ReceptionView, Right::ReceptionSave, Right::ReceptionEdit, Right::ReceptionDelete,
                                   Right::ReceptionReport, Right::ReceptionDiscount};

void seedDesk() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Surgery')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 800, 1), ('Dr Saba', 1, 123456, 2)");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1), (2, 2)");
    conn().execute("update AccTitles set DefVal = 50 where AccTID = ?", {frame::MedicalServicesAccount});
    conn().execute("insert into Account_Sections (SecID, ActNo) values (1, ?)", {frame::MedicalServicesAccount});
}

// What another desk does to the visit (or its consultant) on a connection of its own, as that
// desk's own save or delete writes it.
void atAnotherDesk(const QString &what, const reception::SavedVisit &v) {
    db::Connection other(QStringLiteral("desk2"));
    testdb::open(other);
    const frame::SaveContext ctx = testsupport::saveContext(8, "DESK-B", testsupport::Workstation::defaultMoment());
    if (what == "deleted") {
        QVERIFY(!reception::deleteVisit(v, ctx, other));
        return;
    }
    if (what == "consultant") {
        other.execute("delete from DepReg where EID = 2");
        other.execute("delete from Staff where EID = 2");
        return;
    }
    const reception::VisitRead read = reception::readVisit(v.sno, other);
    const std::optional<reception::VisitToLoad> loaded = reception::PatientStore(other).visitToLoad(v.sno);
    QVERIFY(loaded);
    reception::VisitRecord r = loaded->record;
    if (what == "age") r.visit.age = "40";
    if (what == "contact") r.patient.contact = "0300-1234567";
    reception::WorkAccount work("DESK-B", other);
    reception::SavedVisit saved = r.saved;
    saved.token = work.LoadAccount(2, v.prNo, 0).consultation;
    const QList<reception::ConsultationLine> lines = work.consultationLines(v.prNo);
    QVERIFY(reception::saveVisit({saved, r.patient, r.visit, lines, reception::readConsultation(lines), read}, ctx, other).isSaved());
}

// The visit's stored Name|Age|Weight|Contact|consultant; "none" when it is gone.
QString storedVisit(qint64 sno) {
    db::Result r = conn().query("select p.PName, h.Age, h.PWeight, p.PContactNo, h.EID from PHistory h join Patients p on p.PID = h.PID "
                                "where h.SNO = ?", {sno});
    if (!r.next()) return QStringLiteral("none");
    QStringList parts;
    for (int k = 0; k < 5; ++k) parts << r.value(k).toString();
    return parts.join(u'|');
}

// The layout's preview window when it is on screen.
report::PreviewWindow *shownPreview(const char *layout) {
    report::PreviewWindow *w = report::previewWindow(QLatin1String(layout));
    return w && w->isVisible() ? w : nullptr;
}

}  // namespace

class TestRegistration : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmPatient> openPatient(const QList<Right> &rights) {
        ws->actAs(7, rights);
        auto screen = std::make_unique<reception::frmPatient>();
        screen->resize(1200, 760);
        screen->show();
        return screen;
    }

    reception::SavedVisit registerVisit(reception::frmPatient *w, const QString &name) {
        type(w, "Text3", name);
        type(w, "Text4", "34");
        type(w, "Text35", "3520212345671");
        click(w, "CmdSave");
        return {conn().scalar("select max(PID) from Patients").toLongLong(), conn().scalar("select max(SNO) from PHistory").toLongLong(),
                conn().scalar("select PRNO from PHistory order by SNO desc limit 1").toString()};
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        seedDesk();
    }
    void cleanup() { ws.reset(); }

    void aNewUserRegistersAVisit() {
        auto w = openPatient(AllReception);
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), QString("202403-00001"));
        QCOMPARE(child<QComboBox>(w.get(), "Combo5")->currentText().trimmed().left(1), QString("1"));
        // The registration line and the consultant's fee.
        QCOMPARE(child<QLineEdit>(w.get(), "Text19")->text(), QString("850"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text35")->text(), QString());
        type(w.get(), "Text35", "3520212345671");
        QCOMPARE(child<QLineEdit>(w.get(), "Text35")->text(), QString("35202-1234567-1"));

        const reception::SavedVisit v = registerVisit(w.get(), "Amina Bibi");
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to save this record?"));
        QCOMPARE(v.prNo, QString("202403-00001"));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 4", {v.prNo}), 2);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {v.prNo}), 4);
        QCOMPARE(conn().scalar("select CNIC from Patients where PID = ?", {v.pid}).toString(), QString("35202-1234567-1"));
        QCOMPARE(conn().scalar("select Age from PHistory where SNO = ?", {v.sno}).toString(), QString("34"));
        QCOMPARE(conn().scalar("select Address from Patients where PID = ?", {v.pid}).toString(), QString(".."));

        // A second save of the loaded visit writes its lines again, not twice.
        click(w.get(), "CmdSave");
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {v.prNo}), 4);
    }

    // The CNIC's dashes come as the user types it, by whatever way, and the visit stores what
    // the box shows; a patient's CNIC the screen shows stays as stored.
    void theCnicDashesFollowEveryWayOfTyping_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void theCnicDashesFollowEveryWayOfTyping() {
        QFETCH(testsupport::Typing, typing);
        const qint64 stored = conn().insertReturningKey(
            "insert into Patients (PName, Gender, BloodGroup, CNIC, RDate) values ('Old Karim', 'Male', ' ', '3520212345671', ?)", {QDate(2023, 3, 5)}, "PID");
        auto w = openPatient(AllReception);
        type(w.get(), "Text1", QString::number(stored));
        QTest::keyClick(child<QLineEdit>(w.get(), "Text1"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "Text35")->text(), QString("3520212345671"));
        testsupport::replaceText(child<QLineEdit>(w.get(), "Text35"), typing, "35202");
        QCOMPARE(child<QLineEdit>(w.get(), "Text35")->text(), QString("35202-"));
        click(w.get(), "CmdSave");
        QCOMPARE(conn().scalar("select CNIC from Patients where PID = (select max(PID) from Patients)").toString(), QString("35202-"));
    }

    void theMenuNamesOpenTheScreens_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("registration") << "frmPatient";
        QTest::newRow("departments") << "frmDepartment";
    }
    void theMenuNamesOpenTheScreens() {
        QFETCH(QString, name);
        ws->actAs(7, AllReception);
        QWidget *screen = frame::openScreen(name);
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), name);
        screen->close();
        delete screen;
    }

    // The number shown at the clear taken by another desk before the save, or the date moved to
    // an earlier month: the visit takes another number and keeps the charges on screen.
    void aVisitKeepsItsChargesUnderAnotherNumber_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("prNo");
        QTest::newRow("another desk's visit took the number") << "taken" << "202403-00002";
        QTest::newRow("dated in an earlier month") << "earlier month" << "202402-00004";
    }
    void aVisitKeepsItsChargesUnderAnotherNumber() {
        QFETCH(QString, change);
        QFETCH(QString, prNo);
        conn().execute("insert into PHistory (Mont, MSNO, PRNO, RgDate) values ('Feb-2024', 3, '202402-00003', ?)", {QDate(2024, 2, 28)});
        auto w = openPatient(AllReception);
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), QString("202403-00001"));
        if (change == "taken")
            conn().execute("insert into PHistory (Mont, MSNO, PRNO, RgDate) values ('Mar-2024', 1, '202403-00001', ?)", {QDate(2024, 3, 5)});
        else
            child<QDateEdit>(w.get(), "DT1")->setDate(QDate(2024, 2, 29));
        const reception::SavedVisit v = registerVisit(w.get(), "Ali");
        QCOMPARE(v.prNo, prNo);
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), prNo);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 4", {prNo}), 2);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {prNo}), 4);
        QCOMPARE(conn().scalar("select sum(DR) from AccTransactions where PRNo = ?", {prNo}).toDouble(), 850.0);
        QCOMPARE(count("select count(*) from PAccount where PRNO = '202403-00001'"), 0);
        QCOMPARE(child<QLineEdit>(w.get(), "Text19")->text(), QString("850"));
        QCOMPARE(child<frame::GridView>(w.get(), "DGAcc")->Rows(), 3);
    }

    // Another desk changed or deleted the loaded visit, or deleted the consultant picked, between
    // the load and the save or delete: nothing is written, the screen names what changed and
    // shows the visit as stored, or starts a new visit when it is gone.
    void aVisitAnotherDeskWroteIsShownAsStored_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");   // Name|Age|Weight|Contact|consultant on screen after it; "new": a new visit
        QTest::addColumn<QString>("stored");  // the visit's rows after it
        const QString changed = QStringLiteral("Visit 202403-00001 was changed at another desk since it was shown (%1). "
                                               "It is shown as stored now: repeat the changes.");
        const QString gone = QStringLiteral("Visit 202403-00001 was deleted at another desk since it was shown. Nothing was saved.");
        QTest::newRow("the visit's age") << "age" << "CmdSave" << changed.arg("Age") << "Ali|40|..|000|1" << "Ali|40|..|000|1";
        QTest::newRow("the patient's contact") << "contact" << "CmdSave" << changed.arg("Contact #") << "Ali|34|..|0300-1234567|1"
                                               << "Ali|34|..|0300-1234567|1";
        QTest::newRow("the visit deleted, saved") << "deleted" << "CmdSave" << gone << "new" << "none";
        QTest::newRow("the visit deleted, deleted") << "deleted" << "CmdDelete" << gone << "new" << "none";
        QTest::newRow("the consultant picked deleted")
            << "consultant" << "CmdSave" << "Consultant 2 Dr Saba does not exist: another desk deleted it. Nothing was saved."
            << "Ali|34|..|000|1" << "Ali|34|..|000|1";
    }
    void aVisitAnotherDeskWroteIsShownAsStored() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        reception::SavedVisit v;
        {
            auto first = openPatient(AllReception);
            v = registerVisit(first.get(), "Ali");
        }
        auto w = openPatient(AllReception);
        w->LoadRecord(QVariantList{v.sno});
        if (meanwhile == "consultant") {
            auto *department = child<QComboBox>(w.get(), "Combo4");
            department->setCurrentIndex(1);
            emit department->activated(1);
            QCOMPARE(child<QComboBox>(w.get(), "Combo5")->currentText().section("      ", 1, 1), QString("Dr Saba"));
        }
        atAnotherDesk(meanwhile, v);
        type(w.get(), "Text5", "70");
        ws->ui.clear();
        if (button == "CmdDelete") ws->ui.answers << ui::Answer::Yes;
        click(w.get(), button);
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(storedVisit(v.sno), stored);
        const auto text = [&](const char *box) { return child<QLineEdit>(w.get(), box)->text(); };
        if (shown == "new") {
            QCOMPARE(text("Text3"), QString());
            QCOMPARE(text("Text2"), QString("202403-00001"));  // the number the deleted visit freed
            return;
        }
        const QString consultant = QString::number(frame::ComboCode(child<QComboBox>(w.get(), "Combo5")->currentText()));
        QCOMPARE(QStringList({text("Text3"), text("Text4"), text("Text5"), text("Text6"), consultant}).join(u'|'), shown);
        // Taken again as shown, the change typed once more is saved.
        type(w.get(), "Text5", "70");
        click(w.get(), "CmdSave");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(conn().scalar("select PWeight from PHistory where SNO = ?", {v.sno}).toString(), QString("70"));
    }

    // A new visit whose consultant another desk deleted while it was typed: nothing is written,
    // and the consultant list no longer offers him.
    void aNewVisitOfADeletedConsultantIsRefused() {
        auto w = openPatient(AllReception);
        auto *department = child<QComboBox>(w.get(), "Combo4");
        department->setCurrentIndex(1);
        emit department->activated(1);
        atAnotherDesk("consultant", {});
        registerVisit(w.get(), "Bilal");
        QCOMPARE(ws->ui.lastMessage(), QString("Consultant 2 Dr Saba does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(count("select count(*) from PHistory"), 0);
        QCOMPARE(count("select count(*) from Patients"), 0);
        QCOMPARE(child<QComboBox>(w.get(), "Combo5")->count(), 0);
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("Bilal"));  // what was typed stays
        QCOMPARE(w->focusWidget(), child<QWidget>(w.get(), "Combo5"));
    }

    void aMissingNameStopsTheSave() {
        auto w = openPatient(AllReception);
        click(w.get(), "CmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString("Enter Patient Name Please."));
        QCOMPARE(count("select count(*) from PHistory"), 0);
    }

    void rights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<bool>("yesterday");
        QTest::addColumn<QString>("enabled");  // CmdSave, CmdDelete, CmdPrint, Combo4 after a load
        QTest::newRow("all rights, today") << AllReception << false << "1111";
        QTest::newRow("view only, today") << QList<Right>{Right::ReceptionView} << false << "0000";
        QTest::newRow("all rights, yesterday") << AllReception << true << "0010";
    }
    void rights() {
        QFETCH(QList<Right>, rights);
        QFETCH(bool, yesterday);
        QFETCH(QString, enabled);
        reception::SavedVisit v;
        {
            auto w = openPatient(AllReception);
            v = registerVisit(w.get(), "Ali");
        }
        if (yesterday) conn().execute("update PHistory set RgDate = ? where SNO = ?", {QDate(2024, 3, 4), v.sno});
        auto w = openPatient(rights);
        w->LoadRecord(QVariantList{v.sno});
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("Ali"));
        QString got;
        for (const char *name : {"CmdSave", "CmdDelete", "CmdPrint", "Combo4"})
            got += child<QWidget>(w.get(), name)->isEnabled() ? u'1' : u'0';
        QCOMPARE(got, enabled);
    }

    // A visit with laboratory and diagnostics lines loads in a handful of statements whatever
    // its number of lines: every statement is a round trip to the server.
    void loadingAVisitTakesFewStatements() {
        reception::SavedVisit v;
        {
            auto w = openPatient(AllReception);
            v = registerVisit(w.get(), "Ali");
        }
        for (int labNo : {1, 2, 2, 2, 2, 2})
            conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, CODE, Amount, AmountIn, LabNO, SnID, TmpRNDT) "
                           "values (?, 3, 115, 'CBC', 'T1', 300, 300, ?, 1, 'L')", {v.prNo, labNo});
        for (int k = 0; k < 4; ++k)
            conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, Amount, AmountIn, RefNO, SnID, TmpRNDT) "
                           "values (?, 7, 116, 'X-Ray', 400, 400, 1, 1, 'D')", {v.prNo});
        auto w = openPatient(AllReception);
        const auto statementsToLoad = [&] {
            const qint64 before = conn().statementsRun();
            w->LoadRecord(QVariantList{v.sno});
            return conn().statementsRun() - before;
        };
        const qint64 statements = statementsToLoad();
        qInfo("loading a visit: %lld statements", statements);
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("Ali"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text22")->text(), QString("2"));
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 1"), 5);
        QCOMPARE(count("select count(*) from TempExtraLabAcc where CompN = 'DESK-A' and Desk = 1"), 4);
        QCOMPARE(count("select count(*) from TempAcc where CompN = 'DESK-A'"), 2);
        // The visit, the department's consultants, the work lines' transaction (three clears, the
        // tokens, three copies; this visit has no laboratory or diagnostics token in the journal,
        // so two are drawn), the grid and its first session, the laboratory tab's grid and its
        // list of the visit's orders, the special-diagnostic grid, and the other charges' clear,
        // copy and grid.
        QVERIFY2(statements <= 25, qPrintable(QString::number(statements)));

        for (int k = 0; k < 10; ++k)
            conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, CODE, Amount, AmountIn, LabNO, SnID, TmpRNDT) "
                           "values (?, 3, 115, 'ESR', 'T2', 200, 200, 2, 1, 'L')", {v.prNo});
        QCOMPARE(statementsToLoad(), statements);
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 1"), 15);
        QCOMPARE(count("select min(SNO) * 100 + max(SNO) from TempLabAcc where CompN = 'DESK-A' and Desk = 1"), 115);
    }

    // A discount typed on a consultation line: above the price it is refused and the kept one
    // returns; letters are dropped; an accepted one moves net, total and the saved charge.
    void anExcessDiscountIsRefused() {
        auto w = openPatient(AllReception);
        auto *grid = child<frame::GridView>(w.get(), "DGAcc");
        const reception::SavedVisit v = registerVisit(w.get(), "Ali");
        QVERIFY(testsupport::typeIntoCell(grid, 1, 3, "9999"));
        QCOMPARE(ws->ui.lastMessage(), QString("Extra Large Discount."));
        QCOMPARE(ws->ui.messages.last().title, QString("Extra L Disc"));
        QCOMPARE(grid->TextMatrix(1, 3), QString("0.00"));
        QVERIFY(testsupport::typeIntoCell(grid, 1, 3, "2x0"));  // letters are dropped
        QCOMPARE(grid->TextMatrix(1, 4), QString("30.00"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text19")->text(), QString("830"));
        click(w.get(), "CmdSave");
        QCOMPARE(conn().scalar("select sum(AmountIn) from PAccount where PRNO = ? and LOC = 4", {v.prNo}).toDouble(), 830.0);
    }

    // A discount still being typed when Save is pressed by its key is saved with the visit.
    void aDiscountBeingTypedIsSaved() {
        auto w = openPatient(AllReception);
        auto *grid = child<frame::GridView>(w.get(), "DGAcc");
        const reception::SavedVisit v = registerVisit(w.get(), "Ali");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 3));
        QTest::keyClicks(grid, "1");
        auto *editor = grid->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "5");
        child<QPushButton>(w.get(), "CmdSave")->animateClick();
        QTRY_COMPARE(conn().scalar("select sum(Disc) from PAccount where PRNO = ? and LOC = 4", {v.prNo}).toDouble(), 15.0);
        QCOMPARE(child<QLineEdit>(w.get(), "Text19")->text(), QString("835"));
    }

    void printsTheVisitOnScreen() {
        for (const char *layout : {"rptParchi1", "rptParchi2", "rptParchi3"}) report::hidePreview(QLatin1String(layout));
        auto w = openPatient(AllReception);
        click(w.get(), "CmdPrint");
        click(w.get(), "WanButton1");
        QVERIFY(!shownPreview("rptParchi1"));  // a new visit prints nothing before it is saved
        QVERIFY(!shownPreview("rptParchi2") && !shownPreview("rptParchi3"));

        const reception::SavedVisit v = registerVisit(w.get(), "Ali");
        QTest::keyClick(child<QPushButton>(w.get(), "CmdPrint"), Qt::Key_Return);  // Enter does what a click does
        QVERIFY(shownPreview("rptParchi1"));
        report::Document doc = shownPreview("rptParchi1")->document();
        QCOMPARE(doc.texts("LbName"), QStringList{"Ali"});
        QCOMPARE(doc.texts("LbPhNo"), QStringList{v.prNo});
        QCOMPARE(doc.texts("LbConsult"), QStringList{"Dr Rahim"});

        child<QRadioButton>(w.get(), "Option2")->click();
        QCOMPARE(conn().scalar("select Valu1 from DefOptions where SNO = 1").toInt(), 2);
        click(w.get(), "WanButton1");
        QVERIFY(shownPreview("rptParchi3"));
        doc = shownPreview("rptParchi3")->document();
        QCOMPARE(doc.texts("LbPrNo"), QStringList{v.prNo});
        QCOMPARE(doc.texts("Text4"), (QStringList{"50.00", "800.00"}));
        QCOMPARE(doc.texts("Function1"), QStringList{"850.00"});

        child<QRadioButton>(w.get(), "Option1")->click();
        click(w.get(), "WanButton1");
        QVERIFY(shownPreview("rptParchi2"));
        QCOMPARE(shownPreview("rptParchi2")->document().texts("Function1"), QStringList{"850.00"});
    }

    void patientIdKeys_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("a digit, new visit") << false << "5" << true;
        QTest::newRow("Backspace, new visit") << false << "Backspace" << true;
        QTest::newRow("a letter: dropped by the filter") << false << "x" << false;
        QTest::newRow("a digit, saved visit") << true << "5" << false;
    }
    void patientIdKeys() {
        QFETCH(bool, saved);
        QFETCH(QString, key);
        QFETCH(bool, reloaded);
        auto w = openPatient(AllReception);
        if (saved) registerVisit(w.get(), "Ali");
        // Lines changed since they were made: a discount on every line and the fee line gone.
        conn().execute("update TempAcc set Disc = 7, Net = Price - 7 where CompN = 'DESK-A'");
        conn().execute("delete from TempAcc where CompN = 'DESK-A' and ACTNo = ?", {frame::DoctorFeeHead});
        auto *box = child<QLineEdit>(w.get(), "Text1");
        const QString before = box->text();
        if (key == "Backspace")
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, key.at(0).toLatin1());
        if (key == "x") QCOMPARE(box->text(), before);
        const int discounted = count("select count(*) from TempAcc where CompN = 'DESK-A' and Disc <> 0");
        const int feeLines = count("select count(*) from TempAcc where CompN = 'DESK-A' and ACTNo = ?", {frame::DoctorFeeHead});
        QCOMPARE(discounted == 0 && feeLines == 1, reloaded);
        if (reloaded) QCOMPARE(child<QLineEdit>(w.get(), "Text19")->text(), QString("850"));
    }

    // Another desk renamed or deleted the department in the boxes, or added one under the number
    // a cleared screen proposed: the save writes over nothing another desk did.
    void aDepartmentAnotherDeskWroteIsNotWrittenOver_data() {
        QTest::addColumn<int>("edited");  // the grid row taken into the boxes; 0: a new department
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");  // empty: saved
        QTest::addColumn<QString>("stored");   // every department after the save
        QTest::addColumn<QString>("shown");    // Text1|Text2 after it
        QTest::newRow("renamed at another desk")
            << 2 << "rename"
            << "Department 2 was changed at another desk since it was shown (Department Name). It is shown as stored now: repeat the changes."
            << "1 Medicine|2 General Surgery|3 Eye" << "2|General Surgery";
        QTest::newRow("deleted at another desk") << 3 << "remove"
                                                 << "Department 3 was deleted at another desk since it was shown. Nothing was saved."
                                                 << "1 Medicine|2 Surgery" << "3|";
        QTest::newRow("added at another desk under the number shown")
            << 0 << "add" << "" << "1 Medicine|2 Surgery|3 Eye|4 Skin Care" << "4|Skin Care";
        // Never the other one shown in its place, for the name typed to rename it.
        QTest::newRow("made anew at another desk under its number")
            << 3 << "replace" << "Department 3 Eye was deleted at another desk; 3 is now Cardiology. Nothing was saved."
            << "1 Medicine|2 Surgery|3 Cardiology" << "4|";
    }
    void aDepartmentAnotherDeskWroteIsNotWrittenOver() {
        QFETCH(int, edited);
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        if (meanwhile != "add") conn().execute("insert into Departments (DepID, DepName) values (3, 'Eye')");
        ws->actAs(7, {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsEdit, Right::MasterRecordsDelete});
        reception::frmDepartment w;
        if (edited) {
            child<frame::FlexGrid>(&w, "MSD")->setRow(edited);
            click(&w, "WanButton6");
        }
        {
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            reception::DepartmentStore desk(other);
            if (meanwhile == "rename") QVERIFY(!desk.save({.key = {2}, .read = frame::RecordRead::of(desk.record(2), other)}, "General Surgery", true).refusal);
            if (meanwhile == "remove" || meanwhile == "replace") QVERIFY(!desk.remove(3, frame::Shown::typedAlone()));
            if (meanwhile == "replace") other.execute("insert into Departments (DepID, DepName) values (3, 'Cardiology')");
            if (meanwhile == "add") QCOMPARE(desk.save({.key = {3}, .offered = true}, "Eye", true).depId, 3);
        }
        type(&w, "Text2", "Skin Care");
        click(&w, "WanButton1");
        QCOMPARE(ws->ui.messages.isEmpty() ? QString() : ws->ui.lastMessage(), message);
        QStringList departments;
        db::Result r = conn().query("select DepID, DepName from Departments order by DepID");
        while (r.next()) departments << r.value(0).toString() + u' ' + r.value(1).toString();
        QCOMPARE(departments.join(u'|'), stored);
        QCOMPARE(child<QLineEdit>(&w, "Text1")->text() + u'|' + child<QLineEdit>(&w, "Text2")->text(), shown);
        QCOMPARE(child<frame::FlexGrid>(&w, "MSD")->Rows(), departments.size() + 1);
    }

    // A department loaded through Edit, deleted here (Yes), and saved again with the boxes as they
    // stand is made anew under its own number, with no word of another desk; under the next one,
    // should another desk take its number first, the other desk's department left alone.
    void aDepartmentDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<QString>("taken");  // another desk's department under the number freed
        QTest::addColumn<QString>("stored");
        QTest::newRow("one desk alone") << "" << "1 Medicine|2 Surgery|4 Physiotherapy|5 Eye";
        QTest::newRow("its number taken at another desk") << "Cardiology" << "1 Medicine|2 Surgery|4 Cardiology|5 Eye|6 Physiotherapy";
    }
    void aDepartmentDeletedHereIsMadeAnewBySave() {
        QFETCH(QString, taken);
        QFETCH(QString, stored);
        conn().execute("insert into Departments (DepID, DepName) values (4, 'Physiotherapy'), (5, 'Eye')");
        ws->actAs(7, {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsEdit, Right::MasterRecordsDelete});
        reception::frmDepartment w;
        auto *grid = child<frame::FlexGrid>(&w, "MSD");
        grid->setRow(3);
        QCOMPARE(grid->TextMatrix(3, 2), QString("Physiotherapy"));
        click(&w, "WanButton6");
        QCOMPARE(child<QLineEdit>(&w, "Text1")->text(), QString("4"));
        ws->ui.answers << ui::Answer::Yes;
        click(&w, "WanButton3");
        QCOMPARE(count("select count(*) from Departments where DepID = 4"), 0);
        if (!taken.isEmpty())
            testsupport::atOtherDesk([&](db::Connection &c) { c.execute("insert into Departments (DepID, DepName) values (4, ?)", {taken}); });
        click(&w, "WanButton1");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QStringList departments;
        for (const QVariantList &row : conn().query("select DepID, DepName from Departments order by DepID").rows())
            departments << row.value(0).toString() + u' ' + row.value(1).toString();
        QCOMPARE(departments.join(u'|'), stored);
        QCOMPARE(child<QLineEdit>(&w, "Text1")->text(), QString(taken.isEmpty() ? "4" : "6"));
    }

    // A person with the keys alone: a click into "Department Name:", Tab to the list, Down then
    // Up chooses its first row; Tab leaves the list at once, on to Delete, and Space there and Yes
    // delete that department, after a question naming it, as a click on the row would; Shift+Tab
    // leaves the list in one step as well.
    void theKeysDeleteTheDepartmentTheyChose_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("chosen with the arrow keys") << false;
        QTest::newRow("clicked") << true;
    }
    void theKeysDeleteTheDepartmentTheyChose() {
        QFETCH(bool, byMouse);
        for (const char *table : {"DepReg", "Staff", "Departments"}) conn().execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Cardiology'), (2, 'Medicine'), (3, 'Surgery')");
        ws->actAs(7, {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsEdit, Right::MasterRecordsDelete});
        reception::frmDepartment w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *grid = child<frame::FlexGrid>(&w, "MSD");
        if (byMouse) {
            testsupport::clickRow(grid, 1);
        } else {
            QTest::mouseClick(child<QLineEdit>(&w, "Text2"), Qt::LeftButton);
            QVERIFY(testsupport::tabTo(grid));
            testsupport::pressOnFocus(Qt::Key_Down);
            testsupport::pressOnFocus(Qt::Key_Up);
        }
        QCOMPARE(frame::chosenRow(grid), 1);
        testsupport::pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != grid);
        testsupport::pressOnFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
        testsupport::pressOnFocus(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        QVERIFY(testsupport::tabTo(child<QPushButton>(&w, "WanButton3")));
        ws->ui.answers << ui::Answer::Yes;
        testsupport::pressOnFocus(Qt::Key_Space);
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to delete this record?"));
        QCOMPARE(ws->ui.questions.last().detail, QString("1, Cardiology"));
        QCOMPARE(testsupport::textRows({"select DepName from Departments order by DepID", {}}), (QStringList{"Medicine", "Surgery"}));
    }

    // The number box holds a number, and another desk then saves a department under it. Typed
    // by the user, even the number the screen offered, it names that department: Save renames it.
    // Offered, or freed by this screen's delete of the department listed under the number, it
    // names none until typed again: Save adds a new department under the next number. Delete acts
    // on the list's row selected, whatever the box holds: it only frees a number here.
    void theNumberBoxNamesADepartmentOnlyWhenTyped_data() { testsupport::addNumberBoxRows({{.deletes = false, .typedSaves = true}}); }
    void theNumberBoxNamesADepartmentOnlyWhenTyped() {
        QFETCH(testsupport::BoxHeld, held);
        conn().execute("insert into Departments (DepID, DepName) values (3, 'Eye')");
        if (testsupport::startsStored(held)) conn().execute("insert into Departments (DepID, DepName) values (4, 'Physiotherapy')");
        ws->actAs(7, {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsEdit, Right::MasterRecordsDelete});
        reception::frmDepartment w;
        auto *grid = child<frame::FlexGrid>(&w, "MSD");
        const auto selectRow = [grid](const QString &number) {
            for (int row = 1; row < grid->Rows(); ++row)
                if (grid->TextMatrix(row, 1) == number) grid->setRow(row);
        };
        testsupport::checkNumberBox({.screen = &w,
                                     .box = "Text1",
                                     .ui = &ws->ui,
                                     .held = "4",
                                     .load = [&](const QString &number) {
                                         selectRow(number);
                                         click(&w, "WanButton6");
                                     },
                                     .remove = [&] {
                                         selectRow("4");
                                         click(&w, "WanButton3");
                                     },
                                     .save = [&](const QString &name) {
                                         type(&w, "Text2", name);
                                         click(&w, "WanButton1");
                                     },
                                     .elsewhere = [](const QString &number, const QString &name) {
                                         testsupport::atOtherDesk([&](db::Connection &desk) {
                                             reception::DepartmentStore store(desk);
                                             const qint64 taken = number.toLongLong();
                                             QCOMPARE(store.save({.key = {taken}, .offered = store.expectedNumber() == taken}, name, true).depId, taken);
                                         });
                                     },
                                     .stored = [] { return testsupport::textRows({"select DepID, DepName from Departments order by DepID", {}}); }});
    }

    // The department listed, deleted at another desk before this one's Delete: the screen says so
    // before any question, and the list shows it gone.
    void aDepartmentDeletedElsewhereIsSaidToBe() {
        conn().execute("insert into Departments (DepID, DepName) values (3, 'Eye')");
        ws->actAs(7, {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsDelete});
        reception::frmDepartment w;
        auto *grid = child<frame::FlexGrid>(&w, "MSD");
        grid->setRow(3);
        testsupport::atOtherDesk([](db::Connection &desk) { QVERIFY(!reception::DepartmentStore(desk).remove(3, frame::Shown::as("Eye"))); });
        ws->ui.answers << ui::Answer::Yes;
        click(&w, "WanButton3");
        QCOMPARE(ws->ui.questions.size(), 0);
        QCOMPARE(ws->ui.lastMessage(), QString("Department 3 Eye was deleted at another desk meanwhile, so nothing was deleted."));
        QCOMPARE(ws->ui.messages.last().title, QString("Delete"));
        QCOMPARE(grid->Rows(), 3);
    }

    void departments() {
        ws->actAs(7, {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsDelete});
        reception::frmDepartment w;
        QCOMPARE(child<QLineEdit>(&w, "Text1")->text(), QString("3"));
        type(&w, "Text2", "Eye");
        click(&w, "WanButton1");
        QCOMPARE(conn().scalar("select DepName from Departments where DepID = 3").toString(), QString("Eye"));
        auto *grid = child<frame::FlexGrid>(&w, "MSD");
        QCOMPARE(grid->Rows(), 4);
        grid->setRow(1);  // Medicine: its consultant is assigned to it
        click(&w, "WanButton3");
        QCOMPARE(ws->ui.lastMessage(), QString("There are some records attached to this department. Cannot be deleted."));
        grid->setRow(3);
        click(&w, "WanButton3");
        QCOMPARE(count("select count(*) from Departments"), 2);
    }
};

QTEST_MAIN(TestRegistration)
#include "tst_registration.moc"
