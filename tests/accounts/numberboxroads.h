#pragma once
// An accounts master screen's number box against a second desk, driven through the screen: a
// number the user typed names the record under it, even one equal to the number offered; a number
// the screen offered, or its own delete freed, names none until the user types it again, whatever
// another desk saved under it meanwhile. Each screen gives the few steps only it knows (a
// MasterDesk) and runs every road the same way.
//
//   void numberBox_data() { accountstest::numberBoxRoads({"bank", "expense head"}); }
//   void numberBox() {
//       QFETCH(int, screen);
//       auto ledger = openWithParties(screen == 0);
//       accountstest::runNumberBoxRoad(partyDesk(ledger.get(), screen == 0), m_ws->ui);
//   }
#include <QTest>
#include <QStringList>
#include <functional>
#include <tuple>

#include "support/meanwhile.h"
#include "support/scriptedui.h"

namespace accountstest {

// How the number came into the box before Delete or Save.
enum class Road {
    TypedAsOffered,         // the number offered, typed by the user after another desk saved under it
    Offered,                // the number offered, another desk's record saved under it
    FreedAfterTyped,        // the seeded record's number typed and deleted here; another desk saved under it
    FreedAfterLoaded,       // the same, the record loaded from the grid
    TypedAgainAfterTyped,   // FreedAfterTyped, then the number typed again
    TypedAgainAfterLoaded,  // FreedAfterLoaded, then the number typed again
};

// One master screen as the roads drive it. The seeded record, the highest of its master, stands
// before the screen opens; another desk's new record takes the next free number.
struct MasterDesk {
    qint64 seeded = 0;
    std::function<void()> clear;                     // the Clear button
    std::function<QString()> number;                 // what the number box shows
    std::function<void(qint64)> typeNumber;          // typed with the keys
    std::function<void(qint64)> load;                // double-click on its grid row
    std::function<void()> remove;                    // Delete clicked (every question answered Yes)
    std::function<void(const QString &)> save;       // the other boxes typed, the name among them; Save clicked
    std::function<qint64(const QString &)> otherDeskSaves;  // a new record, as that desk's screen saves it
    std::function<bool(qint64)> otherDeskDeletes;    // as that desk's screen deletes a number typed: whether it did
    std::function<QString(qint64)> nameUnder;        // the stored name; empty: no record
    QString question;  // what Delete asks of a record
    QString notThere;  // what Delete says, asking nothing, of a number that names no record
};

// The rows, for each of the screens named (column "screen": its index in the list).
inline void numberBoxRoads(const QStringList &screens = {QString()}) {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("road");
    QTest::addColumn<bool>("deleting");
    const QList<std::tuple<const char *, Road, bool>> roads{
        {"typed as offered: Delete", Road::TypedAsOffered, true},
        {"offered: Delete", Road::Offered, true},
        {"offered: Save", Road::Offered, false},
        {"freed after typed: Delete", Road::FreedAfterTyped, true},
        {"freed after typed: Save", Road::FreedAfterTyped, false},
        {"freed after loaded: Delete", Road::FreedAfterLoaded, true},
        {"freed after loaded: Save", Road::FreedAfterLoaded, false},
        {"typed again after typed: Delete", Road::TypedAgainAfterTyped, true},
        {"typed again after loaded: Delete", Road::TypedAgainAfterLoaded, true},
        {"typed again after loaded: Save", Road::TypedAgainAfterLoaded, false},
    };
    for (int i = 0; i < screens.size(); ++i)
        for (const auto &[name, road, deleting] : roads)
            QTest::addRow("%s%s", qPrintable(screens[i].isEmpty() ? QString() : screens[i] + QStringLiteral(", ")), name) << i << int(road) << deleting;
}

// The number the user typed names another desk's record "Theirs": Delete asks and removes it, Save
// writes over it (a typed number of a stored record is an edit on every screen here, the item
// loaded before still being edited on a price list). A number offered or freed names none: Delete
// asks nothing and removes nothing, Save adds "Mine" under the next free number.
inline void runNumberBoxRoad(const MasterDesk &desk, testsupport::ScriptedUi &ui) {
    QFETCH(int, road);
    QFETCH(bool, deleting);
    const Road r = Road(road);
    desk.clear();
    qint64 theirs = 0;
    if (r == Road::Offered || r == Road::TypedAsOffered) {
        const qint64 offered = desk.number().toLongLong();
        theirs = desk.otherDeskSaves(QStringLiteral("Theirs"));
        QCOMPARE(theirs, offered);
        if (r == Road::TypedAsOffered) desk.typeNumber(offered);
    } else {
        const bool loaded = r == Road::FreedAfterLoaded || r == Road::TypedAgainAfterLoaded;
        if (loaded) desk.load(desk.seeded);
        else desk.typeNumber(desk.seeded);
        QCOMPARE(desk.number(), QString::number(desk.seeded));
        desk.remove();
        QVERIFY2(desk.nameUnder(desk.seeded).isEmpty(), qPrintable(ui.lastMessage()));
        theirs = desk.otherDeskSaves(QStringLiteral("Theirs"));
        QCOMPARE(theirs, desk.seeded);
        if (r == Road::TypedAgainAfterTyped || r == Road::TypedAgainAfterLoaded) desk.typeNumber(desk.seeded);
    }
    ui.clear();
    const bool typed = r == Road::TypedAsOffered || r == Road::TypedAgainAfterTyped || r == Road::TypedAgainAfterLoaded;
    if (deleting) {
        desk.remove();
        if (typed) {
            QCOMPARE(ui.questions.size(), 1);
            QCOMPARE(ui.questions.first().text, desk.question);
            QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.lastMessage()));
            QVERIFY(desk.nameUnder(theirs).isEmpty());
        } else {
            QVERIFY(ui.questions.isEmpty());
            QCOMPARE(ui.lastMessage(), desk.notThere);
            QCOMPARE(desk.nameUnder(theirs), QStringLiteral("Theirs"));
        }
        return;
    }
    desk.save(QStringLiteral("Mine"));
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.lastMessage()));
    const qint64 mine = typed ? theirs : theirs + 1;
    QCOMPARE(desk.number(), QString::number(mine));
    QCOMPARE(desk.nameUnder(mine), QStringLiteral("Mine"));
    if (!typed) QCOMPARE(desk.nameUnder(theirs), QStringLiteral("Theirs"));
    QVERIFY(desk.nameUnder(mine + 1).isEmpty());
}

// A screen's seeded record as its messages name it: "Bank 1", and with the name it showed, "City".
struct SeededRecord {
    QString screen, record, name;
};

// The rows of runDeletedWhileAsked, typed and loaded, for each of the screens (column "screen": its
// index in the list).
inline void deletedWhileAskedRows(const QList<SeededRecord> &screens) {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("said");
    for (int i = 0; i < screens.size(); ++i) {
        const QString meanwhile = QStringLiteral(" was deleted at another desk meanwhile, so nothing was deleted.");
        QTest::addRow("%s typed", qPrintable(screens[i].screen)) << i << false << screens[i].record + meanwhile;
        QTest::addRow("%s loaded", qPrintable(screens[i].screen)) << i << true << screens[i].record + u' ' + screens[i].name + meanwhile;
    }
}

// The seeded record, typed or loaded, is deleted at another desk while Delete asks: Yes removes
// nothing, and the screen says so in the words given.
inline void runDeletedWhileAsked(const MasterDesk &desk, testsupport::ScriptedUi &ui) {
    QFETCH(bool, loaded);
    QFETCH(QString, said);
    desk.clear();
    if (loaded) desk.load(desk.seeded);
    else desk.typeNumber(desk.seeded);
    ui.clear();
    {
        testsupport::WhileAsked asked(ui, [&] { QVERIFY(desk.otherDeskDeletes(desk.seeded)); });
        desk.remove();
    }
    QCOMPARE(ui.questions.size(), 1);
    QCOMPARE(ui.questions.first().text, desk.question);
    QCOMPARE(ui.lastMessage(), said);
    QVERIFY(desk.nameUnder(desk.seeded).isEmpty());
}

}  // namespace accountstest
