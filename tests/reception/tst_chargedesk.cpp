// The one charge desk under a tab of its own, as the charge tabs build on it: a discount typed on
// the grid against the line's price and the total that follows the typed lines, a line of a
// closed cash session held as charged, and saves that rewrite a visit's rows rather than add them.
#include <QTest>

#include <QLineEdit>
#include <QPushButton>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/widgets/gridview.h"
#include "reception/otherchargestore.h"
#include "reception/screens/chargedesk.h"
#include "support/gridtyping.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "chargetabs.h"

using chargetabs::conn;

namespace {

enum Column { Title, Price, Disc, Net };

const QString RefusalText = QStringLiteral("Extra Large Discount.");
const QString RefusalTitle = QStringLiteral("Extra L Disc");
const QString HeldText = QStringLiteral("Record of Previous session cannot be updated.");

// Which lines a tab's document holds: all of them (the visit's other charges), or only those
// added since the load (a stay's general charges, which leave the rows charged before alone).
enum class Sends { EveryLine, NewLinesOnly };

// A tab whose discounts are typed on the grid: the other charges of one visit, or a stay's
// general charges.
class GridChargesPolicy final : public reception::ChargePolicy {
public:
    GridChargesPolicy(QWidget &screen, QLineEdit *code, frame::GridView *grid, QPushButton *save, QString prNo, Sends sends = Sends::EveryLine)
        : ChargePolicy(screen, parts(code, grid, save)), m_prNo(std::move(prNo)), m_sends(sends) {}

    reception::ChargeDocument documentHeader() const override {
        const reception::ChargeDesk desk = m_sends == Sends::EveryLine ? reception::ChargeDesk::Reception : reception::ChargeDesk::Admission;
        return reception::chargeDocument(desk, reception::ChargeKind::General, m_prNo, {}, 1);
    }
    reception::ChargeDocument typedDocument() const override {
        reception::ChargeDocument document = ChargePolicy::typedDocument();
        if (m_sends == Sends::NewLinesOnly) document.lines.removeIf([](const reception::ChargeLine &line) { return line.stored; });
        return document;
    }
    reception::ChargeLine documentLine(const reception::ChargeLine &line, int number) const override {
        reception::ChargeLine numbered = line;
        numbered.serial = numbered.refNo = number;
        return numbered;
    }
    bool completeLine(int) override { return false; }
    void loadLine(int) override {}
    void clearEntry() override {}
    void itemPicked(const frame::PickedItem &) override {}

    reception::ChargeLine charge(int code, const QString &name, int rate) const {
        return reception::otherChargeLine(m_prNo, {.code = code, .name = name}, db::Money::fromUnits(rate), {}, QDate(2024, 3, 5));
    }

private:
    static reception::ChargeDeskParts parts(QLineEdit *code, frame::GridView *grid, QPushButton *save) {
        frame::DeskSettings settings;
        settings.saveQuestion.clear();
        return {.columns = {frame::fieldColumn("Title", 2000, frame::AlignCentreLeft, frame::CellKind::Text, &reception::ChargeLine::details),
                            reception::priceColumn("Price", 1000),
                            reception::editableDiscountColumn("Disc", 1000, RefusalText, RefusalTitle),
                            reception::netColumn("Net", 1000)},
                .picker = frame::PickerControls().code(code),
                .controls = frame::DeskControls().code(code).grid(grid).save(save),
                .settings = settings,
                .closedSession = {.edit = HeldText, .editTitle = QStringLiteral("Previous Session")}};
    }

    QString m_prNo;
    Sends m_sends;
};

// (Details, Disc, AmtRec, TmpRNDT) of the visit's other-charge rows (or its rows of another
// code), by serial.
QStringList rows(const QString &prNo, int loc = frame::Loc::OpdOtherCharges) {
    QStringList found;
    db::Result r = conn().query("select Details, Disc, AmtRec, TmpRNDT from PAccount where PRNO = ? and LOC = ? order by RefNO, SNO",
                                {prNo, loc});
    while (r.next())
        found << QStringList{r.value(0).toString(), db::Money::fromVariant(r.value(1)).toString(), db::Money::fromVariant(r.value(2)).toString(),
                             r.value(3).toString()}
                     .join(u'|');
    return found;
}

int journalLines(const QString &prNo) {
    return conn().scalar("select count(*) from AccTransactions where PRNO = ? and LOC = ? and DR + CR <> 0",
                         {prNo, frame::Loc::OpdOtherCharges}).toInt();
}

}  // namespace

class TestChargeDesk : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    std::unique_ptr<QWidget> screen;
    QLineEdit *code = nullptr;
    frame::GridView *grid = nullptr;
    QPushButton *save = nullptr;
    std::unique_ptr<GridChargesPolicy> policy;
    QString prNo;

    void closeTheSession() {
        conn().execute("update AccSessions set Act = 0 where SecID = 1");
        conn().execute("insert into AccSessions (SNID, SecID, Act) values (2, 1, 1)");
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        chargetabs::seedDesk();
        {
            chargetabs::Desk desk{*ws};
            auto registration = desk.open();
            prNo = desk.registerVisit(registration.get());
        }
        screen = std::make_unique<QWidget>();
        code = new QLineEdit(screen.get());
        grid = new frame::GridView(screen.get());
        save = new QPushButton(screen.get());
        policy = std::make_unique<GridChargesPolicy>(*screen, code, grid, save, prNo);
        policy->load({});
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }
    void cleanup() {
        policy.reset();
        screen.reset();
        ws.reset();
    }

    // The discount typed on the grid is the line's; the total and the net follow the typed lines.
    void aDiscountTypedOnTheGrid_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("message");
        QTest::newRow("under the price") << "45" << "45.00" << "305.00" << QString();
        QTest::newRow("the whole price") << "300" << "300.00" << "50.00" << QString();
        QTest::newRow("above the price") << "301" << "0.00" << "350.00" << RefusalText;
    }
    void aDiscountTypedOnTheGrid() {
        QFETCH(QString, typed);
        QFETCH(QString, discount);
        QFETCH(QString, total);
        QFETCH(QString, message);
        policy->lines().add(policy->charge(13, "Dressing Large", 300));
        policy->lines().add(policy->charge(12, "Injection", 50));
        QCOMPARE(policy->total().toString(), QString("350.00"));
        QVERIFY(testsupport::typeIntoCell(grid, 1, Disc, typed));
        if (message.isEmpty()) QTRY_COMPARE(policy->lines().line(1).discount.toString(), discount);
        else QTRY_COMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(policy->lines().line(1).discount.toString(), discount);
        QCOMPARE(policy->total().toString(), total);
        QCOMPARE(db::Money::fromString(grid->TextMatrix(1, Net)).toString(), (policy->lines().line(1).net()).toString());
        QCOMPARE(ws->ui.lastMessage(), message);
        if (!message.isEmpty()) QCOMPARE(ws->ui.messages.last().title, RefusalTitle);
    }

    // A stored line of a session closed since the load takes no discount, is neither taken back
    // nor removed, and is said so; a line charged now beside it stays open.
    void aClosedSessionsLineIsHeld() {
        policy->lines().add(policy->charge(12, "Injection", 50));
        save->click();
        QCOMPARE(rows(prNo).size(), 1);
        policy->load(reception::OtherChargeStore().lines(prNo));
        QVERIFY(policy->lines().isEditable(0, Disc));

        closeTheSession();
        policy->load(reception::OtherChargeStore().lines(prNo));
        policy->lines().add(policy->charge(13, "Dressing Large", 300));
        QVERIFY(!policy->lines().isEditable(0, Disc));
        QVERIFY(policy->lines().isEditable(1, Disc));
        QVERIFY(!policy->lines().setData(policy->lines().index(0, Disc), "10", Qt::EditRole));
        QVERIFY(!policy->desk().editLine(1));
        QCOMPARE(ws->ui.lastMessage(), HeldText);
        QVERIFY(!policy->desk().deleteLine(1, "Delete it?"));
        QCOMPARE(ws->ui.lastMessage(), reception::PreviousSessionRemovalText);
        QVERIFY(ws->ui.questions.size() <= 1);  // the registration's own question, none of the desk's
        QCOMPARE(policy->lines().lineCount(), 2);
        QCOMPARE(policy->lines().line(1).discount.toString(), QString("0.00"));
    }

    // The lines take the tokens the save drew: a second save rewrites their rows, an edit changes
    // its row only, a removed line's row goes, and nothing typed since saves nothing.
    void savesRewriteTheVisitsRows() {
        policy->lines().add(policy->charge(13, "Dressing Large", 300));
        policy->lines().add(policy->charge(12, "Injection", 50));
        save->click();
        const QStringList first = rows(prNo);
        QCOMPARE(first.size(), 2);
        QCOMPARE(policy->lines().line(1).token, first[0].section(u'|', 3));
        QCOMPARE(policy->lines().line(2).token, first[1].section(u'|', 3));
        QVERIFY(policy->desk().isSaved());
        QCOMPARE(journalLines(prNo), 4);

        save->setEnabled(true);
        save->click();  // nothing typed since: nothing written
        QCOMPARE(rows(prNo), first);

        QVERIFY(policy->lines().setData(policy->lines().index(0, Disc), "20", Qt::EditRole));
        QCOMPARE(policy->total().toString(), QString("330.00"));
        save->setEnabled(true);
        save->click();
        const QStringList edited = rows(prNo);
        QCOMPARE(edited, (QStringList{"Dressing Large|20.00|280.00|" + policy->lines().line(1).token, first[1]}));
        QCOMPARE(journalLines(prNo), 4);

        ws->ui.answers << ui::Answer::Yes;
        QVERIFY(policy->desk().deleteLine(1, "Delete it?"));
        QCOMPARE(policy->removedTokens(), QStringList{first[0].section(u'|', 3)});
        save->setEnabled(true);
        save->click();
        QCOMPARE(rows(prNo), (QStringList{"Injection|0.00|50.00|" + first[1].section(u'|', 3)}));
        QCOMPARE(policy->removedTokens(), QStringList{});
        QCOMPARE(journalLines(prNo), 2);
    }

    // A tab that sends only the lines added since the load, as a stay's general charges do: each
    // token the save drew comes back to its own line, the lines charged before keep theirs, and a
    // line removed later takes out its own row.
    void eachTokenComesBackToItsLine() {
        policy.reset();
        policy = std::make_unique<GridChargesPolicy>(*screen, code, grid, save, prNo, Sends::NewLinesOnly);
        policy->load({});
        policy->lines().add(policy->charge(13, "Dressing Large", 300));
        save->click();
        const QString first = policy->lines().line(1).token;
        QCOMPARE(rows(prNo, frame::Loc::Admission), QStringList{"Dressing Large|0.00|0.00|" + first});

        policy->lines().add(policy->charge(12, "Injection", 50));
        save->setEnabled(true);
        save->click();
        QVERIFY(policy->desk().isSaved());
        QCOMPARE(policy->lines().line(1).token, first);
        const QString second = policy->lines().line(2).token;
        QVERIFY(policy->lines().line(2).stored);
        QCOMPARE(rows(prNo, frame::Loc::Admission), (QStringList{"Dressing Large|0.00|0.00|" + first, "Injection|0.00|0.00|" + second}));
        QVERIFY(second != first);

        ws->ui.answers << ui::Answer::Yes;
        QVERIFY(policy->desk().deleteLine(1, "Delete it?"));
        QCOMPARE(policy->removedTokens(), QStringList{first});
        save->setEnabled(true);
        save->click();
        QCOMPARE(rows(prNo, frame::Loc::Admission), QStringList{"Injection|0.00|0.00|" + second});
    }

    // A visit's other charge of older data, saved without its line token, has a journal pair that
    // nothing tells apart: kept beside a new line it is not written again as a new row and pair,
    // and removed it is not left standing quietly. Both saves are refused with nothing written.
    void anOtherChargeWithoutItsToken_data() {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("kept beside a new line") << false << reception::UntokenedKeptText;
        QTest::newRow("removed") << true << reception::UntokenedRemovalText;
    }
    void anOtherChargeWithoutItsToken() {
        QFETCH(bool, removed);
        QFETCH(QString, refusal);
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, Amount, Disc, AmountIn, AmtRec, SnID, RefNO, SNO2, dat) "
                       "values (?, ?, ?, 'Old Dressing', 300, 0, 300, 300, 1, 1, 13, ?)",
                       {prNo, frame::Loc::OpdOtherCharges, frame::OtherChargesHead, QDate(2024, 3, 5)});
        policy->load(reception::OtherChargeStore().lines(prNo));
        QCOMPARE(policy->lines().lineCount(), 1);
        if (removed) {
            ws->ui.answers << ui::Answer::Yes;
            QVERIFY(policy->desk().deleteLine(1, "Delete it?"));
        } else {
            policy->lines().add(policy->charge(12, "Injection", 50));
        }
        const QStringList before = rows(prNo);
        const int pairs = journalLines(prNo);

        save->setEnabled(true);
        save->click();
        QCOMPARE(ws->ui.lastMessage(), refusal);
        QVERIFY(!policy->desk().isSaved());
        QCOMPARE(rows(prNo), before);
        QCOMPARE(journalLines(prNo), pairs);
    }
};

QTEST_MAIN(TestChargeDesk)
#include "tst_chargedesk.moc"
