// The registration screen's "&Special Diagnosting" tab driven by its control names: the price
// list search, both duplicate questions, the ledger row and journal pair of each line, a save
// that changes nothing, a deleted line's voided pair, and lines of another PR number on the
// same workstation left alone.
#include <QTest>

#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "support/gridtyping.h"
#include "support/postings.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "chargetabs.h"

using chargetabs::conn;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Adds the price list's row with this item serial.
void addItem(reception::frmPatient *w, int item) {
    auto *list = child<frame::FlexGrid>(w, "MsExLab");
    for (int row = 1; row < list->Rows(); ++row)
        if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
    click(w, "WBadd");
}

frame::GridView *lines(reception::frmPatient *w) { return child<frame::GridView>(w, "DgGen"); }

QStringList gridColumn(reception::frmPatient *w, int column) {
    frame::GridView *grid = lines(w);
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, column);
    return cells;
}

// The visit's ledger rows of code 7 as "SNO2|RefNO|CODE|AmountIn|RNDT".
QStringList ledger(const QString &prNo) {
    QStringList rows;
    db::Result r = conn().query("select SNO2, RefNO, CODE, AmountIn, RNDT from PAccount where PRNO = ? and LOC = 7 order by SNO", {prNo});
    while (r.next())
        rows << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), db::Money::fromVariant(r.value(3)).toString(),
                            r.value(4).toString()}.join(u'|');
    return rows;
}

QStringList journal(const QString &prNo) {
    return testsupport::postings("PRNo = ? and LOC = 7", {prNo}, {"AccTID", "RefID", "DR", "CR", "PerID", "RSNO", "LabNo", "Description"});
}

}  // namespace

class TestSpecialDiag : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    chargetabs::Desk desk() { return {*ws}; }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        chargetabs::seedDesk();
    }
    void cleanup() { ws.reset(); }

    // The search is a part of the name taken literally: "%" is a percent sign.
    void thePriceListSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("blank: every item by account") << "" << QStringList{"3", "1", "2", "4"};
        QTest::newRow("part of a name") << "ra" << QStringList{"3", "2", "4"};
        QTest::newRow("percent sign") << "100%" << QStringList{"4"};
        QTest::newRow("no match") << "zz" << QStringList{};
    }
    void thePriceListSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, items);
        auto w = desk().open();
        desk().registerVisit(w.get());
        type(w.get(), "Text14", typed);
        auto *list = child<frame::FlexGrid>(w.get(), "MsExLab");
        QStringList got;
        for (int row = 1; row < list->Rows(); ++row) got << list->TextMatrix(row, 3);
        QCOMPARE(got, items);
    }

    void anEmptyPriceListAddsNothing() {
        auto w = desk().open();
        desk().registerVisit(w.get());
        type(w.get(), "Text14", "zz");
        click(w.get(), "WBadd");
        QCOMPARE(ws->ui.lastMessage(), QString("There is no job to add."));
        QCOMPARE(ws->ui.messages.last().title, QString("No Job"));
        QCOMPARE(lines(w.get())->Rows() - 1, 0);
    }

    // The question's wording follows the visit's kind; No keeps one line, Yes adds one with its
    // own serial and token.
    void theDuplicateQuestion_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        const QString loadedText = "The Diognostic process already exist. Do you want to add another one?";
        const QString newText = "The Diaognastic process already exists. Do you want to add another one?";
        QTest::newRow("registered here, No") << false << false << newText;
        QTest::newRow("registered here, Yes") << false << true << newText;
        QTest::newRow("loaded, No") << true << false << loadedText;
        QTest::newRow("loaded, Yes") << true << true << loadedText;
    }
    void theDuplicateQuestion() {
        QFETCH(bool, loaded);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        auto w = desk().open();
        desk().registerVisit(w.get());
        if (loaded) w = desk().loadNewest();
        addItem(w.get(), 1);
        QVERIFY(ws->ui.questions.isEmpty() || !ws->ui.questions.last().title.startsWith("Dup"));
        ws->ui.answers << (yes ? ui::Answer::Yes : ui::Answer::No);
        addItem(w.get(), 1);
        QCOMPARE(ws->ui.questions.last().text, question);
        QCOMPARE(ws->ui.questions.last().title, QString("Duplicate"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        click(w.get(), "WanButton11");  // the save draws the lines' tokens
        const QStringList serials = gridColumn(w.get(), 10), tokens = gridColumn(w.get(), 12);
        QCOMPARE(serials, (yes ? QStringList{"1", "2"} : QStringList{"1"}));
        QCOMPARE(QSet<QString>(tokens.begin(), tokens.end()).size(), tokens.size());
        for (const QString &token : tokens) QCOMPARE(token.size(), 15);
    }

    // The ledger row and its pair: party is the item, the narration names the title on both
    // legs; a second save without change leaves rows and pairs as they were.
    void theSaveAndASecondSave() {
        auto w = desk().open();
        const QString prNo = desk().registerVisit(w.get());
        addItem(w.get(), 3);
        addItem(w.get(), 1);
        click(w.get(), "WanButton11");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved successfully"));
        QCOMPARE(ws->ui.messages.last().title, QString("Saved"));
        const QString token = conn().scalar("select RNDT from AccTransactions where PRNo = ? and LOC = 7", {prNo}).toString();
        QCOMPARE(token.size(), 20);
        const QString xray = chargetabs::title(123), special = chargetabs::title(124);
        QCOMPARE(ledger(prNo), (QStringList{"1|3|" + xray + "|500.00|" + token, "2|1|" + special + "|3000.00|" + token}));
        const QString n1 = "Cash Debit to " + xray + " for (PRNo: " + prNo + ")", n2 = "Cash Debit to " + special + " for (PRNo: " + prNo + ")";
        const QStringList pairs{"107|123|500.00|0.00|3|1|0|" + n1, "123|107|0.00|500.00|3|1|0|" + n1,
                                "107|124|3000.00|0.00|1|2|0|" + n2, "124|107|0.00|3000.00|1|2|0|" + n2};
        QCOMPARE(journal(prNo), pairs);
        // The lines now carry their ledger rows, and the accounts tab shows them.
        QVERIFY(!gridColumn(w.get(), 11).contains("-1"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text26")->text(), QString("3500.00"));

        const QStringList ledgerSnos = [&] {
            QStringList s;
            db::Result r = conn().query("select SNO from PAccount where PRNO = ? and LOC = 7 order by SNO", {prNo});
            while (r.next()) s << r.value(0).toString();
            return s;
        }();
        click(w.get(), "WanButton11");
        QStringList again;
        db::Result r = conn().query("select SNO from PAccount where PRNO = ? and LOC = 7 order by SNO", {prNo});
        while (r.next()) again << r.value(0).toString();
        QCOMPARE(again, ledgerSnos);
        QCOMPARE(journal(prNo), pairs);
    }

    // Another desk deleted the visit while its lines were typed: nothing is charged, and the
    // registration screen shows the visit as stored, a new one, since it is gone.
    void aVisitDeletedMeanwhileTakesNoLine() {
        auto w = desk().open();
        const QString prNo = desk().registerVisit(w.get());
        addItem(w.get(), 3);
        {
            db::Connection other(QStringLiteral("DESK-B"));
            testdb::open(other);
            other.execute("delete from PHistory where PRNO = ?", {prNo});
        }
        click(w.get(), "WanButton11");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Visit ") + prNo + QStringLiteral(" was deleted at another desk since it was shown. Nothing was saved."));
        QVERIFY(ledger(prNo).isEmpty());
        QVERIFY(journal(prNo).isEmpty());
        QVERIFY(child<QLineEdit>(w.get(), "Text3")->text().isEmpty());
        QCOMPARE(lines(w.get())->Rows(), 1);
    }

    void aDeletedLinesPairIsVoided() {
        auto w = desk().open();
        const QString prNo = desk().registerVisit(w.get());
        addItem(w.get(), 1);
        addItem(w.get(), 2);
        click(w.get(), "WanButton11");
        lines(w.get())->setRow(1);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "WanButton4");
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to delete the selected process entry?"));
        click(w.get(), "WanButton11");
        QCOMPARE(ledger(prNo).size(), 1);
        QVERIFY(ledger(prNo).first().startsWith("2|2|"));
        const QString voided = "Transaction Deleted while updating Receiption Record";
        const QStringList lines = journal(prNo);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.mid(0, 2), (QStringList{"107|124|0.00|0.00|1|1|0|" + voided, "124|107|0.00|0.00|1|1|0|" + voided}));
        QVERIFY(lines[2].startsWith("107|124|8000.00|0.00|2|2|0|"));
    }

    // Another PR number's lines on this workstation (an admission's, say) are neither shown,
    // totalled nor saved under this visit.
    void anotherPrNumbersLinesStayOut() {
        auto w = desk().open();
        const QString prNo = desk().registerVisit(w.get());
        conn().execute("insert into TempExtraLabAcc (SNO, SvSNO, PRNO, ID, TmpRNDT, ACTNo, AccTitle, Details, Price, Disc, Net, SnID, "
                       "CompN, Desk) values (1, -1, 'ADM-0001', 2, 'ADMLINE00000001', 124, 'Special', 'MRI Brain', 8000, 0, 8000, 1, "
                       "'DESK-A', 1)");
        addItem(w.get(), 1);
        QCOMPARE(gridColumn(w.get(), 4), QStringList{"CT Scan"});
        QCOMPARE(child<QLineEdit>(w.get(), "Text25")->text(), QString("3000"));
        click(w.get(), "WanButton11");
        QCOMPARE(conn().scalar("select count(*) from PAccount where LOC = 7").toInt(), 1);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where TmpRNDT = 'ADMLINE00000001'").toInt(), 0);
        QCOMPARE(ledger(prNo).size(), 1);
    }

    void aDiscountAbovePriceIsRefused() {
        auto w = desk().open();
        desk().registerVisit(w.get());
        addItem(w.get(), 3);
        QVERIFY(testsupport::typeIntoCell(lines(w.get()), 1, 6, "600"));
        QCOMPARE(ws->ui.lastMessage(), QString("Extra Large Discount."));
        QCOMPARE(ws->ui.messages.last().title, QString("Extra Large Discount"));
        QVERIFY(testsupport::typeIntoCell(lines(w.get()), 1, 6, "50"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text25")->text(), QString("450"));
    }
};

QTEST_MAIN(TestSpecialDiag)
#include "tst_specialdiag.moc"
