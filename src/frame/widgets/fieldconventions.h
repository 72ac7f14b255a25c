#pragma once
// The entry fields' conventions, applied to a screen in one call:
// a field that takes the focus has its whole text selected; the fields of an item-entry line
// also turn light yellow while focused (white again on leaving); each field may have a key
// filter; Enter moves on to a named next control or to the next control in tab order.
//
//   frame::applyFieldConventions(this, {
//       {.field = Text1, .filter = frame::KeyFilter::DigitsOnly, .next = Text2},
//       {.field = Text2, .filter = frame::KeyFilter::TextSafe, .next = Command1},
//       {.field = txtQty, .filter = frame::KeyFilter::Decimal, .highlight = true, .enterMovesInTabOrder = true},
//   });
//
// The Enter key itself is passed on to the field after the focus moved (a QLineEdit still
// emits returnPressed), so a screen can add its own Enter work.
//
// ClearTextBoxes(screen) empties every text box of a screen, the boxes named in `spare` kept; a
// watched number box it empties is emptied by its screen (frame::ScreenSetsBox).
#include <QColor>
#include <QList>
#include <QStringList>

class QObject;
class QWidget;

namespace frame {

enum class KeyFilter { None, DigitsOnly, Decimal, TextSafe, TextSafeSlash };

struct FieldRule {
    QWidget *field = nullptr;
    KeyFilter filter = KeyFilter::None;
    QWidget *next = nullptr;           // Enter moves the focus here
    bool highlight = false;            // light yellow while focused (item-entry lines)
    QColor focusColour;                // when set: the field's colour while focused
    QColor leftColour;                 // when set: its colour once the focus has left
    bool enterMovesInTabOrder = false; // Enter moves to the next control in tab order
    bool selectAll = true;             // the whole text is selected on focus
};

// Return or the keypad's Enter.
inline bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Light yellow of a focused item-entry field.
inline const QColor HighlightColour{255, 255, 192};

// Installs the conventions on the listed fields; the filter object is owned by screen.
void applyFieldConventions(QWidget *screen, const QList<FieldRule> &fields);

// The character code a key event carries for the key filters: 13 Enter, 8 Backspace, 1 to 26
// for Ctrl+letter, otherwise the typed character; 0 for keys that type nothing (arrows,
// function keys, Delete, Tab), which no filter sees.
int keyCode(int key, int modifiers, const QString &text);

// Applies a filter to a character code.
int applyKeyFilter(KeyFilter filter, int code);

// Moves the focus from a widget to the next control in tab order.
void focusNextInTabOrder(QWidget *from);

// Sets the text of every text box of the screen (line edits, plain and rich text boxes) to
// empty; boxes whose objectName is in spare keep their text. The editors inside combo boxes and
// spin boxes are not text boxes and are left alone.
void ClearTextBoxes(QWidget *screen, const QStringList &spare = {});

}  // namespace frame
