// The sale return screen, the sale screen's twin, driven by its control names on both
// backends: its batches, no stock limit, the save and its entry time, and a sale loaded for
// return with its own visit, prices and discount.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>

#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "platform/ui/clock.h"
#include "sales/saleinvoice.h"
#include "sales/screens/frmInvR.h"
#include "sales/screens/counterline.h"
#include "support/salefixtures.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using namespace saletest;
using testsupport::child;

class TestFrmInvR : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    std::unique_ptr<sales::frmInvR> w;
    // A control of the screen by its name.
    template <typename T = QLineEdit>
    T *at(const char *name) const { return child<T>(w.get(), QString::fromLatin1(name)); }
    qint64 cash = 0;

    void open() {
        ws->actAs(7, {frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount});
        signInAtCounter();
        w = std::make_unique<sales::frmInvR>();
        w->show();
    }
    void enter(const QString &name) { salescreen::enter(w.get(), name); }
    void typeEnter(const QString &name, const QString &text) { salescreen::typeEnter(w.get(), name, text); }
    void typeLine(const QString &code, int packs, int units, const QString &batch = {}) {
        salescreen::typeLine(w.get(), code, packs, units, batch);
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        testsupport::seedUser(7, "amina");
        cash = patient("Amina");
        visit(cash, "202403-00001", OutPatient);
        counterItem("A1", "Alpha", 10, 1, "100", "80");
        counterBatch("A1", "B1", 0, 0);   // sold out
        counterBatch("A1", "B2", 1, 0);   // the earliest with stock
        counterBatch("A1", "B3", 9, 0);   // the most stock
    }
    void cleanup() {
        w.reset();
        ws.reset();
    }

    void batches() {
        open();
        QCOMPARE(w->windowTitle(), QString("Invoice Return"));
        QCOMPARE(w->objectName(), QString("frmInvR"));
        typeEnter("Text1", QString::number(cash));
        typeEnter("txtCode", "A1");
        QCOMPARE(at("txtBatch")->text(), QString("B2"));
        testsupport::type(w.get(), "txtBatch", "");
        enter("txtBatch");
        QVERIFY(!at<QListWidget>("List1")->isHidden());
        QStringList listed;
        for (int i = 0; i < at<QListWidget>("List1")->count(); ++i) listed << at<QListWidget>("List1")->item(i)->text();
        QCOMPARE(listed, (QStringList{"B3", "B2", "B1"}));
        QTest::keyClick(at<QListWidget>("List1"), Qt::Key_Down);
        QTest::keyClick(at<QListWidget>("List1"), Qt::Key_Down);
        QTest::keyClick(at<QListWidget>("List1"), Qt::Key_Return);
        QCOMPARE(at("txtBatch")->text(), QString("B1"));
        QVERIFY(at<QListWidget>("List1")->isHidden());

        testsupport::type(w.get(), "txtBatch", "NEVER");
        enter("txtBatch");
        QCOMPARE(ws->ui.lastMessage(), QString("Item with given batch does not exist in record. Please correct Batch."));
        QCOMPARE(ws->ui.messages.last().title, QString("Batch ??"));

        // More than the pharmacy ever held comes back without a word about stock.
        ws->ui.clear();
        typeLine("A1", 50, 0, "B1");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColPacks), QString("50"));
        QCOMPARE(intAt("select count(*) from TempInvR where code = 'A1' and Qty = 50 and PID = ?", {cash}), 1);
    }

    void saveStopsTheEntryTime() {
        open();
        typeEnter("Text1", QString::number(cash));
        typeLine("A1", 1, 0);
        ui::Clock::advance(61000);
        const QString typedAt = at("Text14")->text();
        QCOMPARE(typedAt, QString("09:31:16"));
        testsupport::click(w.get(), "Command2");
        QVERIFY2(!at<QPushButton>("Command2")->isEnabled(), qPrintable(ws->ui.lastMessage()));
        ui::Clock::advance(5000);
        QCOMPARE(at("Text14")->text(), typedAt);
        QCOMPARE(db::toTime(conn().scalar("select InvTime from InvR")), QTime(9, 31, 16));
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 12"), QString("-100.00"));
        QTest::keyClick(at("txtCode"), Qt::Key_F5);
        QCOMPARE(ws->ui.lastMessage(), QString("Invoice is already saved."));
    }

    void clearAsksOnAnUnsavedReturn() {
        open();
        typeEnter("Text1", QString::number(cash));
        typeLine("A1", 1, 0);
        ws->ui.answers << ui::Answer::No;
        testsupport::click(w.get(), "Command5");
        QCOMPARE(ws->ui.questions.last().text, QString("The InvoiceR is not saved. Do you want to refresh?"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColCode), QString("A1"));
    }

    void loadInvoiceForReturn() {
        // A cash sale, then a Sehat Card admission of the same patient: the return is the sale's.
        sales::SaleDocument sale;
        sale.pid = cash;
        sale.prNo = "202403-00001";
        sale.discount = {sales::DiscountType::Percentage, db::Money::fromUnits(10)};
        sale.lines = {line("A1", "B3", 2, 0, "100"), line("A1", "B2", 0, 5, "120")};
        signInAtCounter();
        const frame::SaveOutcome<sales::SavedSale> saved = sales::SaveSaleInvoice(sale, frame::SaveContext::fromSession(), db::mainConnection());
        QVERIFY(saved.saved());
        open();
        typeEnter("Text1", QString::number(cash));
        typeLine("A1", 1, 0);
        testsupport::click(w.get(), "Command2");
        QVERIFY2(!at<QPushButton>("Command2")->isEnabled(), qPrintable(ws->ui.lastMessage()));  // a saved return on the screen; the load starts a new one
        visit(cash, "202403-00009", SehatCard);
        conn().execute("update StockIssued set Pack = 20 where Code = 'A1' and IssID = 1");
        w->LoadInvForRet(saved.saved()->number);
        QCOMPARE(at("Text15")->text(), QString("202403-00001"));
        QCOMPARE(w->patientKind(), int(OutPatient));
        QVERIFY(at<QRadioButton>("Option2")->isChecked());
        QCOMPARE(at("Text10")->text(), QString("10"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(2, sales::ColBatch), QString("B3"));  // the sale's first line at the bottom
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColBatch), QString("B2"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColRetail), QString("120.00"));
        QCOMPARE(at<QLabel>("Label6")->text(), QString("Not saved"));
        QVERIFY(at<QPushButton>("Command2")->isEnabled());
        QCOMPARE(intAt("select count(*) from TempInvR where PID = ?", {cash}), 2);
        QCOMPARE(intAt("select count(*) from Invoice where Pack = 10"), 2);  // the sale's own lines untouched
    }
};

QTEST_MAIN(TestFrmInvR)
#include "tst_frmInvR.moc"
