// What a person types, pastes or sets through the accessibility interface into a screen's text
// box is stored no longer than its column is declared to hold: a department's name (100), a
// general voucher's explanation (255) and a purchased batch (30), each read back from the row
// the screen's save wrote. The first characters are the ones kept.
#include <QTest>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include "accounts/screens/frmJV.h"
#include "frame/ledger/accountids.h"
#include "purchasing/screens/carddeskview.h"
#include "purchasing/screens/frmPurch.h"
#include "reception/screens/frmDepartment.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

enum class Way { Keys, Paste, Accessible };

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
    box->setFocus();
    switch (way) {
    case Way::Keys: QTest::keyClicks(box, text); break;
    case Way::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Accessible: {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a);
        a->setText(QAccessible::Value, text);
        break;
    }
    }
}

void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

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
};

QTEST_MAIN(TestTextWidths)
#include "tst_textwidths.moc"
