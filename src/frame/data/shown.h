#pragma once
// The name under which a screen showed a master's record: what every save naming the record and
// every delete of it must say, so that a record made anew under the same number or code after the
// shown one was deleted is told from it (frame/data/mastertable.h). It has no default: a call
// that names a master's record says what its screen showed, or says that it showed nothing.
//
//   store.removeType(type, frame::Shown::as(grid.text(row, NameColumn)));  // the grid's row
//   store.removeType(type, frame::Shown::nothing());                      // a number typed alone
//   store.removeType(type, m_read.shown({type}));                         // the record loaded
#include <QString>

namespace frame {

class Shown {
public:
    // The record's own name as the screen showed it (a list entry's name, a grid row's, the
    // loaded record's as read). An empty name says no more than nothing().
    static Shown as(const QString &name) { return Shown(name.trimmed()); }
    // The screen acts on a number or code typed alone, with no record shown: the key alone
    // tells the record.
    static Shown nothing() { return Shown(QString()); }

    const QString &name() const { return m_name; }
    bool isNothing() const { return m_name.isEmpty(); }
    bool operator==(const Shown &) const = default;

private:
    explicit Shown(QString name) : m_name(std::move(name)) {}
    QString m_name;
};

}  // namespace frame
