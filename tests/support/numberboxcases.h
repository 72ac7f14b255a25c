#pragma once
// A master screen's number box driven as its user drives it, in the five ways it comes to hold a
// number that another desk then saves a record under: typed equal to the number the screen
// offered, offered, freed by the screen's own Delete of a number typed or of a record loaded, and
// typed again after it was freed. A number the user typed names the record under it: Delete asks
// and removes that record. Any other names none: Delete removes nothing and says so as the screen
// says it, and Save adds the record typed under the next number, the other desk's left as it is.
//
// The screen starts with record 1 stored, and record 2 too where the row frees it
// (startsStored), so that it offers 2 or frees 2; the other desk then saves 2 as "Theirs".
//
//   void numberBox_data() { testsupport::addNumberBoxRows(); }
//   void numberBox() {
//       QFETCH(testsupport::BoxHeld, held);
//       seed(1); if (testsupport::startsStored(held)) seed(2);
//       testsupport::checkNumberBox({.screen = w, .box = "txtHID", ...}, held);
//   }
#include <QWidget>
#include <QStringList>
#include <QTest>
#include <functional>
#include <utility>

#include "support/meanwhile.h"
#include "support/scriptedui.h"
#include "support/screen.h"

namespace testsupport {

enum class BoxHeld { TypedAsOffered, Offered, FreedAfterTyped, FreedAfterLoaded, TypedAfterFreed };

// The number at stake, the one after it, and the names the two desks give their records.
inline const QString HeldNumber = QStringLiteral("2");
inline const QString NextNumber = QStringLiteral("3");
inline const QString Theirs = QStringLiteral("Theirs");
inline const QString Ours = QStringLiteral("Ours");

// Whether the screen starts with the number stored (its own Delete frees it).
inline bool startsStored(BoxHeld held) { return held == BoxHeld::FreedAfterTyped || held == BoxHeld::FreedAfterLoaded || held == BoxHeld::TypedAfterFreed; }
// Whether the box then names the record under the number: the user typed it last.
inline bool namesRecord(BoxHeld held) { return held == BoxHeld::TypedAsOffered || held == BoxHeld::TypedAfterFreed; }

inline const QList<std::pair<const char *, BoxHeld>> &boxHeldRows() {
    static const QList<std::pair<const char *, BoxHeld>> rows{{"typed equal to the number offered", BoxHeld::TypedAsOffered},
                                                              {"offered", BoxHeld::Offered},
                                                              {"freed by its delete of a number typed", BoxHeld::FreedAfterTyped},
                                                              {"freed by its delete of a record loaded", BoxHeld::FreedAfterLoaded},
                                                              {"typed again after it was freed", BoxHeld::TypedAfterFreed}};
    return rows;
}

// Column "held", a row for each way.
inline void addNumberBoxRows() {
    QTest::addColumn<BoxHeld>("held");
    for (const auto &[name, held] : boxHeldRows()) QTest::newRow(name) << held;
}

// Column "held", a row for each way a box the user never types in comes to hold a number.
inline void addUntypedNumberBoxRows() {
    QTest::addColumn<BoxHeld>("held");
    for (const auto &[name, held] : boxHeldRows())
        if (held == BoxHeld::Offered || held == BoxHeld::FreedAfterLoaded) QTest::newRow(name) << held;
}

// Columns "tab" (its index in `tabs`) and "held", a row for each way on each tab.
inline void addNumberBoxRows(const QStringList &tabs) {
    QTest::addColumn<int>("tab");
    QTest::addColumn<BoxHeld>("held");
    for (int tab = 0; tab < tabs.size(); ++tab)
        for (const auto &[name, held] : boxHeldRows()) QTest::addRow("%s, %s", qPrintable(tabs[tab]), name) << tab << held;
}

// One tab of a screen, as the cases drive it.
struct NumberBoxDesk {
    QWidget *screen = nullptr;
    QString box;  // the number box's objectName (a line edit, or a label where the number is never typed)
    ScriptedUi *ui = nullptr;
    // The record of the number shown as the screen's list shows it.
    std::function<void(const QString &number)> load;
    // Delete pressed, Yes to the question where one is asked (the scripted ui's default).
    std::function<void()> remove;
    // A new record's name typed and Save pressed.
    std::function<void(const QString &name)> save;
    // Another desk saves a record under the number, as that desk's screen writes it.
    std::function<void(const QString &number, const QString &name)> elsewhere;
    // "number|name" of the records numbered 2 and up, by number.
    std::function<QStringList()> stored;
    // The number typed into the box (default: cleared and typed with the keys).
    std::function<void(const QString &number)> typeNumber = {};
    // What a Delete that removes nothing says last; empty: nothing at all.
    QString keptSays = {};
    // Whether such a Delete asks its question before it finds that out.
    bool asksFirst = false;
};

// What the number box shows.
inline QString boxText(const NumberBoxDesk &desk) {
    const QWidget *box = child<QWidget>(desk.screen, desk.box);
    return box ? box->property("text").toString().trimmed() : QString();
}

inline void typeNumberInto(const NumberBoxDesk &desk, const QString &number) {
    if (desk.typeNumber) desk.typeNumber(number);
    else type(desk.screen, desk.box, number);
}

// The box brought to hold the number as `held` says, the other desk's record under it.
inline void holdNumber(const NumberBoxDesk &desk, BoxHeld held) {
    if (startsStored(held)) {
        if (held == BoxHeld::FreedAfterLoaded) desk.load(HeldNumber);
        else typeNumberInto(desk, HeldNumber);
        desk.remove();
        QVERIFY2(desk.stored().isEmpty(), "the screen's own delete left the record");
    } else {
        QCOMPARE(boxText(desk), HeldNumber);  // the number offered
    }
    desk.elsewhere(HeldNumber, Theirs);
    if (namesRecord(held)) typeNumberInto(desk, HeldNumber);
    QCOMPARE(boxText(desk), HeldNumber);
}

// Delete on the number, then, where it names no record, Save of a new one.
inline void checkNumberBox(const NumberBoxDesk &desk, BoxHeld held) {
    holdNumber(desk, held);
    if (QTest::currentTestFailed()) return;
    const qsizetype asked = desk.ui->questions.size(), said = desk.ui->messages.size();
    desk.remove();
    if (namesRecord(held)) {
        QCOMPARE(desk.ui->questions.size(), asked + 1);
        QCOMPARE(desk.stored(), QStringList());
        return;
    }
    QCOMPARE(desk.stored(), QStringList{HeldNumber + u'|' + Theirs});
    QCOMPARE(desk.ui->questions.size(), asked + (desk.asksFirst ? 1 : 0));
    if (desk.keptSays.isEmpty()) {
        QCOMPARE(desk.ui->messages.size(), said);
    } else {
        QCOMPARE(desk.ui->messages.size(), said + 1);
        QCOMPARE(desk.ui->lastMessage(), desk.keptSays);
    }
    desk.save(Ours);
    QCOMPARE(desk.stored(), (QStringList{HeldNumber + u'|' + Theirs, NextNumber + u'|' + Ours}));
    QCOMPARE(boxText(desk), NextNumber);
}

// Record 2 loaded and Delete asked; while the question waits, another desk deletes it: Yes
// removes nothing and the screen says so in its last message.
inline void checkGoneWhileAsked(const NumberBoxDesk &desk, const std::function<void()> &goneElsewhere, const QString &says) {
    desk.load(HeldNumber);
    const qsizetype said = desk.ui->messages.size();
    {
        WhileAsked asked(*desk.ui, goneElsewhere);
        desk.remove();
    }
    QVERIFY2(desk.stored().isEmpty(), "the other desk's delete did not happen");
    QCOMPARE(desk.ui->messages.size(), said + 1);
    QCOMPARE(desk.ui->lastMessage(), says);
}

}  // namespace testsupport

Q_DECLARE_METATYPE(testsupport::BoxHeld)
