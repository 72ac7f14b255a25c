#pragma once
// A master screen's number box, watched: each edit the user makes in it (typing, pasting,
// deleting; never the screen's own setText) reaches the screen's frame::MasterOnScreen, so that a
// number the user typed names the record under it and one the screen offered, or freed by its own
// delete, names none. A box the user cannot type in (a label, a read-only box) is not watched.
//
//   frame::watchNumberBox(Text2, m_title);   // once, after the box is built
class QLineEdit;

namespace frame {

class MasterOnScreen;

void watchNumberBox(QLineEdit *box, MasterOnScreen &onScreen);

}  // namespace frame
