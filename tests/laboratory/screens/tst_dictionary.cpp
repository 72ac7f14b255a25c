// The phrase dictionary driven by its control names: one phrase per group, literal text,
// the search, and deletion confined to the grid's group.
#include <QTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/widgets/flexgrid.h"
#include "laboratory/screens/frmDictionary.h"
#include "platform/db/connection.h"
#include "support/gridcolumn.h"
#include "support/meanwhile.h"
#include "support/otherdesk.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;
using salescreen::typeEnter;
using testsupport::gridColumn;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// "GRP:Phrase" of every stored phrase.
QStringList stored() {
    // Sorting by group and then phrase makes the list independent of the order of entry, so a test
    // can compare the whole table with one expected list. An empty table gives an empty list.
    db::Result r = conn().query("select GRP, Phrase from Dictionary order by GRP, Phrase");
    QStringList out;
    while (r.next()) out << r.value(0).toString() + u':' + r.value(1).toString();
    return out;
}

}  // namespace

// Each test drives a real frmDictionary by its control names and then checks the result twice
// where it matters: in the table through stored(), and in the grid through gridColumn() on column
// 3, which holds the phrase. Questions and messages go through the scripted ui of m_ws, so the
// workstation must exist before a screen is made.
class TestDictionary : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

private Q_SLOTS:
    // The database is renewed before the workstation is made. The optional lets cleanup() destroy
    // one test's workstation, so that queued answers and recorded messages do not reach the next
    // test.
    void init() {
        testdb::fresh();
        m_ws.emplace();
    }
    void cleanup() { m_ws.reset(); }

    void loads() {
        laboratory::frmDictionary w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Dictionary"));
        auto *tabs = child<QTabWidget>(&w, "SSTab1");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(2), QStringLiteral("Extra"));
        // The third tab still exists and keeps its caption; it is only hidden, so the tab indexes
        // stay as they are.
        QVERIFY(!tabs->isTabVisible(2));
    }

    void onePhrasePerGroup_data() {
        QTest::addColumn<QStringList>("boxes");  // the entry boxes the phrase is entered in, in turn
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same group twice") << QStringList{"txtPhrase1", "txtPhrase1"} << QStringList{"1:Turbid"};
        QTest::newRow("positive and negative") << QStringList{"txtPhrase2", "txtPhrase3"} << QStringList{"2:Turbid", "3:Turbid"};
        // The boxes are the same as in the first kind of row; the test itself changes the second
        // text when it sees this tag. Renaming the row would quietly turn it into another plain
        // repeat.
        QTest::newRow("letter case") << QStringList{"txtPhrase2", "txtPhrase2"} << QStringList{"2:Turbid"};
    }
    void onePhrasePerGroup() {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, expected);
        laboratory::frmDictionary w;
        typeEnter(&w, boxes[0], QStringLiteral("Turbid"));
        // "TURBID " differs from the stored phrase in letter case and by a trailing blank, and
        // must still count as the same phrase. The expected "2:Turbid" also shows that the first
        // spelling is kept.
        typeEnter(&w, boxes[1], QTest::currentDataTag() == QLatin1String("letter case") ? QStringLiteral("TURBID ") : QStringLiteral("Turbid"));
        QCOMPARE(stored(), expected);
    }

    void enterEmptiesTheBoxAddKeepsIt() {
        laboratory::frmDictionary w;
        typeEnter(&w, "txtPhrase1", "No growth");
        QCOMPARE(child<QLineEdit>(&w, "txtPhrase1")->text(), QString());
        // The apostrophe must reach the table as typed, so this line also covers quoting in the
        // save.
        type(&w, "txtPhrase1", "Patient's own sample");
        click(&w, "cmdAdd1");
        QCOMPARE(child<QLineEdit>(&w, "txtPhrase1")->text(), QStringLiteral("Patient's own sample"));
        QCOMPARE(stored(), (QStringList{"1:No growth", "1:Patient's own sample"}));
        QCOMPARE(gridColumn(child<frame::FlexGrid>(&w, "grdPhrases1"), 3), (QStringList{"No growth", "Patient's own sample"}));
        click(&w, "cmdRefresh1");
        QCOMPARE(child<QLineEdit>(&w, "txtPhrase1")->text(), QString());
    }

    void blankPhraseIsNotStored() {
        laboratory::frmDictionary w;
        for (const char *box : {"txtPhrase1", "txtPhrase2", "txtPhrase3"}) typeEnter(&w, box, "   ");
        QCOMPARE(stored(), QStringList{});
    }

    void searchMatchesAnywhereLiterally_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        // Found in Gr-ow-th, gr-ow-th, -ow-n and Yell-ow, so at the start, middle and end of
        // words. The expected order is alphabetical, while the test inserts Yellow first.
        QTest::newRow("middle") << "ow" << QStringList{"Growth seen", "No growth", "Patient's own sample", "Yellow"};
        // If the percent sign worked as a wildcard, "50 haemolysed" would be found as well.
        QTest::newRow("percent is a percent sign") << "5%" << QStringList{"5% haemolysed"};
        QTest::newRow("apostrophe") << "t's" << QStringList{"Patient's own sample"};
    }
    void searchMatchesAnywhereLiterally() {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        for (const char *p : {"Yellow", "No growth", "Growth seen", "5% haemolysed", "50 haemolysed", "Patient's own sample"})
            conn().execute("insert into Dictionary (GRP, Phrase) values (1, ?)", {QString::fromUtf8(p)});
        // The same phrase in group 2 would show as a second Yellow in the first grid if the search
        // ignored the group.
        conn().execute("insert into Dictionary (GRP, Phrase) values (2, 'Yellow')");
        laboratory::frmDictionary w;
        type(&w, "txtSearch", search);
        QCOMPARE(gridColumn(child<frame::FlexGrid>(&w, "grdPhrases1"), 3), found);
    }

    void deleteOnlyFromItsGroup_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("yes") << ui::Answer::Yes << QStringList{"3:Reactive"};
        QTest::newRow("no") << ui::Answer::No << QStringList{"2:Reactive", "3:Reactive"};
    }
    void deleteOnlyFromItsGroup() {
        QFETCH(ui::Answer, answer);
        QFETCH(QStringList, left);
        laboratory::frmDictionary w;
        // The same text goes into groups 2 and 3, so a deletion by phrase alone would take both
        // rows and fail the "yes" case.
        typeEnter(&w, "txtPhrase2", "Reactive");
        typeEnter(&w, "txtPhrase3", "Reactive");
        auto *positive = child<frame::FlexGrid>(&w, "grdPhrases2");
        // Cell rows count from 0 here, so this is the first phrase, not a heading.
        positive->setCurrentCell(0, 3);
        // The answer is queued before the key press because the question is asked and answered
        // inside keyClick.
        m_ws->ui.answers << answer;
        QTest::keyClick(positive, Qt::Key_Delete);
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("do you want to delete the selected phrase?"));
        // With No as the default, a stray Enter at the question keeps the phrase.
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(stored(), left);
        QCOMPARE(gridColumn(positive, 3), answer == ui::Answer::Yes ? QStringList{} : QStringList{"Reactive"});
    }

    // The phrase Delete asks about is deleted at another desk while the question waits: Yes
    // removes nothing, and the screen says so.
    void aPhraseDeletedWhileAskedIsSaidToBeGone() {
        laboratory::frmDictionary w;
        typeEnter(&w, "txtPhrase2", "Reactive");
        auto *positive = child<frame::FlexGrid>(&w, "grdPhrases2");
        positive->setCurrentCell(0, 3);
        m_ws->ui.answers << ui::Answer::Yes;
        {
            // The block keeps the interception to this one key press. The other desk's deletion
            // runs after the grid row was chosen and before Yes is returned, so the screen's own
            // delete finds no row.
            testsupport::WhileAsked asked(m_ws->ui, [] {
                testsupport::atOtherDesk([](db::Connection &desk) { desk.execute("delete from Dictionary where GRP = 2"); });
            });
            QTest::keyClick(positive, Qt::Key_Delete);
        }
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Phrase Reactive was deleted at another desk meanwhile, so nothing was deleted."));
        QCOMPARE(stored(), QStringList{});
        // The grid must drop the phrase too, although this desk's delete removed nothing.
        QCOMPARE(gridColumn(positive, 3), QStringList{});
    }
};

QTEST_MAIN(TestDictionary)
#include "tst_dictionary.moc"
