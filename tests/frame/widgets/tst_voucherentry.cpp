// The voucher entry the ledger screens share: the amount boxes reset each other, Add waits
// for a change, Remove renumbers and lowers the totals.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "frame/widgets/voucherentry.h"
#include "support/screen.h"

class TestVoucherEntry : public QObject {
    Q_OBJECT

    QWidget m_screen;
    QLineEdit *m_text = nullptr, *m_debit = nullptr, *m_credit = nullptr;
    QPushButton *m_add = nullptr;
    frame::VoucherEntry *m_entry = nullptr;
    QTableWidget *m_grid = nullptr;               // the entry's lines, lv_tr
    QLabel *m_debits = nullptr, *m_credits = nullptr;  // its totals, lbl_dr and lbl_cr
    bool m_mayAdd = true;

    void add(const QString &explanation, const QString &debit, const QString &credit) {
        m_text->setText(explanation);
        m_debit->setText(debit);
        if (credit != QLatin1String("0")) m_credit->setText(credit);
        m_entry->addLine(107, QStringLiteral(" Cash "), 0, explanation);
    }

private slots:
    void init() {
        m_text = new QLineEdit(&m_screen);
        m_debit = new QLineEdit(&m_screen);
        m_credit = new QLineEdit(&m_screen);
        m_add = new QPushButton(&m_screen);
        m_mayAdd = true;
        m_entry = new frame::VoucherEntry(&m_screen, frame::VoucherEntry::Controls().explanation(m_text).debit(m_debit).credit(m_credit)
                                                         .add(m_add).partyColumn(true).explanationEnablesAdd(false));
        m_entry->setAddGate([this] { return m_mayAdd; });
        m_grid = testsupport::child<QTableWidget>(m_entry, QStringLiteral("lv_tr"));
        m_debits = testsupport::child<QLabel>(m_entry, QStringLiteral("lbl_dr"));
        m_credits = testsupport::child<QLabel>(m_entry, QStringLiteral("lbl_cr"));
    }
    void cleanup() { qDeleteAll(m_screen.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)); }

    void theAmountBoxesResetEachOther() {
        m_debit->setText("40");
        QCOMPARE(m_credit->text(), QStringLiteral("0"));
        m_credit->setText("15");
        QCOMPARE(m_debit->text(), QStringLiteral("0"));
        QCOMPARE(m_entry->credit(), db::Money::fromUnits(15));
    }

    void addWaitsForAChangeThroughTheGate() {
        add("a", "10", "0");
        QVERIFY(!m_add->isEnabled());
        m_text->setText("explanation only");
        QVERIFY(!m_add->isEnabled());   // the ledgers enable Add on the amounts
        m_mayAdd = false;
        m_debit->setText("5");
        QVERIFY(!m_add->isEnabled());
        m_mayAdd = true;
        m_credit->setText("5");
        QVERIFY(m_add->isEnabled());
    }

    void removeRenumbersAndLowersTheTotals() {
        add("first", "100", "0");
        add("second", "0", "30");
        add("third", "0", "70");
        QCOMPARE(m_grid->item(1, 3)->text(), QStringLiteral("0"));   // the party column
        m_grid->selectRow(1);
        m_entry->RemoveLedgerLine();
        QCOMPARE(m_grid->rowCount(), 2);
        QCOMPARE(m_grid->item(1, 0)->text(), QStringLiteral("2."));
        QCOMPARE(m_grid->item(1, 4)->text(), QStringLiteral("third"));
        QCOMPARE(m_credits->text(), QStringLiteral("70.00"));
        QCOMPARE(m_entry->lines().at(1).explanation, QStringLiteral("third"));
        m_grid->selectRow(0);
        m_entry->RemoveLedgerLine();
        m_grid->selectRow(0);
        m_entry->RemoveLedgerLine();
        QCOMPARE(m_entry->lineCount(), 0);
        QCOMPARE(m_debits->text(), QStringLiteral("0.00"));
        m_entry->RemoveLedgerLine();   // nothing left: nothing happens
        QCOMPARE(m_entry->lineCount(), 0);
    }

    void largeTotalsAreGrouped() {
        add("big", "1234567.5", "0");
        QCOMPARE(m_debits->text(), QStringLiteral("1,234,567.50"));
    }
};

QTEST_MAIN(TestVoucherEntry)
#include "tst_voucherentry.moc"
