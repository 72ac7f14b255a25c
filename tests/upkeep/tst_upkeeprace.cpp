// A server install's login and the year-end clearing beside a desk at work, each its own process
// as on two workstations: the desk saves a sale, a purchase on credit and a payment to the
// supplier in turn, while the other desk logs in again and again as a server install (the
// login's database update) or clears the period again and again (the stock kept, the documents
// and the journal gone). Every save of the desk goes through, none refused and none failed, and
// the other desk's work never fails either; on PostgreSQL the server counts no deadlock.
//
// The test program starts itself twice more with "--desk" to be the two desks.
#include <QTest>

#include <QProcess>
#include <atomic>
#include <thread>

#include "frame/ledger/accountids.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
#include "purchasing/purchasesave.h"
#include "purchasing/supplieraccountstore.h"
#include "sales/saleinvoice.h"
#include "stores/pointrebuild.h"
#include "stores/quantityprocs.h"
#include "support/allschemas.h"
#include "support/deskprocess.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/dataclearing.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

constexpr int Rounds = 20;  // of a sale, a purchase and a payment
constexpr int Supplier = 7;
constexpr int Opening = 5000;  // packs of each batch, in the main store and at the counter
const QString PrNo = QStringLiteral("202403-00001");
const QStringList Items{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")};
const QStringList Batches{QStringLiteral("B1"), QStringLiteral("B2")};

// The clearing of a period: the present stock kept as the opening, the period's documents and
// journal gone, the suppliers' balances carried over.
const QSet<int> PeriodCleared{upkeep::box::KeepPresentQuantity, upkeep::box::PurchaseSaleIssue, upkeep::box::PatientAccountsAndJournal,
                              upkeep::box::KeepSupplierBalances};

frame::SaveContext context() { return testsupport::saveContext(1, QStringLiteral("DESK-SAVES"), ui::Clock::now(), 1); }

template <typename T>
std::optional<QString> refusedText(const frame::SaveOutcome<T> &outcome) {
    if (outcome.saved()) return std::nullopt;
    return outcome.refusal() ? outcome.refusal()->text : QStringLiteral("not saved");
}

std::optional<QString> sell(qint64 pid, db::Connection &c) {
    sales::SaleDocument d;
    d.pid = pid;
    d.prNo = PrNo;
    for (const QString &code : Items) d.lines << saletest::line(code, Batches.first(), 1, 0);
    return refusedText(sales::SaveSaleInvoice(d, context(), c));
}

std::optional<QString> buy(db::Connection &c) {
    purchasing::PurchaseCard card{QString::number(Supplier), QStringLiteral("0"), purchasing::PaymentMode::Credit, {}};
    for (const QString &code : Items) {
        purchasing::PurchaseLine l;
        l.code = code;
        l.name = code + QStringLiteral(" tablets");
        l.batch = Batches.last();
        l.expiry = QDate(2030, 1, 1);
        l.retail = db::Money::fromString(QStringLiteral("100"));
        l.tradePrice = db::Money::fromString(QStringLiteral("80"));
        l.qty = 2;
        card.lines << l;
    }
    return refusedText(purchasing::savePurchase(card, context(), c));
}

std::optional<QString> pay(db::Connection &c) {
    const db::Money amount = db::Money::fromString(QStringLiteral("10"));
    const frame::VoucherLines lines{{frame::PayableAccount, QStringLiteral("Account Payable"), Supplier, QStringLiteral("paid"), amount, {}, {}},
                                    {frame::CashAccount, QStringLiteral("Cash"), Supplier, QStringLiteral("cash"), {}, amount, {}}};
    return refusedText(purchasing::SupplierAccountStore(c).postVoucher(lines, context()));
}

// The desk at work: says "ready" once connected, starts on a line from the test, saves its
// rounds and reports "failed F refused R".
int savingDesk(qint64 pid, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    int failed = 0, refused = 0;
    const std::function<std::optional<QString>()> saves[] = {[&] { return sell(pid, c); }, [&] { return buy(c); }, [&] { return pay(c); }};
    const char *names[] = {"sale", "purchase", "payment"};
    for (int round = 0; round < Rounds; ++round)
        for (int k = 0; k < 3; ++k) {
            try {
                if (const auto refusal = saves[k]()) {
                    ++refused;
                    qWarning("%s %d refused: %s", names[k], round + 1, qPrintable(*refusal));
                }
            } catch (const db::Error &e) {
                ++failed;
                qWarning("%s %d failed: %s", names[k], round + 1, e.what());
            }
        }
    out << "failed " << failed << " refused " << refused << Qt::endl;
    return 0;
}

// The other desk: says "ready", starts on a line from the test, logs in or clears again and again
// until the test's next line, and reports "failed F ran N".
int upkeepDesk(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    std::atomic<bool> stop = false;
    std::thread listener([&] {
        QTextStream(stdin).readLine();
        stop = true;
    });
    int failed = 0, runs = 0;
    do {
        try {
            if (kind == QLatin1String("login")) upkeep::mnuDataupdate_Click(c, {.serverInstall = true});
            else upkeep::DataClearing(c).run(PeriodCleared, 1);
        } catch (const db::Error &e) {
            ++failed;
            qWarning("%s %d failed: %s", qPrintable(kind), runs + 1, e.what());
        }
        ++runs;
    } while (!stop);
    listener.join();
    out << "failed " << failed << " ran " << runs << Qt::endl;
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();  // as the program registers its models at start
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(2)));
    if (arguments.at(0) == QLatin1String("saves")) return savingDesk(arguments.at(1).toLongLong(), c);
    return upkeepDesk(arguments.at(0), c);
}

// The main store and the counter holding every item and batch, the supplier, and a patient's
// visit the sales are made to.
qint64 stockSupplierAndPatient() {
    conn().execute("insert into Supplier (SID, Name, Address, Balance) values (?, 'Ferozsons', 'Lahore', 0)", {Supplier});
    for (const QString &code : Items) {
        stocktest::item(code, code + QStringLiteral(" tablets"), 1, Opening * int(Batches.size()));
        for (const QString &b : Batches) stocktest::batch(code, b, Opening);
        stocktest::pointRow(stores::SaleCounterPoint, code, 10, Opening * int(Batches.size()), 0, code + QStringLiteral(" tablets"));
        for (const QString &b : Batches) stocktest::pointBatch(stores::SaleCounterPoint, code, b, Opening);
        stores::UpdateQty({.ITC = code}, conn());
        stores::ChkQtyIssue({.ITC = code, .Isid = stores::SaleCounterPoint}, conn());
        for (const QString &b : Batches) {
            stores::UpdateBatchQtyM({.ITC = code, .BTC = b}, conn());
            stores::ChkQtyIssueBatch({.ITC = code, .Isid = stores::SaleCounterPoint, .BTC = b}, conn());
        }
    }
    const qint64 pid = saletest::patient(QStringLiteral("Amina"));
    saletest::visit(pid, PrNo, saletest::OutPatient);
    return pid;
}

// The deadlocks the server has counted in the test's database (none on SQLite).
qint64 deadlocksCounted() {
    if (conn().backend() != db::Backend::Postgres) return 0;
    conn().scalar("select pg_stat_clear_snapshot()");
    return conn().scalar("select deadlocks from pg_stat_database where datname = current_database()").toLongLong();
}

}  // namespace

class TestUpkeepRace : public QObject {
    Q_OBJECT

private slots:
    void deskSavesBesideTheUpkeep_data() {
        QTest::addColumn<QString>("upkeep");
        QTest::newRow("a server install logging in") << "login";
        QTest::newRow("the period cleared") << "clearing";
    }
    void deskSavesBesideTheUpkeep() {
        QFETCH(QString, upkeep);
        testsupport::registerAllSchemas();
        const db::ConnectionSettings settings = testdb::fresh();
        const qint64 pid = stockSupplierAndPatient();
        // The update has run once, as at the install: from then on the schema is whole.
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        const qint64 deadlocksBefore = deadlocksCounted();

        QProcess saving, other;
        for (QProcess *p : {&saving, &other}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saving.start(QCoreApplication::applicationFilePath(),
                     QStringList{"--desk", "saves", QString::number(pid)} + desktest::settingsArguments(settings));
        other.start(QCoreApplication::applicationFilePath(), QStringList{"--desk", upkeep, "0"} + desktest::settingsArguments(settings));
        for (QProcess *p : {&saving, &other}) QCOMPARE(desktest::readLine(*p), QStringLiteral("ready"));
        for (QProcess *p : {&other, &saving}) {
            p->write("go\n");
            QVERIFY(p->waitForBytesWritten(10000));
        }
        QVERIFY2(saving.waitForFinished(300000), "the saving desk did not finish");
        other.write("stop\n");
        QVERIFY(other.waitForBytesWritten(10000));
        QVERIFY2(other.waitForFinished(300000), qPrintable(upkeep + QStringLiteral(" desk did not finish")));
        QCOMPARE(saving.exitCode(), 0);
        QCOMPARE(other.exitCode(), 0);
        const QString saves = desktest::readLine(saving), upkeepRuns = desktest::readLine(other);
        const qint64 deadlocks = deadlocksCounted() - deadlocksBefore;
        qInfo("%d saves: %s; %s: %s; deadlocks: %lld", 3 * Rounds, qPrintable(saves), qPrintable(upkeep), qPrintable(upkeepRuns), deadlocks);
        QCOMPARE(saves, QStringLiteral("failed 0 refused 0"));
        QVERIFY2(upkeepRuns.startsWith(QStringLiteral("failed 0 ran ")), qPrintable(upkeepRuns));
        QCOMPARE(deadlocks, 0);
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestUpkeepRace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_upkeeprace.moc"
