// A staff screen's number box holding text that is not one whole number, put in through the
// accessibility interface (which passes the box's key filter): the save, delete, load, step or
// print it names is refused in words that name the box, the box keeps what it shows, and nothing
// is stored, removed or shown under another number (0 or its leading digits).
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "staff/salaryrun.h"
#include "support/everyright.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/typingways.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "payrollseed.h"
#include "screenlookup.h"
#include "staffseed.h"

using testsupport::child;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// What every row's screens look at: the lists, two employees (1 and 2) paid in March 2024 and a
// vehicle type.
void seed() {
    stafftest::seedMasters();
    payrolltest::addPaidEmployee("Ali Raza", 15000);
    payrolltest::addPaidEmployee("Sara Khan", 12000);
    conn().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (1, 'Jan-2024', ?, 600, 0)", {QDate(2024, 1, 10)});
    conn().execute("insert into VehType (VTID, VTname) values (1, 'Van')");
    QVERIFY(staff::GenerateSalary(QStringLiteral("Mar-2024"), frame::SaveContext::fromSession(), conn()).isSaved());
}

// "Box=text" types into a box; "List=start" picks the list's entry that starts so.
void fill(QWidget *w, const QStringList &fields) {
    for (const QString &field : fields) {
        const QString name = field.section(u'=', 0, 0), value = field.section(u'=', 1);
        if (w->findChild<QComboBox *>(name)) testsupport::pickStarting(w, name, value);
        else testsupport::type(w, name, value);
    }
}

}  // namespace

class TestNumberBoxText : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        stafftest::grant(testsupport::everyRight());
        frame::session().userId = 6;
    }
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void textThatIsNoNumberNamesNoRecord_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("tab");           // -1: a screen without tabs
        QTest::addColumn<QStringList>("fields");  // filled before the number box
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("press");     // a button, or Enter in the box
        QTest::addColumn<QString>("said");      // the refusal, naming the box by its caption
        QTest::addColumn<QString>("stored");    // rows no press of it may change
        const QString designations = QStringLiteral("select DgID, Designation from Designations order by DgID");
        const QString staff = QStringLiteral("select EID, EmpName, act from Staff order by EID");
        QTest::newRow("designation saved") << "frmStaffBasic" << 3 << QStringList{"Combo2=1", "Combo3=1", "Text7=Porter"} << "Text8"
                                           << "1abc" << "WanButton1" << R"(Designation ID: "1abc" is not a number.)" << designations;
        QTest::newRow("vehicle type saved") << "frmtransport" << 0 << QStringList{"Text2=Bus"} << "Text1" << "1 2" << "WB2"
                                            << R"(Type ID: "1 2" is not a number.)" << "select VTID, VTname from VehType order by VTID";
        QTest::newRow("employee deleted") << "frmEmp" << -1 << QStringList{} << "Text1" << "2abc" << "WB15" << R"(Employee ID: "2abc" is not a number.)" << staff;
        QTest::newRow("employee loaded") << "frmEmp" << -1 << QStringList{} << "Text1" << "1.5" << "Enter" << "Employee ID: only a whole number is taken." << staff;
        QTest::newRow("month's next employee") << "frmSalaryAdj" << -1 << QStringList{} << "Text2" << "1x" << "Command6" << R"(Employee ID: "1x" is not a number.)"
                                               << "select EID, Paid from MonthSalary order by EID";
        QTest::newRow("deposits printed") << "frmSecurity" << -1 << QStringList{} << "Text1" << "1abc" << "Command3" << R"(Emp ID: "1abc" is not a number.)"
                                          << "select EID, Security, Paid from StaffSecurity order by EID";
    }
    void textThatIsNoNumberNamesNoRecord() {
        QFETCH(QString, screen);
        QFETCH(int, tab);
        QFETCH(QStringList, fields);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, press);
        QFETCH(QString, said);
        QFETCH(QString, stored);
        seed();
        const QStringList before = testsupport::textRows({stored, {}});
        frame::OpenOptions modal;
        modal.modal = true;
        QWidget *w = frame::openScreen(screen, modal);
        QVERIFY(w);
        if (tab >= 0) child<QTabWidget>(w, "SST")->setCurrentIndex(tab);
        fill(w, fields);
        auto *number = child<QLineEdit>(w, box);
        testsupport::replaceText(number, testsupport::Typing::AccessibleInsert, text);
        QCOMPARE(number->text(), text);
        ws->ui.answers << ui::Answer::Yes;
        const qsizetype messages = ws->ui.messages.size();
        if (press == "Enter") QTest::keyClick(number, Qt::Key_Return);
        else testsupport::click(w, press);

        QCOMPARE(ws->ui.messages.size(), messages + 1);
        QCOMPARE(ws->ui.lastMessage(), said);
        QCOMPARE(ws->ui.messages.last().title, frame::EntryRefusedTitle);
        QCOMPARE(number->text(), text);
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(testsupport::textRows({stored, {}}), before);
    }
};

QTEST_MAIN(TestNumberBoxText)
#include "tst_numberboxtext.moc"
