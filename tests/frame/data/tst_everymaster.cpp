// The rule for a master's record, proved for every master the models register: a save naming a
// record, a save of the record as a screen read it and a delete of it land only on the record the
// screen showed. A record deleted at another desk and made anew under its key is refused, naming
// both, with nothing written; one renamed at another desk is still the one shown. A master added
// to a model's list is in these rows without a test of its own. A number the user puts in the
// screen's number box, with the keys or through the accessibility interface, names the record
// under it; one the screen put there itself names none.
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "frame/core/modules.h"
#include "frame/data/masterlanding.h"
#include "frame/data/masteronscreen.h"
#include "frame/data/mastertable.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "frame/widgets/numberboxwatch.h"
#include "platform/db/transaction.h"
#include "support/allschemas.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"

namespace {

db::Connection &c() { return db::mainConnection(); }

const QString First = QStringLiteral("First Made");
const QString Second = QStringLiteral("Second Made");

// A value for a column of the master's table: keys well away from the fixed rows.
QVariant valueFor(const db::ColumnDef &column, int offset = 0) {
    switch (column.type) {
    case db::Type::Text: return QStringLiteral("ZQ%1").arg(901 + offset);
    case db::Type::Date: return QDate(2024, 1, 1);
    case db::Type::DateTime: return QDateTime(QDate(2024, 1, 1), QTime(9, 0));
    default: return 901 + offset;
    }
}

const db::TableDef &tableOf(const frame::MasterTable &master) {
    static const db::Schema schema = frame::Modules::instance().schema();
    for (const db::TableDef &table : schema.tables())
        if (table.name.compare(master.table, Qt::CaseInsensitive) == 0) return table;
    qFatal("no table %s in the schema", qPrintable(master.table));
}

QVariantList keyOf(const frame::MasterTable &master) {
    QVariantList key;
    for (const QString &column : master.key) key << valueFor(*tableOf(master).findColumn(column), int(key.size()));
    return key;
}

// The record under the key, named as given, every other column the table asks for filled.
void make(const frame::MasterTable &master, const QVariantList &key, const QString &name, db::Connection &desk) {
    QStringList columns = master.key;
    QVariantList values = key;
    columns << master.nameColumn;
    values << name;
    for (const db::ColumnDef &column : tableOf(master).columns) {
        if (!column.notNull || column.defaultValue.isValid() || column.identity || columns.contains(column.name, Qt::CaseInsensitive)) continue;
        columns << column.name;
        values << valueFor(column);
    }
    desk.execute(QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(master.table, columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size()).chopped(2)),
                 values);
}

QString nameNow(const frame::MasterTable &master, const QVariantList &key) {
    const frame::RecordKey record = master.keyOf(key);
    return c().scalar(QStringLiteral("select %1 from %2 where %3").arg(master.nameColumn, master.table, record.condition()), key).toString();
}

// The record as a screen loading it reads it: by its key, its name column not said.
frame::RecordShape loaded(const frame::MasterTable &master, const QVariantList &key) {
    return {master.table, master.keyOf(key).condition(), key, {{master.key.first(), master.key.first()}}, {}, QStringLiteral("Record")};
}

frame::MasterDelete deleteOf(const frame::MasterTable &master, const QVariantList &key, const QString &shown) {
    return {.master = master, .key = key, .shown = frame::Shown::as(shown), .shownRecordName = QStringLiteral("Record ") + shown,
            .inUse = {{}, QStringLiteral("In use."), QStringLiteral("Delete")}};
}

std::optional<frame::Refusal> holdShown(const frame::MasterTable &master, const QVariantList &key, const QString &shown) {
    db::Transaction tx(c());
    return frame::holdNamed({frame::namedAsShown(master, key, frame::Shown::as(shown), QStringLiteral("Record"))}, QStringLiteral("Save"), c());
}

const frame::MasterTable &masterAt(int index) { return *frame::registeredMasters().at(index); }

// A master screen's number box and its hold on what the box names, the box watched as a screen
// watches it (the box outlives the hold, as a screen's controls outlive its members).
struct OnScreen {
    QLineEdit box;
    frame::MasterOnScreen held;
    explicit OnScreen(const frame::MasterTable &m) : held(m) { frame::watchNumberBox(&box, held); }
};

// What the box shows of a key: its last column, the record's number or code.
QString keyText(const QVariantList &key) { return key.last().toString(); }

// The user puts the key's number in the box: with the keys, or through the accessibility
// interface (its editable text, or its value).
void typeKey(QLineEdit &box, const QVariantList &key, const QString &typing) {
    if (typing == QLatin1String("keys")) {
        box.selectAll();
        QTest::keyClicks(&box, keyText(key));
    } else {
        testsupport::putAccessibly(&box, keyText(key),
                                   typing == QLatin1String("accessible value") ? testsupport::Accessibly::Value : testsupport::Accessibly::EditableText);
    }
    QCOMPARE(box.text(), keyText(key));
}

// What the screen's boxes hold under the key, and how it came there: offered by the screen, put
// there by it without offering (nothing read, nothing typed), read as free, or the number of a
// record the screen's own delete removed after it loaded it or after its user typed the number
// (as `typing` says). Each time the screen sets its number box itself, as screens do.
void putOnScreen(OnScreen &screen, const frame::MasterTable &m, const QVariantList &key, const QString &how, const QString &typing) {
    if (how == QLatin1String("offered")) {
        screen.held.offer(key);
        frame::setNumberBox(&screen.box, keyText(key));
    } else if (how == QLatin1String("set by the screen")) {
        screen.held.clear();
        frame::setNumberBox(&screen.box, keyText(key));
    } else if (how == QLatin1String("read free")) {
        screen.held.loaded(frame::RecordRead::of(loaded(m, key), c()));
        frame::setNumberBox(&screen.box, keyText(key));
    } else {
        make(m, key, First, c());
        if (how == QLatin1String("freed after loaded")) {
            screen.held.loaded(frame::RecordRead::of(loaded(m, key), c()));
            frame::setNumberBox(&screen.box, keyText(key));
        } else {
            screen.held.offer({});
            frame::setNumberBox(&screen.box, QString());
            typeKey(screen.box, key, typing);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(screen.held.shown(key), frame::Shown::typedAlone());
        }
        frame::MasterDelete doomed = deleteOf(m, key, First);
        doomed.shown = screen.held.shown(key);
        QVERIFY(frame::removeMaster(doomed, c()).removed);
        return;
    }
    QVERIFY(!frame::numberTyped(&screen.box));
}

// Rows of every master (`keep` picks them) for the ways the number came into the box, the number
// put in with the keys; and for the way `accessibly`, the number put in through the accessibility
// interface, its two ways taking turns from master to master (`valueFirst`: the first master's is
// its value), so that each master meets both in the two tests. With `anotherKey`, a column saying
// the other desk's record takes the number under another key (rows of the masters numbered across
// their table).
void addMasterRows(const QStringList &ways, const QString &accessibly, bool valueFirst, const std::function<bool(const frame::MasterTable &)> &keep,
                   bool anotherKey) {
    QTest::addColumn<int>("master");
    QTest::addColumn<QString>("offeredAs");
    QTest::addColumn<QString>("typing");
    if (anotherKey) QTest::addColumn<bool>("underAnotherKey");
    const QList<const frame::MasterTable *> masters = frame::registeredMasters();
    for (int i = 0; i < masters.size(); ++i) {
        const frame::MasterTable &m = *masters[i];
        if (keep && !keep(m)) continue;
        const auto add = [&](const QString &as, const QString &typing, bool underAnotherKey) {
            const QString name = QStringLiteral("%1 %2").arg(m.table, as) + (typing == QLatin1String("keys") ? QString() : QStringLiteral(", ") + typing) +
                                 (underAnotherKey ? QStringLiteral(", another key") : QString());
            QTestData &row = QTest::newRow(qPrintable(name)) << i << as << typing;
            if (anotherKey) row << underAnotherKey;
        };
        for (const QString &as : ways) {
            add(as, QStringLiteral("keys"), false);
            if (anotherKey && m.numberedAcross) add(as, QStringLiteral("keys"), true);
        }
        add(accessibly, (i % 2 == 0) == valueFirst ? QStringLiteral("accessible value") : QStringLiteral("accessible text"), false);
    }
}

}  // namespace

class tst_everymaster : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::registerAllSchemas(); }
    void init() { testdb::fresh(); }

    void everyMaster_data() {
        QTest::addColumn<int>("master");
        const QList<const frame::MasterTable *> masters = frame::registeredMasters();
        QVERIFY(masters.size() > 30);
        for (int i = 0; i < masters.size(); ++i) QTest::addRow("%s", qPrintable(masters[i]->table)) << i;
    }

    // Made and deleted at once: the delete goes through, and the screen that deleted it holds no
    // read of it, so its next save makes the record anew under the key.
    void everyMaster() {
        QFETCH(int, master);
        const frame::MasterTable &m = masterAt(master);
        const QVariantList key = keyOf(m);
        make(m, key, First, c());
        const frame::RecordRead read = frame::RecordRead::of(loaded(m, key), c());
        QVERIFY(read.isOf(key));
        QCOMPARE(read.shown(key), frame::Shown::as(First));
        const frame::MasterRemoval removal = frame::removeMaster(deleteOf(m, key, First), c());
        QVERIFY2(!removal.refusal, qPrintable(removal.refusal ? removal.refusal->text : QString()));
        QVERIFY(removal.removed);
        QVERIFY(nameNow(m, key).isEmpty());
        QVERIFY(read.isEmpty());
        // Its boxes still hold the key, which now names no record of the screen's.
        QCOMPARE(read.shown(key), frame::Shown::offered());
        db::Transaction tx(c());
        const frame::MasterLanding landing = frame::landMasterSave(m, {key, read, false}, {}, QStringLiteral("Save"), c());
        QVERIFY(!landing.refusal);
        QCOMPARE(int(landing.kind), int(frame::MasterLanding::Kind::New));
        QVERIFY(frame::sameKey(landing.key, key, db::caseFolding(c())));
    }

    void madeAnewOrRenamedElsewhere_data() {
        QTest::addColumn<int>("master");
        QTest::addColumn<bool>("madeAnew");  // else renamed
        const QList<const frame::MasterTable *> masters = frame::registeredMasters();
        for (int i = 0; i < masters.size(); ++i) {
            QTest::addRow("%s made anew", qPrintable(masters[i]->table)) << i << true;
            QTest::addRow("%s renamed", qPrintable(masters[i]->table)) << i << false;
        }
    }

    // Shown as First; meanwhile another desk deleted it and made Second under its key, or renamed
    // it Second. While it is deleted, a Delete pressed on the screen that loaded it finds nothing
    // to delete and says so before any question, naming it as read. A save naming First, a save
    // of First as loaded and a delete of First are each refused naming both, nothing written;
    // renamed, each goes through.
    void madeAnewOrRenamedElsewhere() {
        QFETCH(int, master);
        QFETCH(bool, madeAnew);
        const frame::MasterTable &m = masterAt(master);
        const QVariantList key = keyOf(m);
        make(m, key, First, c());
        const frame::RecordRead read = frame::RecordRead::of(loaded(m, key), c());
        frame::MasterOnScreen screen(m);
        screen.loaded(read);
        const frame::RecordKey record = m.keyOf(key);
        testsupport::atOtherDesk([&](db::Connection &desk) {
            if (!madeAnew) {
                desk.execute(QStringLiteral("update %1 set %2 = ? where %3").arg(m.table, m.nameColumn, record.condition()), QVariantList{Second} + key);
                return;
            }
            desk.execute(QStringLiteral("delete from %1 where %2").arg(m.table, record.condition()), key);
            QVERIFY(!screen.toDelete(key));
            QCOMPARE(screen.nothingToDeleteText(key, QStringLiteral("record")), frame::deletedMeanwhileText(QStringLiteral("Record ") + First));
            make(m, key, Second, desk);
        });
        if (QTest::currentTestFailed()) return;
        // Something stands under the key: Delete asks about the record as read.
        QCOMPARE(screen.toDelete(key), std::optional<frame::Shown>(frame::Shown::as(First)));
        const bool told = madeAnew;
        const QString both = QStringLiteral("was deleted at another desk; %1 is now %2.").arg(frame::shownKey(key), Second);

        const std::optional<frame::Refusal> named = holdShown(m, key, First);
        QCOMPARE(bool(named), told);
        if (named) {
            QVERIFY2(named->text.contains(First) && named->text.contains(both), qPrintable(named->text));
            QCOMPARE(int(named->meanwhile), int(frame::Meanwhile::NamedGone));
        }

        std::optional<frame::Refusal> asLoaded;
        {
            db::Transaction tx(c());
            asLoaded = read.holdAsRead(QStringLiteral("Save"), c());
        }
        QCOMPARE(bool(asLoaded), told);
        if (asLoaded) {
            QVERIFY2(asLoaded->text.contains(both), qPrintable(asLoaded->text));
            QCOMPARE(int(asLoaded->meanwhile), int(frame::Meanwhile::Gone));
        }

        const frame::MasterRemoval removal = frame::removeMaster(deleteOf(m, key, First), c());
        QCOMPARE(bool(removal.refusal), told);
        QCOMPARE(removal.removed, !told);
        if (removal.refusal) {
            QVERIFY2(removal.refusal->text.contains(First) && removal.refusal->text.contains(QStringLiteral("Nothing was deleted.")),
                     qPrintable(removal.refusal->text));
            QCOMPARE(nameNow(m, key), Second);
        } else {
            QVERIFY(nameNow(m, key).isEmpty());
        }
    }

    // A number the screen offered for a new record (said so, read as free, put in the box by the
    // screen itself, or freed by the screen's own delete of a record it loaded or its user typed),
    // taken by another desk meanwhile: the new record takes the next one, also where the master
    // numbers its records across the table and the other desk's record stands under another key
    // of the same number; typed over nothing loaded, the row typed is written over.
    void aNumberOfferedAndTakenGivesTheNext_data() {
        // Offered, then typed over: the number names the record under it, written over by the save.
        addMasterRows({"offered", "read free", "freed after loaded", "freed after typed"}, QStringLiteral("offered"), false,
                      [](const frame::MasterTable &m) { return tableOf(m).findColumn(m.key.last())->type != db::Type::Text; }, true);
    }
    void aNumberOfferedAndTakenGivesTheNext() {
        QFETCH(int, master);
        QFETCH(QString, offeredAs);
        QFETCH(QString, typing);
        QFETCH(bool, underAnotherKey);
        const frame::MasterTable &m = masterAt(master);
        const QVariantList key = keyOf(m);
        OnScreen screen(m);
        putOnScreen(screen, m, key, offeredAs, typing);
        if (QTest::currentTestFailed()) return;
        QVariantList taken = key;
        if (underAnotherKey) taken.first() = key.first().toLongLong() + 50;
        testsupport::atOtherDesk([&](db::Connection &desk) { make(m, taken, Second, desk); });
        QVariantList next = key;
        next.last() = key.last().toLongLong() + 1;
        db::Transaction tx(c());
        const frame::MasterLanding offered = frame::landMasterSave(m, screen.held.target(key), [&] { return next; }, QStringLiteral("Save"), c());
        QVERIFY2(!offered.refusal, qPrintable(offered.refusal ? offered.refusal->text : QString()));
        QCOMPARE(int(offered.kind), int(frame::MasterLanding::Kind::New));
        QVERIFY(frame::sameKey(offered.key, next, db::caseFolding(c())));
        // Without a next number to give (codes typed), refused as taken, never written over.
        const frame::MasterLanding none = frame::landMasterSave(m, screen.held.target(key), {}, QStringLiteral("Save"), c());
        QVERIFY(none.refusal);
        QCOMPARE(int(none.refusal->meanwhile), int(frame::Meanwhile::Nothing));
        if (underAnotherKey) return;
        // The user types in the box again: the number names the record under it.
        typeKey(screen.box, key, typing);
        const frame::MasterLanding typed = frame::landMasterSave(m, screen.held.target(key), [&] { return next; }, QStringLiteral("Save"), c());
        QCOMPARE(int(typed.kind), int(frame::MasterLanding::Kind::Typed));
        QVERIFY(frame::sameKey(typed.key, key, db::caseFolding(c())));
    }

    // A master says it numbers across its table exactly when its table keeps its records' last
    // key column unique alone.
    void numberedAcrossAsTheSchemaKeepsIt_data() {
        QTest::addColumn<int>("master");
        const QList<const frame::MasterTable *> masters = frame::registeredMasters();
        for (int i = 0; i < masters.size(); ++i)
            if (masters[i]->key.size() > 1) QTest::addRow("%s", qPrintable(masters[i]->table)) << i;
    }
    void numberedAcrossAsTheSchemaKeepsIt() {
        QFETCH(int, master);
        const frame::MasterTable &m = masterAt(master);
        bool uniqueAlone = false;
        for (const db::IndexDef &index : tableOf(m).indexes)
            if (index.unique && index.where.isEmpty() && index.columns.size() == 1 && index.columns.first().compare(m.key.last(), Qt::CaseInsensitive) == 0)
                uniqueAlone = true;
        QCOMPARE(m.numberedAcross, uniqueAlone);
    }

    // A number the screen offered for a new record names none: a delete of it removes nothing,
    // whatever another desk saved under it meanwhile, and counts nothing against it. So does a
    // number the screen put in a box nobody typed in, and one its own delete freed, whether the
    // record deleted was loaded or typed; until the user types in the box again, when it names
    // the record under it, whatever its value.
    void aDeleteOfAnOfferedNumberRemovesNothing_data() {
        // Typed, freed by the screen's own delete, typed again: typed twice.
        addMasterRows({"offered", "set by the screen", "read free", "freed after loaded", "freed after typed"}, QStringLiteral("freed after typed"), true,
                      {}, false);
    }
    void aDeleteOfAnOfferedNumberRemovesNothing() {
        QFETCH(int, master);
        QFETCH(QString, offeredAs);
        QFETCH(QString, typing);
        const frame::MasterTable &m = masterAt(master);
        const QVariantList key = keyOf(m);
        OnScreen on(m);
        frame::MasterOnScreen &screen = on.held;
        putOnScreen(on, m, key, offeredAs, typing);
        if (QTest::currentTestFailed()) return;
        testsupport::atOtherDesk([&](db::Connection &desk) { make(m, key, Second, desk); });
        const frame::Shown shown = screen.shown(key);
        QVERIFY(shown.isOffered());
        frame::MasterDelete doomed = deleteOf(m, key, Second);
        doomed.shown = shown;
        doomed.uses = {{{QStringLiteral("select 1"), {}}, {{}, QStringLiteral("Used."), QStringLiteral("Delete")}}};
        QVERIFY(!frame::usesRefusal(doomed, c()));
        const frame::MasterRemoval removal = frame::removeMaster(doomed, c());
        QVERIFY(!removal.refusal);
        QVERIFY(!removal.removed);
        QCOMPARE(nameNow(m, key), Second);
        // Typed again, the same number names the other desk's record: asked about, it is deleted.
        typeKey(on.box, key, typing);
        QCOMPARE(screen.shown(key), frame::Shown::typedAlone());
        doomed.shown = screen.shown(key);
        doomed.uses.clear();
        const frame::MasterRemoval typed = frame::removeMaster(doomed, c());
        QVERIFY2(!typed.refusal, qPrintable(typed.refusal ? typed.refusal->text : QString()));
        QVERIFY(typed.removed);
        QVERIFY(nameNow(m, key).isEmpty());
        // And its delete freed the number again.
        QVERIFY(screen.shown(key).isOffered());
    }

    // A number typed in the box while another record is loaded names the record under it, never
    // the one loaded; typed over the loaded record's own number, it is that record as read.
    void aNumberTypedOverALoadedRecordNamesItsOwn() {
        const frame::MasterTable &m = masterAt(0);
        const QVariantList key = keyOf(m);
        QVariantList other = key;
        other.last() = key.last().toLongLong() + 7;
        make(m, key, First, c());
        make(m, other, Second, c());
        frame::MasterOnScreen screen(m);
        screen.loaded(frame::RecordRead::of(loaded(m, key), c()));
        QCOMPARE(screen.shown(key), frame::Shown::as(First));
        QVERIFY(screen.shown(other).isOffered());  // the screen's own doing, not the user's
        screen.edited();
        QCOMPARE(screen.shown(other), frame::Shown::typedAlone());
        QCOMPARE(screen.shown(key), frame::Shown::as(First));
    }

    // Only this desk's own delete drops a read: another desk's leaves it, and it refuses as gone.
    void anotherDesksDeleteKeepsTheRead() {
        const frame::MasterTable &m = masterAt(0);
        const QVariantList key = keyOf(m);
        make(m, key, First, c());
        const frame::RecordRead read = frame::RecordRead::of(loaded(m, key), c());
        QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) { return frame::removeMaster(deleteOf(m, key, First), desk); }).removed);
        QVERIFY(!read.isEmpty());
        db::Transaction tx(c());
        const frame::MasterLanding landing = frame::landMasterSave(m, {key, read, false}, {}, QStringLiteral("Save"), c());
        QVERIFY(landing.refusal);
        QCOMPARE(int(landing.refusal->meanwhile), int(frame::Meanwhile::Gone));
    }

    // A master's record held without what its screen showed is the caller's fault, never a pass.
    void aMasterHeldWithoutItsShownNameThrows() {
        const frame::MasterTable &m = masterAt(0);
        db::Transaction tx(c());
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 frame::holdNamed({frame::namedRecord(m.keyOf(keyOf(m)), QStringLiteral("Record"))}, QStringLiteral("Save"), c()));
    }
};

QTEST_MAIN(tst_everymaster)
#include "tst_everymaster.moc"
