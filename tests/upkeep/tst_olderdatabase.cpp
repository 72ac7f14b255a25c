// A database an older release wrote, under this one, on both backends: its sale returns named
// no sale and kept no total, and a supplier voucher left the supplier's stored balance as it
// was. The login's update links each return whose sale its visit, items and batches tell, marks
// the sales of one they cannot tell (whose "Return Inv" is then refused with the reason), and
// works out the stored balances the journal disagrees with. A client install signing in before
// any server install has brought the schema up to date is told so and stops.
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/gridview.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "sales/salestore.h"
#include "sales/screens/counterline.h"
#include "sales/screens/frmInvR.h"
#include "sales/screens/frmInvVw.h"
#include "support/programend.h"
#include "support/releasebefore.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/olderreturns.h"
#include "upkeep/storedbalances.h"

using namespace saletest;
using db::Money;
using testsupport::child;

namespace {

const QStringList Visits{QStringLiteral("202403-00001"), QStringLiteral("202403-00002")};

frame::SaveContext onDay(int day) { return testsupport::saveContext(7, "DESK-A", QDateTime(QDate(2024, 3, day), QTime(10, 0)), 3); }

// "Z1:ZB:10,A1:B3:2": item, batch and packs of each line, at the item's retail price.
QList<sales::SaleLine> linesOf(const QString &text) {
    QList<sales::SaleLine> lines;
    for (const QString &l : text.split(u',')) {
        const QStringList part = l.split(u':');
        lines << line(part[0], part[1], part[2].toInt(), 0, part[0] == QLatin1String("Z1") ? QStringLiteral("90.50") : QStringLiteral("100"));
    }
    return lines;
}

sales::SaleDocument document(qint64 pid, const QString &prNo, const QList<sales::SaleLine> &lines, sales::InvoiceDiscount discount = {}) {
    sales::SaleDocument d;
    d.pid = pid;
    d.prNo = prNo;
    d.lines = lines;
    d.discount = discount;
    return d;
}

qint64 sold(const sales::SaleDocument &d, int day) {
    const auto saved = sales::SaveSaleInvoice(d, onDay(day), db::mainConnection());
    if (!saved.saved()) qFatal("sale refused: %s", qPrintable(saved.refusal()->text));
    return saved.saved()->number;
}

// A return as the older release stored it: typed or loaded from a sale, it named no sale, its
// lines no sale line, and it kept no total of its own.
qint64 olderReturn(const sales::SaleDocument &d, int day) {
    const auto saved = sales::SaveSaleReturn(d, onDay(day), db::mainConnection());
    if (!saved.saved()) qFatal("return refused: %s", qPrintable(saved.refusal()->text));
    const qint64 number = saved.saved()->number;
    conn().execute("update InvR set Total = null, SaleInvNo = null where InvNo = ?", {number});
    conn().execute("update InvoiceR set SaleSNO = null where InvNo = ?", {number});
    return number;
}

// "visit day lines", the visit counted from 1.
struct Written {
    int visit = 0;
    int day = 0;
    QString lines;
    static Written of(const QString &text) {
        const QStringList part = text.split(u' ');
        return {part[0].toInt(), part[1].toInt(), part[2]};
    }
};

QString joined(const QString &sql, const QVariantList &params) {
    QStringList values;
    db::Result r = conn().query(sql, params);
    while (r.next()) values << (r.value(0).isNull() ? QStringLiteral("-") : r.value(0).toString());
    return values.join(u',');
}

// The desk's "Return Inv" grid, its rows as "<code> <batch> <packs>" from the top.
QStringList returnLines(QWidget *screen) {
    auto *grid = child<frame::GridView>(screen, "MSF");
    QStringList rows;
    for (int r = 1; r < grid->Rows() && !grid->TextMatrix(r, sales::ColCode).isEmpty(); ++r)
        rows << grid->TextMatrix(r, sales::ColCode) + u' ' + grid->TextMatrix(r, sales::ColBatch) + u' ' + grid->TextMatrix(r, sales::ColPacks);
    return rows;
}


}  // namespace

class TestOlderDatabase : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    qint64 ali = 0;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        signInAtCounter();
        ali = patient("Ali");
        for (const QString &prNo : Visits) visit(ali, prNo, OutPatient);
        counterItem("Z1", "Zolam 10", 10, 1, "90.50", "70");
        counterBatch("Z1", "ZB", 40, 0, "90.50", "70");
        counterBatch("Z1", "ZC", 10, 0, "90.50", "70");
        counterItem("A1", "Alpha", 10);
        counterBatch("A1", "B3", 10, 0);
    }
    void cleanup() { ws.reset(); }

    // Which sale an older return is linked to, line by line, or which sales it leaves marked.
    void olderReturnsLinkedWhereTheirSaleIsTold_data() {
        QTest::addColumn<QStringList>("sales");        // "visit day lines"
        QTest::addColumn<QString>("returned");         // the same, the return's
        QTest::addColumn<bool>("older");               // false: saved by this release
        QTest::addColumn<int>("linkedTo");             // the sale (counted from 1), 0 none
        QTest::addColumn<QString>("saleLines");        // each return line's sale line, "-" none
        QTest::addColumn<QString>("marked");           // the sales marked with the return, "1,0": first yes, second no
        QTest::newRow("the visit's one sale of the item and batch") << QStringList{"1 5 Z1:ZB:10"} << "1 6 Z1:ZB:3" << true << 1 << "1" << "0";
        QTest::newRow("its second line") << QStringList{"1 5 A1:B3:2,Z1:ZB:10"} << "1 6 Z1:ZB:3" << true << 1 << "2" << "0";
        QTest::newRow("the same day") << QStringList{"1 6 Z1:ZB:10"} << "1 6 Z1:ZB:10" << true << 1 << "1" << "0";
        QTest::newRow("another visit's sale is not the return's") << QStringList{"2 5 Z1:ZB:10", "1 5 Z1:ZB:10"} << "1 6 Z1:ZB:3" << true << 2
                                                                   << "1" << "0,0";
        QTest::newRow("a sale after the return is not the return's") << QStringList{"1 5 Z1:ZB:10", "1 7 Z1:ZB:4"} << "1 6 Z1:ZB:3" << true
                                                                     << 1 << "1" << "0,0";
        QTest::newRow("two sales of the item and batch") << QStringList{"1 5 Z1:ZB:10", "1 6 Z1:ZB:4"} << "1 7 Z1:ZB:3" << true << 0 << "-"
                                                         << "1,1";
        QTest::newRow("lines of two sales") << QStringList{"1 5 Z1:ZB:10", "1 5 A1:B3:2"} << "1 6 Z1:ZB:3,A1:B3:1" << true << 0 << "-,-"
                                            << "1,1";
        QTest::newRow("a line no sale of the visit sold") << QStringList{"1 5 Z1:ZB:10"} << "1 6 Z1:ZB:3,A1:B3:1" << true << 0 << "-,-" << "1";
        QTest::newRow("another batch: no sale of its") << QStringList{"1 5 Z1:ZC:10"} << "1 6 Z1:ZB:3" << true << 0 << "-" << "0";
        QTest::newRow("a return this release saved") << QStringList{"1 5 Z1:ZB:10"} << "1 6 Z1:ZB:3" << false << 0 << "-" << "0";
    }
    void olderReturnsLinkedWhereTheirSaleIsTold() {
        QFETCH(QStringList, sales);
        QFETCH(QString, returned);
        QFETCH(bool, older);
        QFETCH(int, linkedTo);
        QFETCH(QString, saleLines);
        QFETCH(QString, marked);
        QList<qint64> numbers;
        for (const QString &text : sales) {
            const Written s = Written::of(text);
            numbers << sold(document(ali, Visits[s.visit - 1], linesOf(s.lines)), s.day);
        }
        const Written r = Written::of(returned);
        const sales::SaleDocument typed = document(ali, Visits[r.visit - 1], linesOf(r.lines));
        const qint64 number = older ? olderReturn(typed, r.day) : sales::SaveSaleReturn(typed, onDay(r.day), conn()).saved()->number;
        const Money linesNet = Money::fromVariant(conn().scalar("select sum(Net) from InvoiceR where InvNo = ?", {number}));

        const upkeep::OlderReturns done = upkeep::linkOlderSaleReturns(conn());
        QStringList marks;
        for (qint64 sale : numbers) marks << (intAt("select UnlinkedReturn from InvM where InvNo = ?", {sale}) == number ? "1" : "0");
        QCOMPARE(marks.join(u','), marked);
        QCOMPARE(done.linked, linkedTo > 0 ? 1 : 0);
        QCOMPARE(done.unlinked, marked.contains(u'1') ? 1 : 0);
        QCOMPARE(joined("select SaleInvNo from InvR where InvNo = ?", {number}), linkedTo > 0 ? QString::number(numbers[linkedTo - 1]) : "-");
        QCOMPARE(joined("select SaleSNO from InvoiceR where InvNo = ? order by SNO", {number}), saleLines);
        // The total every reader already showed is kept, so the return is not looked at again.
        QCOMPARE(Money::fromVariant(conn().scalar("select Total from InvR where InvNo = ?", {number})), linesNet.roundedToUnits());

        // What "Return Inv" reads of each sale: the linked return counted, a marked sale refused.
        for (int i = 0; i < numbers.size(); ++i) {
            const std::optional<sales::SaleStore::SavedSale> sale = sales::SaleStore().savedSale(numbers[i]);
            QVERIFY(sale);
            QCOMPARE(sale->returnedNet, i + 1 == linkedTo ? linesNet : Money());
            QCOMPARE(sales::SaleStore::returnRefusedText(*sale).isEmpty(), marks[i] == QLatin1String("0"));
        }

        // Done once: a second update finds nothing more and changes nothing.
        const QString before = joined("select SaleInvNo from InvR", {}) + joined("select UnlinkedReturn from InvM", {});
        const upkeep::OlderReturns again = upkeep::linkOlderSaleReturns(conn());
        QCOMPARE(again.linked + again.unlinked, 0);
        QCOMPARE(joined("select SaleInvNo from InvR", {}) + joined("select UnlinkedReturn from InvM", {}), before);
    }

    // A sale an older return may have taken from is refused by "Return Inv" with the reason, on
    // the screen and at the save, and the other sale of the visit with it.
    void aSaleItCannotTellIsNotReturnedAgainst() {
        const qint64 first = sold(document(ali, Visits[0], linesOf("Z1:ZB:10")), 5);
        const qint64 second = sold(document(ali, Visits[0], linesOf("Z1:ZB:4")), 6);
        const qint64 older = olderReturn(document(ali, Visits[0], linesOf("Z1:ZB:3")), 7);
        upkeep::linkOlderSaleReturns(conn());
        ws->actAs(7, {frame::Right::PharmacySave, frame::Right::PharmacyReport});
        sales::frmInvR desk;
        desk.show();
        for (const qint64 sale : {first, second}) {
            ws->ui.clear();
            desk.LoadInvForRet(sale);
            QCOMPARE(ws->ui.lastMessage(),
                     QStringLiteral("Return %1 was saved by an older version of the program without naming its sale, and its items and batches "
                                    "could have come from invoice %2 or from another sale of the visit. What is left of invoice %2 cannot be "
                                    "told, so it cannot be returned against the invoice.")
                         .arg(older)
                         .arg(sale));
            QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Return"));
            QVERIFY(returnLines(&desk).isEmpty());
        }
        // The save refuses a return of it made elsewhere, and writes nothing.
        sales::SaleDocument again = document(ali, Visits[0], linesOf("Z1:ZB:1"));
        again.saleNo = first;
        again.lines.first().saleLine = 1;
        const auto outcome = sales::SaveSaleReturn(again, onDay(8), conn());
        QVERIFY(outcome.isRefused());
        QCOMPARE(outcome.refusal()->title, QStringLiteral("Return"));
        QCOMPARE(intAt("select count(*) from InvR"), 1);
    }

    // Only the suppliers whose stored balance the journal disagrees with are worked out again.
    void storedSupplierBalancesFollowTheJournal() {
        conn().execute("insert into Supplier (SID, Name, Balance) values (5, 'Shifa Traders', 380), (6, 'Noor Traders', 120), "
                       "(7, 'Medi Co', 45)");
        const auto post = [](int supplier, int debit, int credit, int amount, int loc) {
            frame::TransactionParams p;
            p.RND = QStringLiteral("TOKEN%1").arg(loc * 100 + supplier, 15, 10, QChar(u'0'));
            p.TrD = QDate(2024, 3, 4);
            p.PrD = supplier;
            p.RSN = supplier;
            p.LC = loc;
            frame::AddTransactions(frame::makePair(p, debit, credit, Money::fromUnits(amount)));
        };
        post(5, frame::PurchasesAccount, frame::PayableAccount, 380, frame::Loc::Purchase);
        post(5, frame::PayableAccount, frame::CashAccount, 300, frame::Loc::SupplierVoucher);
        post(6, frame::PurchasesAccount, frame::PayableAccount, 120, frame::Loc::Purchase);
        QCOMPARE(upkeep::recountSupplierBalances(conn()), (QList<qint64>{5, 7}));
        QCOMPARE(Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 5")), Money::fromUnits(80));
        QCOMPARE(Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 6")), Money::fromUnits(120));
        QCOMPARE(Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 7")), Money());
        QVERIFY(upkeep::recountSupplierBalances(conn()).isEmpty());
    }

    // The history the older release made, then this release signing in: Ali bought 10 packs of
    // Z100 at 90.50 less 10 % (905 / 90 / 815) and took 3 back (272 / 27 / 245) through "Return
    // Inv", which named no sale; Shifa Traders, owed 380, were paid 300 and their stored balance
    // stayed at 380. After the login's update "Return Inv" offers the 7 packs left and refuses
    // more, and the supplier ledger shows 80 beside the pick.
    void thePreviousReleasesDatabaseUnderThisOne() {
        counterItem("Z100", "Zolam", 10, 1, "90.50", "70");
        counterBatch("Z100", "ZB", 30, 0, "90.50", "70");
        const sales::InvoiceDiscount tenPercent{sales::DiscountType::Percentage, Money::fromUnits(10)};
        QList<sales::SaleLine> bought{line("Z100", "ZB", 10, 0, "90.50", "70")};
        bought.first().name = QStringLiteral("Zolam");
        const qint64 sale = sold(document(ali, Visits[0], bought, tenPercent), 5);
        QCOMPARE(moneyAt("select Net from InvM where InvNo = ?", {sale}), QStringLiteral("815.00"));
        bought.first().packs = 3;
        const qint64 returned = olderReturn(document(ali, Visits[0], bought, tenPercent), 5);
        QCOMPARE(moneyAt("select Net from InvR where InvNo = ?", {returned}), QStringLiteral("245.00"));

        conn().execute("insert into Supplier (SID, Name, Balance) values (5, 'Shifa Traders', 0)");
        frame::TransactionParams purchase;
        purchase.RND = QStringLiteral("PURCHASE-TOKEN-00001");
        purchase.TrD = QDate(2024, 3, 4);
        purchase.PrD = 5;
        purchase.RSN = 5;
        purchase.LC = frame::Loc::Purchase;
        frame::AddTransactions(frame::makePair(purchase, frame::PurchasesAccount, frame::PayableAccount, Money::fromUnits(380)));
        conn().execute("update Supplier set Balance = 380 where SID = 5");
        frame::TransactionParams payment = purchase;
        payment.RND = QStringLiteral("VOUCHER-TOKEN-000001");
        payment.LC = frame::Loc::SupplierVoucher;
        frame::AddTransactions(frame::makePair(payment, frame::PayableAccount, frame::CashAccount, Money::fromUnits(300)));
        // The older release's own record of itself.
        conn().execute("update Info set Valu = '2.8.1' where SNO = 40");
        conn().execute("update Info set Valu2 = '2.81' where SNO = 2");

        const QList<frame::Right> rights{frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount,
                                         frame::Right::PharmacySupplierAccounts, frame::Right::AccountsView, frame::Right::AccountsSave,
                                         frame::Right::AccountsReport};
        testsupport::seedUser(1, QStringLiteral("amina"), rights, QStringLiteral("a"));
        ws->setDatabaseUpdate([](db::Connection &c) { upkeep::mnuDataupdate_Click(c, {.serverInstall = true}); });
        ws->start();
        QVERIFY(QTest::qWaitForWindowActive(ws->main()));
        ws->signIn(QStringLiteral("1"), QStringLiteral("amina"), QStringLiteral("a"));
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(intAt("select count(*) from InvR"), 1);

        // "Return Inv" on the invoice viewer: the 7 packs left, and no more.
        frame::runCommand(QStringLiteral("mnuInvVw"));
        QWidget *viewer = ws->main()->childScreen(QStringLiteral("frmInvVw"));
        QVERIFY(viewer);
        child<QLineEdit>(viewer, "Text4")->setText(QString::number(sale));
        QTest::keyClick(child<QLineEdit>(viewer, "Text4"), Qt::Key_Return);
        testsupport::click(viewer, "Command4");
        QWidget *desk = ws->main()->childScreen(QStringLiteral("frmInvR"));
        QVERIFY(desk);
        QCOMPARE(returnLines(desk), QStringList{"Z100 ZB 7"});
        auto *grid = child<frame::GridView>(desk, "MSF");
        const QPoint cell = grid->visualRect(grid->model()->index(0, sales::ColCode)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::keyClick(child<QLineEdit>(desk, "txtBatch"), Qt::Key_Return);
        testsupport::type(desk, "txtQty", "8");
        QTest::keyClick(child<QLineEdit>(desk, "txtQty"), Qt::Key_Return);
        testsupport::type(desk, "txtUnit", "0");
        QTest::keyClick(child<QLineEdit>(desk, "txtUnit"), Qt::Key_Return);
        QTest::keyClick(child<QLineEdit>(desk, "txtDisc"), Qt::Key_Return);
        QCOMPARE(returnLines(desk), QStringList{"Z100 ZB 8"});
        ws->ui.clear();
        testsupport::click(desk, "Command2");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Zolam (Z100): only 7 packs and 0 units of invoice %1 are left to return.").arg(sale));
        QCOMPARE(intAt("select count(*) from InvR"), 1);

        // The supplier ledger: the balance beside the pick is the journal's.
        frame::runCommand(QStringLiteral("mnuSuppL"));
        QWidget *ledger = ws->main()->childScreen(QStringLiteral("frmSuppAcc"));
        QVERIFY(ledger);
        testsupport::type(ledger, "Text1", "Shifa");
        QCOMPARE(child<QComboBox>(ledger, "Combo1")->currentText(), QStringLiteral("5      Shifa Traders"));
        QCOMPARE(child<QLabel>(ledger, "Label13")->text(), QStringLiteral("80.00"));
    }

    // A client install of this release signing in on a database only the release before opened:
    // the names table and the triggers keeping it are not there (a client install makes no
    // schema), so its saves naming a master would fail. The login says what to do and the program
    // ends, nothing written; once a server install has signed in, the client's login goes on.
    void aClientInstallOnTheReleaseBeforesDatabase() {
        testsupport::asTheReleaseBeforeLeftIt(conn());
        testsupport::seedUser(1, QStringLiteral("amina"), {frame::Right::PharmacySave}, QStringLiteral("a"));
        testsupport::EndRecorder end;
        const auto signInAt = [&](bool serverInstall) {
            ws.emplace(QStringLiteral("DESK-A"));
            ws->serverInstall = serverInstall;
            ws->start();
            ws->signIn(QStringLiteral("1"), QStringLiteral("amina"), QStringLiteral("a"));
        };
        signInAt(false);
        QCOMPARE(end.ended, 1);
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.first().title, QStringLiteral("Database Update"));
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("The database has not been updated for this version of the software yet. Log in once "
                                                      "at the server install of this version to update it, then log in here again."));
        QCOMPARE(conn().scalar("select Valu from Info where SNO = 40").toString(), QStringLiteral("2.9.0"));

        signInAt(true);
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        signInAt(false);
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(end.ended, 1);
        QCOMPARE(conn().scalar("select Valu from Info where SNO = 40").toString(), upkeep::Version::running().full());
    }
};

QTEST_MAIN(TestOlderDatabase)
#include "tst_olderdatabase.moc"
