// Two desks writing the catalogue at the same moment: new tests, new headings and new phrases
// each take their own number or stay one row, whoever commits first.
#include <QTest>

#include <functional>

#include "laboratory/cataloguestore.h"
#include "laboratory/dictionarystore.h"
#include "support/deskrace.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

using laboratory::CatalogueStore;
using laboratory::DictionaryStore;
using laboratory::PhraseGroup;

namespace {

using Write = std::function<void(db::Connection &, int desk)>;

QStringList rows(const QString &sql) {
    db::Result r = db::mainConnection().query(sql);
    QStringList out;
    while (r.next()) out << r.value(0).toString() + u' ' + r.value(1).toString();
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(Write)

class TestCatalogueRace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        testdb::fresh();
        db::mainConnection().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (1, 'UR', 'Urine', 0, 'A', 0, 120)");
    }

    void twoDesksAtOnce_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new tests") << Write([](db::Connection &c, int desk) {
            laboratory::TestHeader t;
            t.code = QStringLiteral("T%1").arg(desk);
            t.name = QStringLiteral("Desk %1").arg(desk);
            t.layout = QStringLiteral("A");
            CatalogueStore(c).saveTest(t);
        }) << "select CODE, SNO from TMain where CODE <> 'UR' order by CODE"
                                   << QStringList{"T1 2", "T2 3"};
        QTest::newRow("first headings of a test") << Write([](db::Connection &c, int desk) {
            // The numbers are what this race is about: neither desk holds a read of the list.
            CatalogueStore(c).writeHeading({.code = QStringLiteral("UR"), .heading = QStringLiteral("Desk %1").arg(desk)}, 1, {}, frame::Shown::typedAlone());
        }) << "select Heading, HSNO from THeading order by HSNO"
                                                  << QStringList{"Desk 1 1", "Desk 2 2"};
        QTest::newRow("the same phrase") << Write([](db::Connection &c, int) { DictionaryStore(c).add(PhraseGroup::Positive, QStringLiteral("Reactive")); })
                                         << "select GRP, Phrase from Dictionary" << QStringList{"2 Reactive"};
    }
    void twoDesksAtOnce() {
        QFETCH(Write, write);
        QFETCH(QString, read);
        QFETCH(QStringList, expected);
        const bool blocked = testsupport::raceTwoDesks([&] { write(db::mainConnection(), 1); }, [&](db::Connection &c) { write(c, 2); });
        QVERIFY2(blocked, "desk 2 never waited for desk 1");
        QCOMPARE(rows(read), expected);
    }

    // A group's delete holds the group's row before it counts the tests naming it: a test saved
    // into the group at that moment is waited for and counted, and the delete is refused.
    void groupDeleteWaitsForATestNamingIt() {
        db::mainConnection().execute("insert into TestRepHeading (HID, HeadName) values (3, 'Chemistry')");
        laboratory::TestHeader t;
        t.code = QStringLiteral("ALB");
        t.name = QStringLiteral("Albumin");
        t.group = 3;
        t.layout = QStringLiteral("C");
        frame::MasterRemoval removal;
        const bool blocked = testsupport::raceTwoDesks([&] { QVERIFY(CatalogueStore().saveTest(t).isSaved()); },
                                                       [&](db::Connection &c) { removal = CatalogueStore(c).deleteGroup(3, frame::Shown::typedAlone()); });
        QVERIFY2(blocked, "the delete never waited for the save");
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, laboratory::GroupInUseText);
        QCOMPARE(rows("select HID, HeadName from TestRepHeading"), QStringList{"3 Chemistry"});
        QCOMPARE(rows("select CODE, HID from TMain where CODE = 'ALB'"), QStringList{"ALB 3"});
    }
};

QTEST_MAIN(TestCatalogueRace)
#include "tst_cataloguerace.moc"
