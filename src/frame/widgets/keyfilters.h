#pragma once
// Key filters of the entry fields. Each takes the character code of one typed key and gives
// it back to let the key through, or 0 to swallow it. Codes: 8 Backspace, 13 Enter, control
// characters 1 to 31 (Ctrl+V is 22).
//
//   KeyDigitsOnly      number boxes: Backspace, Enter and 0-9 only (so Ctrl+V cannot paste)
//   KeyDecimal         amounts and quantities: as above plus the full stop
//   KeyTextSafe        free text: everything but ' * & ; : " / , (control characters pass)
//   KeyTextSafeSlash   as KeyTextSafe, the slash allowed
//
// Fields get them through frame::applyFieldConventions (fieldconventions.h), a number box from its
// kind; there no filter drops the point, a comma or a minus, whose dropping would change what the
// digits after it are worth (frame::isNumberMark): the box's kind reads them or refuses them in
// words. A filter sees typed keys only; what a box takes by paste, drop and the accessibility
// interface, and how it is read, is its kind's.

namespace frame {

int KeyDigitsOnly(int code);
int KeyDecimal(int code);
int KeyTextSafe(int code);
int KeyTextSafeSlash(int code);

}  // namespace frame
