// The sale return screen, the sale screen's twin, driven by its control names on both
// backends: its batches, no stock limit, the save and its entry time, and a sale loaded for
// return with its own visit, prices and discount.
#include <QComboBox>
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
#include "frame/data/dataaccess.h"
#include "sales/lineamount.h"
#include "sales/saleinvoice.h"
#include "sales/salelisting.h"
#include "sales/salereturn.h"
#include "sales/screens/frmInvR.h"
#include "sales/screens/frmInvRVw.h"
#include "sales/screens/counterline.h"
#include "sales/screens/frmInvVw.h"
#include "stores/screens/frmIssueRet.h"
#include "stores/screens/frmStockReport.h"
#include "frame/ledger/sessionstore.h"
#include "frame/shell/frmMD.h"
#include "platform/report/preview.h"
#include "support/salefixtures.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/users.h"
#include "support/workstation.h"

using namespace saletest;
using testsupport::child;

class TestFrmInvR : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    std::unique_ptr<sales::frmInvR> w;
    QWidget *screen = nullptr;  // the return screen driven: w, or the one "Return Inv" opened
    // A control of the screen by its name.
    template <typename T = QLineEdit>
    T *at(const char *name) const { return child<T>(screen, QString::fromLatin1(name)); }
    qint64 cash = 0;

    void open() {
        ws->actAs(7, {frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount});
        signInAtCounter();
        w = std::make_unique<sales::frmInvR>();
        w->show();
        screen = w.get();
    }
    // "Return Inv" on the invoice viewer showing the sale: the return screen the frame opens with it.
    void returnInv(qint64 sale) {
        ws->actAs(7, {frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount});
        signInAtCounter();
        sales::frmInvVw viewer;
        QLineEdit *number = child<QLineEdit>(&viewer, "Text4");
        number->setText(QString::number(sale));
        QTest::keyClick(number, Qt::Key_Return);
        testsupport::click(&viewer, "Command4");
        screen = ws->main()->childScreen(QStringLiteral("frmInvR"));
        QVERIFY(screen);
    }
    void enter(const QString &name) { salescreen::enter(screen, name); }
    void typeEnter(const QString &name, const QString &text) { salescreen::typeEnter(screen, name, text); }
    void typeLine(const QString &code, int packs, int units, const QString &batch = {}) {
        salescreen::typeLine(screen, code, packs, units, batch);
    }
    frame::GridView *grid() const { return at<frame::GridView>("MSF"); }
    // A double-click on the grid's row (1: the top line), as a person edits a line.
    void doubleClickRow(int row) {
        const QPoint cell = grid()->visualRect(grid()->model()->index(row - 1, sales::ColCode)).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell);
    }
    // The loaded line on the top row edited to `packs` and `units`, Enter through the batch box.
    void editPacks(int packs, int units = 0) {
        doubleClickRow(1);
        QCOMPARE(at("txtSno")->text(), grid()->TextMatrix(1, sales::ColSno));
        enter("txtBatch");
        typeEnter("txtQty", QString::number(packs));
        typeEnter("txtUnit", QString::number(units));
        enter("txtDisc");
    }
    // Packs and loose units of Z1 at the pharmacy, in its item row or its batch's.
    static QString pharmacyHolds(const char *table) {
        db::Result r = conn().query(QStringLiteral("select Qty, Units from %1 where IssID = 1 and Code = 'Z1'").arg(QLatin1StringView(table)));
        return r.next() ? r.value(0).toString() + u' ' + r.value(1).toString() : QString();
    }
    // What the totals block shows: total, discount, net.
    QString shownFigures() const { return QStringList{at<QLabel>("Label3")->text(), at("Text10")->text(), at<QLabel>("Label16")->text()}.join(u' '); }
    // Zolam 10: 10 to a pack, 90.50 a pack at a cost of 70, 30 packs at the pharmacy.
    void zolam() {
        counterItem("Z1", "Zolam 10", 10, 1, "90.50", "70");
        counterBatch("Z1", "ZB", 30, 0, "90.50", "70");
    }
    // A sale saved at the counter; gives its number.
    qint64 sold(qint64 pid, const QString &prNo, int packs, const QString &retail, sales::InvoiceDiscount discount, int units = 0) {
        sales::SaleDocument sale;
        sale.pid = pid;
        sale.prNo = prNo;
        sale.discount = discount;
        sale.received = db::Money::fromUnits(2000);
        sale.lines = {line("Z1", "ZB", packs, units, retail, "70")};
        sale.lines.first().name = "Zolam 10";
        signInAtCounter();
        const frame::SaveOutcome<sales::SavedSale> saved = sales::SaveSaleInvoice(sale, frame::SaveContext::fromSession(), db::mainConnection());
        return saved.saved() ? saved.saved()->number : 0;
    }
    // Another desk's return of `packs` packs of the sale's first line (of Z1, 10 to a pack), with
    // the discount its counter works out.
    void returnedAtAnotherDesk(qint64 sale, int packs) {
        const std::optional<sales::SaleStore::SavedSale> before = sales::SaleStore().savedSale(sale);
        QVERIFY(before);
        sales::SaleDocument other;
        other.pid = before->pid;
        other.prNo = before->prNo;
        other.saleNo = sale;
        other.lines = {before->lines.first().line};
        sales::SaleLine &taken = other.lines.first();
        taken.packs = packs;
        other.discount = sales::returnOfSale(*before, sales::lineNet(taken.retail, taken.discount, taken.tax, {packs, 0, 10}),
                                             {{taken.saleLine, packs * 10}})
                             .discount;
        frame::SaveContext desk2 = frame::SaveContext::fromSession();
        desk2.desk = "DESK-B";
        QVERIFY(sales::SaveSaleReturn(other, desk2, db::mainConnection()).saved());
    }
    void save() {
        ws->ui.clear();
        testsupport::click(screen, "Command2");
        QVERIFY2(!at<QPushButton>("Command2")->isEnabled(), qPrintable(ws->ui.lastMessage()));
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
        report::hidePreview(QStringLiteral("rptInvThermSR"));
        screen = nullptr;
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

    // The pharmacy's row of B2, the earliest batch with stock, comes to hold its batch with a
    // blank around it (older data): a batch no desk can name, so the server finds no row of B2.
    // A line of B2 typed before is refused at the save as a batch never held, its packs neither
    // taken in nor lost; the screen then proposes only the batches its save finds.
    void aBatchNoDeskCanNameIsRefusedAndNotProposed_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a blank after") << "B2 ";
        QTest::newRow("blanks doubled after") << "B2  ";
        QTest::newRow("a blank before") << " B2";
    }
    void aBatchNoDeskCanNameIsRefusedAndNotProposed() {
        QFETCH(QString, stored);
        open();
        typeEnter("Text1", QString::number(cash));
        typeLine("A1", 1, 0);
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColBatch), QString("B2"));
        // Written past the program's binding, which drops trailing blanks, as older data holds it.
        conn().executeDirect(QStringLiteral("update BatchExpIssued set Batch = '%1' where IssID = 1 and Code = 'A1' and Batch = 'B2'").arg(stored));

        ws->ui.clear();
        testsupport::click(w.get(), "Command2");
        QCOMPARE(ws->ui.lastMessage(), QString("Alpha (A1), batch B2: Item with given batch does not exist in record. Please correct Batch."));
        QVERIFY(at<QPushButton>("Command2")->isEnabled());
        QCOMPARE(intAt("select count(*) from InvR"), 0);
        QCOMPARE(testsupport::textRows({"select Batch, Qty from BatchExpIssued where IssID = 1 and Code = 'A1' order by SNO", {}}),
                 (QStringList{"B1|0", stored + "|1", "B3|9"}));

        typeEnter("txtCode", "A1");
        QCOMPARE(at("txtBatch")->text(), QString("B3"));
        testsupport::type(w.get(), "txtBatch", "");
        enter("txtBatch");
        QStringList listed;
        for (int i = 0; i < at<QListWidget>("List1")->count(); ++i) listed << at<QListWidget>("List1")->item(i)->text();
        QCOMPARE(listed, (QStringList{"B3", "B1"}));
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

    // Bilal's sale at 10 % off, 3 of its 10 packs back: 271.50, 272 in whole units, less 10 %
    // is 245 on the screen, in the ledger, in the return viewer and in the invoice summary,
    // whose rows add up.
    void returnShownAndSummedAsSaved() {
        zolam();
        const qint64 bilal = patient("Bilal");
        visit(bilal, "202403-00002", GeneralAdmission);
        const qint64 sale = sold(bilal, "202403-00002", 10, "90.50", {sales::DiscountType::Percentage, db::Money::fromUnits(10)});
        QVERIFY(sale > 0);
        QCOMPARE(moneyAt("select Net from InvM"), QString("815.00"));
        open();
        w->LoadInvForRet(sale);
        editPacks(3);
        QCOMPARE(at<QLabel>("Label16")->text(), QString("245"));
        save();
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 12"), QString("-245.00"));

        sales::frmInvRVw viewer;
        QCOMPARE(child<QLineEdit>(&viewer, "Text4")->text(), QString("1"));
        QCOMPARE(child<QLabel>(&viewer, "Label3")->text(), QString("272.00"));
        QCOMPARE(child<QLabel>(&viewer, "Label16")->text(), QString("245.00"));

        QStringList rows;
        frame::Recordset rs = frame::OpenRecordset(sales::SaleListing::listing({}, sales::SaleLayout::InvoiceSummary));
        while (rs.next()) {
            QStringList row{rs.value(QStringLiteral("SType")).toString()};
            for (const char *column : {"GTotal", "DiscAmt", "NetTotal"}) row << db::Money::fromVariant(rs.value(QLatin1String(column))).toString();
            rows << row.join(u' ');
        }
        rows.sort();
        QCOMPARE(rows, (QStringList{"R -272.00 -27.00 -245.00", "S 905.00 90.00 815.00"}));
    }

    // A line loaded from a sale keeps the sale's price whichever way it is edited, though the
    // batch's price was raised since.
    void aLoadedLineKeepsTheSalesPrice_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("Enter through the batch box") << "batch";
        QTest::newRow("straight into the packs") << "packs";
        QTest::newRow("the code typed again") << "code";
    }
    void aLoadedLineKeepsTheSalesPrice() {
        QFETCH(QString, path);
        zolam();
        counterBatch("Z1", "ZC", 5, 0, "90.50", "70");  // another batch: the earliest with stock stays ZB
        const qint64 sale = sold(cash, "202403-00001", 10, "90.50", {});
        conn().execute("update BatchExpiry set Retail = ? where Code = 'Z1'", {db::Money::fromString("99.50").toVariant()});
        open();
        w->LoadInvForRet(sale);
        doubleClickRow(1);
        if (path == "code") typeEnter("txtCode", "Z1");
        if (path != "packs") enter("txtBatch");
        typeEnter("txtQty", "4");
        typeEnter("txtUnit", "0");
        enter("txtDisc");
        QCOMPARE(grid()->TextMatrix(1, sales::ColRetail), QString("90.50"));
        QCOMPARE(grid()->TextMatrix(1, sales::ColBatch), QString("ZB"));
        QCOMPARE(grid()->TextMatrix(1, sales::ColNet), QString("362.00"));
        save();
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 12"), QString("-362.00"));
        QCOMPARE(moneyAt("select STP from InvoiceR"), QString("90.50"));
    }

    // A return of a sale closed unsaved and restored is still that sale's: its share of the
    // discount, and its lines tied to the sale's.
    void aRestoredReturnIsStillTheSales() {
        zolam();
        const qint64 sale = sold(cash, "202403-00001", 10, "99.50", {sales::DiscountType::Amount, db::Money::fromUnits(95)});
        open();
        w->LoadInvForRet(sale);
        editPacks(4);
        w.reset();
        open();
        testsupport::click(w.get(), "Command11");
        QCOMPARE(grid()->TextMatrix(1, sales::ColPacks), QString("4"));
        QCOMPARE(at("Text10")->text(), QString("38"));
        QCOMPARE(at<QLabel>("Label16")->text(), QString("360.00"));
        save();
        QCOMPARE(intAt("select SaleInvNo from InvR"), int(sale));
        QCOMPARE(intAt("select SaleSNO from InvoiceR"), 1);
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 12"), QString("-360.00"));
    }

    // Ali buys 10 packs of 99.50 less 95 and pays 900. His returns share the 95 out and are
    // offered only what is left; a return that would take back more is refused at its save.
    void returnsNeverTakeBackMoreThanSold() {
        zolam();
        const qint64 sale = sold(cash, "202403-00001", 10, "99.50", {sales::DiscountType::Amount, db::Money::fromUnits(95)});
        QCOMPARE(moneyAt("select Net from InvM"), QString("900.00"));
        open();
        w->LoadInvForRet(sale);
        editPacks(4);
        QCOMPARE(at("Text10")->text(), QString("38"));
        QCOMPARE(at<QLabel>("Label16")->text(), QString("360.00"));
        save();
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 12"), QString("-360.00"));

        // The rest is offered, and only the rest.
        w->LoadInvForRet(sale);
        QCOMPARE(grid()->TextMatrix(1, sales::ColPacks), QString("6"));
        QCOMPARE(at<QLabel>("Label16")->text(), QString("540.00"));
        // Meanwhile another desk takes back 2 of those packs.
        returnedAtAnotherDesk(sale, 2);
        ws->ui.clear();
        testsupport::click(w.get(), "Command2");
        QVERIFY2(ws->ui.lastMessage().contains("only 4 packs and 0 units of invoice"), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(intAt("select count(*) from InvR"), 2);

        w->LoadInvForRet(sale);
        QCOMPARE(grid()->TextMatrix(1, sales::ColPacks), QString("4"));
        save();
        QCOMPARE(moneyAt("select sum(AmountIn) from PAccount where LOC = 12"), QString("-900.00"));
        QCOMPARE(moneyAt("select sum(DiscAmount) from InvR"), QString("95.00"));

        ws->ui.clear();
        w->LoadInvForRet(sale);
        QCOMPARE(ws->ui.lastMessage(), QString("Everything sold on invoice %1 has been returned.").arg(sale));
    }

    // Ali, admitted, buys 7 packs of 90.50 (633.50, 634 in whole units) less a discount, and
    // brings them back through "Return Inv" in three parts: 1 pack, 3 packs and the last 3.
    // Each part rounds its own lines to whole units, 91 + 272 + 272 for the 634 sold; the last
    // pays back what is left of the sale, total, discount and net, so that the three pay back
    // the sale's net, on the screen, the ledger, the journal, the session's cash, the return
    // viewer, the receipt and the invoice summary.
    void returnsInPartsPayBackTheSalesNet_data() {
        QTest::addColumn<int>("discountType");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QStringList>("shown");   // each part as the screen shows it: total, discount, net
        QTest::addColumn<QStringList>("ledger");  // each part's ledger row: Amount, Disc, AmountIn
        QTest::addColumn<QString>("net");         // what the sale charged, and the parts pay back
        QTest::newRow("50 off") << int(sales::DiscountType::Amount) << "50"
                                << QStringList{"91.00 7.14 83.86", "272.00 21.43 250.57", "271.00 21.43 249.57"}
                                << QStringList{"-91.00 -7.14 -83.86", "-272.00 -21.43 -250.57", "-271.00 -21.43 -249.57"} << "584.00";
        QTest::newRow("10 % off") << int(sales::DiscountType::Percentage) << "10" << QStringList{"91.00 10 82", "272.00 10 245", "271.00 10 244"}
                                  << QStringList{"-91.00 -9.00 -82.00", "-272.00 -27.00 -245.00", "-271.00 -27.00 -244.00"} << "571.00";
    }
    void returnsInPartsPayBackTheSalesNet() {
        QFETCH(int, discountType);
        QFETCH(QString, discount);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, ledger);
        QFETCH(QString, net);
        zolam();
        const qint64 ali = patient("Ali");
        visit(ali, "202403-00002", GeneralAdmission);
        const qint64 sale = sold(ali, "202403-00002", 7, "90.50", {sales::DiscountType(discountType), db::Money::fromString(discount)});
        QVERIFY(sale > 0);
        QCOMPARE(moneyAt("select Net from InvM"), net);
        ws->openMainWindow();
        const QList<int> parts{1, 3, 3};
        for (int part = 0; part < parts.size(); ++part) {
            returnInv(sale);
            if (part < 2) editPacks(parts[part]);
            QCOMPARE(grid()->TextMatrix(1, sales::ColPacks), QString::number(parts[part]));
            QCOMPARE(shownFigures(), shown[part]);
            save();
            QCOMPARE(shownFigures(), shown[part]);
        }
        QStringList rows;
        db::Result r = conn().query("select Amount, Disc, AmountIn from PAccount where LOC = 12 order by RefNO");
        while (r.next())
            rows << QStringList{db::Money::fromVariant(r.value(0)).toString(), db::Money::fromVariant(r.value(1)).toString(),
                                db::Money::fromVariant(r.value(2)).toString()}
                        .join(u' ');
        QCOMPARE(rows, ledger);
        QCOMPARE(moneyAt("select sum(AmountIn) from PAccount where LOC = 12"), "-" + net);
        QCOMPARE(moneyAt("select sum(CR) from AccTransactions where LOC = 12 and AccTID = 107"), net);
        QCOMPARE(frame::SessionStore().total(frame::CashDesk::Reception, 1).toString(), QString("0.00"));

        // The last part as the return viewer and its receipt show it, and the invoice summary.
        const QStringList last = ledger.last().split(u' ');
        const auto positive = [](const QString &amount) { return amount.mid(1); };
        sales::frmInvRVw viewer;
        QCOMPARE(child<QLineEdit>(&viewer, "Text4")->text(), QString("3"));
        QCOMPARE(child<QLabel>(&viewer, "Label3")->text(), positive(last[0]));
        QCOMPARE(child<QLabel>(&viewer, "Label16")->text(), positive(last[2]));
        testsupport::click(screen, "Command3");
        report::PreviewWindow *receipt = report::previewWindow(QStringLiteral("rptInvThermSR"));
        QVERIFY(receipt);
        QCOMPARE(receipt->document().texts(QStringLiteral("Function1")), QStringList{positive(last[0]).chopped(3)});
        QCOMPARE(receipt->document().texts(QStringLiteral("Label18")), QStringList{positive(last[1])});
        QCOMPARE(receipt->document().texts(QStringLiteral("Label36")), QStringList{positive(last[2])});
        QStringList summary;
        frame::Recordset rs = frame::OpenRecordset(sales::SaleListing::listing({}, sales::SaleLayout::InvoiceSummary));
        while (rs.next())
            if (rs.value(QStringLiteral("InvNo")).toInt() == 3 && rs.value(QStringLiteral("SType")).toString() == QLatin1String("R"))
                for (const char *column : {"GTotal", "DiscAmt", "NetTotal"}) summary << db::Money::fromVariant(rs.value(QLatin1String(column))).toString();
        QCOMPARE(summary, last);
        db::Result logged = conn().query("select Total, Net1 from InvLogR where InvNo = 3");
        QVERIFY(logged.next());
        QCOMPARE(db::Money::fromVariant(logged.value(0)).toString(), positive(last[0]));
        QCOMPARE(db::Money::fromVariant(logged.value(1)).toString(), positive(last[2]));
    }

    // Of 7 packs sold at 10 % off one came back; a return of 3 of the other 6 shows 245 (272
    // less 10 %). Meanwhile another desk takes back the other 3, so that these are all that is
    // left and pay back what is left, 244. The save refuses the figure the screen no longer
    // shows, and the sale loaded again shows 244.
    void aReturnLeftTheLastMeanwhileIsRefused() {
        zolam();
        const qint64 sale = sold(cash, "202403-00001", 7, "90.50", {sales::DiscountType::Percentage, db::Money::fromUnits(10)});
        returnedAtAnotherDesk(sale, 1);
        open();
        w->LoadInvForRet(sale);
        editPacks(3);
        QCOMPARE(shownFigures(), QString("272.00 10 245"));
        returnedAtAnotherDesk(sale, 3);
        ws->ui.clear();
        testsupport::click(w.get(), "Command2");
        QCOMPARE(ws->ui.lastMessage(), QString("Another return of invoice %1 was saved meanwhile; this return now pays back 244.00, its discount "
                                               "being 10.00. Load the invoice again.").arg(sale));
        QCOMPARE(intAt("select count(*) from InvR"), 2);
        // The screen shows at once what the sale leaves now: its last 3 packs, paying back 244.
        QCOMPARE(grid()->TextMatrix(1, sales::ColPacks), QString("3"));
        QCOMPARE(shownFigures(), QString("271.00 10 244"));
        w->LoadInvForRet(sale);
        QCOMPARE(shownFigures(), QString("271.00 10 244"));
        save();
        QCOMPARE(moneyAt("select sum(AmountIn) from PAccount where LOC = 12"), QString("-571.00"));
    }

    // Bilal, 10 units to a pack, buys 1 pack and 5 units of the 30 packs at the pharmacy and
    // brings back 7 units and then the other 8: the pharmacy holds 30 whole packs again, its
    // ledger closes on them and the 30 packs go back to the main store.
    void looseUnitsComeBackAsWholePacks() {
        zolam();
        const qint64 bilal = patient("Bilal");
        visit(bilal, "202403-00002", OutPatient);
        const qint64 sale = sold(bilal, "202403-00002", 1, "90.50", {}, 5);
        QVERIFY(sale > 0);
        open();
        w->LoadInvForRet(sale);
        editPacks(0, 7);
        save();
        w->LoadInvForRet(sale);
        QCOMPARE(grid()->TextMatrix(1, sales::ColUnits), QString("8"));
        save();
        QCOMPARE(pharmacyHolds("StockIssued"), QString("30 0"));
        QCOMPARE(pharmacyHolds("BatchExpIssued"), QString("30 0"));

        ws->actAs(7, {frame::Right::StoreReport, frame::Right::PharmacyStockReport, frame::Right::PharmacyIssueReturn});
        stores::frmStockReport stock;
        QComboBox *section = child<QComboBox>(&stock, "cboSSection");
        section->setCurrentIndex(section->findText(QStringLiteral("1 "), Qt::MatchStartsWith));
        testsupport::type(&stock, "txtSCode", "Z1");
        testsupport::click(&stock, "cmdSQty");
        report::PreviewWindow *ledger = report::previewWindow(QStringLiteral("rptStUnitPosition"));
        QVERIFY(ledger);
        QCOMPARE(ledger->document().texts(QStringLiteral("lblClosing")), QStringList{"Closing Stock :  Qty =30,  Units =0"});
        report::hidePreview(QStringLiteral("rptStUnitPosition"));

        stores::frmIssueRet back;
        QComboBox *point = child<QComboBox>(&back, "Combo1");
        point->setCurrentIndex(point->findText(QStringLiteral("1"), Qt::MatchStartsWith));
        ws->ui.clear();
        QLineEdit *code = child<QLineEdit>(&back, "txtCode");
        code->setFocus();
        QTest::keyClicks(code, "Z1");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(&back, "txtBatch")->text(), QString("ZB"));
        child<QLineEdit>(&back, "txtQty")->setText("30");
        QTest::keyClick(child<QLineEdit>(&back, "txtQty"), Qt::Key_Return);
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        testsupport::click(&back, "cmdSave");
        QCOMPARE(intAt("select Qty from IssRetDet where Code = 'Z1' and Batch = 'ZB'"), 30);
        QCOMPARE(pharmacyHolds("StockIssued"), QString("0 0"));
    }
};

QTEST_MAIN(TestFrmInvR)
#include "tst_frmInvR.moc"
