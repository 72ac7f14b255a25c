// The holidays screen as a person uses it: the weekly holiday stored at a click, serials kept
// per session (a new holiday takes the serial of the session it is saved in), a second save
// or a clicked row updating in place, the delete question, the session lists, the printed list.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "frame/data/recordread.h"
#include "staff/holidaystore.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "screenlookup.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;
using stafftest::shownScreen;

namespace {

db::Connection &conn() { return db::mainConnection(); }

QWidget *openHolidays() { return frame::openScreen(QStringLiteral("frmManageHoliday")); }

QStringList holidays() {
    return testsupport::textRows({QStringLiteral("select SchSession, SNO, HolidayName from Holidays order by SchSession, SNO"), {}});
}

void addHoliday(const QString &session, int sno, const QString &name, const QDate &from, const QDate &to) {
    conn().execute("insert into Holidays (SchSession, SNO, HolidayName, DatF, Datt) values (?, ?, ?, ?, ?)", {session, sno, name, from, to});
}

// Two sessions: 2023-24 with serials 1 and 2, 2024-25 with serial 1.
void seedTwoSessions() {
    addHoliday("2023-24", 1, "Spring", QDate(2024, 3, 10), QDate(2024, 3, 12));
    addHoliday("2023-24", 2, "Summer", QDate(2024, 6, 1), QDate(2024, 6, 30));
    addHoliday("2024-25", 1, "Autumn", QDate(2024, 10, 1), QDate(2024, 10, 3));
}

void chooseSession(QWidget *w, const QString &label) {
    auto *combo = child<QComboBox>(w, "Combo1");
    const int at = combo->findText(label);
    QVERIFY(at >= 0);
    combo->setCurrentIndex(at);
    emit combo->activated(at);
}

// The screen opened on session 2023-24, its holiday of the grid row given (from 0: Spring,
// Summer) clicked.
QWidget *openOnClicked(int row) {
    QWidget *w = openHolidays();
    chooseSession(w, "2023-24");
    emit child<frame::FlexGrid>(w, "M1")->cellClicked(row, 1);
    return w;
}

QStringList entries(QComboBox *combo) {
    QStringList out;
    for (int k = 0; k < combo->count(); ++k) out << combo->itemText(k);
    return out;
}

// The serial of a new holiday as another desk's screen saves it, in the session its list chose.
void holidayElsewhere(const QString &session, qint64 serial, const QString &name) {
    testsupport::atOtherDesk([&](db::Connection &c) {
        staff::Holiday h;
        h.session = session;
        h.serial = serial;
        h.name = name;
        h.from = h.to = QDate(2024, 12, 25);
        h.offered = true;
        const staff::HolidaySaved saved = staff::HolidayStore(c).save(h);
        QVERIFY(!saved.refusal);
        QCOMPARE(saved.serial, serial);
    });
}

// The entry area of session 2024-25 as the number-box cases drive it: the serial is a label.
testsupport::NumberBoxDesk holidayDesk(QWidget *w, testsupport::ScriptedUi &ui) {
    return {.screen = w,
            .box = "Label2",
            .ui = &ui,
            .load = [w](const QString &serial) {
                auto *grid = child<frame::FlexGrid>(w, "M1");
                for (int row = 1; row < grid->Rows(); ++row)
                    if (grid->TextMatrix(row, 1) == serial) emit grid->cellClicked(row - 1, 1);
            },
            .remove = [w] { click(w, "Command3"); },
            .save = [w](const QString &name) {
                type(w, "Text1", name);
                click(w, "Command1");
            },
            .elsewhere = [](const QString &serial, const QString &name) { holidayElsewhere("2024-25", serial.toLongLong(), name); },
            .deleteElsewhere = [](const QString &serial) {
                QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) { return staff::HolidayStore(c).remove("2024-25", serial.toLongLong(), frame::Shown::typedAlone()).removed; }));
            },
            .stored = [] {
                return testsupport::textRows({QStringLiteral("select SNO, HolidayName from Holidays where SchSession = '2024-25' order by SNO"), {}});
            },
            .keptSays = "This holiday is not saved, so nothing was deleted."};
}

}  // namespace

class TestHolidays : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));  // today is 5 March 2024
        frame::session().rightFlags.set(frame::Right::StaffAttendance, true);
    }
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuOpensTheScreens_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Manage Holidays") << "mnumanageHol" << "frmManageHoliday" << "Holidays Management";
        QTest::newRow("Staff Attendance") << "mnuStaffAtt" << "frmStaffAtt" << "Staff Attendance";
    }
    void theMenuOpensTheScreens() {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        ws->actAs(1, {frame::Right::StaffAttendance});
        ws->main()->entry(entry)->trigger();
        QWidget *shown = shownScreen(screen);
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), caption);
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void theDefaultSessionLabel_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("label");
        QTest::newRow("March") << QDate(2025, 3, 15) << "2024-25";
        QTest::newRow("last day of June") << QDate(2025, 6, 30) << "2024-25";
        QTest::newRow("first of July") << QDate(2025, 7, 1) << "2025-26";
        QTest::newRow("December") << QDate(2025, 12, 31) << "2025-26";
        QTest::newRow("turn of the century") << QDate(1999, 9, 1) << "1999-00";
    }
    void theDefaultSessionLabel() {
        QFETCH(QDate, day);
        QFETCH(QString, label);
        QCOMPARE(staff::HolidayStore::defaultSession(day), label);
    }

    void withoutHolidaysTheCurrentYearIsOffered() {
        QWidget *w = openHolidays();
        QCOMPARE(entries(child<QComboBox>(w, "Combo1")), QStringList{"2023-24"});
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("1"));
    }

    void sessionsAreListedOnceNewestChosen() {
        seedTwoSessions();
        QWidget *w = openHolidays();
        auto *combo = child<QComboBox>(w, "Combo1");
        QCOMPARE(entries(combo), (QStringList{"2023-24", "2024-25"}));
        QCOMPARE(combo->currentText(), QString("2024-25"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("2"));
        QCOMPARE(child<frame::FlexGrid>(w, "M1")->Rows(), 2);
    }

    void newListsTheSessionsNewestFirst() {
        conn().execute("insert into Sessions (SNID, SchSession) values (1, '2022-23'), (3, '2024-25'), (2, '2023-24')");
        addHoliday("2024-25", 1, "Autumn", QDate(2024, 10, 1), QDate(2024, 10, 3));
        QWidget *w = openHolidays();
        type(w, "Text1", "Left over");
        click(w, "Command5");
        auto *combo = child<QComboBox>(w, "Combo1");
        QCOMPARE(entries(combo), (QStringList{"2024-25", "2023-24", "2022-23"}));
        QCOMPARE(combo->currentText(), QString("2024-25"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("2"));
        QVERIFY(child<QLineEdit>(w, "Text1")->text().isEmpty());
    }

    void savingTwiceUpdatesOneHoliday() {
        QWidget *w = openHolidays();
        type(w, "Text1", "  Spring  ");
        child<QDateEdit>(w, "DTP1")->setDate(QDate(2024, 3, 10));
        child<QDateEdit>(w, "DTP2")->setDate(QDate(2024, 3, 12));
        click(w, "Command1");
        type(w, "Text1", "Spring break");
        click(w, "Command1");
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(holidays(), QStringList{"2023-24|1|Spring break"});
        QCOMPARE(staff::HolidayStore().load("2023-24", 1)->to, QDate(2024, 3, 12));
        QCOMPARE(child<frame::FlexGrid>(w, "M1")->TextMatrix(1, 2), QString("Spring break"));
    }

    // The serial is drawn for the session saved in: another session's holiday of the same
    // serial stays as it was.
    void aNewHolidayTakesTheSerialOfItsSession() {
        seedTwoSessions();
        QWidget *w = openHolidays();  // 2024-25 chosen, serial 2 offered
        chooseSession(w, "2023-24");
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("3"));
        type(w, "Text1", "Winter");
        click(w, "Command1");
        QCOMPARE(holidays(), (QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2023-24|3|Winter", "2024-25|1|Autumn"}));
        // The serial offered is only a guess; what counts is the session's highest at the save.
        addHoliday("2024-25", 2, "Taken elsewhere", QDate(2024, 11, 1), QDate(2024, 11, 1));
        conn().execute("insert into Sessions (SNID, SchSession) values (1, '2024-25')");
        click(w, "Command5");
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("3"));
        type(w, "Text1", "Diwali");
        addHoliday("2024-25", 3, "Taken meanwhile", QDate(2024, 11, 2), QDate(2024, 11, 2));
        click(w, "Command1");
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("4"));
        QCOMPARE(conn().scalar("select HolidayName from Holidays where SchSession = '2024-25' and SNO = 4").toString(), QString("Diwali"));
        QCOMPARE(conn().scalar("select count(*) from Holidays").toInt(), 7);
    }

    void aClickedRowIsEditedInPlace() {
        seedTwoSessions();
        QWidget *w = openHolidays();
        chooseSession(w, "2023-24");
        auto *grid = child<frame::FlexGrid>(w, "M1");
        emit grid->cellClicked(1, 1);  // serial 2
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("Summer"));
        QCOMPARE(child<QDateEdit>(w, "DTP2")->date(), QDate(2024, 6, 30));
        type(w, "Text1", "Long summer");
        child<QDateEdit>(w, "DTP2")->setDate(QDate(2024, 7, 15));
        click(w, "Command1");
        QCOMPARE(holidays(), (QStringList{"2023-24|1|Spring", "2023-24|2|Long summer", "2024-25|1|Autumn"}));
        QCOMPARE(staff::HolidayStore().load("2023-24", 2)->to, QDate(2024, 7, 15));
    }

    // A holiday clicked in one session and saved under another is added there with that
    // session's next serial; the one clicked and the other session's rows stay.
    void aClickedHolidaySavedInAnotherSessionIsAddedThere() {
        seedTwoSessions();
        addHoliday("2024-25", 2, "Winter", QDate(2024, 12, 20), QDate(2024, 12, 31));
        QWidget *w = openOnClicked(1);  // Summer, serial 2
        chooseSession(w, "2024-25");
        click(w, "Command1");
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("3"));
        QCOMPARE(holidays(), (QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn", "2024-25|2|Winter",
                                          "2024-25|3|Summer"}));
    }

    // Summer clicked here; another desk renames it, or deletes it; this desk then types another
    // name and saves: nothing written over the other desk's, nor added again.
    void aClickedHolidayChangedOrDeletedMeanwhile_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown");  // serial and name afterwards
        QTest::newRow("renamed at another desk")
            << false << "Holiday 2 Summer (2023-24) was changed at another desk since it was shown (Name). It is shown as stored now: repeat the changes."
            << QStringList{"2023-24|1|Spring", "2023-24|2|Summer vacation", "2024-25|1|Autumn"} << "2|Summer vacation";
        QTest::newRow("deleted at another desk") << true << "Holiday 2 Summer (2023-24) was deleted at another desk since it was shown. Nothing was saved."
                                                 << QStringList{"2023-24|1|Spring", "2024-25|1|Autumn"} << "2|";
    }
    void aClickedHolidayChangedOrDeletedMeanwhile() {
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        QFETCH(QString, shown);
        seedTwoSessions();
        QWidget *w = openOnClicked(1);  // Summer, serial 2
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::HolidayStore otherDesk(second);
        if (deleted) {
            QVERIFY(otherDesk.remove("2023-24", 2, frame::Shown::typedAlone()).removed);
        } else {
            staff::Holiday there = *otherDesk.load("2023-24", 2);
            there.read = frame::RecordRead::of(otherDesk.record("2023-24", 2), second);
            there.name = QStringLiteral("Summer vacation");
            QVERIFY(!otherDesk.save(there).refusal);
        }
        type(w, "Text1", "Long summer");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(holidays(), stored);
        QCOMPARE(child<QLabel>(w, "Label2")->text() + u'|' + child<QLineEdit>(w, "Text1")->text(), shown);
    }

    void deleteAsksAndRemovesOneRow_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("yes") << true << QStringList{"2023-24|2|Summer", "2024-25|1|Autumn"};
        QTest::newRow("no") << false << QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn"};
    }
    void deleteAsksAndRemovesOneRow() {
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        seedTwoSessions();
        QWidget *w = openOnClicked(0);
        ws->ui.answers << (yes ? ui::Answer::Yes : ui::Answer::No);
        click(w, "Command3");
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, QString("Are you sure to delete this holiday?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(holidays(), left);
        QCOMPARE(child<frame::FlexGrid>(w, "M1")->Rows(), yes ? 2 : 3);
    }

    // A holiday clicked and deleted stays in the entry area; Save makes it anew under its session
    // and serial, as it was, with no word of another desk.
    void aHolidayDeletedHereIsMadeAnewBySave() {
        seedTwoSessions();
        QWidget *w = openOnClicked(0);  // Spring, serial 1
        ws->ui.answers << ui::Answer::Yes;
        click(w, "Command3");
        QCOMPARE(holidays(), (QStringList{"2023-24|2|Summer", "2024-25|1|Autumn"}));
        click(w, "Command1");
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(holidays(), (QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn"}));
        QCOMPARE(staff::HolidayStore().load("2023-24", 1)->to, QDate(2024, 3, 12));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("1"));
    }

    // The serial of a new holiday is only offered: it names no holiday, so Delete removes
    // nothing, even when another desk saved a holiday under it meanwhile.
    void deleteOnAnOfferedSerialRemovesNothing_data() {
        QTest::addColumn<bool>("afterNew");
        QTest::newRow("as the screen opens") << false;
        QTest::newRow("after New") << true;
    }
    void deleteOnAnOfferedSerialRemovesNothing() {
        QFETCH(bool, afterNew);
        seedTwoSessions();
        conn().execute("insert into Sessions (SNID, SchSession) values (1, '2024-25')");
        QWidget *w = openHolidays();  // 2024-25 chosen, serial 2 offered
        if (afterNew) click(w, "Command5");
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("2"));
        type(w, "Text1", "HO Typed Only");
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::Holiday elsewhere;
        elsewhere.session = QStringLiteral("2024-25");
        elsewhere.serial = 2;
        elsewhere.name = QStringLiteral("HO Saved Elsewhere");
        elsewhere.from = elsewhere.to = QDate(2024, 12, 25);
        elsewhere.offered = true;
        QCOMPARE(staff::HolidayStore(second).save(elsewhere).serial, 2);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "Command3");
        QCOMPARE(holidays(), (QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn", "2024-25|2|HO Saved Elsewhere"}));
        QCOMPARE(child<QLabel>(w, "Label2")->text() + u'|' + child<QLineEdit>(w, "Text1")->text(), QString("2|HO Typed Only"));
        // Saved, the new holiday takes the next serial and the other desk's stays.
        click(w, "Command1");
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("3"));
        QCOMPARE(holidays(), (QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn", "2024-25|2|HO Saved Elsewhere",
                                          "2024-25|3|HO Typed Only"}));
    }

    // The serial as the screen left it, another desk's holiday saved under it in the same
    // session: offered, or freed by the screen's own Delete, it names none: Delete says so, asks
    // nothing and removes nothing; Save adds the holiday under the next serial.
    void aSerialNamesNoHolidayItDidNotShow_data() { testsupport::addNumberBoxRows({{.typed = false}}); }
    void aSerialNamesNoHolidayItDidNotShow() {
        QFETCH(testsupport::BoxHeld, held);
        addHoliday("2024-25", 1, "Autumn", QDate(2024, 10, 1), QDate(2024, 10, 3));
        if (testsupport::startsStored(held)) addHoliday("2024-25", 2, "Winter", QDate(2024, 12, 20), QDate(2024, 12, 31));
        QWidget *w = openHolidays();  // 2024-25 chosen
        testsupport::checkNumberBox(holidayDesk(w, ws->ui));
    }

    // The holiday Delete asks about is deleted at another desk while the question waits, or before
    // Delete is pressed: said so, then before any question.
    void aHolidayDeletedWhileAskedIsSaidToBeGone_data() {
        testsupport::addGoneRows({{.loadedSays = "Holiday 2 Winter (2024-25) was deleted at another desk meanwhile, so nothing was deleted.",
                                   .when = {testsupport::GoneWhen::WhileAsked, testsupport::GoneWhen::BeforeDelete}}});
    }
    void aHolidayDeletedWhileAskedIsSaidToBeGone() {
        addHoliday("2024-25", 1, "Autumn", QDate(2024, 10, 1), QDate(2024, 10, 3));
        addHoliday("2024-25", 2, "Winter", QDate(2024, 12, 20), QDate(2024, 12, 31));
        QWidget *w = openHolidays();
        testsupport::checkGone(holidayDesk(w, ws->ui));
    }

    // Spring (1 of 2023-24) clicked, then a session chosen. Another session: its next serial is
    // offered with the name and dates kept, so Delete removes nothing and says so before any
    // question, and Save adds the holiday there under the serial shown. Its own session again:
    // Spring stays the holiday shown, and Delete removes it.
    void aSessionChosenOverAClickedHoliday_data() {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("serial");  // shown once it is chosen
        QTest::addColumn<QStringList>("afterDelete");
        QTest::addColumn<QStringList>("afterSave");
        QTest::newRow("another session") << "2024-25" << "2"
                                         << QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn"}
                                         << QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn", "2024-25|2|Spring"};
        QTest::newRow("its own session again") << "2023-24" << "1" << QStringList{"2023-24|2|Summer", "2024-25|1|Autumn"}
                                               << QStringList{"2023-24|1|Spring", "2023-24|2|Summer", "2024-25|1|Autumn"};
    }
    void aSessionChosenOverAClickedHoliday() {
        QFETCH(QString, session);
        QFETCH(QString, serial);
        QFETCH(QStringList, afterDelete);
        QFETCH(QStringList, afterSave);
        seedTwoSessions();
        QWidget *w = openOnClicked(0);  // Spring, serial 1
        chooseSession(w, session);
        QCOMPARE(child<QLabel>(w, "Label2")->text(), serial);
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("Spring"));
        QCOMPARE(child<QDateEdit>(w, "DTP2")->date(), QDate(2024, 3, 12));
        const qsizetype said = ws->ui.messages.size();
        click(w, "Command3");
        QCOMPARE(holidays(), afterDelete);
        const bool removed = afterDelete.size() < 3;
        QCOMPARE(ws->ui.questions.size(), removed ? 1 : 0);
        QCOMPARE(ws->ui.messages.size(), said + (removed ? 0 : 1));
        if (!removed) QCOMPARE(ws->ui.lastMessage(), QString("This holiday is not saved, so nothing was deleted."));
        click(w, "Command1");
        QCOMPARE(holidays(), afterSave);
        QCOMPARE(child<QLabel>(w, "Label2")->text(), serial);
    }

    void anEmptyNameIsRefused() {
        QWidget *w = openHolidays();
        type(w, "Text1", "   ");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QString("Enter a valid Name for this holiday please."));
        QCOMPARE(ws->ui.messages.last().title, QString("Name"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QVERIFY(holidays().isEmpty());
    }

    void theWeeklyHolidayIsStoredAtOnce() {
        conn().execute("update Info set Valu = 'FRIDAY' where SNO = 23");
        QWidget *w = openHolidays();
        QVERIFY(child<QRadioButton>(w, "Option6")->isChecked());
        child<QRadioButton>(w, "Option2")->click();
        QCOMPARE(conn().scalar("select Valu from Info where SNO = 23").toString(), QString("Monday"));
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void withoutTheRightNothingIsWritten() {
        frame::session().rightFlags.set(frame::Right::StaffAttendance, false);
        seedTwoSessions();
        QWidget *w = openHolidays();
        for (const char *name : {"Command1", "Command2", "Command3", "Option1"}) QVERIFY2(!child<QWidget>(w, name)->isEnabled(), name);
        emit child<frame::FlexGrid>(w, "M1")->cellClicked(0, 1);
        QVERIFY(child<QLineEdit>(w, "Text1")->text().isEmpty());
    }

    void theListPrintsTheSessionsHolidays() {
        seedTwoSessions();
        const report::Document doc = frame::RunReport(staff::HolidayStore::report("2023-24", QDate(2024, 3, 5), false));
        QCOMPARE(doc.texts("Label1"), QStringList{"Calendar Holidays"});
        QCOMPARE(doc.texts("Label7"), QStringList{"Session : 2023-24"});
        QCOMPARE(doc.texts("Text2"), (QStringList{"Spring", "Summer"}));
        QCOMPARE(doc.texts("Text3"), (QStringList{"10 Mar 2024", "1 Jun 2024"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"12 Mar 2024", "30 Jun 2024"}));
        QCOMPARE(doc.texts("Label8"), QStringList{"Total Records:"});
        QCOMPARE(doc.texts("Function1"), QStringList{"2"});
    }
};

QTEST_MAIN(TestHolidays)
#include "tst_holidays.moc"
