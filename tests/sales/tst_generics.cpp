// The generics screen and its store: numbering a new name inside the save (also with two
// desks), renaming, the delete refusal, the name and item searches and giving an item a name.
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "sales/genericnamestore.h"
#include "sales/screens/frmGeneric.h"
#include "stores/itemstore.h"
#include "support/gridcolumn.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/users.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::gridColumn;

namespace {

db::Connection &conn() { return db::mainConnection(); }

void generic(int gid, const QString &name) { conn().execute("insert into GenericNames (GID, GName) values (?, ?)", {gid, name}); }

void item(const QString &code, const QString &name, const QVariant &gid, int cmp = 1) {
    conn().execute("insert into Stock (Code, Name, GID, cmp) values (?, ?, ?, ?)",
                   {code, name, gid.isValid() ? gid : QVariant(QMetaType::fromType<int>()), cmp});
}

}  // namespace

class TestGenerics : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    std::unique_ptr<sales::frmGeneric> open() {
        testsupport::seedUser(3, "amina", {frame::Right::StoreMasterData});
        m_ws->actAs(3, {frame::Right::StoreMasterData});
        auto screen = std::make_unique<sales::frmGeneric>();
        m_ws->ui.clear();
        return screen;
    }

    static void chooseGeneric(QWidget *screen, int gid) {
        auto *combo = child<QComboBox>(screen, "Combo1");
        combo->setCurrentIndex(combo->findText(QString::number(gid) + QStringLiteral("      "), Qt::MatchStartsWith));
    }

    // The names tab as the number-box cases drive it: "GID #" is read-only.
    testsupport::NumberBoxDesk namesDesk(QWidget *screen) {
        return {.screen = screen,
                .box = "Text1",
                .ui = &m_ws->ui,
                .load = [screen](const QString &gid) {
                    auto *grid = child<frame::FlexGrid>(screen, "MSGn");
                    for (int row = 1; row < grid->Rows(); ++row)
                        if (grid->TextMatrix(row, 1) == gid) {
                            grid->setCurrentCell(row - 1, 1);
                            emit grid->cellDoubleClicked(row - 1, 1);
                        }
                },
                .remove = [screen] { click(screen, "Command3"); },
                .save = [screen](const QString &name) {
                    testsupport::type(screen, "Text2", name);
                    click(screen, "Command1");
                },
                .elsewhere = [](const QString &gid, const QString &name) {
                    QVERIFY(testsupport::atOtherDesk(
                        [&](db::Connection &c) { return sales::GenericNameStore(c).save({.key = {gid.toLongLong()}, .offered = true}, name).isSaved(); }));
                },
                .deleteElsewhere = [](const QString &gid) {
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) { return sales::GenericNameStore(c).remove(gid.toLongLong(), frame::Shown::typedAlone()).removed; }));
                },
                .stored = [] { return testsupport::textRows({"select GID, GName from GenericNames order by GID", {}}); },
                .keptSays = "This generic name is not saved, so nothing was deleted."};
    }

private slots:
    void init() {
        testdb::fresh();
        m_ws.emplace();
        conn().execute("insert into Company (ID, Name) values (1, 'Getz Pharma')");
    }
    void cleanup() { m_ws.reset(); }

    void newNamesAreNumberedInsideTheSave() {
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        sales::GenericNameStore first, other(second);
        QCOMPARE(first.proposedNumber(), 1);
        QCOMPARE(other.proposedNumber(), 1);
        QCOMPARE(*first.save({}, "Paracetamol ").saved(), 1);
        QCOMPARE(*other.save({}, "Ibuprofen").saved(), 2);
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = 1").toString(), QStringLiteral("Paracetamol"));
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = 2").toString(), QStringLiteral("Ibuprofen"));
    }

    // A name renamed by its number, with nothing read of it, that another desk deleted: refused
    // as gone, and never added again.
    void aNameDeletedBeforeItsRenameIsNotAddedAgain() {
        const frame::SaveOutcome<qint64> saved = sales::GenericNameStore().save({.key = {7}}, "Paracetamol");
        QVERIFY(saved.refusal());
        QCOMPARE(saved.refusal()->text, QStringLiteral("Generic name 7 was deleted at another desk since it was shown. Nothing was saved."));
        QCOMPARE(saved.refusal()->meanwhile, frame::Meanwhile::Gone);
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), 0);
    }

    // The screen proposed 2, another desk took it meanwhile: this save adds 3, the other's stays.
    void aProposedNumberNeverRenamesAnotherDesksName() {
        generic(1, "Paracetamol");
        auto screen = open();
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("2"));
        generic(2, "Ibuprofen");
        child<QLineEdit>(screen.get(), "Text2")->setText("Diclofenac");
        click(screen.get(), "Command1");
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("3"));
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = 2").toString(), QStringLiteral("Ibuprofen"));
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = 3").toString(), QStringLiteral("Diclofenac"));
        // Saved again, the same entry is renamed rather than added twice.
        child<QLineEdit>(screen.get(), "Text2")->setText("Diclofenac Sodium");
        click(screen.get(), "Command1");
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), 3);
        QCOMPARE(child<QComboBox>(screen.get(), "Combo1")->count(), 3);
    }

    void aRenameCarriesItsItems() {
        generic(1, "Paracetamol");
        item("P1", "Panadol", 1);
        item("P2", "Calpol", 1);
        auto screen = open();
        auto *names = child<frame::FlexGrid>(screen.get(), "MSGn");
        names->setCurrentCell(0, 1);
        emit names->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("1"));
        child<QLineEdit>(screen.get(), "Text2")->setText("Acetaminophen");
        click(screen.get(), "Command1");
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), 1);
        QCOMPARE(conn().scalar("select count(*) from Stock inner join GenericNames on Stock.GID = GenericNames.GID "
                               "where GName = 'Acetaminophen'")
                     .toInt(),
                 2);
        QCOMPARE(gridColumn(names, 2), QStringList{"Acetaminophen"});
    }

    void theSaveChecks_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("no number") << "" << "Paracetamol" << "Enter Code Please" << "Code";
        QTest::newRow("no name") << "1" << "  " << "Enter Name Please" << "Name";
    }
    void theSaveChecks() {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, title);
        auto screen = open();
        child<QLineEdit>(screen.get(), "Text1")->setText(number);
        child<QLineEdit>(screen.get(), "Text2")->setText(name);
        click(screen.get(), "Command1");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(m_ws->ui.messages.last().title, title);
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), 0);
    }

    void aNameInUseIsNotDeleted_data() {
        QTest::addColumn<bool>("used");
        QTest::newRow("used by an item") << true;
        QTest::newRow("unused") << false;
    }
    void aNameInUseIsNotDeleted() {
        QFETCH(bool, used);
        generic(1, "Paracetamol");
        if (used) item("P1", "Panadol", 1);
        auto screen = open();
        // "GID #" is read-only: the name is chosen in the list.
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSGn");
        grid->setCurrentCell(0, 1);
        emit grid->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("1"));
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen.get(), "Command3");
        if (used) {
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Some items are using this generic name. Can not delete this."));
            QVERIFY(m_ws->ui.questions.isEmpty());
        } else {
            QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Are you sure to delete this generic name?"));
        }
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), used ? 1 : 0);
        QCOMPARE(child<QComboBox>(screen.get(), "Combo1")->count(), used ? 1 : 0);
    }

    void theNameSearchNeedsThreeCharacters() {
        generic(1, "Paracetamol");
        generic(2, "Ibuprofen");
        generic(3, "Paroxetine");
        auto screen = open();
        auto *combo = child<QComboBox>(screen.get(), "Combo1");
        QCOMPARE(combo->count(), 3);
        child<QLineEdit>(screen.get(), "Text4")->setText("pa");
        QCOMPARE(combo->count(), 3);
        child<QLineEdit>(screen.get(), "Text4")->setText("par");
        QCOMPARE(combo->count(), 2);  // emptied before it is refilled
        QCOMPARE(combo->currentText(), QStringLiteral("1      Paracetamol"));
        // A key typed into the list chooses nothing (without the filter "3" would choose Paroxetine).
        QTest::keyClicks(combo, "3");
        QCOMPARE(combo->currentText(), QStringLiteral("1      Paracetamol"));
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("3      Paroxetine"));
    }

    void theCodeSearchesCompareText() {
        generic(1, "Paracetamol");
        generic(2, "Ibuprofen");
        item("A100", "Brufen", 2);
        item("100", "Other", QVariant());
        auto screen = open();
        chooseGeneric(screen.get(), 1);
        child<QRadioButton>(screen.get(), "Option1")->setChecked(true);
        child<QLineEdit>(screen.get(), "Text5")->setText("A100");
        auto *found = child<frame::FlexGrid>(screen.get(), "MSPrd");
        QCOMPARE(gridColumn(found, 1), QStringList{"A100"});
        QCOMPARE(child<QLabel>(screen.get(), "Label11")->text(), QStringLiteral("Records : 1"));

        child<QRadioButton>(screen.get(), "Option3")->setChecked(true);
        child<QLineEdit>(screen.get(), "Text6")->setText("A10");
        auto *withGenerics = child<frame::FlexGrid>(screen.get(), "MSP1");
        QCOMPARE(gridColumn(withGenerics, 1), QStringList{"A100"});  // "100" has no generic name
        QCOMPARE(gridColumn(withGenerics, 4), QStringList{"Ibuprofen"});
        QCOMPARE(gridColumn(withGenerics, 5), QStringList{"Getz Pharma"});
        QCOMPARE(withGenerics->ColWidth(3), 0);
        QCOMPARE(child<QLabel>(screen.get(), "Label9")->text(), QStringLiteral("Total : 1"));

        // A click on the row looks up every item of its generic name.
        withGenerics->setCurrentCell(0, 1);
        emit withGenerics->cellClicked(0, 1);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text7")->text(), QStringLiteral("Ibuprofen"));
        QCOMPARE(gridColumn(child<frame::FlexGrid>(screen.get(), "MSP2"), 2), QStringList{"Brufen"});
    }

    void assigningMovesTheItem() {
        generic(1, "Paracetamol");
        generic(2, "Ibuprofen");
        item("P1", "Panadol", 2);
        item("P2", "Panadol Extra", QVariant());
        auto screen = open();
        chooseGeneric(screen.get(), 1);
        child<QLineEdit>(screen.get(), "Text5")->setText("panadol");
        auto *found = child<frame::FlexGrid>(screen.get(), "MSPrd");
        QCOMPARE(gridColumn(found, 1), (QStringList{"P1", "P2"}));  // one from another name, one without any
        found->setCurrentCell(0, 1);
        click(screen.get(), "Command5");
        QCOMPARE(conn().scalar("select GID from Stock where Code = 'P1'").toInt(), 1);
        QCOMPARE(found->TextMatrix(1, 3), QStringLiteral("1"));
        QCOMPARE(gridColumn(child<frame::FlexGrid>(screen.get(), "MSGL"), 1), QStringList{"P1"});
    }

    // The name shown by a double-click is renamed or deleted at another desk before this desk
    // saves its new text: refused, naming it, nothing written (a deleted name never added
    // again); the tab shows the name as stored, or a new entry when it is gone.
    void aLoadedNameChangedMeanwhileIsRefused_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("names");  // stored afterwards
        QTest::addColumn<QString>("shownNumber");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("renamed") << false
                                 << "Generic name 1 Paracetamol was changed at another desk since it was shown (Generic Name). It is shown as "
                                    "stored now: repeat the changes."
                                 << "Acetaminophen" << "1" << "Acetaminophen";
        QTest::newRow("deleted") << true << "Generic name 1 Paracetamol was deleted at another desk since it was shown. Nothing was saved." << ""
                                 << "1" << "";
    }
    void aLoadedNameChangedMeanwhileIsRefused() {
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QString, names);
        QFETCH(QString, shownNumber);
        QFETCH(QString, shownName);
        generic(1, "Paracetamol");
        auto screen = open();
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSGn");
        grid->setCurrentCell(0, 1);
        emit grid->cellDoubleClicked(0, 1);
        QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) {
            sales::GenericNameStore other(c);
            if (deleted) return other.remove(1, frame::Shown::typedAlone()).removed;
            return other.save({.key = {1}, .read = frame::RecordRead::of(other.record(1), c)}, "Acetaminophen").isSaved();
        }));
        child<QLineEdit>(screen.get(), "Text2")->setText("Paracetamol BP");
        click(screen.get(), "Command1");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QStringList stored;
        for (const QVariantList &row : conn().query("select GName from GenericNames order by GID").rows()) stored << row.value(0).toString();
        QCOMPARE(stored.join(u','), names);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), shownNumber);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text2")->text(), shownName);
        QCOMPARE(gridColumn(grid, 2), names.isEmpty() ? QStringList{} : QStringList{names});
    }

    // The name shown by a double-click is deleted at another desk, and another saved under its
    // number: Delete, or Save of a spelling typed for it, is refused naming both, and the other
    // desk's name is neither deleted nor renamed. After the refused save the tab offers a new
    // entry: the spelling saved again is a new name.
    void aNameMadeAnewUnderItsNumberIsNeitherDeletedNorRenamed_data() {
        QTest::addColumn<int>("gid");
        QTest::addColumn<QString>("now");     // the other desk's name under the number
        QTest::addColumn<QString>("button");  // Command3 Delete, Command1 Save
        QTest::addColumn<QString>("message");
        QTest::newRow("delete") << 5 << "Levocetirizine" << "Command3"
                                << "Generic name 5 Loratadine was deleted at another desk; 5 is now Levocetirizine. Nothing was deleted.";
        QTest::newRow("save") << 6 << "Montelukast" << "Command1"
                              << "Generic name 6 Loratadine was deleted at another desk; 6 is now Montelukast. Nothing was saved.";
    }
    void aNameMadeAnewUnderItsNumberIsNeitherDeletedNorRenamed() {
        QFETCH(int, gid);
        QFETCH(QString, now);
        QFETCH(QString, button);
        QFETCH(QString, message);
        generic(gid, "Loratadine");
        auto screen = open();
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSGn");
        grid->setCurrentCell(0, 1);
        emit grid->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text2")->text(), QStringLiteral("Loratadine"));
        testsupport::atOtherDesk([&](db::Connection &c) {
            c.execute("delete from GenericNames where GID = ?", {gid});
            c.execute("insert into GenericNames (GID, GName) values (?, ?)", {gid, now});
        });
        child<QLineEdit>(screen.get(), "Text2")->setText("Loratadine BP");
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen.get(), button);
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(m_ws->ui.messages.size(), 1);
        const QString stored = "select GName from GenericNames where GID = " + QString::number(gid);
        QCOMPARE(conn().scalar(stored).toString(), now);
        QCOMPARE(gridColumn(grid, 2), QStringList{now});
        if (button != "Command1") return;
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QString::number(gid + 1));
        QCOMPARE(child<QLineEdit>(screen.get(), "Text2")->text(), QString());
        child<QLineEdit>(screen.get(), "Text2")->setText("Loratadine BP");
        click(screen.get(), "Command1");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(conn().scalar(stored).toString(), now);
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = ?", {gid + 1}).toString(), QStringLiteral("Loratadine BP"));
    }

    // The number Clear proposes names no generic name: Delete removes nothing, even the name
    // another desk saved under it meanwhile (used by an item or not), and says the name is not saved.
    void deleteOnTheProposedNumberRemovesNothing_data() {
        QTest::addColumn<bool>("used");
        QTest::newRow("unused") << false;
        QTest::newRow("used by an item") << true;
    }
    void deleteOnTheProposedNumberRemovesNothing() {
        QFETCH(bool, used);
        generic(1, "Paracetamol");
        generic(2, "Ibuprofen");
        generic(3, "Cetirizine");
        auto screen = open();
        click(screen.get(), "Command2");
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("4"));
        QCOMPARE(*testsupport::atOtherDesk([](db::Connection &c) { return sales::GenericNameStore(c).save({.key = {4}, .offered = true}, "Loratadine"); })
                      .saved(),
                 4);
        if (used) item("L1", "Lorinase", 4);
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen.get(), "Command3");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("This generic name is not saved, so nothing was deleted."));
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = 4").toString(), QStringLiteral("Loratadine"));
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), 4);
    }

    // "GID #" as the tab left it, another desk's name saved under the number: proposed, or freed
    // by the tab's own Delete, it names none: Delete says so, asks nothing, removes nothing; Save adds
    // the name under the next number.
    void theNumberNamesNoNameItDidNotShow_data() { testsupport::addNumberBoxRows({{.typed = false}}); }
    void theNumberNamesNoNameItDidNotShow() {
        QFETCH(testsupport::BoxHeld, held);
        generic(1, "Paracetamol");
        if (testsupport::startsStored(held)) generic(2, "Ibuprofen");
        auto screen = open();
        testsupport::checkNumberBox(namesDesk(screen.get()));
    }

    // The name Delete asks about is deleted at another desk while the question waits, or before
    // Delete is pressed: said so, then before any question.
    void aNameDeletedWhileAskedIsSaidToBeGone_data() {
        testsupport::addGoneRows({{.loadedSays = "Generic name 2 Ibuprofen was deleted at another desk meanwhile, so nothing was deleted.",
                                   .when = {testsupport::GoneWhen::WhileAsked, testsupport::GoneWhen::BeforeDelete}}});
    }
    void aNameDeletedWhileAskedIsSaidToBeGone() {
        generic(1, "Paracetamol");
        generic(2, "Ibuprofen");
        auto screen = open();
        testsupport::checkGone(namesDesk(screen.get()));
    }

    // One desk alone: the name shown, deleted here (Yes), and saved again with the boxes as they
    // stand is made anew under its own number, with no word of another desk.
    void aNameDeletedHereIsMadeAnewBySave() {
        generic(5, "Loratadine");
        generic(6, "Montelukast");
        auto screen = open();
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSGn");
        grid->setCurrentCell(0, 1);
        emit grid->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("5"));
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen.get(), "Command3");
        QCOMPARE(conn().scalar("select count(*) from GenericNames where GID = 5").toInt(), 0);
        click(screen.get(), "Command1");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(conn().scalar("select GName from GenericNames where GID = 5").toString(), QStringLiteral("Loratadine"));
        QCOMPARE(conn().scalar("select count(*) from GenericNames").toInt(), 2);
    }

    // The item, or the generic name chosen, is deleted at another desk before "Add": refused,
    // naming it, the item given no name.
    void anItemOrNameDeletedMeanwhileIsNotAssigned_data() {
        QTest::addColumn<bool>("itemDeleted");
        QTest::addColumn<QString>("message");
        QTest::newRow("the item") << true << "Item P2 does not exist: another desk deleted it. Nothing was saved.";
        QTest::newRow("the name") << false << "Generic name 1 Paracetamol does not exist: another desk deleted it. Nothing was saved.";
    }
    void anItemOrNameDeletedMeanwhileIsNotAssigned() {
        QFETCH(bool, itemDeleted);
        QFETCH(QString, message);
        generic(1, "Paracetamol");
        item("P2", "Panadol Extra", QVariant());
        auto screen = open();
        chooseGeneric(screen.get(), 1);
        child<QLineEdit>(screen.get(), "Text5")->setText("panadol");
        auto *found = child<frame::FlexGrid>(screen.get(), "MSPrd");
        found->setCurrentCell(0, 1);
        QVERIFY(!testsupport::atOtherDesk([&](db::Connection &c) {
            return itemDeleted ? stores::ItemStore(c).deleteItem("P2", frame::Shown::typedAlone()) : sales::GenericNameStore(c).remove(1, frame::Shown::typedAlone()).refusal;
        }));
        click(screen.get(), "Command5");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(conn().scalar("select count(*) from Stock where GID is not null").toInt(), 0);
        QCOMPARE(child<QComboBox>(screen.get(), "Combo1")->count(), itemDeleted ? 1 : 0);
    }

    void theItemListStopsAtFiveHundred() {
        generic(1, "Paracetamol");
        {
            db::Transaction tx;
            for (int i = 0; i < 510; ++i) item(QStringLiteral("X%1").arg(i), QStringLiteral("Tablet %1").arg(i, 3, 10, QChar(u'0')), QVariant());
            tx.commit();
        }
        const QList<QVariantList> rows = conn().query(sales::GenericNameStore::itemsOutside(1, sales::ItemSearchBy::Name, "tablet")).rows();
        QCOMPARE(rows.size(), 500);
        QCOMPARE(rows.first().value(1).toString(), QStringLiteral("Tablet 000"));
        QCOMPARE(rows.last().value(1).toString(), QStringLiteral("Tablet 499"));
    }

    // On the server a part of a name anywhere is found through the trigram index, not a scan,
    // whatever its letter case.
    void aPartOfANameIsFoundThroughItsIndex() {
        auto &c = db::mainConnection();
        if (c.backend() != db::Backend::Postgres) QSKIP("SQLite reads the table for a part of a name");
        c.execute("insert into Stock (Code, Name) values ('P1', 'Panadol Extra'), ('P2', 'Brufen')");
        db::Result found = c.query(sales::GenericNameStore::itemsOutside(7, sales::ItemSearchBy::Name, "DOL EX"));
        QVERIFY(found.next());
        QCOMPARE(found.value(0).toString(), QStringLiteral("P1"));
        QVERIFY(!found.next());
        // A plan is asked for with the values written in; the few rows would otherwise make a scan cheaper.
        const db::Statement s = sales::GenericNameStore::itemsOutside(7, sales::ItemSearchBy::Name, "dol");
        QString sql = s.sql;
        for (const QVariant &v : s.params) sql.replace(sql.indexOf(u'?'), 1, u'\'' + v.toString() + u'\'');
        c.executeDirect("set enable_seqscan = off");
        db::Result plan = c.queryUnprepared("explain " + sql);
        QString text;
        while (plan.next()) text += plan.value(0).toString() + u'\n';
        c.executeDirect("set enable_seqscan = on");
        QVERIFY2(text.contains("cx_stock_name", Qt::CaseInsensitive), qPrintable(text));
    }
};

QTEST_MAIN(TestGenerics)
#include "tst_generics.moc"
