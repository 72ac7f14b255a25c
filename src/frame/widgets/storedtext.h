#pragma once
// Where a screen's text boxes store their text, said once per screen beside its controls:
//
//   frame::storeInto({{Text3, reception::stored::PatientName},
//                     {txtRemarks, reception::stored::VisitRemarks}});
//   frame::storesNoText({txtSearch, txtQty, txtPassword});
//
// A box bound to a text column shows whatever the program puts in it whole: a record loaded keeps
// every character it stores, however long an older release let it grow, and a save writes back
// an untouched text unchanged. The column's declared width limits what the user puts in, by
// keys, paste, drop, the input method and the accessibility interface alike: a line box, a box
// of several lines, an editable combo box's line and a grid's cell editor keep the first
// characters of what the user put in up to what the width leaves, and never cut what the box
// already held. A column of another type, or a text column declared without a width, sets no
// limit. A box that stores no text (a search, a number, a password, which is stored hashed) says
// so, so that a test over every screen can tell a box that was forgotten from one that stores
// nothing.
#include <QList>
#include <QString>
#include <QVariant>

#include "frame/data/storedcolumn.h"

class QWidget;

namespace frame {

struct StoredBox {
    QWidget *box;
    StoredColumn column;
};

// Binds each box to its column and holds its user to the column's declared width (a line box
// its screen holds shorter still, with a maximum length of its own, keeps it). Each box is bound once.
void storeInto(const QList<StoredBox> &boxes);

// Declares the boxes as storing no text: no limit is set.
void storesNoText(const QList<QWidget *> &boxes);

// Holds the box's user to `width` characters (none when 0) as storeInto does with its column's
// width: a grid's cell editor gets its column's limit through it (storedcells.h).
void limitToWidth(QWidget *box, int width);

// `text`, put by a user in place of `before`, held to `width` characters (none when 0) as a box
// holds its user: what was put in beyond what the width leaves is taken off its end, and what
// `before` held stays, however long. A grid's cell is held so, whether its editor or the grid's
// accessibility interface sets it.
QString heldToWidth(const QString &before, const QString &text, int width);

// What a box was declared to store: the column ("Table.Column"), an empty string for a box
// declared as storing no text, an invalid value for a box no screen declared.
QVariant declaredStore(const QWidget *box);

}  // namespace frame
