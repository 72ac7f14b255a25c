#pragma once
// A master screen's number box driven as its user drives it, in the ways it comes to hold a
// number that another desk then saves a record under: typed equal to the number the screen
// offered; offered; freed by the screen's own Delete of a number typed or of a record loaded; and
// typed again after it was freed. A number the user typed names the record under it: Delete asks
// and removes that record, and Save writes over it where the screen takes a typed number of a
// stored record for an edit. Any other number names none: Delete removes nothing and says so as
// the screen says it, and Save adds the record typed under the next number (or refuses the
// number, where the screen never gives a typed number another), the other desk's left as it is.
// A Delete of a number that names no record says so before any question. And the record the
// boxes name, deleted at another desk while Delete asks (or before it is pressed): nothing is
// removed, and the screen says so (checkGone); a number typed or a record loaded whose record is
// gone before Delete is pressed names none, and that is said before any question. A number is typed with the keys,
// and in rows of their own through the accessibility interface (its editable text, its value),
// which changes the box as the program's own setText does and is the user's all the same;
// whatever the screen itself puts in the box (Clear, a load, a save) is never the user's.
//
// The screen starts with the records below the number at stake (the desk's `held`) stored, and
// that one too where the way frees it (startsStored), so that the screen offers it or frees it;
// no step may touch those below it. The few steps only the screen knows are the desk's
// (NumberBoxDesk); what its rules make of the box (the user types in it or not, its Delete acts
// on the box or on a list's row, a typed number is an edit) picks the rows (NumberBoxRules).
//
//   void numberBox_data() { testsupport::addNumberBoxRows({{.name = "sections"}, {.name = "items"}}); }
//   void numberBox() {
//       QFETCH(int, screen);
//       QFETCH(testsupport::BoxHeld, held);
//       seed(1); if (testsupport::startsStored(held)) seed(2);
//       testsupport::checkNumberBox({.screen = w, .box = "txtHID", ...});
//   }
#include <QWidget>
#include <QStringList>
#include <QTest>
#include <functional>
#include <utility>

#include "frame/widgets/numberboxwatch.h"
#include "support/meanwhile.h"
#include "support/scriptedui.h"
#include "support/screen.h"
#include "support/textrows.h"

namespace testsupport {

// How the number came into the box before the other desk's record went under it.
enum class BoxHeld { TypedAsOffered, Offered, FreedAfterTyped, FreedAfterLoaded, TypedAgainAfterTyped, TypedAgainAfterLoaded };
// What is pressed on it then.
enum class BoxPress { Delete, Save };
// When the other desk deletes the record Delete names (and, made anew, saves another under its number).
enum class GoneWhen { WhileAsked, BeforeDelete, MadeAnewWhileAsked };
// How the user puts the number in the box: with the keys (or as the desk types it), or through
// the accessibility interface, by its editable text or by its value.
enum class BoxTyping { Keys, AccessibleText, AccessibleValue };

// The names the two desks give their records.
inline const QString Theirs = QStringLiteral("Theirs");
inline const QString Ours = QStringLiteral("Ours");

// Whether the screen starts with the number stored: its own Delete frees it.
inline bool startsStored(BoxHeld held) { return held != BoxHeld::TypedAsOffered && held != BoxHeld::Offered; }
// Whether the box then names the record under the number: the user typed it last.
inline bool namesRecord(BoxHeld held) {
    return held == BoxHeld::TypedAsOffered || held == BoxHeld::TypedAgainAfterTyped || held == BoxHeld::TypedAgainAfterLoaded;
}
inline bool loadsFirst(BoxHeld held) { return held == BoxHeld::FreedAfterLoaded || held == BoxHeld::TypedAgainAfterLoaded; }
inline bool typesInTheBox(BoxHeld held) { return held != BoxHeld::Offered && held != BoxHeld::FreedAfterLoaded; }

// What a screen's rules make of its number box, which picks its rows.
struct NumberBoxRules {
    QString name = {};          // the screen or tab, before each row's name; empty: none
    bool typed = true;          // the user types in the box (false: a label or a read-only box the screen alone fills)
    bool deletes = true;        // Delete acts on the number in the box (false: on the list's row selected, so it only frees a number)
    bool typedSaves = false;    // Save of a typed number of a stored record is driven: an edit, it writes over that record
    bool editsOnlyLoaded = false;  // with typedSaves: a typed number is an edit only while the screen still edits a record it
                                   // loaded; else Save adds the record typed under the next number
    QList<BoxHeld> ways = {};   // the ways driven; empty: every way the box allows
};

}  // namespace testsupport

Q_DECLARE_METATYPE(testsupport::BoxHeld)
Q_DECLARE_METATYPE(testsupport::BoxPress)
Q_DECLARE_METATYPE(testsupport::GoneWhen)
Q_DECLARE_METATYPE(testsupport::BoxTyping)
Q_DECLARE_METATYPE(testsupport::NumberBoxRules)

namespace testsupport {

// A row's name: the screen's (where several share the test) before what the row drives.
inline QByteArray rowName(const QString &screen, const QString &what) {
    return (screen.isEmpty() ? what : screen + QStringLiteral(", ") + what).toUtf8();
}

inline const QList<std::pair<const char *, BoxHeld>> &boxHeldRows() {
    static const QList<std::pair<const char *, BoxHeld>> rows{{"typed equal to the number offered", BoxHeld::TypedAsOffered},
                                                              {"offered", BoxHeld::Offered},
                                                              {"freed by its delete of a number typed", BoxHeld::FreedAfterTyped},
                                                              {"freed by its delete of a record loaded", BoxHeld::FreedAfterLoaded},
                                                              {"typed again after freed, typed", BoxHeld::TypedAgainAfterTyped},
                                                              {"typed again after freed, loaded", BoxHeld::TypedAgainAfterLoaded}};
    return rows;
}

// Whether a row's outcome turns on the number the user typed being taken as typed: a Delete
// always does (it removes the record typed, or nothing); a Save where the screen's own delete of a
// number typed comes first, or where a number typed is written over.
inline bool typingTells(BoxHeld held, BoxPress press, const NumberBoxRules &rules) {
    if (press == BoxPress::Delete) return true;
    if (held == BoxHeld::FreedAfterTyped || held == BoxHeld::TypedAgainAfterTyped) return true;
    if (!rules.typedSaves) return false;
    return !rules.editsOnlyLoaded || !namesRecord(held) || held == BoxHeld::TypedAgainAfterLoaded;
}

// Columns "screen" (its index in `screens`), "held", "press", "typing" and "rules": for each way
// the box allows, Delete where it acts on the box, and Save where the number names no record or
// the screen writes over the record typed; where the user types in the box, each with the keys
// and, where what the row shows turns on it (typingTells), again through the accessibility
// interface (on every way: a number offered is typed again at the end), its two ways taking
// turns, so that each comes to every press and most ways.
inline void addNumberBoxRows(const QList<NumberBoxRules> &screens = {{}}) {
    QTest::addColumn<int>("screen");
    QTest::addColumn<BoxHeld>("held");
    QTest::addColumn<BoxPress>("press");
    QTest::addColumn<BoxTyping>("typing");
    QTest::addColumn<NumberBoxRules>("rules");
    for (int screen = 0; screen < screens.size(); ++screen) {
        const NumberBoxRules &rules = screens[screen];
        int turn = 0;
        for (const auto &[way, held] : boxHeldRows()) {
            if (!rules.typed && typesInTheBox(held)) continue;
            if (!rules.ways.isEmpty() && !rules.ways.contains(held)) continue;
            const auto add = [&](BoxPress press, const char *pressed) {
                const QString name = QLatin1String(way) + QLatin1String(pressed);
                QTest::newRow(rowName(rules.name, name).constData()) << screen << held << press << BoxTyping::Keys << rules;
                if (!rules.typed || !typingTells(held, press, rules)) return;
                const bool byValue = turn++ % 2 == 1;
                QTest::newRow(rowName(rules.name, name + (byValue ? QLatin1String(", accessible value") : QLatin1String(", accessible text"))).constData())
                    << screen << held << press << (byValue ? BoxTyping::AccessibleValue : BoxTyping::AccessibleText) << rules;
            };
            const int before = turn;
            if (rules.deletes) add(BoxPress::Delete, ": Delete");
            if (!namesRecord(held) || rules.typedSaves) add(BoxPress::Save, ": Save");
            if (turn - before == 2) ++turn;  // Delete and Save both: the next way starts with the other
        }
    }
}

// One screen (or tab) as the cases drive it.
struct NumberBoxDesk {
    QWidget *screen = nullptr;
    QString box;  // the number box's objectName (a line edit, or a label where the number is never typed)
    ScriptedUi *ui = nullptr;
    // The number at stake: the one the screen offers, or the record it frees. Records below it stand.
    QString held = QStringLiteral("2");
    // How the screen comes to offer the number (a Clear button, say); default: it offers it as it opens.
    std::function<void()> clear = {};
    // The record of the number shown as the screen's list shows it.
    std::function<void(const QString &number)> load;
    // Delete pressed (the list's row of the number selected first where Delete acts on a row),
    // Yes to the question where one is asked (the scripted ui's default).
    std::function<void()> remove;
    // A new record's name, and whatever else a Save needs, typed; Save pressed.
    std::function<void(const QString &name)> save;
    // Another desk saves a new record under the number, as that desk's screen writes it.
    std::function<void(const QString &number, const QString &name)> elsewhere;
    // Another desk deletes the record under the number, as that desk's screen deletes it.
    std::function<void(const QString &number)> deleteElsewhere = {};
    // "number|name" of every record of the master (of the list the screen shows), by number.
    std::function<QStringList()> stored;
    // The number typed into the box (default: cleared and typed with the keys).
    std::function<void(const QString &number)> typeNumber = {};
    // What Delete asks of a record; empty: the question's words are not compared.
    QString question = {};
    // What a Delete that removed the record says last; empty: nothing at all.
    QString deletedSays = {};
    // What a Delete of a number that names no record says, before any question; empty: nothing at all.
    QString keptSays = {};
    // What Save asks before it saves; empty: nothing.
    QString saveAsks = {};
    // What a Save that saved says last; empty: nothing at all.
    QString savedSays = {};
    // Whether a new record saved after the screen's own delete freed the number takes it again
    // (false: the server never gives a number twice, and the record takes the next).
    bool reusesFreed = true;
    // What a Save of a number another desk took says, refusing it (the screen never gives a
    // number typed another); empty: the record goes under the next number.
    QString takenSays = {};
};

inline QString numberAfter(const NumberBoxDesk &desk) { return QString::number(desk.held.toLongLong() + 1); }
inline QString recordRow(const QString &number, const QString &name) { return number + u'|' + name; }

// What the number box shows.
inline QString boxText(const NumberBoxDesk &desk) {
    const QWidget *box = child<QWidget>(desk.screen, desk.box);
    return box ? box->property("text").toString().trimmed() : QString();
}

inline void typeNumberInto(const NumberBoxDesk &desk, const QString &number, BoxTyping typing = BoxTyping::Keys) {
    if (typing == BoxTyping::AccessibleText) putAccessibly(desk.screen, desk.box, number, Accessibly::EditableText);
    else if (typing == BoxTyping::AccessibleValue) putAccessibly(desk.screen, desk.box, number, Accessibly::Value);
    else if (desk.typeNumber) desk.typeNumber(number);
    else type(desk.screen, desk.box, number);
}

// What the screen itself just put in its number box (Clear, a load, a save) is not the user's.
inline void checkScreensOwn(const NumberBoxDesk &desk, const char *step) {
    const auto *box = qobject_cast<const QLineEdit *>(child<QWidget>(desk.screen, desk.box));
    QVERIFY2(!box || !frame::numberTyped(box), qPrintable(QStringLiteral("the number the screen put in the box by its %1 counts as typed").arg(QLatin1String(step))));
}

// The texts shown since the first `from`, a line each.
inline QString textsSince(const QList<Shown> &shown, qsizetype from) {
    QStringList texts;
    for (qsizetype i = from; i < shown.size(); ++i) texts << shown[i].text;
    return texts.join(u'\n');
}

// The questions asked and the messages said since the counts given: `asking` whether one
// question (with the desk's words `asks` where given), `says` the one message (empty: none).
inline void checkTold(const ScriptedUi &ui, qsizetype asked, qsizetype said, const QString &asks, bool asking, const QString &says) {
    QCOMPARE(ui.questions.size(), asked + (asking ? 1 : 0));
    if (asking && !asks.isEmpty()) QCOMPARE(ui.questions.last().text, asks);
    QCOMPARE(textsSince(ui.messages, said), says);
}

// The records below the number at stake, as they stand before the case: no step of it may touch them.
inline QStringList recordsBelow(const NumberBoxDesk &desk) {
    QStringList below;
    for (const QString &record : desk.stored())
        if (record.section(u'|', 0, 0).toLongLong() < desk.held.toLongLong()) below << record;
    return below;
}

// The box brought to hold the number as `held` says, the other desk's record under it.
inline void holdNumber(const NumberBoxDesk &desk, BoxHeld held, const QStringList &below, BoxTyping typing) {
    if (desk.clear) desk.clear();
    checkScreensOwn(desk, "Clear");
    if (startsStored(held)) {
        if (loadsFirst(held)) {
            desk.load(desk.held);
            checkScreensOwn(desk, "load");
        } else {
            typeNumberInto(desk, desk.held, typing);
        }
        QCOMPARE(boxText(desk), desk.held);
        desk.remove();
        if (QTest::currentTestFailed()) return;
        QVERIFY2(desk.stored() == below, qPrintable("its own delete left the records otherwise: " + desk.ui->lastMessage()));
    }
    QCOMPARE(boxText(desk), desk.held);  // the number offered, or freed
    desk.elsewhere(desk.held, Theirs);
    if (namesRecord(held)) typeNumberInto(desk, desk.held, typing);
    QCOMPARE(boxText(desk), desk.held);
}

// Delete on a number that names the record under it: asked, that record removed alone.
inline void checkRemoved(const NumberBoxDesk &desk) {
    QStringList left = desk.stored();
    QVERIFY(left.removeOne(recordRow(desk.held, Theirs)));
    const qsizetype asked = desk.ui->questions.size(), said = desk.ui->messages.size();
    desk.remove();
    checkTold(*desk.ui, asked, said, desk.question, true, desk.deletedSays);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(desk.stored(), left);
}

// Save of a new record: what the screen asks and says, the records then, and the number shown.
inline void checkSaved(const NumberBoxDesk &desk, const QStringList &stored, const QString &shown) {
    const qsizetype asked = desk.ui->questions.size(), said = desk.ui->messages.size();
    desk.save(Ours);
    checkTold(*desk.ui, asked, said, desk.saveAsks, !desk.saveAsks.isEmpty(), desk.savedSays);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(desk.stored(), stored);
    QCOMPARE(boxText(desk), shown);
    checkScreensOwn(desk, "save");
}

// Save on a number that names none, the other desk's record under it: ours under the next
// number, or the screen's refusal of a number taken.
inline void checkSavedBeside(const NumberBoxDesk &desk, const QStringList &below) {
    const QStringList theirs = below + QStringList{recordRow(desk.held, Theirs)};
    if (desk.takenSays.isEmpty()) return checkSaved(desk, theirs + QStringList{recordRow(numberAfter(desk), Ours)}, numberAfter(desk));
    const qsizetype said = desk.ui->messages.size();
    desk.save(Ours);
    QCOMPARE(textsSince(desk.ui->messages, said), desk.takenSays);
    QCOMPARE(desk.stored(), theirs);
}

// Save on a number typed that names the record under it: written over.
inline void checkSavedOver(const NumberBoxDesk &desk) {
    QStringList over = desk.stored();
    const qsizetype theirs = over.indexOf(recordRow(desk.held, Theirs));
    QVERIFY(theirs >= 0);
    over[theirs] = recordRow(desk.held, Ours);
    checkSaved(desk, over, desk.held);
}

// The row's press on the number held as its way says (columns of addNumberBoxRows). A number
// typed: Delete removes the other desk's record, and a Save then adds ours under the number it
// freed; Save writes over theirs (or adds ours beside it, where only a record loaded is edited).
// Any other: Delete removes nothing and the box keeps the number, and Save then adds ours beside
// theirs; typed again, the number names theirs, and Delete removes it. Save adds ours beside
// theirs, and typed again, where the screen edits a typed record, a second Save writes over theirs.
inline void checkNumberBox(const NumberBoxDesk &desk) {
    QFETCH(BoxHeld, held);
    QFETCH(BoxPress, press);
    QFETCH(BoxTyping, typing);
    QFETCH(NumberBoxRules, rules);
    const QStringList below = recordsBelow(desk);
    holdNumber(desk, held, below, typing);
    if (QTest::currentTestFailed()) return;
    if (namesRecord(held)) {
        if (press == BoxPress::Save && rules.editsOnlyLoaded && held != BoxHeld::TypedAgainAfterLoaded) return checkSavedBeside(desk, below);
        if (press == BoxPress::Save) return checkSavedOver(desk);
        checkRemoved(desk);
        if (QTest::currentTestFailed()) return;
        const QString freed = desk.reusesFreed ? desk.held : numberAfter(desk);
        return checkSaved(desk, below + QStringList{recordRow(freed, Ours)}, freed);
    }
    if (press == BoxPress::Delete) {
        const qsizetype asked = desk.ui->questions.size(), said = desk.ui->messages.size();
        desk.remove();
        QCOMPARE(desk.stored(), below + QStringList{recordRow(desk.held, Theirs)});
        checkTold(*desk.ui, asked, said, desk.question, false, desk.keptSays);
        QCOMPARE(boxText(desk), desk.held);
        if (QTest::currentTestFailed()) return;
    }
    checkSavedBeside(desk, below);
    if (QTest::currentTestFailed() || !rules.typed) return;
    typeNumberInto(desk, desk.held, typing);
    QCOMPARE(boxText(desk), desk.held);
    if (press == BoxPress::Delete) checkRemoved(desk);
    else if (rules.typedSaves) checkSavedOver(desk);
}

// The rows of a screen's record deleted at another desk while its Delete asks (or before it is
// pressed): the number typed and the record loaded, with what the screen then says of each
// (empty: no such row). A number typed whose record is gone before Delete is pressed names no
// record: the screen says so before any question (`typedNoneSays`); so does the record loaded
// and gone before Delete is pressed (`loadedSays`).
struct GoneRows {
    QString name = {};        // the screen or tab, before each row's name; empty: none
    QString typedSays = {};   // the number typed, its record deleted while Delete asks
    QString loadedSays = {};  // the record loaded
    QList<GoneWhen> when = {GoneWhen::WhileAsked};  // when the record loaded is deleted
    QString typedNoneSays = {};  // the number typed, its record deleted before Delete is pressed
    QString typedMadeAnewSays = {};  // the number typed, its record deleted and another saved under it while Delete asks
};

// The rows of a record the screen's messages name `record` ("Bank 1", its number last) and show
// as `name` ("City"), typed or loaded: "Bank 1 City was deleted ..."; made anew under its number
// while Delete asks: "Bank 1 City was deleted at another desk; 1 is now Theirs. Nothing was
// deleted."; and what the screen says of the number typed once the record is gone (`none`).
inline GoneRows goneRowsOf(const QString &screen, const QString &record, const QString &name, const QString &none) {
    const QString shown = record + u' ' + name;
    const QString meanwhile = shown + QStringLiteral(" was deleted at another desk meanwhile, so nothing was deleted.");
    return {.name = screen,
            .typedSays = meanwhile,
            .loadedSays = meanwhile,
            .typedNoneSays = none,
            .typedMadeAnewSays = shown + QStringLiteral(" was deleted at another desk; %1 is now %2. Nothing was deleted.").arg(record.section(u' ', -1), Theirs)};
}

// Columns "screen" (its index in `screens`), "loaded", "when", "says" and "asks" (whether Delete
// asks its question first).
inline void addGoneRows(const QList<GoneRows> &screens) {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<GoneWhen>("when");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("asks");
    for (int screen = 0; screen < screens.size(); ++screen) {
        const GoneRows &rows = screens[screen];
        const auto add = [&](bool loaded, GoneWhen when, const QString &says) {
            const QString at = when == GoneWhen::WhileAsked     ? QStringLiteral(", deleted while Delete asks")
                               : when == GoneWhen::BeforeDelete ? QStringLiteral(", deleted before Delete")
                                                                : QStringLiteral(", made anew while Delete asks");
            if (!says.isEmpty())
                QTest::newRow(rowName(rows.name, (loaded ? QStringLiteral("loaded") : QStringLiteral("typed")) + at).constData())
                    << screen << loaded << when << says << (when != GoneWhen::BeforeDelete);
        };
        add(false, GoneWhen::WhileAsked, rows.typedSays);
        add(false, GoneWhen::BeforeDelete, rows.typedNoneSays);
        add(false, GoneWhen::MadeAnewWhileAsked, rows.typedMadeAnewSays);
        for (GoneWhen when : rows.when) add(true, when, rows.loadedSays);
    }
}

// The record of the number at stake, loaded or typed as the row says, is deleted at another desk
// while Delete asks (or before it is pressed): nothing is removed, and the screen says so, after
// the question where the row asks one. Made anew (another record saved under the number while
// Delete asks): that record is kept, and the screen names both.
inline void checkGone(const NumberBoxDesk &desk) {
    QFETCH(bool, loaded);
    QFETCH(GoneWhen, when);
    QFETCH(QString, says);
    QFETCH(bool, asks);
    const QStringList below = recordsBelow(desk);
    const QStringList standing = desk.stored();  // the number's own record after those below it
    QCOMPARE(standing.size(), below.size() + 1);
    QCOMPARE(standing.last().section(u'|', 0, 0), desk.held);
    if (desk.clear) desk.clear();
    if (loaded) desk.load(desk.held);
    else typeNumberInto(desk, desk.held);
    QCOMPARE(boxText(desk), desk.held);
    const qsizetype asked = desk.ui->questions.size(), said = desk.ui->messages.size();
    if (when == GoneWhen::BeforeDelete) {
        desk.deleteElsewhere(desk.held);
        desk.remove();
    } else {
        WhileAsked asking(*desk.ui, [&] {
            desk.deleteElsewhere(desk.held);
            if (when == GoneWhen::MadeAnewWhileAsked) desk.elsewhere(desk.held, Theirs);
        });
        desk.remove();
    }
    if (QTest::currentTestFailed()) return;
    const QStringList left = when == GoneWhen::MadeAnewWhileAsked ? below + QStringList{recordRow(desk.held, Theirs)} : below;
    QVERIFY2(desk.stored() == left, "the other desk's delete did not happen, or this one's removed its record");
    checkTold(*desk.ui, asked, said, desk.question, asks, says);
}

}  // namespace testsupport
