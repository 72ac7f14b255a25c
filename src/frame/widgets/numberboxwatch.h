#pragma once
// A master screen's number box, watched: every change of its text the screen did not make
// itself is the user's and reaches the screen's frame::MasterOnScreen, so that a number the user
// typed names the record under it and one the screen offered, or freed by its own delete, names
// none. The user's ways are many (keys, paste, undo, drop, the input method, and the
// accessibility interface that assistive technology and automation type through, which changes
// the text as a program's setText does), so the frame tells the screen's own settings instead:
// the screen writes its watched box only through frame::setNumberBox, and a frame helper that
// writes boxes it is handed (ClearTextBoxes) does so inside a frame::ScreenSetsBox
// (frame/widgets/useredits.h, which tells any box's user's edits so). A box the user cannot type
// in (a label, a read-only box) is not watched.
//
//   frame::watchNumberBox(Text2, m_title);                        // once, after the box is built
//   frame::setNumberBox(Text2, QString::number(offered));          // every write of the screen's
//
// A setting through the accessibility interface that leaves the text as it stood changes
// nothing, and so tells nothing.
#include <QString>

#include "frame/widgets/useredits.h"

class QLineEdit;

namespace frame {

class MasterOnScreen;

void watchNumberBox(QLineEdit *box, MasterOnScreen &onScreen);

// The screen's own setting of its number box (empty: cleared). The number is the screen's, not
// the user's: it names the record the screen read under it (MasterOnScreen::loaded), or none.
// As frame::setBoxText; the number the box holds when a frame::ScreenSetsBox ends is the
// screen's too.
inline void setNumberBox(QLineEdit *box, const QString &text) { setBoxText(box, text); }

// Whether the number in a watched box is the user's: changed by the user since the screen last
// set the box or told its hold what the box holds (offered, loaded, saved). False for a box not
// watched.
bool numberTyped(const QLineEdit *box);

}  // namespace frame
