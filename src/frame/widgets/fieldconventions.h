#pragma once
// The entry fields' conventions, applied to a screen in one call:
// a field that takes the focus has its whole text selected; the fields of an item-entry line
// also turn light yellow while focused (white again on leaving); each text box has a kind
// (boxkinds.h: what it takes by keys, paste, drop and the accessibility interface, and how it
// is read; one line of text when the rule names none) and may have a key filter (the kind's own
// when the rule names none: digits only for a count or a whole amount, digits and the point for
// an amount, a percent or a quantity, every key for the others; the point, comma and minus of a
// number box pass every filter, isNumberMark); Enter moves on to a named next control or to the next
// control in tab order.
//
//   frame::applyFieldConventions(this, {
//       {.field = Text1, .kind = frame::Kind::Count, .next = Text2},
//       {.field = Text2, .filter = frame::KeyFilter::TextSafe, .next = Command1},
//       {.field = txtQty, .kind = frame::Kind::Amount, .highlight = true, .enterMovesInTabOrder = true},
//       {.field = txtBatch, .kind = frame::Kind::Code},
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
#include <optional>

#include "frame/widgets/boxkinds.h"

class QObject;
class QWidget;

namespace frame {

enum class KeyFilter { None, DigitsOnly, Decimal, TextSafe, TextSafeSlash };

struct FieldRule {
    QWidget *field = nullptr;
    std::optional<KeyFilter> filter;   // unset: the kind's own keys (KeyFilter::None: every key)
    Kind kind = Kind::Line;            // what a text box (or an editable list's box) holds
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

// The key filter of a kind of box: digits only for a count or a whole amount, digits and the
// point for an amount or a percent, none for the others.
KeyFilter keysOf(Kind kind);

// Moves the focus from a widget to the next control in tab order.
void focusNextInTabOrder(QWidget *from);

// Sets the text of every text box of the screen (line edits, plain and rich text boxes) to
// empty; boxes whose objectName is in spare keep their text. The editors inside combo boxes and
// spin boxes are not text boxes and are left alone.
void ClearTextBoxes(QWidget *screen, const QStringList &spare = {});

}  // namespace frame
