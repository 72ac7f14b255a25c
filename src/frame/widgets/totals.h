#pragma once
// The debit and credit total labels under a listing of journal lines, and their row.
//
//   Label8 = frame::totalLabel(form, "Label8", "Total debit");
//   layout->addLayout(frame::totalsRow(Label8, Label9));
#include <QString>

class QHBoxLayout;
class QLabel;

namespace frame {

class Form;

// A right-aligned framed label named `name`, showing "0", with the caption as accessible name.
QLabel *totalLabel(Form &form, const char *name, const QString &caption);
// "Total:" followed by the two labels, at the right-hand end of a row.
QHBoxLayout *totalsRow(QLabel *debit, QLabel *credit);

}  // namespace frame
