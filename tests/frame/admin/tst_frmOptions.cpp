// The options screen as the administrator uses it: what it shows is what it saves, the
// stock-point lists, and the "Print Directly" boxes with their copy counts.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "frame/admin/frmOptions.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "purchasing/masterliststore.h"
#include "frame/shell/frmMD.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;

namespace {

// Every stored option the screen edits, one line per row.
QStringList storedOptions() {
    QStringList rows;
    db::Result r = db::mainConnection().query("select SNO, Valu1, Valu2, Rem2 from DefOptions where SNO between 2 and 9 order by SNO");
    while (r.next()) {
        QStringList row;
        // A null is spelled out so that it differs from an empty string: a save that turned null
        // into '' would otherwise go unnoticed.
        for (int i = 0; i < 4; ++i) row << (r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
        rows << row.join(u'|');
    }
    // The prescription source is kept in Info, not DefOptions. It goes last because
    // openingAndSavingChangesNothing reads the expected source from the end of the last row, such
    // as "Info24|1".
    rows << "Info24|" + db::mainConnection().scalar("select Valu from Info where SNO = 24").toString();
    return rows;
}

// The column name is put into the SQL text because an identifier cannot be bound as a parameter,
// so pass only fixed names such as "Valu1". The row number is bound.
QVariant optionValue(int sno, const char *column) {
    return db::mainConnection().scalar(QStringLiteral("select %1 from DefOptions where SNO = ?").arg(QLatin1String(column)), {sno});
}

}  // namespace

// Each test opens the screen from its menu entry, works its widgets by object name, saves with
// Command111 and reads the rows back from the database. The workstation is held in an optional so
// that init and cleanup can build and drop it around every test.
class TestFrmOptions : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Opens the screen by triggering the menu entry as user 1 with the given rights. The result is
    // null when the entry is absent or disabled, or when no such child screen appears, so callers
    // check it before use.
    frame::frmOptions *open(const QList<frame::Right> &rights = {frame::Right::Options, frame::Right::MasterRecordsSave}) {
        frame::frmMD &main = m_ws->openMainWindow();
        m_ws->actAs(1, rights);
        QAction *entry = main.entry(QStringLiteral("mnuOptions"));
        if (!entry || !entry->isEnabled()) return nullptr;
        entry->trigger();
        return qobject_cast<frame::frmOptions *>(main.childScreen(QStringLiteral("frmOptions")));
    }

private slots:
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("PC1"));
    }
    // QTest calls this after a failed test too, so the old workstation is gone before the next
    // init renews the database.
    void cleanup() { m_ws.reset(); }

    void openingAndSavingChangesNothing_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<bool>("mayChangePoints");  // RightMasterRecordsSave
        // Valu1 differs in every row, which exposes a save that swaps two counts: rows 5 to 8, the
        // copy counts, get 2, 3, 4 and 5. Rows 5 to 9 get '1' in Valu2, so the flags all start
        // set.
        QTest::newRow("every option set, pharmacy source")
            << "update DefOptions set Valu1 = SNO - 3, Valu2 = case SNO when 2 then '2      Laboratory' when 3 then '1      Pharmacy' "
               "when 4 then '3      Lab Collection' else '1' end where SNO between 2 and 9;"
               "update Info set Valu = '1' where SNO = 24"
            << true;
        // Here the three lists are disabled, yet saving must still leave their stored points
        // alone. The rows not named keep whatever the fresh database gave them.
        QTest::newRow("as a new database has them, without the right to change stock points")
            << "update DefOptions set Valu2 = '2      Laboratory' where SNO in (2, 3, 4);update Info set Valu = '2' where SNO = 24"
            << false;
    }
    void openingAndSavingChangesNothing() {
        QFETCH(QString, setUp);
        QFETCH(bool, mayChangePoints);
        // A plain split is enough because no statement has a semicolon inside a literal and none
        // ends the string, which would leave an empty statement to run.
        for (const QString &sql : setUp.split(u';')) db::mainConnection().execute(sql);
        // Taken before the screen opens, so a write made while merely opening is caught as well.
        const QStringList before = storedOptions();
        QList<frame::Right> rights{frame::Right::Options};
        if (mayChangePoints) rights << frame::Right::MasterRecordsSave;
        frame::frmOptions *screen = open(rights);
        QVERIFY(screen);
        for (const char *list : {"Combo1", "Combo2", "Combo3"})
            QCOMPARE(child<QComboBox>(screen, list)->isEnabled(), mayChangePoints);
        click(screen, "Command111");
        QCOMPARE(storedOptions(), before);
        // Saving must also leave the running session with the stored source: "Info24|1" expects
        // "1", and other endings expect "2".
        QCOMPARE(frame::session().prescriptionSource, before.last().endsWith(u'1') ? QString("1") : QString("2"));
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void blankStoredPointSavesFirstEntry() {
        // Two kinds of blank are tried, a null and a string of spaces. Both must fall back to the
        // first list entry.
        db::mainConnection().execute("update DefOptions set Valu2 = null where SNO = 2");
        db::mainConnection().execute("update DefOptions set Valu2 = '   ' where SNO = 3");
        frame::frmOptions *screen = open();
        QVERIFY(screen);
        QCOMPARE(child<QComboBox>(screen, "Combo1")->currentText(), QString("1      Pharmacy"));
        // Exactly three entries: a blank one added to represent the stored null would make four.
        QCOMPARE(child<QComboBox>(screen, "Combo1")->count(), 3);
        click(screen, "Command111");
        QCOMPARE(optionValue(2, "Valu2").toString(), QString("1      Pharmacy"));
        QCOMPARE(optionValue(3, "Valu2").toString(), QString("1      Pharmacy"));
    }

    void printDirectlyGreysItsCopies_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("upDown");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("flagRow");    // Valu2
        QTest::addColumn<int>("copiesRow");  // Valu1
        // The flag and the count of one box sit in different rows, and a row can serve two boxes.
        // Row 5 holds the lab receipts flag in Valu2 but the sale invoice copies in Valu1. Row 7
        // holds the lab receipts copies, while its Valu2 belongs to Check3.
        QTest::newRow("lab receipts") << "Check1" << "Text3" << "UpDown3" << "Label6" << 5 << 7;
        QTest::newRow("special diagnostics") << "Check2" << "Text4" << "UpDown4" << "Label7" << 6 << 8;
        QTest::newRow("sale invoice") << "Check4" << "Text1" << "UpDown1" << "Label4" << 8 << 5;
        QTest::newRow("return invoice") << "Check5" << "Text2" << "UpDown2" << "Label5" << 9 << 6;
    }
    void printDirectlyGreysItsCopies() {
        QFETCH(QString, box);
        QFETCH(QString, copies);
        QFETCH(QString, upDown);
        QFETCH(QString, label);
        QFETCH(int, flagRow);
        QFETCH(int, copiesRow);
        // All flags start set, so the single click below unticks the box whichever data row is
        // running.
        db::mainConnection().execute("update DefOptions set Valu2 = '1' where SNO between 5 and 9");
        // Five is one below the top: the first of three steps reaches six and the other two press
        // against the limit.
        db::mainConnection().execute("update DefOptions set Valu1 = 5 where SNO between 5 and 8");
        frame::frmOptions *screen = open();
        QVERIFY(screen);
        QLineEdit *count = child<QLineEdit>(screen, copies);
        QCOMPARE(count->text(), QString("5"));
        // The count cannot be typed over, so the test changes it through the button, named for
        // example "UpDown3Up".
        QVERIFY(count->isReadOnly());
        // Stepped up past the top it stays at six.
        for (int i = 0; i < 3; ++i) click(screen, upDown + "Up");
        QCOMPARE(count->text(), QString("6"));
        child<QCheckBox>(screen, box)->click();
        QVERIFY(!count->isEnabled());
        QVERIFY(!child<QWidget>(screen, upDown)->isEnabled());
        QVERIFY(!child<QLabel>(screen, label)->isEnabled());
        click(screen, "Command111");
        QCOMPARE(optionValue(flagRow, "Valu2").toString(), QString("0"));
        // The greyed count is still saved: it stores the stepped value 6, not the old 5 or a zero,
        // so the number survives while direct printing is off.
        QCOMPARE(optionValue(copiesRow, "Valu1").toInt(), 6);

        // Ticking it again brings the three back.
        child<QCheckBox>(screen, box)->click();
        QVERIFY(count->isEnabled() && child<QWidget>(screen, upDown)->isEnabled() && child<QLabel>(screen, label)->isEnabled());
    }

    // The copies of a sale invoice changed at another desk while this one showed the options:
    // saving the laboratory's heading here refuses, names the option, writes nothing, and shows
    // every option as stored; saved again from there, both changes are kept.
    void aSaveOverAnotherDesksOptionsIsRefused() {
        frame::frmOptions *screen = open();
        QVERIFY(screen);
        const QStringList before = storedOptions();
        // The other desk reads the full set of options, alters one and saves through its own
        // connection. A false result from savePrintOptions means that it was stored.
        testsupport::atOtherDesk([](db::Connection &desk) {
            frame::SettingsStore elsewhere(desk);
            frame::SettingsStore::PrintOptions other = elsewhere.printOptions();
            other.saleCopies = 4;
            QVERIFY(!elsewhere.savePrintOptions(other));
        });
        const QStringList theirs = storedOptions();
        // A failed QVERIFY inside the lambda returns only from the lambda. This check stops the
        // test if the other desk's change did not reach the database.
        QVERIFY(theirs != before);

        // Inverting the present state makes a real change whatever the fresh database holds.
        child<QCheckBox>(screen, "Check3")->setChecked(!child<QCheckBox>(screen, "Check3")->isChecked());
        click(screen, "Command111");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("The options page was changed at another desk since it was shown (Print Copies of Sale Invoice:). "
                                                        "It is shown as stored now: repeat the changes."));
        // Compared with the other desk's rows, not the earlier ones: the refusal must neither
        // store the heading nor undo the new copy count.
        QCOMPARE(storedOptions(), theirs);
        QCOMPARE(child<QLineEdit>(screen, "Text1")->text(), QStringLiteral("4"));
        // The refusal put the stored options back on the screen, so the heading has to be changed
        // again. This save starts from the 4 now shown and therefore goes through.
        child<QCheckBox>(screen, "Check3")->setChecked(!child<QCheckBox>(screen, "Check3")->isChecked());
        click(screen, "Command111");
        QCOMPARE(optionValue(5, "Valu1").toInt(), 4);
        QCOMPARE(optionValue(7, "Valu2").toString(), child<QCheckBox>(screen, "Check3")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A stock point chosen here that another desk deleted meanwhile is not stored: the refusal
    // names it. A point left as stored is written back as it is.
    void aStockPointDeletedMeanwhileIsRefused() {
        // Added before the screen opens so that the list contains it. Entries read as number,
        // spaces and name.
        db::mainConnection().execute("insert into IssuePoints (IssID, IssName, Remarks) values (4, 'Ward Store', '...')");
        frame::frmOptions *screen = open();
        QVERIFY(screen);
        const QStringList before = storedOptions();
        QComboBox *pharmacy = child<QComboBox>(screen, "Combo2");
        pharmacy->setCurrentIndex(pharmacy->findText("4      Ward Store"));
        // findText gives -1 for a missing entry, and setting that index selects nothing. Without
        // this check the test could go on with no point chosen.
        QVERIFY(pharmacy->currentIndex() >= 0);
        // As with the options, a false result means success, here that the point was deleted.
        QVERIFY(!testsupport::atOtherDesk([](db::Connection &desk) { return purchasing::MasterListStore(desk).remove(purchasing::MasterList::IssuePoint, 4, frame::Shown::typedAlone()); }));
        click(screen, "Command111");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Issue point 4 Ward Store does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(storedOptions(), before);
        // The refusal also refills the list, so the deleted point cannot be chosen a second time.
        QVERIFY(pharmacy->findText("4      Ward Store") < 0);
    }

    void prescriptionSourceFollowsTheChoice() {
        frame::frmOptions *screen = open();
        QVERIFY(screen);
        // The fresh database must start on the other choice, or the click below would prove
        // nothing.
        QVERIFY(child<QRadioButton>(screen, "Option2")->isChecked());
        child<QRadioButton>(screen, "Option1")->click();
        click(screen, "Command111");
        QCOMPARE(db::mainConnection().scalar("select Valu from Info where SNO = 24").toString(), QString("1"));
        // The session's own copy has to change with the stored value, without a new login.
        QCOMPARE(frame::session().prescriptionSource, QString("1"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code must be included after this
// line for the test to link.
QTEST_MAIN(TestFrmOptions)
#include "tst_frmOptions.moc"
