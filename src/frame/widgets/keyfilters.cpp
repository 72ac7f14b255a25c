/*
 * Maps a character code to itself or to 0, with the filters built on one another: KeyDecimal adds
 * the full stop to KeyDigitsOnly, and KeyTextSafe takes the slash away from KeyTextSafeSlash.
 */
#include "frame/widgets/keyfilters.h"

namespace frame {

static constexpr int Backspace = 8;
static constexpr int Enter = 13;

static bool isDigit(int code) { return code >= '0' && code <= '9'; }

int KeyDigitsOnly(int code) { return code == Backspace || code == Enter || isDigit(code) ? code : 0; }

int KeyDecimal(int code) { return code == '.' ? code : KeyDigitsOnly(code); }

int KeyTextSafeSlash(int code) {
    switch (code) {
    case '\'':
    case '*':
    case '&':
    case ';':
    case ':':
    case '"':
    case ',':
        return 0;
    default:
        return code;
    }
}

int KeyTextSafe(int code) { return code == '/' ? 0 : KeyTextSafeSlash(code); }

}  // namespace frame
