#pragma once
// Where a screen's text boxes store their text, said once per screen beside its controls:
//
//   frame::storeInto({{Text3, reception::stored::PatientName},
//                     {txtRemarks, reception::stored::VisitRemarks}});
//   frame::storesNoText({txtSearch, txtQty, txtPassword});
//
// A box bound to a text column takes no more characters than the schema declares the column to
// hold, by keys, paste, drop and the accessibility interface alike: a line box through its
// maximum length (a longer text set on it is cut to it, as Qt does), a box of several lines or
// an editable combo box's line through the frame's own guard, which keeps the first characters
// of what was typed or pasted up to the width. A column of another type, or a text column
// declared without a width, sets no limit. A box that stores no text (a search, a number, a
// password, which is stored hashed) says so, so that a test over every screen can tell a box
// that was forgotten from one that stores nothing.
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

// Binds each box to its column and sets its limit from the column's declared width (a line box
// its screen holds shorter still keeps its own). Each box is bound once.
void storeInto(const QList<StoredBox> &boxes);

// Declares the boxes as storing no text: no limit is set.
void storesNoText(const QList<QWidget *> &boxes);

// Holds the box to `width` characters (none when 0) as storeInto does with its column's width: a
// grid's cell editor gets its column's limit through it (storedcells.h).
void limitToWidth(QWidget *box, int width);

// What a box was declared to store: the column ("Table.Column"), an empty string for a box
// declared as storing no text, an invalid value for a box no screen declared.
QVariant declaredStore(const QWidget *box);

}  // namespace frame
