// An accounts screen's title number box holding text that is not one whole number, put in
// through the accessibility interface (which reaches a box the user cannot type in): the save or
// delete it names is refused in words that name the box, and nothing is stored or removed under
// another title.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "accounts/accountsscreen.h"
#include "accounts/screens/frmExpenses.h"
#include "accounts/screens/frmGenExp.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/boxkinds.h"
#include "platform/db/connection.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The user holds view, save, edit, delete and report rights together, so a refusal in this test
// comes from the text in the box and not from a permission.
const QList<Right> everything{Right::AccountsView, Right::AccountsSave, Right::AccountsEdit, Right::AccountsDelete, Right::AccountsReport};

}  // namespace

class TestNumberBoxText : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    // Each name other than frmExpenses opens frmGenExp, so a mistyped name in a new data row would
    // quietly test that screen. The workstation must exist already, which init sees to; the caller
    // owns the returned screen.
    std::unique_ptr<QWidget> open(const QString &screen) {
        if (screen == "frmExpenses") return accountstest::openAs<accounts::frmExpenses>(*m_ws, everything);
        return accountstest::openAs<accounts::frmGenExp>(*m_ws, everything);
    }

private slots:
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK-A"));
    }
    void cleanup() { m_ws.reset(); }

    void textThatIsNoNumberNamesNoTitle_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("fields");  // "Box=text" typed before the title box
        QTest::addColumn<QString>("text");        // put in the title box "Acc. Title:"
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("stored");      // rows no press of it may change
        const QString heads = QStringLiteral("select EHD, AccTID, HName from ExpHead order by EHD");
        const QString charges = QStringLiteral("select AccTID, SNO, ExpName from GenExpenses order by AccTID, SNO");
        // Each text starts with digits, so a reading that stopped at the first other character
        // would find a title after all: 7 in "7abc", 7 in "7 8" and 1 in "1abc".
        QTest::newRow("expense head saved") << "frmExpenses" << QStringList{"Text2=Stationery"} << "7abc" << "Command1" << heads;
        QTest::newRow("general charge saved") << "frmGenExp" << QStringList{"Text2=Room", "Text3=500"} << "7 8" << "cmdSave" << charges;
        QTest::newRow("general charge deleted") << "frmGenExp" << QStringList{"Text1=1"} << "1abc" << "cmdDel" << charges;
    }
    void textThatIsNoNumberNamesNoTitle() {
        QFETCH(QString, screen);
        QFETCH(QStringList, fields);
        QFETCH(QString, text);
        QFETCH(QString, press);
        QFETCH(QString, stored);
        // One row is stored in each table, so the comparison at the end can notice a row removed
        // or changed as well as one added.
        conn().execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {frame::ExpensesLedgerSection, frame::SalaryExpenseAccount});
        conn().execute("insert into ExpHead (EHD, AccTID, HName) values (1, ?, 'Fuel')", {frame::SalaryExpenseAccount});
        conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount) values (?, 1, 'Bed', 300)", {frame::GeneralChargesAccount});
        const QStringList before = testsupport::textRows({stored, {}});
        const std::unique_ptr<QWidget> w = open(screen);
        // The first part is the box and everything after the first equals sign is its text:
        // "Text2=Stationery" types Stationery into Text2.
        for (const QString &field : fields) testsupport::type(w.get(), field.section(u'=', 0, 0), field.section(u'=', 1));
        auto *title = child<QLineEdit>(w.get(), "Text12");
        testsupport::replaceText(title, testsupport::Typing::AccessibleInsert, text);
        // The box must really hold the odd text; had it been filtered on the way in, the press
        // would be testing something else.
        QCOMPARE(title->text(), text);
        // A Yes stands ready, so a press that got as far as asking would not be held back by the
        // answer. The empty list of questions below then shows that the refusal came before any
        // confirmation.
        m_ws->ui.answers << ui::Answer::Yes;
        // Counted after the boxes are filled, so the one message expected below belongs to the
        // press alone.
        const qsizetype said = m_ws->ui.messages.size();
        testsupport::click(w.get(), press);

        QCOMPARE(m_ws->ui.messages.size(), said + 1);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Acc. Title: \"%1\" is not a number.").arg(text));
        QCOMPARE(m_ws->ui.messages.last().title, frame::EntryRefusedTitle);
        QVERIFY(m_ws->ui.questions.isEmpty());
        QCOMPARE(testsupport::textRows({stored, {}}), before);
    }
};

QTEST_MAIN(TestNumberBoxText)
#include "tst_numberboxtext.moc"
