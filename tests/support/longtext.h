#pragma once
// A stored text as long as its column holds, for the tests of what prints and screens make of
// it: the words of a long name over and over, with no "x" and no blank at its end.
#include <QString>

namespace testsupport {

inline QString longText(int length) {
    const QString words = QStringLiteral("Muhammad Abdul Rehman Siddiqui ");
    QString text = words.repeated(length / int(words.size()) + 1).left(length);
    if (text.endsWith(u' ')) text[text.size() - 1] = u'i';
    return text;
}

}  // namespace testsupport
