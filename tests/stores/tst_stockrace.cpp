// Two desks, each its own process as on two workstations, saving different kinds of stock
// document at once over the same items and batches: every document saves (none fails on a
// deadlock, none is refused), and afterwards every item and batch holds the recount of its
// document lines, and every main-store item the sum of its batches.
//
// The desks name their lines in opposite orders, and the second desk types the codes and
// batches in lower case, so that only the one locking order of the saves (by the codes as the
// database compares them) keeps them from waiting on each other in a circle. On SQLite the
// saves take turns; the end state is checked all the same.
//
// The test program starts itself twice more with "--desk" to be the two desks.
#include <QTest>

#include <QProcess>

#include "frame/data/tokens.h"
#include "platform/db/foldkey.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/purchasesave.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "stores/issuereturnstore.h"
#include "stores/issuestore.h"
#include "stores/pointvouchersave.h"
#include "stores/pointrebuild.h"
#include "stores/quantityprocs.h"
#include "stores/quantityrefresh.h"
#include "stores/stockvalue.h"
#include "platform/ui/clock.h"
#include "support/atdesk.h"
#include "support/purchasefixtures.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/deskrace.h"
#include "support/deskprocess.h"
#include "support/testdb.h"

using namespace stocktest;

namespace {

constexpr int SavesPerDesk = 15;
constexpr int Supplier = 7;
constexpr int Pack = 10;
const QString PrNo = QStringLiteral("202403-00001");
const QStringList Items{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")};
const QStringList Batches{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")};
constexpr int Opening = 5000;  // packs of each batch, in the main store and at each point

enum class Kind { Purchase, PurchaseReturn, Issue, IssueReturn, Sale, SaleReturn, Refresh };

Kind kindNamed(const QString &name) {
    static const QHash<QString, Kind> kinds{{"purchase", Kind::Purchase}, {"purchasereturn", Kind::PurchaseReturn},
                                            {"issue", Kind::Issue},       {"issuereturn", Kind::IssueReturn},
                                            {"sale", Kind::Sale},         {"salereturn", Kind::SaleReturn},
                                            {"refresh", Kind::Refresh}};
    return kinds.value(name);
}

// What one desk saves: the kind, the point (issues and their returns), the batches its lines
// take, whether it names them in reverse and in lower case.
struct DeskPlan {
    QString kind;
    int point = 1;
    QStringList batches = Batches;
    bool reversed = false;

    QStringList arguments() const { return {kind, QString::number(point), batches.join(u','), reversed ? "reversed" : "forward"}; }
    static DeskPlan from(const QStringList &a) { return {a.at(0), a.at(1).toInt(), a.at(2).split(u','), a.at(3) == "reversed"}; }
};

// Every item with every batch of the plan; reversed: last first, in lower case.
QList<QPair<QString, QString>> linesOf(const DeskPlan &plan) {
    QList<QPair<QString, QString>> lines;
    for (const QString &code : Items)
        for (const QString &batch : plan.batches) lines.append({code, batch});
    if (plan.reversed) {
        std::reverse(lines.begin(), lines.end());
        for (auto &[code, batch] : lines) {
            code = code.toLower();
            batch = batch.toLower();
        }
    }
    return lines;
}

purchasing::PurchaseCard purchaseCard(const DeskPlan &plan) {
    // A return goes back for cash.
    const auto mode = plan.kind == "purchase" ? purchasing::PaymentMode::Credit : purchasing::PaymentMode::Cash;
    purchasing::PurchaseCard card{QString::number(Supplier), QStringLiteral("0"), mode, {}};
    for (const auto &[code, batch] : linesOf(plan)) card.lines.append(purchtest::tablets(code, batch, plan.kind == "purchase" ? 2 : 1, plan.kind == "purchase" ? 1 : 0));
    return card;
}

stores::PointVoucher voucher(const DeskPlan &plan) {
    stores::PointVoucher v{.point = plan.point, .date = QDate(2026, 3, 10), .lines = {}};
    for (const auto &[code, batch] : linesOf(plan)) v.lines.append({code, code + QStringLiteral(" tablets"), batch, 1});
    return v;
}

sales::SaleDocument saleDocument(const DeskPlan &plan, qint64 pid) {
    sales::SaleDocument d;
    d.pid = pid;
    d.prNo = PrNo;
    for (const auto &[code, batch] : linesOf(plan)) d.lines.append(saletest::line(code, batch, 0, 3));
    return d;
}

// Nothing when the save went through; the refusal's text otherwise.
template <typename T>
std::optional<QString> refusedText(const frame::SaveOutcome<T> &r) {
    if (r.saved()) return std::nullopt;
    return r.refusal() ? r.refusal()->text : QStringLiteral("not saved");
}

// One save of the plan's kind; the refusal's text when it refused.
std::optional<QString> saveOne(const DeskPlan &plan, qint64 pid, db::Connection &c) {
    const frame::SaveContext ctx = testsupport::saveContext(1, QStringLiteral("DESK-") + plan.kind, ui::Clock::now(), 1);
    switch (kindNamed(plan.kind)) {
    case Kind::Purchase:
        return refusedText(purchasing::savePurchase(purchaseCard(plan), ctx, c));
    case Kind::PurchaseReturn:
        return refusedText(purchasing::savePurchaseReturn(purchaseCard(plan), ctx, c));
    case Kind::Issue:
        return refusedText(stores::saveStockIssue(voucher(plan), ctx, c));
    case Kind::IssueReturn:
        return refusedText(stores::saveIssueReturn(voucher(plan), ctx, c));
    case Kind::Sale:
        return refusedText(sales::SaveSaleInvoice(saleDocument(plan, pid), ctx, c));
    case Kind::SaleReturn: {
        sales::SaleDocument d = saleDocument(plan, pid);
        d.typedAt = QTime(10, 0);
        return refusedText(sales::SaveSaleReturn(d, ctx, c));
    }
    case Kind::Refresh:
        // "Refresh Quantity" on the main store's card and on the point's.
        stores::refreshMainStoreQuantities(c);
        stores::refreshPointQuantities(plan.point, c);
        return std::nullopt;
    }
    return QStringLiteral("no such kind");
}

// One desk: says "ready" once connected, starts on a line from the test, saves its documents
// and reports "failed F refused R".
int runDesk(const QStringList &arguments) {
    const DeskPlan plan = DeskPlan::from(arguments.mid(0, 4));
    const qint64 pid = arguments.at(4).toLongLong();
    db::Connection &c = db::mainConnection();
    c.open(desktest::settingsFromArguments(arguments.mid(5)));
    const testsupport::AtDesk desk(QStringLiteral("DESK-") + plan.kind, 1, 1);
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    int failed = 0, refused = 0;
    for (int i = 0; i < SavesPerDesk; ++i) {
        try {
            if (const auto refusal = saveOne(plan, pid, c)) {
                ++refused;
                qWarning("%s: save %d refused: %s", qPrintable(plan.kind), i + 1, qPrintable(*refusal));
            }
        } catch (const db::Error &e) {
            ++failed;
            qWarning("%s: save %d failed: %s", qPrintable(plan.kind), i + 1, e.what());
        }
    }
    out << "failed " << failed << " refused " << refused << Qt::endl;
    return 0;
}


// The main store and two points (1, the sale counter, and 2) holding every item and batch;
// point 3 holds nothing, so an issue there makes the point's rows.
qint64 stockAndPatient() {
    conn().execute("insert into Supplier (SID, Name, Address, Balance) values (?, 'Ferozsons', 'Lahore', 0)", {Supplier});
    for (const QString &code : Items) {
        item(code, code + QStringLiteral(" tablets"), 1, Opening * int(Batches.size()));
        for (const QString &b : Batches) batch(code, b, Opening);
        for (int point : {1, 2}) {
            pointRow(point, code, Pack, Opening * int(Batches.size()), 0, code + QStringLiteral(" tablets"));
            for (const QString &b : Batches) pointBatch(point, code, b, Opening);
        }
        stores::UpdateQty({.ITC = code}, conn());
        for (const QString &b : Batches) stores::UpdateBatchQtyM({.ITC = code, .BTC = b}, conn());
        for (int point : {1, 2}) {
            stores::ChkQtyIssue({.ITC = code, .Isid = point}, conn());
            for (const QString &b : Batches) stores::ChkQtyIssueBatch({.ITC = code, .Isid = point, .BTC = b}, conn());
        }
    }
    const qint64 pid = saletest::patient(QStringLiteral("Amina"));
    saletest::visit(pid, PrNo, saletest::OutPatient);
    return pid;
}

// Every figure that disagrees with its recount, as "what: stored S, recount R".
QStringList disagreements() {
    QStringList wrong;
    for (const QString &code : Items) {
        const int stored = intAt("select Qty + Bonus from Stock where Code = ?", {code});
        const int counted = intAt("select coalesce(NetQty, 0) + coalesce(NetBon, 0) from QryNetQty where Code = ?", {code});
        const int batches = intAt("select sum(Qty + Bon) from BatchExpiry where Code = ?", {code});
        if (stored != counted) wrong << QStringLiteral("main store %1: stored %2, recount %3").arg(code).arg(stored).arg(counted);
        if (stored != batches) wrong << QStringLiteral("main store %1: stored %2, its batches %3").arg(code).arg(stored).arg(batches);
        for (const QString &b : Batches) {
            const int storedBatch = intAt("select Qty + Bon from BatchExpiry where Code = ? and Batch = ?", {code, b});
            const int countedBatch = intAt("select coalesce(NetQty, 0) + coalesce(NetBon, 0) from QB1NetQty where Code = ? and Batch = ?", {code, b});
            if (storedBatch != countedBatch) wrong << QStringLiteral("main store %1 %2: stored %3, recount %4").arg(code, b).arg(storedBatch).arg(countedBatch);
        }
        for (int point : {1, 2, 3}) {
            db::Result r = conn().query("select Batch, Qty, Units from BatchExpIssued where IssID = ? and Code = ?", {point, code});
            while (r.next()) {
                const auto counted = stores::countedPointRow({.point = point, .code = code, .batch = r.value(0).toString(), .perBatch = true}, conn());
                const stores::PointQuantity stored{stores::wholeCount(r.value(1)), stores::wholeCount(r.value(2))};
                if (!counted || counted->quantity != stored)
                    wrong << QStringLiteral("point %1 %2 %3: stored %4/%5").arg(point).arg(code, r.value(0).toString()).arg(stored.packs).arg(stored.units);
            }
            const auto counted = stores::countedPointRow({.point = point, .code = code}, conn());
            if (!counted) continue;
            const stores::PointQuantity stored{intAt("select Qty from StockIssued where IssID = ? and Code = ?", {point, code}),
                                               intAt("select Units from StockIssued where IssID = ? and Code = ?", {point, code})};
            if (counted->quantity != stored)
                wrong << QStringLiteral("point %1 %2: stored %3/%4, recount %5/%6")
                             .arg(point)
                             .arg(code)
                             .arg(stored.packs)
                             .arg(stored.units)
                             .arg(counted->quantity.packs)
                             .arg(counted->quantity.units);
        }
    }
    return wrong;
}

}  // namespace

Q_DECLARE_METATYPE(DeskPlan)

class TestStockRace : public QObject {
    Q_OBJECT

    struct Desk {
        DeskPlan plan;
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    };

private slots:
    void twoDesksSaveAtOnce_data() {
        QTest::addColumn<DeskPlan>("first");
        QTest::addColumn<DeskPlan>("second");
        const QStringList b1{QStringLiteral("B1")}, b2{QStringLiteral("B2")};
        // Every pairing over all items and batches, the second desk in reverse and lower case.
        QTest::newRow("purchase / stock issue") << DeskPlan{"purchase"} << DeskPlan{"issue", 2, Batches, true};
        QTest::newRow("purchase / first issues to a point") << DeskPlan{"purchase"} << DeskPlan{"issue", 3, Batches, true};
        QTest::newRow("purchase / purchase return") << DeskPlan{"purchase"} << DeskPlan{"purchasereturn", 1, Batches, true};
        QTest::newRow("stock issue / issue return") << DeskPlan{"issue", 1} << DeskPlan{"issuereturn", 1, Batches, true};
        QTest::newRow("sale / issue return") << DeskPlan{"sale"} << DeskPlan{"issuereturn", 1, Batches, true};
        QTest::newRow("sale return / issue") << DeskPlan{"salereturn"} << DeskPlan{"issue", 1, Batches, true};
        QTest::newRow("purchase return / issue return") << DeskPlan{"purchasereturn"} << DeskPlan{"issuereturn", 2, Batches, true};
        // One item's different batches: each desk's recount of the item must see the other's lines.
        QTest::newRow("issue / issue return, other batches") << DeskPlan{"issue", 2, b1} << DeskPlan{"issuereturn", 2, b2, true};
        QTest::newRow("issue / return to supplier, other batches") << DeskPlan{"issue", 2, b1} << DeskPlan{"purchasereturn", 1, b2, true};
        QTest::newRow("issue return / return to supplier, other batches") << DeskPlan{"issuereturn", 2, b1} << DeskPlan{"purchasereturn", 1, b2, true};
        // A refresh rewrites every figure from a recount while the desks save.
        QTest::newRow("refresh / stock issue") << DeskPlan{"refresh", 2} << DeskPlan{"issue", 2, Batches, true};
        QTest::newRow("refresh / sale") << DeskPlan{"refresh", 1} << DeskPlan{"sale"};
    }
    void twoDesksSaveAtOnce() {
        QFETCH(DeskPlan, first);
        QFETCH(DeskPlan, second);
        const db::ConnectionSettings settings = testdb::fresh();
        const qint64 pid = stockAndPatient();
        QVERIFY2(disagreements().isEmpty(), qPrintable(disagreements().join(u'\n')));

        Desk desks[2] = {{first}, {second}};
        for (Desk &d : desks) {
            d.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            d.process->start(QCoreApplication::applicationFilePath(),
                             QStringList{"--desk"} + d.plan.arguments() + QStringList{QString::number(pid)} + desktest::settingsArguments(settings));
        }
        for (Desk &d : desks) QCOMPARE(desktest::readLine(*d.process), QStringLiteral("ready"));
        for (Desk &d : desks) {
            d.process->write("go\n");
            QVERIFY(d.process->waitForBytesWritten(10000));
        }
        for (Desk &d : desks) {
            QVERIFY2(d.process->waitForFinished(300000), qPrintable(d.plan.kind + QStringLiteral(" desk did not finish")));
            QCOMPARE(d.process->exitCode(), 0);
            QCOMPARE(desktest::readLine(*d.process), QStringLiteral("failed 0 refused 0"));
        }

        const QStringList wrong = disagreements();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // Both desks' documents are all there, each with all its lines.
        const QHash<QString, QString> lineTables{{"purchase", "Purchase"}, {"purchasereturn", "PReturn"}, {"issue", "IssueDet"},
                                                 {"issuereturn", "IssRetDet"}, {"sale", "Invoice"},       {"salereturn", "InvoiceR"}};
        for (const Desk &d : desks) {
            if (!lineTables.contains(d.plan.kind)) continue;
            QCOMPARE(intAt(qPrintable(QStringLiteral("select count(*) from %1").arg(lineTables.value(d.plan.kind)))),
                     SavesPerDesk * int(Items.size() * d.plan.batches.size()));
        }
    }

    // "Refresh Quantity" rewrites an item that disagrees with its lines while a desk's issue of
    // that item is saved but not yet committed: the refresh must count the issue's lines, not
    // write back the figure it read before them.
    void refreshWaitsForASaveInProgress() {
        testdb::fresh();
        stockAndPatient();
        conn().execute("update Stock set Qty = Qty + 7 where Code = 'I1'");  // what the refresh is for

        std::optional<QString> deskRefusal = QStringLiteral("not saved");
        const bool refreshWaited = testsupport::raceTwoDesks(
            [&] { deskRefusal = saveOne(DeskPlan{"issue", 2, {QStringLiteral("B1")}}, 0, conn()); },
            [](db::Connection &refresher) { stores::refreshMainStoreQuantities(refresher); });
        QCOMPARE(deskRefusal, std::nullopt);
        QVERIFY2(refreshWaited, "the refresh never waited for the desk");
        const QStringList wrong = disagreements();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestStockRace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stockrace.moc"
