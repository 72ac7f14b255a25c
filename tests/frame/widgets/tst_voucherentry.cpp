// The voucher entry the ledger screens share: the amount boxes reset each other, Add waits
// for a change, Remove renumbers and lowers the totals.
#include <QTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <optional>

#include "frame/widgets/voucherentry.h"
#include "support/chosenrow.h"
#include "support/screen.h"

class TestVoucherEntry : public QObject {
    Q_OBJECT

    std::optional<testsupport::ScriptedUi> m_ui;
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
        m_ui.emplace();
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
    void cleanup() {
        qDeleteAll(m_screen.findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        m_screen.hide();  // shown again, it shows the next case's controls
        m_ui.reset();
    }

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
        m_entry->RemoveLedgerLine();   // nothing left: nothing is chosen, and said so
        QCOMPARE(m_entry->lineCount(), 0);
        QCOMPARE(m_ui->lastMessage(), frame::nothingChosenText());
    }

    // Remove takes out only the line its user chose: once the lines were cleared and typed
    // again, or once its line is out, none is chosen, whatever line the list makes current by
    // itself: said so, and every line stays.
    void removeTakesOnlyTheChosenLine_data() {
        QTest::addColumn<bool>("byKeys");       // the second line chosen with the arrow keys, the focus then Tabbed on; else clicked
        QTest::addColumn<QString>("since");     // after the second line was chosen: "", "clear" (typed again), "remove"
        QTest::addColumn<bool>("removes");
        QTest::addColumn<QStringList>("left");  // the explanations left, in order
        QTest::newRow("clicked") << false << "" << true << QStringList{"first", "third"};
        QTest::newRow("chosen with the keys, Tab on") << true << "" << true << QStringList{"first", "third"};
        QTest::newRow("the lines cleared and typed again since") << false << "clear" << false << QStringList{"first", "second", "third"};
        QTest::newRow("its line removed already") << false << "remove" << false << QStringList{"first", "third"};
    }
    void removeTakesOnlyTheChosenLine() {
        QFETCH(bool, byKeys);
        QFETCH(QString, since);
        QFETCH(bool, removes);
        const auto typeThree = [this] {
            add("first", "100", "0");
            add("second", "0", "30");
            add("third", "0", "70");
        };
        m_screen.show();
        typeThree();
        if (byKeys) {
            // The list is one stop: Tab onto it, Down, Down, Up from the line it makes current,
            // and Tab leaves it at once with that line kept.
            m_screen.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&m_screen));
            m_text->setFocus();
            QVERIFY(testsupport::tabTo(m_grid));
            testsupport::pressOnFocus(Qt::Key_Down);
            testsupport::pressOnFocus(Qt::Key_Down);
            testsupport::pressOnFocus(Qt::Key_Up);
            testsupport::pressOnFocus(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != m_grid);
        } else {
            testsupport::clickRow(m_grid, 2);
        }
        if (since == "clear") {
            m_entry->clearLines();
            typeThree();
        }
        if (since == "remove") m_entry->RemoveLedgerLine();
        const qsizetype asked = m_ui->questions.size(), said = m_ui->messages.size();
        m_entry->RemoveLedgerLine();
        testsupport::checkDeleteTold(*m_ui, asked, said, removes, false);
        QStringList left;
        for (const frame::VoucherLine &line : m_entry->lines()) left << line.explanation;
        QTEST(left, "left");
        QCOMPARE(m_grid->rowCount(), left.size());
    }

    void largeTotalsAreGrouped() {
        add("big", "1234567.5", "0");
        QCOMPARE(m_debits->text(), QStringLiteral("1,234,567.50"));
    }
};

QTEST_MAIN(TestVoucherEntry)
#include "tst_voucherentry.moc"
