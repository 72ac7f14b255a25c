// What a screen reader reads on the desks: each value label by the value it shows (the install
// kind, the totals, the net amount, the status), again after the screen changes it, with its
// caption as the description; the clickable marks and pictures by what they stand for; and on
// the later desks every label, button and frame title the screen rewrites, by its new text, and
// every picture button by what it does.
#include <QAbstractButton>
#include <QAccessible>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <optional>

#include "frame/core/session.h"
#include "frame/widgets/form.h"
#include "frame/widgets/screenopen.h"
#include "inpatient/wardfixtures.h"
#include "laboratory/laborders.h"
#include "staff/staffseed.h"
#include "frame/shell/frmLogin2.h"
#include "purchasing/screens/frmPurch.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/frmInvR.h"
#include "support/allmodules.h"
#include "support/pickentry.h"
#include "support/salefixtures.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using testsupport::child;

namespace {

QString spoken(QWidget *w, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(w);
    return read ? read->text(what) : QStringLiteral("<no interface>");
}

// The label is read as the text it shows and described by its caption.
void readsItsValue(QWidget *screen, const char *name, const QString &caption) {
    QLabel *label = child<QLabel>(screen, QString::fromLatin1(name));
    QVERIFY(label);
    QVERIFY2(!label->text().isEmpty(), name);
    QCOMPARE(spoken(label), label->text());
    QCOMPARE(spoken(label, QAccessible::Description), caption);
}

// What a label, button or frame shows, as plain words.
QString shownText(QWidget *w) {
    if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(w)) return frame->title();
    auto *label = qobject_cast<QLabel *>(w);
    if (!label) return {};
    if (label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Every label, button and frame of the screen with the text it shows.
QHash<QWidget *, QString> shownTexts(QWidget *screen) {
    QHash<QWidget *, QString> texts;
    for (QWidget *w : screen->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QGroupBox *>(w)) texts.insert(w, shownText(w));
    return texts;
}

// A screen of a later desk with what it needs in the database, opened, and a change made on it.
struct LaterDesk {
    std::function<QWidget *(testsupport::Workstation &)> open;
    std::function<void(QWidget *, testsupport::Workstation &)> change;
};

QWidget *openAs(testsupport::Workstation &ws, const QString &screen, const QList<frame::Right> &rights) {
    ws.actAs(7, rights);
    return frame::openScreen(screen);
}

LaterDesk laterDesk(const QString &name) {
    using R = frame::Right;
    if (name == "admission")
        return {[](testsupport::Workstation &ws) {
                    wardfixtures::seedWards();
                    return openAs(ws, "frmPatAdmission", {R::AdmissionView, R::AdmissionSave, R::AdmissionDiscount});
                },
                [](QWidget *w, testsupport::Workstation &) {
                    testsupport::click(w, "CmdClear");
                    testsupport::type(w, "Text3", "Amina Bibi");
                    testsupport::pickCode(w, "Combo4", 1);
                    testsupport::pickCode(w, "Combo8", 1);
                    testsupport::pickCode(w, "Combo9", 1);
                    testsupport::pickCode(w, "Combo10", 2);
                    testsupport::click(w, "cmdSave");
                }};
    if (name == "laboratory")
        return {[](testsupport::Workstation &ws) {
                    labfixture::seed();
                    labfixture::visit("PR-1", "Amina", ws.defaultMoment().date());
                    labfixture::receptionOrder("PR-1", {"A"}, ws.defaultMoment().date());
                    return openAs(ws, "frmLabSample", {R::LabCollectionView, R::LabCollectionSave});
                },
                [](QWidget *w, testsupport::Workstation &) { salescreen::typeEnter(w, "txtSearch", "1"); }};
    if (name == "staff")
        return {[](testsupport::Workstation &ws) {
                    stafftest::seedMasters();
                    stafftest::addEmployee("Ali Raza");
                    return openAs(ws, "frmStaffAtt", {R::StaffAttendance});
                },
                [](QWidget *w, testsupport::Workstation &) {
                    testsupport::child<QDateEdit>(w, "DTP")->setDate(QDate(2024, 3, 1));
                }};
    return {[](testsupport::Workstation &ws) { return openAs(ws, "frmDataSetting", {R::BackupDatabase}); },
            [](QWidget *w, testsupport::Workstation &ws) {
                static QTemporaryDir folder;
                ws.ui.fileNames << folder.path();
                testsupport::click(w, "Command8");
            }};
}

const QList<frame::Right> CounterRights{frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount};

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("STORE-PC"));
    }
    void cleanup() { ws.reset(); }

    void loginReadsTheInstallKind_data() {
        QTest::addColumn<bool>("serverInstall");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server") << true << "Server";
        QTest::newRow("client") << false << "Client";
    }
    void loginReadsTheInstallKind() {
        QFETCH(bool, serverInstall);
        QFETCH(QString, kind);
        ws->setDatabaseUpdate([](db::Connection &) {});
        ws->serverInstall = serverInstall;
        frame::frmLogin2 *w = ws->start();
        QVERIFY(w);
        QCOMPARE(spoken(child<QLabel>(w, "Label7")), kind);
        QCOMPARE(spoken(child<QLabel>(w, "Label7"), QAccessible::Description), QStringLiteral("Install kind"));
        readsItsValue(w, "Label9", QStringLiteral("Version"));
        readsItsValue(w, "Label10", QStringLiteral("Time"));
        // The picture beside it and the exit mark show no words of their own.
        QCOMPARE(spoken(child<QLabel>(w, "Image1")), QStringLiteral("Install kind"));
        QCOMPARE(spoken(child<QLabel>(w, "Label8")), QStringLiteral("Exit"));
    }

    void purchaseDeskReadsItsTotal() {
        stocktest::item("AMX", "Amoxil");
        stocktest::conn().execute("update Stock set Retail = 100, CDisc = 10, TP = 90, Stax = 1.5, Disc = 10 where Code = 'AMX'");
        stocktest::conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Ferozsons', 'Lahore')");
        ws->actAs(7, {frame::Right::StoreSave, frame::Right::StoreReport});
        auto w = std::make_unique<purchasing::frmPurch>();
        w->show();
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
        readsItsValue(w.get(), "Label6", QStringLiteral("Status"));
        QCOMPARE(spoken(child<QLabel>(w.get(), "Image3")), QStringLiteral("List all suppliers"));
        const QString before = child<QLabel>(w.get(), "Label3")->text();

        salescreen::typeEnter(w.get(), "Text1", "7");
        salescreen::typeEnter(w.get(), "txtCode", "AMX");
        salescreen::typeEnter(w.get(), "txtBatch", "B1");
        for (const char *box : {"DTP", "txtRetail", "txtCdisc", "txtTP"}) salescreen::enter(w.get(), QString::fromLatin1(box));
        salescreen::typeEnter(w.get(), "txtQty", "10");
        salescreen::typeEnter(w.get(), "txtBonus", "0");
        salescreen::enter(w.get(), "txtDisc");
        QVERIFY2(child<QLabel>(w.get(), "Label3")->text() != before, qPrintable(ws->ui.lastMessage()));
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
    }

    void saleDesksReadTheirAmounts_data() {
        QTest::addColumn<bool>("isReturn");
        QTest::newRow("sale") << false;
        QTest::newRow("sale return") << true;
    }
    void saleDesksReadTheirAmounts() {
        QFETCH(bool, isReturn);
        testsupport::seedUser(7, "amina");
        const qint64 pid = saletest::patient("Amina");
        saletest::visit(pid, "202403-00001", saletest::OutPatient);
        saletest::counterItem("A1", "Alpha", 10, 1, "100", "80");
        saletest::counterBatch("A1", "B1", 5, 0, "100", "80");
        ws->actAs(7, CounterRights);
        saletest::signInAtCounter();
        std::unique_ptr<QWidget> w;
        if (isReturn) w = std::make_unique<sales::frmInvR>();
        else w = std::make_unique<sales::frmInv>();
        w->show();
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
        readsItsValue(w.get(), "Label16", QStringLiteral("Net Amount"));
        readsItsValue(w.get(), "Label6", QStringLiteral("Status"));

        salescreen::typeEnter(w.get(), "Text1", QString::number(pid));
        salescreen::typeLine(w.get(), "A1", 2, 0);
        QCOMPARE(child<QLabel>(w.get(), "Label3")->text(), QStringLiteral("200.00"));
        readsItsValue(w.get(), "Label3", QStringLiteral("Total"));
        QVERIFY(child<QLabel>(w.get(), "Label16")->text().startsWith(QStringLiteral("200")));
        readsItsValue(w.get(), "Label16", QStringLiteral("Net Amount"));
        readsItsValue(w.get(), "Label6", QStringLiteral("Status"));
    }

    // Each later desk, after a change: a label, button or frame whose text the screen rewrote is
    // read by what it now shows, not by what it showed when the screen was built.
    void laterDesksReadWhatTheyNowShow_data() {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("rewritten");  // one control the change is known to rewrite
        QTest::newRow("admission") << "admission" << "WB12";
        QTest::newRow("laboratory") << "laboratory" << "lblDay";
        QTest::newRow("staff") << "staff" << "Label11";
        QTest::newRow("upkeep") << "upkeep" << "Label2";
    }
    void laterDesksReadWhatTheyNowShow() {
        QFETCH(QString, desk);
        QFETCH(QString, rewritten);
        const LaterDesk d = laterDesk(desk);
        QWidget *w = d.open(*ws);
        QVERIFY(w);
        const QHash<QWidget *, QString> before = shownTexts(w);
        d.change(w, *ws);
        const QHash<QWidget *, QString> after = shownTexts(w);
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) == it.value() || it.value().trimmed().isEmpty()) continue;
            changed << it.key()->objectName();
            QCOMPARE(frame::accessibleText(spoken(it.key())), frame::accessibleText(it.value()));
        }
        QVERIFY2(changed.contains(rewritten), qPrintable(changed.join(u',') + u' ' + ws->ui.lastMessage()));
        // A button of the screen's that shows a picture instead of words is read by what it does
        // (a grid's corner button has no name and nothing to say).
        for (QAbstractButton *button : w->findChildren<QAbstractButton *>())
            if (button->text().isEmpty() && !button->objectName().isEmpty())
                QVERIFY2(!spoken(button).isEmpty(), qPrintable(button->objectName()));
        delete w;
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
