// A batch as every desk stores and finds it, through the desks' own saves on both backends: an
// item bought, issued to the pharmacy, sold and given back. What one desk stores under a batch
// typed with blanks around it or in another letter case is what every later desk finds; a
// pharmacy row the server finds under no batch the program can name (left with a blank by an
// older release, an import or a statement) is refused by the return as a batch never held, and
// no packs vanish.
#include <QTest>

#include "platform/db/foldkey.h"
#include "purchasing/purchasesave.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "stores/pointrebuild.h"
#include "stores/pointvouchersave.h"
#include "support/purchasefixtures.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/testdb.h"

using saletest::conn;

namespace {

constexpr int Supplier = 7;
const QString PrNo = QStringLiteral("202403-00001");

frame::SaveContext context() { return testsupport::saveContext(1, QStringLiteral("COUNTER"), QDateTime(QDate(2026, 12, 14), QTime(10, 0)), 1); }

template <typename T>
QString refusalOf(const frame::SaveOutcome<T> &outcome) {
    if (outcome.saved()) return {};
    return outcome.refusal() ? outcome.refusal()->text : QStringLiteral("not saved");
}

// The desks' saves of item I1, each as its screen hands the save what was typed.
struct Desks {
    qint64 pid = 0;

    QString buy(const QString &batch, int packs) const {
        purchasing::PurchaseCard card{QString::number(Supplier), QStringLiteral("0"), purchasing::PaymentMode::Credit, {}};
        card.lines << purchtest::tablets(QStringLiteral("I1"), batch, packs);
        return refusalOf(purchasing::savePurchase(card, context(), conn()));
    }
    QString issueToPharmacy(const QString &batch, int packs) const {
        const stores::PointVoucher v{.point = stores::SaleCounterPoint, .date = QDate(2026, 12, 14),
                                     .lines = {{QStringLiteral("I1"), QStringLiteral("I1 tablets"), batch, packs}}};
        return refusalOf(stores::saveStockIssue(v, context(), conn()));
    }
    sales::SaleDocument document(const QString &batch, int packs) const {
        sales::SaleDocument d;
        d.pid = pid;
        d.prNo = PrNo;
        d.lines << saletest::line(QStringLiteral("I1"), batch, packs, 0);
        return d;
    }
    QString sell(const QString &batch, int packs) const { return refusalOf(sales::SaveSaleInvoice(document(batch, packs), context(), conn())); }
    QString giveBack(const QString &batch, int packs) const { return refusalOf(sales::SaveSaleReturn(document(batch, packs), context(), conn())); }
    // 10 packs bought, 5 issued to the pharmacy and 2 sold there, each batch as its desk typed
    // it: the first refusal, if any.
    QString threeAtThePharmacy(const QString &bought, const QString &issued, const QString &sold) const {
        for (const QString &refused : {buy(bought, 10), issueToPharmacy(issued, 5), sell(sold, 2)})
            if (!refused.isEmpty()) return refused;
        return {};
    }
};

// Every batch row of I1 at the pharmacy, as "[batch] packs", and in the main store.
QStringList rowsOf(const char *sql) {
    QStringList rows;
    for (db::Result r = conn().query(QString::fromLatin1(sql)); r.next();) rows << QStringLiteral("[%1] %2").arg(r.value(0).toString()).arg(r.value(1).toInt());
    rows.sort();
    return rows;
}
QStringList pharmacyBatches() { return rowsOf("select Batch, Qty from BatchExpIssued where IssID = 1 and Code = 'I1'"); }
QStringList mainStoreBatches() { return rowsOf("select Batch, Qty + Bon from BatchExpiry where Code = 'I1'"); }

}  // namespace

class TestStoredBatches : public QObject {
    Q_OBJECT
    Desks desks;

private slots:
    void init() {
        testdb::fresh();
        purchtest::supplier(Supplier, QStringLiteral("Ferozsons"));
        purchtest::item(QStringLiteral("I1"), QStringLiteral("I1 tablets"), 1);
        desks.pid = saletest::patient(QStringLiteral("Amina"));
        saletest::visit(desks.pid, PrNo, saletest::OutPatient);
    }

    // A batch typed with blanks around it, or in another letter case, at any desk is the one
    // batch the purchase stored: each later desk stores and finds that row.
    void everyDeskStoresTheBatchTheSameWay_data() {
        QTest::addColumn<QString>("bought");
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QString>("sold");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<QString>("inStore");     // the batch's one row in the main store, as the purchase made it
        QTest::addColumn<QString>("atPharmacy");  // and at the pharmacy, as the issue made it
        QTest::newRow("as stored") << "B0" << "B0" << "B0" << "B0" << "B0" << "B0";
        QTest::newRow("a blank before, at the purchase") << " B0" << "B0" << "B0" << "B0" << "B0" << "B0";
        QTest::newRow("a blank after, at the purchase") << "B0 " << "B0" << "B0" << "B0" << "B0" << "B0";
        QTest::newRow("blanks doubled around, at the purchase") << "  B0  " << "B0" << "B0" << "B0" << "B0" << "B0";
        QTest::newRow("a tab after, at the purchase") << "B0\t" << "B0" << "B0" << "B0" << "B0" << "B0";
        QTest::newRow("blanks at the later desks") << "B0" << " B0" << "  B0" << "B0 " << "B0" << "B0";
        QTest::newRow("ASCII letters in another case") << "B0" << "b0" << "B0" << "b0" << "B0" << "b0";
    }
    void everyDeskStoresTheBatchTheSameWay() {
        QFETCH(QString, bought);
        QFETCH(QString, issued);
        QFETCH(QString, sold);
        QFETCH(QString, returned);
        QFETCH(QString, inStore);
        QFETCH(QString, atPharmacy);
        QCOMPARE(desks.threeAtThePharmacy(bought, issued, sold), QString());
        QCOMPARE(desks.giveBack(returned, 1), QString());
        QCOMPARE(mainStoreBatches(), QStringList{QStringLiteral("[%1] 5").arg(inStore)});
        QCOMPARE(pharmacyBatches(), QStringList{QStringLiteral("[%1] 4").arg(atPharmacy)});
        // Each document's line keeps the batch as its desk typed it, without the blanks.
        const QList<std::pair<const char *, QString>> lines{{"Purchase", bought}, {"IssueDet", issued}, {"Invoice", sold}, {"InvoiceR", returned}};
        for (const auto &[table, typed] : lines)
            QCOMPARE(rowsOf(qPrintable(QStringLiteral("select Batch, 0 from %1").arg(QLatin1String(table)))),
                     QStringList{QStringLiteral("[%1] 0").arg(typed.trimmed())});
    }

    // The pharmacy holds 3 packs of the batch bought; its row's batch is then stored otherwise.
    // A return lands on the row the server finds by the batch typed, or is refused as a batch
    // the pharmacy never held, nothing written: never accepted with the packs landing nowhere.
    void aReturnLandsOnTheRowItFoundOrIsRefused_data() {
        QTest::addColumn<QString>("bought");
        QTest::addColumn<QString>("stored");    // the pharmacy's row, as older data holds it
        QTest::addColumn<QString>("returned");
        QTest::addColumn<bool>("lands");        // where the server folds every letter's case
        QTest::addColumn<bool>("landsOnAscii"); // where it folds the ASCII letters only
        QTest::newRow("as bought") << "B0" << "B0" << "B0" << true << true;
        QTest::newRow("ASCII case") << "B0" << "b0" << "B0" << true << true;
        QTest::newRow("typed with blanks around") << "B0" << "B0" << " B0 " << true << true;
        QTest::newRow("stored with a blank after") << "B0" << "B0 " << "B0" << false << false;
        QTest::newRow("stored with blanks doubled after") << "B0" << "B0  " << "B0" << false << false;
        QTest::newRow("stored with a blank before") << "B0" << " B0" << "B0" << false << false;
        QTest::newRow("stored with blanks doubled before") << "B0" << "  B0" << "B0" << false << false;
        QTest::newRow("non-ASCII case, Latin") << "ÄB1" << "ÄB1" << "äb1" << true << false;
        QTest::newRow("non-ASCII case, Greek") << "ΣΑ1" << "ΣΑ1" << "σα1" << true << false;
    }
    void aReturnLandsOnTheRowItFoundOrIsRefused() {
        QFETCH(QString, bought);
        QFETCH(QString, stored);
        QFETCH(QString, returned);
        QFETCH(bool, lands);
        QFETCH(bool, landsOnAscii);
        QCOMPARE(desks.threeAtThePharmacy(bought, bought, bought), QString());
        // Written past the program's binding, which drops trailing blanks, as older data holds it.
        conn().executeDirect(QStringLiteral("update BatchExpIssued set Batch = '%1' where IssID = 1 and Code = 'I1'").arg(stored));
        QCOMPARE(pharmacyBatches(), QStringList{QStringLiteral("[%1] 3").arg(stored)});

        const QString refusal = desks.giveBack(returned, 1);
        if (db::caseFolding(conn()) == db::CaseFolding::Ascii) lands = landsOnAscii;
        if (lands) {
            QCOMPARE(refusal, QString());
            QCOMPARE(pharmacyBatches(), QStringList{QStringLiteral("[%1] 4").arg(stored)});
            QCOMPARE(saletest::intAt("select count(*) from InvoiceR"), 1);
        } else {
            QCOMPARE(refusal, QStringLiteral("I1 name (I1), batch %1: Item with given batch does not exist in record. Please correct Batch.")
                                  .arg(returned.trimmed()));
            QCOMPARE(pharmacyBatches(), QStringList{QStringLiteral("[%1] 3").arg(stored)});
            QCOMPARE(saletest::intAt("select count(*) from InvR"), 0);
            QCOMPARE(saletest::intAt("select count(*) from InvoiceR"), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestStoredBatches)
#include "tst_storedbatches.moc"
