// What a screen reader reads on the desks: each value label by the value it shows (the install
// kind, the totals, the net amount, the status), again after the screen changes it, with its
// caption as the description; the clickable marks and pictures by what they stand for.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>

#include "frame/core/session.h"
#include "frame/shell/frmLogin2.h"
#include "purchasing/screens/frmPurch.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/frmInvR.h"
#include "support/allmodules.h"
#include "support/salefixtures.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using testsupport::child;

namespace {

QString spoken(QWidget *w, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(w);
    return read ? read->text(what) : QStringLiteral("<no interface>");
}

// The label is read as the text it shows and described by its caption.
void readsItsValue(QWidget *screen, const char *name, const QString &caption) {
    QLabel *label = child<QLabel>(screen, QString::fromLatin1(name));
    QVERIFY(label);
    QVERIFY2(!label->text().isEmpty(), name);
    QCOMPARE(spoken(label), label->text());
    QCOMPARE(spoken(label, QAccessible::Description), caption);
}

const QList<frame::Right> CounterRights{frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount};

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("STORE-PC"));
    }
    void cleanup() { ws.reset(); }

    void loginReadsTheInstallKind_data() {
        QTest::addColumn<bool>("serverInstall");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server") << true << "Server";
        QTest::newRow("client") << false << "Client";
    }
    void loginReadsTheInstallKind() {
        QFETCH(bool, serverInstall);
        QFETCH(QString, kind);
        ws->setDatabaseUpdate([](db::Connection &) {});
        ws->serverInstall = serverInstall;
        frame::frmLogin2 *w = ws->start();
        QVERIFY(w);
        QCOMPARE(spoken(child<QLabel>(w, "Label7")), kind);
        QCOMPARE(spoken(child<QLabel>(w, "Label7"), QAccessible::Description), QStringLiteral("Install kind"));
        readsItsValue(w, "Label9", QStringLiteral("Version"));
        readsItsValue(w, "Label10", QStringLiteral("Time"));
        // The picture beside it and the exit mark show no words of their own.
        QCOMPARE(spoken(child<QLabel>(w, "Image1")), QStringLiteral("Install kind"));
        QCOMPARE(spoken(child<QLabel>(w, "Label8")), QStringLiteral("Exit"));
    }

    void purchaseDeskReadsItsTotal() {
        stocktest::item("AMX", "Amoxil");
        stocktest::conn().execute("update Stock set Retail = 100, CDisc = 10, TP = 90, Stax = 1.5, Disc = 10 where Code = 'AMX'");
        stocktest::conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Ferozsons', 'Lahore')");
        ws->actAs(7, {frame::Right::StoreSave, frame::Right::StoreReport});
        auto w = std::make_unique<purchasing::frmPurch>();
        w->show();
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
        readsItsValue(w.get(), "Label6", QStringLiteral("Status"));
        QCOMPARE(spoken(child<QLabel>(w.get(), "Image3")), QStringLiteral("List all suppliers"));
        const QString before = child<QLabel>(w.get(), "Label3")->text();

        salescreen::typeEnter(w.get(), "Text1", "7");
        salescreen::typeEnter(w.get(), "txtCode", "AMX");
        salescreen::typeEnter(w.get(), "txtBatch", "B1");
        for (const char *box : {"DTP", "txtRetail", "txtCdisc", "txtTP"}) salescreen::enter(w.get(), QString::fromLatin1(box));
        salescreen::typeEnter(w.get(), "txtQty", "10");
        salescreen::typeEnter(w.get(), "txtBonus", "0");
        salescreen::enter(w.get(), "txtDisc");
        QVERIFY2(child<QLabel>(w.get(), "Label3")->text() != before, qPrintable(ws->ui.lastMessage()));
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
    }

    void saleDesksReadTheirAmounts_data() {
        QTest::addColumn<bool>("isReturn");
        QTest::newRow("sale") << false;
        QTest::newRow("sale return") << true;
    }
    void saleDesksReadTheirAmounts() {
        QFETCH(bool, isReturn);
        testsupport::seedUser(7, "amina");
        const qint64 pid = saletest::patient("Amina");
        saletest::visit(pid, "202403-00001", saletest::OutPatient);
        saletest::counterItem("A1", "Alpha", 10, 1, "100", "80");
        saletest::counterBatch("A1", "B1", 5, 0, "100", "80");
        ws->actAs(7, CounterRights);
        saletest::signInAtCounter();
        std::unique_ptr<QWidget> w;
        if (isReturn) w = std::make_unique<sales::frmInvR>();
        else w = std::make_unique<sales::frmInv>();
        w->show();
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
        readsItsValue(w.get(), "Label16", QStringLiteral("Net Amount"));
        readsItsValue(w.get(), "Label6", QStringLiteral("Status"));

        salescreen::typeEnter(w.get(), "Text1", QString::number(pid));
        salescreen::typeLine(w.get(), "A1", 2, 0);
        QCOMPARE(child<QLabel>(w.get(), "Label3")->text(), QStringLiteral("200.00"));
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
        QVERIFY(child<QLabel>(w.get(), "Label16")->text().startsWith(QStringLiteral("200")));
        readsItsValue(w.get(), "Label16", QStringLiteral("Net Amount"));
        readsItsValue(w.get(), "Label6", QStringLiteral("Status"));
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
