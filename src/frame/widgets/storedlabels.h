#pragma once
// The labels of a screen that show a stored text, said once per screen beside its controls, as
// its boxes are bound to their columns (storedtext.h):
//
//   frame::showsStored({{Label6, reception::stored::PatientName},
//                       {Label9, reception::stored::PatientAddress}});
//
// A stored text may be as long as its column holds; the label showing it never widens its
// screen for it. It asks for room for a line of ordinary length and takes what the layout
// gives it: a text longer than that ends in an ellipsis (a label that wraps takes a few lines,
// the last ending so), its tooltip shows the whole text, and `text()` and the screen reader
// (the label's accessible name) keep it whole. A stored text is shown as plain text.
// The labels are those Form::label makes.
#include <QList>
#include <QString>
#include <QVariant>

#include "frame/data/storedcolumn.h"

class QLabel;

namespace frame {

struct ShownLabel {
    QLabel *label;
    StoredColumn column;
};

void showsStored(const QList<ShownLabel> &labels);

// What a label was declared to show: the column ("Table.Column"), an invalid value for a label
// no screen declared.
QVariant shownStore(const QLabel *label);
// How many characters the label's column holds (0: the column sets no width); -1 for a label no
// screen declared.
int shownStoreWidth(const QLabel *label);
// The text as the label draws it now: whole, or cut short with an ellipsis.
QString shownText(const QLabel *label);

}  // namespace frame
