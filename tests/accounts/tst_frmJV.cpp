// The general voucher driven by control name: Add's refusals, the Save refusals, a saved
// voucher's journal lines, and no voucher twice.
#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "accounts/chartstore.h"
#include "accounts/screens/frmJV.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/voucherentry.h"
#include "platform/db/connection.h"
#include "support/boxentry.h"
#include "support/otherdesk.h"
#include "support/postings.h"
#include "support/previews.h"
#include "support/printedtexts.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Chooses the title by its number in the main-head and sub-account lists.
void choose(QWidget *jv, int head, int title) {
    auto *heads = child<QComboBox>(jv, "Combo1");
    heads->setCurrentIndex(heads->findText(QString::number(head), Qt::MatchStartsWith));
    auto *titles = child<QComboBox>(jv, "Combo2");
    titles->setCurrentIndex(titles->findText(QString::number(title), Qt::MatchStartsWith));
}

void addLine(QWidget *jv, int head, int title, const QString &explanation, const QString &debit, const QString &credit) {
    choose(jv, head, title);
    type(jv, "txt_exp", explanation);
    type(jv, "txtdr", debit);
    type(jv, "txtcr", credit);   // typing the credit resets the debit: type the one that counts last
    if (credit == QLatin1String("0")) type(jv, "txtdr", debit);
    click(jv, "cmd_Add");
}

// Whether the sub-account list offers the title.
bool offers(QWidget *jv, int title) {
    return child<QComboBox>(jv, "Combo2")->findText(QString::number(title) + QStringLiteral("      "), Qt::MatchStartsWith) >= 0;
}

// The lines of the voucher being typed.
int typedLines(QWidget *jv) { return jv->findChild<frame::VoucherEntry *>()->lineCount(); }

// The journal's columns a general voucher writes.
const QStringList JournalColumns{"AccTID", "LOC", "RNDT", "RefID", "PerID", "PRNo", "TmpRNDT", "SnID", "TrDate", "Description", "DR", "CR", "UID"};

}  // namespace

class TestFrmJV : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;
    std::unique_ptr<accounts::frmJV> m_jv;

private slots:
    void init() {
        testdb::fresh();
        m_ws.emplace();
        testsupport::seedUser(3, "amina", {Right::AccountsView, Right::AccountsSave, Right::AccountsReport});
        m_ws->actAs(3, {Right::AccountsView, Right::AccountsSave, Right::AccountsReport});
        m_jv = std::make_unique<accounts::frmJV>();
        m_ws->ui.clear();
    }
    void cleanup() {
        m_jv.reset();
        m_ws.reset();
    }

    void addRefusals_data() {
        QTest::addColumn<bool>("titleChosen");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no title") << false << "10" << "0" << "Please select the appropriate account" << "Dorvane.....";
        QTest::newRow("both nought") << true << "0" << "0" << "Please enter valid values of Debit and Credit" << "Accounts";
        QTest::newRow("both empty") << true << "" << "" << "Please enter valid values of Debit and Credit" << "Accounts";
    }
    void addRefusals() {
        QFETCH(bool, titleChosen);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (titleChosen) choose(m_jv.get(), frame::AssetsHead, frame::CashAccount);
        else child<QComboBox>(m_jv.get(), "Combo2")->setCurrentIndex(-1);
        child<QLineEdit>(m_jv.get(), "txtdr")->setText(debit);
        child<QLineEdit>(m_jv.get(), "txtcr")->setText(credit);
        click(m_jv.get(), "cmd_Add");
        QCOMPARE(m_ws->ui.lastMessage(), text);
        QCOMPARE(m_ws->ui.messages.last().title, title);
        QCOMPARE(typedLines(m_jv.get()), 0);
    }

    void bothAmountsAreRefused() {
        // The boxes reset each other when typed; a line holding both can only come from code.
        choose(m_jv.get(), frame::AssetsHead, frame::CashAccount);
        auto *debit = child<QLineEdit>(m_jv.get(), "txtdr");
        const QSignalBlocker quiet(debit);
        debit->setText("5");
        child<QLineEdit>(m_jv.get(), "txtcr")->blockSignals(true);
        child<QLineEdit>(m_jv.get(), "txtcr")->setText("5");
        click(m_jv.get(), "cmd_Add");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Please enter either in Debit or in Credit"));
    }

    void linesAreNumberedAndAnEmptyExplanationIsADash() {
        addLine(m_jv.get(), frame::AssetsHead, frame::CashAccount, "", "100", "0");
        addLine(m_jv.get(), frame::RevenueHead, frame::SalesAccount, "sold", "0", "60");
        addLine(m_jv.get(), frame::RevenueHead, frame::SalesAccount, "sold more", "0", "40");
        auto *lines = child<QTableWidget>(m_jv.get(), "lv_tr");
        QCOMPARE(lines->item(0, 3)->text(), QStringLiteral("-"));
        lines->selectRow(1);
        click(m_jv.get(), "cmd_Remove");
        QCOMPARE(lines->rowCount(), 2);
        QCOMPARE(lines->item(1, 0)->text(), QStringLiteral("2."));
        QCOMPARE(lines->item(1, 3)->text(), QStringLiteral("sold more"));
        QCOMPARE(child<QLabel>(m_jv.get(), "lbl_dr")->text(), QStringLiteral("100.00"));
        QCOMPARE(child<QLabel>(m_jv.get(), "lbl_cr")->text(), QStringLiteral("40.00"));
    }

    void saveRefusals_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("text");
        QTest::newRow("unbalanced by a cent") << "99.99" << "Transaction is invalid. Credit is not equal to debit. Please re-check.";
        QTest::newRow("no lines") << "" << "Please enter some transaction to save.";
    }
    void saveRefusals() {
        QFETCH(QString, credit);
        QFETCH(QString, text);
        if (!credit.isEmpty()) {
            addLine(m_jv.get(), frame::AssetsHead, frame::CashAccount, "in", "100", "0");
            addLine(m_jv.get(), frame::RevenueHead, frame::SalesAccount, "out", "0", credit);
        }
        click(m_jv.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), text);
        QCOMPARE(testsupport::postings(JournalColumns), QStringList());
    }

    // What an amount box shows is what its line stores, or Add names the box: an amount its
    // column cannot hold is never posted as another one (eighteen nines once went in as
    // 77662796314522416), and a sign or an exponent pasted is never posted.
    void anAmountBeyondTheColumnIsRefusedByName() {
        choose(m_jv.get(), frame::AssetsHead, frame::CashAccount);
        type(m_jv.get(), "txtdr", QString(18, u'9'));
        QCOMPARE(child<QLineEdit>(m_jv.get(), "txtdr")->text(), QString(18, u'9'));
        click(m_jv.get(), "cmd_Add");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Debit: the amount is too large to be stored."));
        QCOMPARE(typedLines(m_jv.get()), 0);
        QVERIFY(child<QLineEdit>(m_jv.get(), "txtdr")->hasFocus() || !QApplication::focusWidget());
        // Thirteen whole digits and the cents are what every backend stores to the cent: that line is taken whole.
        type(m_jv.get(), "txtdr", "9999999999999.99");
        click(m_jv.get(), "cmd_Add");
        QCOMPARE(child<QTableWidget>(m_jv.get(), "lv_tr")->item(0, 4)->text(), QStringLiteral("9999999999999.99"));
        QCOMPARE(m_jv->findChild<frame::VoucherEntry *>()->lines().first().debit, db::Money::storedMaximum());
    }

    void aPastedAmountIsTakenOnlyAsTheBoxTakesIt_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("refusal");   // Add's words once the text reached the box past it
        QTest::newRow("a minus sign") << "-5" << "Debit: the amount cannot be below 0.";
        QTest::newRow("an exponent") << "1e3" << "Debit: \"1e3\" is not a number.";
        QTest::newRow("two points") << "12.5.3" << "Debit: \"12.5.3\" is not a number.";
        QTest::newRow("a comma inside a number") << "1,5" << "Debit: \"1,5\" is not a number.";
    }
    void aPastedAmountIsTakenOnlyAsTheBoxTakesIt() {
        QFETCH(QString, pasted);
        QFETCH(QString, refusal);
        choose(m_jv.get(), frame::AssetsHead, frame::CashAccount);
        auto *debit = child<QLineEdit>(m_jv.get(), "txtdr");
        if (!testsupport::pasteInto(debit, pasted)) QSKIP("no clipboard on this platform");
        // A letter pasted is not taken; the marks of a number are, for Add to name them.
        QCOMPARE(debit->text(), pasted == QLatin1String("1e3") ? QStringLiteral("0") : pasted);
        // Put in through the accessibility interface, the text reaches the box: Add names it.
        testsupport::replaceAccessibly(debit, pasted);
        QCOMPARE(debit->text(), pasted);
        click(m_jv.get(), "cmd_Add");
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Invalid entry"));
        QCOMPARE(typedLines(m_jv.get()), 0);
        // A grouped amount pasted is the amount it shows.
        QVERIFY(testsupport::pasteInto(debit, QStringLiteral("1,250.50")));
        QCOMPARE(debit->text(), QStringLiteral("1,250.50"));
        click(m_jv.get(), "cmd_Add");
        QCOMPARE(m_jv->findChild<frame::VoucherEntry *>()->lines().first().debit, db::Money::fromCents(125050));
    }

    // A title the chart deleted while the voucher was typed: nothing is posted, the refusal names
    // it, the line naming it is the one Remove takes, and the list no longer offers it.
    void aTitleDeletedMeanwhileIsRefused() {
        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (502, ?, 'Repairs', '.', 0)",
                       {frame::ExpensesHead});
        m_jv = std::make_unique<accounts::frmJV>();
        addLine(m_jv.get(), frame::AssetsHead, frame::CashAccount, "cash", "0", "100");
        addLine(m_jv.get(), frame::ExpensesHead, 502, "repairs", "100", "0");
        QVERIFY(offers(m_jv.get(), 502));
        QVERIFY(testsupport::atOtherDesk([](db::Connection &desk) { return accounts::ChartStore(desk).deleteTitle(502, frame::Shown::typedAlone()); }).removed);

        click(m_jv.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Account title 502 Repairs does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Accounts"));
        QCOMPARE(testsupport::postings(JournalColumns), QStringList());
        QVERIFY(!offers(m_jv.get(), 502));
        QVERIFY(child<QPushButton>(m_jv.get(), "CmdSave")->isEnabled());
        click(m_jv.get(), "cmd_Remove");
        QCOMPARE(child<QTableWidget>(m_jv.get(), "lv_tr")->item(0, 1)->text(), QString::number(frame::CashAccount));
        QCOMPARE(typedLines(m_jv.get()), 1);
    }

    void aSavedVoucherPostsItsLinesOnce() {
        child<QDateEdit>(m_jv.get(), "DT1")->setDate(QDate(2020, 1, 1));   // shown only
        addLine(m_jv.get(), frame::AssetsHead, frame::CashAccount, "the owner's cash", "250.50", "0");
        addLine(m_jv.get(), frame::RevenueHead, frame::SalesAccount, "", "0", "250.50");
        click(m_jv.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        QVERIFY(!child<QPushButton>(m_jv.get(), "CmdSave")->isEnabled());
        QCOMPARE(typedLines(m_jv.get()), 2);   // kept until Reset

        // Both lines under the token the screen shows, by user 3 on the workstation's day.
        const QString token = child<QLabel>(m_jv.get(), "LbRndt")->text();
        QCOMPARE(token.size(), 20);
        const QString today = testsupport::Workstation::defaultMoment().date().toString(Qt::ISODate);
        const auto posted = [&](int title, const QString &text, const QString &dr, const QString &cr) {
            return testsupport::posted({title, 0, token, 0, 0, "00", "..", 0, today, text, dr, cr, 3});
        };
        const QStringList voucher{posted(frame::CashAccount, "the owner's cash", "250.50", "0.00"),
                                  posted(frame::SalesAccount, "-", "0.00", "250.50")};
        QCOMPARE(testsupport::postings(JournalColumns), voucher);
        QCOMPARE(child<QTableWidget>(m_jv.get(), "MSTrD")->rowCount(), 2);

        click(m_jv.get(), "cmd_Reset");
        QVERIFY(child<QPushButton>(m_jv.get(), "CmdSave")->isEnabled());
        QCOMPARE(typedLines(m_jv.get()), 0);
        QCOMPARE(testsupport::postings(JournalColumns), voucher);
    }

    // An explanation as long as its column holds prints whole on "Transaction details": it
    // wraps within its column and its line grows, clear of the amounts and the next line.
    void aLongExplanationPrintsWholeOnTheListing() {
        const QString explanation = QStringLiteral("Paid to the contractor for the repair of the roof of ward ").repeated(5).left(255).trimmed();
        addLine(m_jv.get(), frame::AssetsHead, frame::CashAccount, explanation, "250.50", "0");
        addLine(m_jv.get(), frame::RevenueHead, frame::SalesAccount, "sale", "0", "250.50");
        click(m_jv.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        QCOMPARE(conn().scalar("select Description from AccTransactions where DR > 0").toString(), explanation);
        report::hidePreview("rptTranDetails");
        click(m_jv.get(), "Command2");
        const report::Document *listing = testsupport::previewed("rptTranDetails");
        QVERIFY(listing);
        const QStringList faults = testsupport::printFaults(*listing, "Text6", explanation);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(listing->texts("Text7"), (QStringList{"0.00", "250.50"}));
        for (const report::Primitive *p : listing->items("Text6")) QCOMPARE(p->font.size, 9.0);
        const QStringList missing = testsupport::linesMissingFromPdf(*listing, "Text6", m_ws->folder() + QStringLiteral("listing.pdf"));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

QTEST_MAIN(TestFrmJV)
#include "tst_frmJV.moc"
