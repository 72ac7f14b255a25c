#pragma once
// The staff screens' pick lists take no typed text: a letter or digit pressed in one neither
// types nor jumps to an entry. The arrow keys still move through the entries, and Enter may
// move on to a named control.
class QComboBox;
class QWidget;

namespace staff {

void refuseTyping(QComboBox *list, QWidget *enterMovesTo = nullptr);

}  // namespace staff
