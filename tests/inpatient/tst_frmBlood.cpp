// The blood donors of an admission through "Blood Donation" on the admission desk: serials
// per PR number taken by the save, a loaded donor rewritten, blank defaults, the two required
// boxes, delete, newest first, and the desk's donor lists refilled when the screen closes.
#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/data/recordread.h"
#include "frame/widgets/flexgrid.h"
#include "inpatient/blooddonors.h"
#include "inpatient/screens/frmBlood.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

inpatient::frmBlood *bloodScreen() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<inpatient::frmBlood *>(w); screen && screen->isVisible()) return screen;
    return nullptr;
}

// "serial:name:address:cnic:contact:managed by:group" of the PR number's donors.
QStringList donors(const QString &prNo) {
    QStringList out;
    db::Result r = conn().query("select SNO, DName, Address, CNIC, CONTACT, ManagedBy, BloodGroup from BloodDonation where PRNO = ? order by SNO",
                                {prNo});
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i) cells << r.value(i).toString();
        out << cells.join(u':');
    }
    return out;
}

void enter(QWidget *w, const QString &name, const QString &address, const QString &managedBy) {
    type(w, "txtName", name);
    type(w, "txtAddress", address);
    type(w, "txtManagedBy", managedBy);
    click(w, "cmdSave");
}

QStringList gridSerials(QWidget *w) {
    auto *grid = child<frame::FlexGrid>(w, "MSBlood");
    QStringList out;
    for (int row = 1; row < grid->Rows(); ++row) out << grid->TextMatrix(row, 1);
    return out;
}

}  // namespace

class TestFrmBlood : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

    // The admission desk with the admission loaded and "Blood Donation" pressed.
    inpatient::frmBlood *openDonors(inpatient::frmPatAdmission *w) {
        click(w, "cmdBDon");
        inpatient::frmBlood *screen = bloodScreen();
        if (screen) screen->setAttribute(Qt::WA_DeleteOnClose);
        return screen;
    }
    // The same with donor Imran entered and saved, and the entry cleared for the next donor.
    inpatient::frmBlood *openDonorsWithImran(inpatient::frmPatAdmission *w) {
        inpatient::frmBlood *s = openDonors(w);
        if (!s) return nullptr;
        enter(s, "Imran", "Street 1", "Sister Rubina");
        click(s, "cmdNew");
        return s;
    }

private slots:
    void init() {
        openDesk();
    }
    void cleanup() {
        if (inpatient::frmBlood *s = bloodScreen()) s->close();
        ws.reset();
    }

    void opensWithThePatient() {
        const qint64 sno = chargedesk::admitted();
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonors(w.get());
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Blood Donation"));
        QVERIFY(s->isModal() || s->windowModality() != Qt::NonModal);
        QCOMPARE(child<QLabel>(s, "lblPRNO")->text(), chargedesk::prOf(sno));
        QCOMPARE(child<QLabel>(s, "lblName")->text(), QStringLiteral("Amina Bibi"));
        QCOMPARE(child<QComboBox>(s, "cboBloodGroup")->currentText(), QStringLiteral("B+ive"));
        QCOMPARE(child<QComboBox>(s, "cboBloodGroup")->count(), 9);
        QCOMPARE(child<QLineEdit>(s, "txtSNo")->text(), QStringLiteral("1"));
        QCOMPARE(child<QDateEdit>(s, "dtpDate")->date(), chargedesk::Today);
    }

    // Serials count within the PR number; the save takes it, so a serial shown before another
    // desk saved is not overwritten; blanks get their defaults; newest first in the grid.
    void serialsAndDefaults() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        const QString other = chargedesk::prOf(chargedesk::admitted(inpatient::AdmissionType::General, 2));
        conn().execute("insert into BloodDonation (PRNO, SNO, DName, ManagedBy) values (?, 1, 'Someone', 'Nurse'), (?, 2, 'Else', 'Nurse')",
                       {other, other});
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonors(w.get());
        QCOMPARE(child<QLineEdit>(s, "txtSNo")->text(), QStringLiteral("1"));
        // Another desk adds the first donor of this PR number meanwhile.
        inpatient::BloodDonorStore().save({pr, 0, chargedesk::Today, "Early", "", "", "", "Ward", "O+ive"});
        enter(s, "Imran", "", "Sister Rubina");
        click(s, "cmdNew");
        QCOMPARE(child<QLineEdit>(s, "txtSNo")->text(), QStringLiteral("3"));
        enter(s, "Kamran", "House 4", "Dr Saba");
        QCOMPARE(donors(pr), (QStringList{"1:Early:..:000:00:Ward:O+ive", "2:Imran:..:000:00:Sister Rubina:B+ive",
                                          "3:Kamran:House 4:000:00:Dr Saba:B+ive"}));
        QCOMPARE(donors(other).size(), 2);
        QCOMPARE(gridSerials(s), (QStringList{"3", "2", "1"}));
    }

    // A donor loaded from the grid (button or double-click) is rewritten by Save, not added.
    void loadedDonorRewritten_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("load button") << false;
        QTest::newRow("double-click") << true;
    }
    void loadedDonorRewritten() {
        QFETCH(bool, doubleClick);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonorsWithImran(w.get());
        QVERIFY(s);
        enter(s, "Kamran", "House 4", "Dr Saba");
        auto *grid = child<frame::FlexGrid>(s, "MSBlood");
        grid->setCurrentCell(1, 3);  // the older donor, second in the grid
        if (doubleClick) emit grid->cellDoubleClicked(1, 3);
        else click(s, "cmdLoad");
        QCOMPARE(child<QLineEdit>(s, "txtSNo")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(s, "txtName")->text(), QStringLiteral("Imran"));
        QCOMPARE(child<QLineEdit>(s, "txtAddress")->text(), QStringLiteral("Street 1"));
        type(s, "txtContact", "0300-1234567");
        click(s, "cmdSave");
        QCOMPARE(donors(pr), (QStringList{"1:Imran:Street 1:000:0300-1234567:Sister Rubina:B+ive", "2:Kamran:House 4:000:00:Dr Saba:B+ive"}));
    }

    // A donor loaded from the grid; another desk changes or deletes it, or discharges the
    // admission, meanwhile: Save is refused with the reason, nothing is written, and the donor is
    // shown as stored (a new donor's entry when it is gone).
    void aLoadedDonorChangedElsewhere_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("renamed") << "update BloodDonation set DName = 'Imran Ali' where SNO = 1" << frame::changedRecordText("Donor 1", {"Name"})
                                 << "Imran Ali";
        QTest::newRow("deleted") << "delete from BloodDonation where SNO = 1" << frame::goneRecordText("Donor 1") << "";
        QTest::newRow("the admission discharged") << "discharge" << inpatient::DischargedText << "Imran";
    }
    void aLoadedDonorChangedElsewhere() {
        QFETCH(QString, meanwhile);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonorsWithImran(w.get());
        QVERIFY(s);
        child<frame::FlexGrid>(s, "MSBlood")->setCurrentCell(0, 3);
        click(s, "cmdLoad");
        QCOMPARE(child<QLineEdit>(s, "txtName")->text(), QStringLiteral("Imran"));
        type(s, "txtContact", "0300-1234567");
        QVERIFY(chargedesk::meanwhileAtAnotherDesk(sno, meanwhile));
        const QStringList stored = donors(pr);
        click(s, "cmdSave");
        QTEST(ws->ui.lastMessage(), "message");
        QCOMPARE(donors(pr), stored);
        QTEST(child<QLineEdit>(s, "txtName")->text(), "shown");
        QCOMPARE(gridSerials(s).size(), stored.size());
    }

    void requiredBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("managedBy");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << "" << "Nurse" << "Enter donar name please." << "Donar" << "txtName";
        QTest::newRow("no managed by") << "Imran" << "  " << "Enter Manged by name please." << "Managed By" << "txtManagedBy";
    }
    void requiredBoxes() {
        QFETCH(QString, name);
        QFETCH(QString, managedBy);
        QFETCH(QString, focus);
        const qint64 sno = chargedesk::admitted();
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonors(w.get());
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        enter(s, name, "", managedBy);
        QTEST(ws->ui.lastMessage(), "message");
        QTEST(ws->ui.messages.last().title, "title");
        QCOMPARE(count("select count(*) from BloodDonation"), 0);
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(s, focus));
    }

    void deleteAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAsks() {
        QFETCH(bool, yes);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonors(w.get());
        enter(s, "Imran", "", "Nurse");
        click(s, "cmdNew");
        enter(s, "Kamran", "", "Nurse");
        child<frame::FlexGrid>(s, "MSBlood")->setCurrentCell(0, 3);  // the newest
        ws->ui.answers << (yes ? ui::Answer::Yes : ui::Answer::No);
        click(s, "cmdDelete");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to delete the selected record?"));
        QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Delete?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(donors(pr).size(), yes ? 1 : 2);
        QCOMPARE(gridSerials(s).size(), yes ? 1 : 2);
        if (yes) {
            // The highest serial is handed out again.
            click(s, "cmdNew");
            QCOMPARE(child<QLineEdit>(s, "txtSNo")->text(), QStringLiteral("2"));
        }
    }

    // A donor deleted after another desk discharged and settled the admission, or deleted it: the
    // delete is refused with the reason and the donors stay as stored.
    void aDonorDeletedAfterAnotherDesk_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");  // {pr}: the PR number
        QTest::newRow("the admission discharged") << "discharge" << inpatient::DischargedText;
        QTest::newRow("the admission deleted") << "delete from PHistory where PRNO = ?" << frame::goneRecordText("Visit {pr}");
    }
    void aDonorDeletedAfterAnotherDesk() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        inpatient::frmBlood *s = openDonorsWithImran(w.get());
        QVERIFY(s);
        if (meanwhile == "discharge") QVERIFY(chargedesk::dischargedElsewhere(sno));
        else wardfixtures::atAnotherDesk(meanwhile, {pr});
        const QStringList stored = donors(pr);
        QCOMPARE(stored.size(), 1);
        child<frame::FlexGrid>(s, "MSBlood")->setCurrentCell(0, 3);
        ws->ui.answers << ui::Answer::Yes;
        click(s, "cmdDelete");
        QCOMPARE(ws->ui.lastMessage(), message.replace("{pr}", pr));
        QCOMPARE(donors(pr), stored);
        QCOMPARE(gridSerials(s), QStringList{"1"});
    }

    // Closing refills the desk's donor lists, saved this time or before.
    void closeRefillsTheDesksLists_data() {
        QTest::addColumn<bool>("saveHere");
        QTest::newRow("saved on the screen") << true;
        QTest::newRow("nothing saved, another desk's donor") << false;
    }
    void closeRefillsTheDesksLists() {
        QFETCH(bool, saveHere);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        QCOMPARE(child<QComboBox>(w.get(), "Combo3")->count(), 0);
        inpatient::frmBlood *s = openDonors(w.get());
        if (saveHere) enter(s, "Imran", "", "Nurse");
        else inpatient::BloodDonorStore().save({pr, 0, chargedesk::Today, "Imran", "", "", "", "Nurse", ""});
        click(s, "cmdClose");
        QTRY_VERIFY(!bloodScreen());
        QCOMPARE(child<QComboBox>(w.get(), "Combo3")->itemText(0), QStringLiteral("Imran"));
        QCOMPARE(child<QComboBox>(w.get(), "Combo11")->count(), 1);
    }
};

QTEST_MAIN(TestFrmBlood)
#include "tst_frmBlood.moc"
