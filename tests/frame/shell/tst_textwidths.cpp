// What a person types, pastes or sets through the accessibility interface into a screen's text
// box or grid cell is stored no longer than its column is declared to hold: a department's name
// (100), a general voucher's explanation (255), a purchased batch (30), and a test's heading
// (100) and line (description 100, unit 50, default result 1000) typed into the catalogue's
// sheet, each read back from the row the screen's save wrote. The first characters are the ones
// kept.
#include <QTest>

#include <QComboBox>
#include <QLineEdit>

#include "accounts/screens/frmJV.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/flexgrid.h"
#include "laboratory/screens/frmTestEntry.h"
#include "purchasing/screens/carddeskview.h"
#include "purchasing/screens/frmPurch.h"
#include "reception/screens/frmDepartment.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/typingways.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

enum class Way { Keys, Paste, Accessible, AccessibleCell };

// Letters and digits only, which every key filter lets through: "abcdefghij0123456789..." with
// the place of each character telling which were kept.
QString longText(int length) {
    const QString pattern = QStringLiteral("abcdefghij0123456789");
    QString text;
    while (text.size() < length) text += pattern;
    return text.left(length);
}

void putIn(QLineEdit *box, Way way, const QString &text) {
    QVERIFY(box);
    box->clear();
    using testsupport::Typing;
    testsupport::putText(box, way == Way::Keys ? Typing::Keys : way == Way::Paste ? Typing::Paste : Typing::AccessibleSet, text);
}

void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

// The text put into a cell of the grid as a person does, and Enter pressed: the cell opened and
// its editor typed, pasted or set through the accessibility interface; or the cell's own text set
// through the grid's accessibility interface, as a screen reader may, and Enter pressed in the
// grid.
void putInCell(frame::FlexGrid *grid, int row, int col, Way way, const QString &text) {
    QVERIFY(grid);
    grid->setFocus();
    grid->setCurrentCell(row - 1, col);
    if (way == Way::AccessibleCell) {
        testsupport::putTextOnCell(grid, row - 1, col, text);
        enter(grid);
        return;
    }
    QLineEdit *editor = testsupport::openCellEditor(grid);
    QVERIFY(editor);
    putIn(editor, way, text);
    enter(editor);
    QCoreApplication::processEvents();  // the editor's text is taken once the key is handled
}

void waysOfTyping() {
    QTest::addColumn<Way>("way");
    QTest::newRow("keys") << Way::Keys;
    QTest::newRow("paste") << Way::Paste;
    QTest::newRow("accessibility") << Way::Accessible;
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class TestTextWidths : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK-W"));
    }
    void cleanup() { m_ws.reset(); }

    void aDepartmentNameIsStoredAtMostAHundredLong_data() { waysOfTyping(); }
    void aDepartmentNameIsStoredAtMostAHundredLong() {
        QFETCH(Way, way);
        testsupport::seedUser(1, "amina", {Right::MasterRecordsSave, Right::MasterRecordsEdit});
        m_ws->actAs(1, {Right::MasterRecordsSave, Right::MasterRecordsEdit});
        reception::frmDepartment screen;
        const QString number = child<QLineEdit>(&screen, "Text1")->text();
        putIn(child<QLineEdit>(&screen, "Text2"), way, longText(300));
        click(&screen, "WanButton1");
        QCOMPARE(conn().scalar("select DepName from Departments where DepID = ?", {number}).toString(), longText(100));
    }

    void anExplanationIsStoredAtMost255Long_data() { waysOfTyping(); }
    void anExplanationIsStoredAtMost255Long() {
        QFETCH(Way, way);
        testsupport::seedUser(3, "amina", {Right::AccountsView, Right::AccountsSave});
        m_ws->actAs(3, {Right::AccountsView, Right::AccountsSave});
        accounts::frmJV jv;
        const auto line = [&](int head, int title, const QString &debit, const QString &credit) {
            auto *heads = child<QComboBox>(&jv, "Combo1");
            heads->setCurrentIndex(heads->findText(QString::number(head), Qt::MatchStartsWith));
            auto *titles = child<QComboBox>(&jv, "Combo2");
            titles->setCurrentIndex(titles->findText(QString::number(title), Qt::MatchStartsWith));
            putIn(child<QLineEdit>(&jv, "txt_exp"), way, longText(300));
            type(&jv, "txtdr", debit);
            type(&jv, "txtcr", credit);
            if (credit == QLatin1String("0")) type(&jv, "txtdr", debit);
            click(&jv, "cmd_Add");
        };
        line(frame::AssetsHead, frame::CashAccount, "100", "0");
        line(frame::RevenueHead, frame::SalesAccount, "0", "100");
        click(&jv, "CmdSave");
        const QStringList stored = testsupport::textRows(db::Statement{QStringLiteral("select Description from AccTransactions"), {}});
        QCOMPARE(stored, QStringList({longText(255), longText(255)}));
    }

    void aBatchIsStoredAtMostThirtyLong_data() { waysOfTyping(); }
    void aBatchIsStoredAtMostThirtyLong() {
        QFETCH(Way, way);
        stocktest::item("AMX", "Amoxil");
        conn().execute("update Stock set Retail = 100, TP = 90 where Code = 'AMX'");
        conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Ferozsons', 'Lahore')");
        m_ws->actAs(7, {Right::StoreSave, Right::StoreReport});
        purchasetest::CardDeskView<purchasing::frmPurch> w(std::make_unique<purchasing::frmPurch>());
        type(w.get(), "Text1", "7");
        enter(w->Text1);
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        putIn(w->txtBatch, way, longText(40));
        enter(w->txtBatch);
        enter(w->DTP);
        enter(w->txtRetail);
        enter(w->txtCdisc);
        enter(w->txtTP);
        type(w.get(), "txtQty", "10");
        enter(w->txtQty);
        type(w.get(), "txtBonus", "0");
        enter(w->txtBonus);
        enter(w->txtDisc);
        QCOMPARE(testsupport::textRows(db::Statement{QStringLiteral("select Batch from TempPurch"), {}}), QStringList{longText(30)});
    }

    void aTestsSheetIsStoredNoLongerThanItsColumns_data() {
        waysOfTyping();
        QTest::newRow("accessibility, on the cell") << Way::AccessibleCell;
    }
    void aTestsSheetIsStoredNoLongerThanItsColumns() {
        QFETCH(Way, way);
        conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (1, 'UR', 'Urine', 0, 'A', 100, 120)");
        m_ws->actAs(7, {Right::LaboratoryTestSave, Right::LaboratoryTestEdit});
        laboratory::frmTestEntry screen;
        screen.show();
        type(&screen, "txtCode", "UR");
        enter(child<QLineEdit>(&screen, "txtCode"));
        // A new heading, then a new line under it, then the line's unit and default result.
        putInCell(child<frame::FlexGrid>(&screen, "grdHeadings"), 1, 3, way, longText(300));
        auto *lines = child<frame::FlexGrid>(&screen, "grdLines");
        QVERIFY(lines->isEnabled());
        putInCell(lines, 1, 4, way, longText(300));
        putInCell(lines, 1, 5, way, longText(300));
        putInCell(lines, 1, 6, way, longText(1100));
        QCOMPARE(testsupport::textRows(db::Statement{QStringLiteral("select Heading from THeading where Code = 'UR'"), {}}),
                 QStringList{longText(100)});
        QCOMPARE(testsupport::textRows(db::Statement{QStringLiteral("select DES, UNIT, RESULT from TDes where CODE = 'UR'"), {}}),
                 QStringList{QStringList({longText(100), longText(50), longText(1000)}).join(u'|')});
    }
};

QTEST_MAIN(TestTextWidths)
#include "tst_textwidths.moc"
