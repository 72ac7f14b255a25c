#pragma once
// What a screen showed of a master's record under a key: what every save naming the record and
// every delete of it must say, so that a record made anew under the same number or code after the
// shown one was deleted is told from it (frame/data/mastertable.h). It has no default: a call
// that names a master's record says what its screen showed.
//
//   store.removeType(type, frame::Shown::as(grid.text(row, NameColumn)));  // the grid's row
//   store.removeType(type, m_type.shown({type}));                         // frame::MasterOnScreen
//
// Three things a screen can have under a key, and they are not the same: a record it showed
// (its name), a number it only offered for a new record (no record: a delete removes nothing,
// whoever saved under the number since), and a number or code typed alone with nothing shown
// (the key alone tells the record). A screen that offers numbers gets the difference from
// frame::MasterOnScreen, never by choosing between the last two itself.
#include <QString>

namespace frame {

class Shown {
public:
    // The record's own name as the screen showed it (a list entry's name, a grid row's, the
    // loaded record's as read). An empty name says no more than typedAlone().
    static Shown as(const QString &name) { return Shown(Kind::Record, name.trimmed()); }
    // A number the screen offered for a new record, read as free, or the boxes of a record this
    // desk deleted: the screen showed no record under it, so it names none.
    static Shown offered() { return Shown(Kind::Offered, QString()); }
    // A number or code typed alone, with no record shown: the key alone tells the record.
    static Shown typedAlone() { return Shown(Kind::Record, QString()); }

    // The name shown; empty when none was.
    const QString &name() const { return m_name; }
    bool isOffered() const { return m_kind == Kind::Offered; }
    bool operator==(const Shown &) const = default;

private:
    enum class Kind { Record, Offered };
    Shown(Kind kind, QString name) : m_kind(kind), m_name(std::move(name)) {}
    Kind m_kind;
    QString m_name;
};

}  // namespace frame
