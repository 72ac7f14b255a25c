// The prescription setting screen: one table over its four lists, each driven through its own
// controls. An existing code keeps its serial and takes the new phrase, a new code gets the
// next serial whatever the serial box shows, the blank refusals come in order, blanks cannot
// be typed into a code, delete asks first and asks nothing on an empty list, and the buttons
// follow the master-records rights.
#include <QTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <optional>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/listdelete.h"
#include "platform/db/connection.h"
#include "reception/prescriptionlists.h"
#include "reception/screens/frmPresc.h"
#include "support/meanwhile.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

struct List {
    const char *table, *phrase;
    const char *grid, *serial, *code, *text, *newButton, *save, *remove, *edit;
    const char *codeMessage, *codeTitle, *phraseMessage, *phraseTitle, *deleteQuestion;
    const char *entry;  // what a refusal calls one row
};

const List Lists[] = {
    {"Medicines", "ItemName", "MSM", "Text1", "Text2", "Text3", "WanButton3", "WanButton1", "WanButton4", "WanButton15",
     "Enter Product code please.", "Code", "Enter Product Name please.", "Name", "Do yu want to delete this Item?", "Medicine"},
    {"PrescTiming", "Timings", "MST", "Text6", "Text5", "Text4", "WanButton8", "WanButton6", "WanButton9", "WanButton16",
     "Enter Timing code please.", "Code", "Enter Timing Details please.", "Timing", "Do yu want to delete this Timing?", "Timing"},
    {"Preventions", "Prevention", "MSP", "Text7", "Text8", "Text9", "WanButton10", "WanButton7", "WanButton11", "WanButton17",
     "Enter code please.", "Code", "Enter Prevention Details please.", "Details", "Do yu want to delete this Detail?", "Prevention"},
    {"Advices", "Advice", "MSA", "Text12", "Text11", "Text10", "WanButton13", "WanButton12", "WanButton14", "WanButton18",
     "Enter code please.", "Code", "Enter Advice Details please.", "Details", "Do yu want to delete this Detail?", "Advice"},
};

// The list's rows as "SNO:CODE=phrase" in serial order.
QString rows(const List &l) {
    QStringList out;
    db::Result r = conn().query(QStringLiteral("select SNO, CODE, %1 from %2 order by SNO").arg(QLatin1String(l.phrase), QLatin1String(l.table)));
    while (r.next()) out << r.value(0).toString() + u':' + r.value(1).toString() + u'=' + r.value(2).toString();
    return out.join(u'|');
}

QString gridRows(QWidget *w, const List &l) {
    auto *grid = child<frame::FlexGrid>(w, l.grid);
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 1) + u':' + grid->TextMatrix(r, 2) + u'=' + grid->TextMatrix(r, 3);
    return out.join(u'|');
}

void addLists() {
    for (const List &l : Lists)
        conn().execute(QStringLiteral("insert into %1 (SNO, CODE, %2) values (1, 'A', 'First'), (2, 'B', 'Patient''s own')")
                           .arg(QLatin1String(l.table), QLatin1String(l.phrase)));
}

}  // namespace

class TestFrmPresc : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmPresc> openScreen(const QList<Right> &rights = {Right::MasterRecordsView, Right::MasterRecordsSave,
                                                                                  Right::MasterRecordsEdit, Right::MasterRecordsDelete}) {
        ws->actAs(7, rights);
        auto w = std::make_unique<reception::frmPresc>();
        w->show();
        return w;
    }
    static void lists() {
        QTest::addColumn<int>("list");
        for (int k = 0; k < 4; ++k) QTest::newRow(Lists[k].table) << k;
    }
    static QWidget *showTab(QWidget *w, int list) {
        child<QTabWidget>(w, "SST")->setCurrentIndex(list);
        return w;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
    }
    void cleanup() { ws.reset(); }

    void save_data() { lists(); }
    void save() {
        QFETCH(int, list);
        const List &l = Lists[list];
        addLists();
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        QCOMPARE(child<QLineEdit>(p, l.serial)->text(), QString("3"));
        QCOMPARE(gridRows(p, l), QString("1:A=First|2:B=Patient's own"));

        // An existing code: its row takes the phrase, trimmed, and keeps its serial.
        type(p, l.serial, "9");
        type(p, l.code, "B");
        type(p, l.text, "  It's changed  ");
        click(p, l.save);
        QCOMPARE(rows(l), QString("1:A=First|2:B=It's changed"));
        QCOMPARE(child<QLineEdit>(p, l.serial)->text(), QString("2"));
        // A new code: the next serial, whatever the box shows; the grid shows it.
        type(p, l.serial, "1");
        type(p, l.code, "C%");
        type(p, l.text, "Third");
        click(p, l.save);
        QCOMPARE(rows(l), QString("1:A=First|2:B=It's changed|3:C%=Third"));
        QCOMPARE(child<QLineEdit>(p, l.serial)->text(), QString("3"));
        QCOMPARE(gridRows(p, l), rows(l));
        // Edit copies the current row; saving it under a new code adds a row, the old one stays.
        auto *grid = child<frame::FlexGrid>(p, l.grid);
        grid->setCurrentCell(0, 2);
        click(p, l.edit);
        QCOMPARE(child<QLineEdit>(p, l.code)->text(), QString("A"));
        QCOMPARE(child<QLineEdit>(p, l.text)->text(), QString("First"));
        type(p, l.code, "D");
        click(p, l.save);
        QCOMPARE(rows(l), QString("1:A=First|2:B=It's changed|3:C%=Third|4:D=First"));
        // New proposes the next serial and empties the boxes.
        click(p, l.newButton);
        QCOMPARE(child<QLineEdit>(p, l.serial)->text(), QString("5"));
        QCOMPARE(child<QLineEdit>(p, l.code)->text(), QString());
        QCOMPARE(child<QLineEdit>(p, l.text)->text(), QString());
        QVERIFY(ws->ui.messages.isEmpty());
        // The other lists are untouched.
        for (const List &other : Lists)
            if (&other != &l) QCOMPARE(rows(other), QString("1:A=First|2:B=Patient's own"));
    }

    // The row taken into the boxes was given another phrase at another desk before the save:
    // the phrase is not written over it; the boxes show it as stored, and typed again it saves.
    void anEditedRowAnotherDeskChanged_data() { lists(); }
    void anEditedRowAnotherDeskChanged() {
        QFETCH(int, list);
        const List &l = Lists[list];
        addLists();
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        child<frame::FlexGrid>(p, l.grid)->setCurrentCell(1, 2);
        click(p, l.edit);
        QCOMPARE(child<QLineEdit>(p, l.code)->text(), QString("B"));
        {
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            const reception::PhraseList kind{l.table, l.phrase, l.entry};
            reception::PhraseListStore desk(kind, other);
            QVERIFY(!desk.save("B", "Theirs", frame::RecordRead::of(desk.record("B"), other)).refusal);
        }
        type(p, l.text, "Mine");
        click(p, l.save);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("%1 B was changed at another desk since it was shown (%1). "
                                                      "It is shown as stored now: repeat the changes.").arg(QLatin1String(l.entry)));
        QCOMPARE(rows(l), QString("1:A=First|2:B=Theirs"));
        QCOMPARE(child<QLineEdit>(p, l.text)->text(), QString("Theirs"));
        type(p, l.text, "Mine");
        click(p, l.save);
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(rows(l), QString("1:A=First|2:B=Mine"));
        QCOMPARE(gridRows(p, l), rows(l));
    }

    // A row this editor saved and then deleted itself: typed again under its code, it is a new
    // row, and no other desk is blamed. Its delete of another row keeps the read of the one in the
    // boxes, so another desk's change to that one is still refused.
    void aSaveAfterItsOwnDeleteIsANewRow_data() { lists(); }
    void aSaveAfterItsOwnDeleteIsANewRow() {
        QFETCH(int, list);
        const List &l = Lists[list];
        addLists();
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        auto *grid = child<frame::FlexGrid>(p, l.grid);
        type(p, l.code, "T1");
        type(p, l.text, "1+0+1");
        click(p, l.save);
        grid->setCurrentCell(2, 2);
        ws->ui.answers << ui::Answer::Yes;
        click(p, l.remove);
        QCOMPARE(rows(l), QString("1:A=First|2:B=Patient's own"));
        type(p, l.text, "1+0+0");
        click(p, l.save);
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(rows(l), QString("1:A=First|2:B=Patient's own|3:T1=1+0+0"));

        grid->setCurrentCell(0, 2);
        click(p, l.edit);
        grid->setCurrentCell(2, 2);
        ws->ui.answers << ui::Answer::Yes;
        click(p, l.remove);
        testsupport::atOtherDesk([&](db::Connection &other) {
            return other.execute(QStringLiteral("update %1 set %2 = 'Theirs' where CODE = 'A'").arg(QLatin1String(l.table), QLatin1String(l.phrase)));
        });
        type(p, l.text, "Mine");
        click(p, l.save);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("%1 A was changed at another desk since it was shown (%1). "
                                                      "It is shown as stored now: repeat the changes.").arg(QLatin1String(l.entry)));
        QCOMPARE(rows(l), QString("1:A=Theirs|2:B=Patient's own"));
    }

    void blanksAreRefusedInOrder_data() { lists(); }
    void blanksAreRefusedInOrder() {
        QFETCH(int, list);
        const List &l = Lists[list];
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        // A blank cannot be typed into a code.
        type(p, l.code, " A B ");
        QCOMPARE(child<QLineEdit>(p, l.code)->text(), QString("AB"));
        type(p, l.code, "");
        type(p, l.text, "");
        click(p, l.save);
        type(p, l.code, "AB");
        type(p, l.text, "   ");
        click(p, l.save);
        QCOMPARE(ws->ui.messages.size(), 2);
        QCOMPARE(ws->ui.messages.at(0).text, QString::fromLatin1(l.codeMessage));
        QCOMPARE(ws->ui.messages.at(0).title, QString::fromLatin1(l.codeTitle));
        QCOMPARE(ws->ui.messages.at(1).text, QString::fromLatin1(l.phraseMessage));
        QCOMPARE(ws->ui.messages.at(1).title, QString::fromLatin1(l.phraseTitle));
        for (const testsupport::Shown &m : ws->ui.messages) QCOMPARE(m.icon, ui::Icon::Critical);
        QCOMPARE(rows(l), QString());
    }

    void remove_data() { lists(); }
    void remove() {
        QFETCH(int, list);
        const List &l = Lists[list];
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        click(p, l.remove);  // an empty list: nothing asked
        QVERIFY(ws->ui.questions.isEmpty());

        addLists();
        w = openScreen();
        p = showTab(w.get(), list);
        child<frame::FlexGrid>(p, l.grid)->setCurrentCell(1, 2);
        ws->ui.answers << ui::Answer::No;
        click(p, l.remove);
        QCOMPARE(rows(l), QString("1:A=First|2:B=Patient's own"));
        ws->ui.answers << ui::Answer::Yes;
        click(p, l.remove);
        QCOMPARE(ws->ui.questions.size(), 2);
        QCOMPARE(ws->ui.questions.last().text, QString::fromLatin1(l.deleteQuestion));
        QCOMPARE(ws->ui.questions.last().title, QString("Delete"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(rows(l), QString("1:A=First"));
        QCOMPARE(gridRows(p, l), QString("1:A=First"));
    }

    // A save fills the list again with no row chosen, whether the row saved was new or one chosen
    // and edited: Delete then removes nothing, asks nothing and says so, never the list's first row.
    void deleteActsOnlyOnARowChosen_data() { lists(); }
    void deleteActsOnlyOnARowChosen() {
        QFETCH(int, list);
        const List &l = Lists[list];
        addLists();
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        click(p, l.newButton);
        type(p, l.code, "T9");
        type(p, l.text, "2+2+2");
        click(p, l.save);
        click(p, l.remove);
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(ws->ui.lastMessage(), frame::nothingChosenText());
        QCOMPARE(rows(l), QString("1:A=First|2:B=Patient's own|3:T9=2+2+2"));

        child<frame::FlexGrid>(p, l.grid)->setCurrentCell(1, 2);
        click(p, l.edit);
        type(p, l.text, "Own");
        click(p, l.save);
        click(p, l.remove);
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(ws->ui.messages.size(), 2);
        QCOMPARE(rows(l), QString("1:A=First|2:B=Own|3:T9=2+2+2"));
    }

    // The row Delete asks about is deleted at another desk while the question waits: Yes removes
    // nothing, and the screen says so.
    void aRowDeletedWhileAskedIsSaidToBeGone_data() { lists(); }
    void aRowDeletedWhileAskedIsSaidToBeGone() {
        QFETCH(int, list);
        const List &l = Lists[list];
        addLists();
        auto w = openScreen();
        QWidget *p = showTab(w.get(), list);
        child<frame::FlexGrid>(p, l.grid)->setCurrentCell(1, 2);
        ws->ui.answers << ui::Answer::Yes;
        {
            testsupport::WhileAsked asked(ws->ui, [&l] {
                testsupport::atOtherDesk([&l](db::Connection &desk) {
                    desk.execute(QStringLiteral("delete from %1 where CODE = 'B'").arg(QLatin1String(l.table)));
                });
            });
            click(p, l.remove);
        }
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("%1 B Patient's own was deleted at another desk meanwhile, so nothing was deleted.")
                                           .arg(QLatin1String(l.entry)));
        QCOMPARE(rows(l), QString("1:A=First"));
        QCOMPARE(gridRows(p, l), QString("1:A=First"));
    }

    void rights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<QString>("enabled");  // save, delete, edit, report
        QTest::newRow("view only") << QList<Right>{Right::MasterRecordsView} << "----";
        QTest::newRow("save") << QList<Right>{Right::MasterRecordsSave} << "s---";
        QTest::newRow("delete") << QList<Right>{Right::MasterRecordsDelete} << "-d--";
        QTest::newRow("edit") << QList<Right>{Right::MasterRecordsEdit} << "--e-";
        QTest::newRow("report") << QList<Right>{Right::MasterRecordsReport} << "---r";
    }
    void rights() {
        QFETCH(QList<Right>, rights);
        QFETCH(QString, enabled);
        auto w = openScreen(rights);
        QCOMPARE(child<QPushButton>(w.get(), "WanButton2")->isEnabled(), enabled.at(3) == u'r');
        for (const List &l : Lists) {
            const QString state = QString(child<QPushButton>(w.get(), l.save)->isEnabled() ? "s" : "-") +
                                  (child<QPushButton>(w.get(), l.remove)->isEnabled() ? "d" : "-") +
                                  (child<QPushButton>(w.get(), l.edit)->isEnabled() ? "e" : "-");
            QCOMPARE(state, enabled.left(3));
        }
    }
};

QTEST_MAIN(TestFrmPresc)
#include "tst_frmPresc.moc"
