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
#include "platform/ui/clock.h"
#include "sales/saleinvoice.h"
#include "sales/screens/frmInvR.h"
#include "sales/screens/salelines.h"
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
        ws.emplace();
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
        QCOMPARE(w->txtBatch->text(), QString("B2"));
        testsupport::type(w.get(), "txtBatch", "");
        enter("txtBatch");
        QVERIFY(!w->List1->isHidden());
        QStringList listed;
        for (int i = 0; i < w->List1->count(); ++i) listed << w->List1->item(i)->text();
        QCOMPARE(listed, (QStringList{"B3", "B2", "B1"}));
        QTest::keyClick(w->List1, Qt::Key_Down);
        QTest::keyClick(w->List1, Qt::Key_Down);
        QTest::keyClick(w->List1, Qt::Key_Return);
        QCOMPARE(w->txtBatch->text(), QString("B1"));
        QVERIFY(w->List1->isHidden());

        testsupport::type(w.get(), "txtBatch", "NEVER");
        enter("txtBatch");
        QCOMPARE(ws->ui.lastMessage(), QString("Item with given batch does not exist in record. Please correct Batch."));
        QCOMPARE(ws->ui.messages.last().title, QString("Batch ??"));

        // More than the pharmacy ever held comes back without a word about stock.
        ws->ui.clear();
        typeLine("A1", 50, 0, "B1");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(w->MSF->TextMatrix(1, sales::ColPacks), QString("50"));
        QCOMPARE(intAt("select count(*) from TempInvR where code = 'A1' and Qty = 50 and PID = ?", {cash}), 1);
    }

    void saveStopsTheEntryTime() {
        open();
        typeEnter("Text1", QString::number(cash));
        typeLine("A1", 1, 0);
        ui::Clock::advance(61000);
        const QString typedAt = w->Text14->text();
        QCOMPARE(typedAt, QString("09:31:16"));
        testsupport::click(w.get(), "Command2");
        QVERIFY2(!w->Command2->isEnabled(), qPrintable(ws->ui.lastMessage()));
        ui::Clock::advance(5000);
        QCOMPARE(w->Text14->text(), typedAt);
        QCOMPARE(db::toTime(conn().scalar("select InvTime from InvR")), QTime(9, 31, 16));
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 12"), QString("-100.00"));
        QTest::keyClick(w->txtCode, Qt::Key_F5);
        QCOMPARE(ws->ui.lastMessage(), QString("Invoice is already saved."));
    }

    void clearAsksOnAnUnsavedReturn() {
        open();
        typeEnter("Text1", QString::number(cash));
        typeLine("A1", 1, 0);
        ws->ui.answers << ui::Answer::No;
        testsupport::click(w.get(), "Command5");
        QCOMPARE(ws->ui.questions.last().text, QString("The InvoiceR is not saved. Do you want to refresh?"));
        QCOMPARE(w->MSF->TextMatrix(1, sales::ColCode), QString("A1"));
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
        QVERIFY2(!w->Command2->isEnabled(), qPrintable(ws->ui.lastMessage()));  // a saved return on the screen; the load starts a new one
        visit(cash, "202403-00009", SehatCard);
        conn().execute("update StockIssued set Pack = 20 where Code = 'A1' and IssID = 1");
        w->LoadInvForRet(saved.saved()->number);
        QCOMPARE(w->Text15->text(), QString("202403-00001"));
        QCOMPARE(w->patientKind(), int(OutPatient));
        QVERIFY(w->Option2->isChecked());
        QCOMPARE(w->Text10->text(), QString("10"));
        QCOMPARE(w->MSF->TextMatrix(2, sales::ColBatch), QString("B3"));  // the sale's first line at the bottom
        QCOMPARE(w->MSF->TextMatrix(1, sales::ColBatch), QString("B2"));
        QCOMPARE(w->MSF->TextMatrix(1, sales::ColRetail), QString("120.00"));
        QCOMPARE(w->Label6->text(), QString("Not saved"));
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(intAt("select count(*) from TempInvR where PID = ?", {cash}), 2);
        QCOMPARE(intAt("select count(*) from Invoice where Pack = 10"), 2);  // the sale's own lines untouched
    }
};

QTEST_MAIN(TestFrmInvR)
#include "tst_frmInvR.moc"
