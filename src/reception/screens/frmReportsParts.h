#pragma once
// Small pieces the reports screen's pages share.
#include <QString>
#include <initializer_list>

#include "platform/report/data.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QWidget;

namespace db {
struct Statement;
}

namespace frame {
class Form;
struct Caption;
}

namespace reception::reportparts {

// A list to choose from: nothing can be typed into it.
QComboBox *pickList(frame::Form &form, const QString &name, const frame::Caption &caption);
// A caption and its date box in two cells of a grid row.
void addDate(QGridLayout *grid, QDateEdit *date, int row, int column);
// The name part of the chosen entry ("12      Dr Rahim" -> "Dr Rahim"): headings name the
// choice without its number.
QString entryName(const QComboBox *combo);
// The number the chosen entry starts with; 0 for the blank entry.
qint64 entryCode(const QComboBox *combo);
// The controls, captions included, usable only while the box is ticked, from now on.
void followBox(QCheckBox *box, std::initializer_list<QWidget *> controls);
// The grouped read the summaries hand their store: the lines nested under the groups.
report::Data loadGrouped(const db::Statement &groups, const db::Statement &lines, const report::Relation &relate);
// Empties the list and refills it from the statement after a blank entry, quietly.
void refill(QComboBox *combo, const db::Statement &statement);

}  // namespace reception::reportparts
