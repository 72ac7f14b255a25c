#pragma once
// Small pieces the reports screen's pages share.
#include <QString>
#include <initializer_list>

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
// The number the chosen entry starts with; 0 for the blank entry.
qint64 entryCode(const QComboBox *combo);
// The controls, captions included, usable only while the box is ticked, from now on.
void followBox(QCheckBox *box, std::initializer_list<QWidget *> controls);
// Empties the list and refills it from the statement after a blank entry, quietly.
void refill(QComboBox *combo, const db::Statement &statement);

}  // namespace reception::reportparts
