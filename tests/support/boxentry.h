#pragma once
// Text put into a box the ways other than typing its keys: pasted from the clipboard with
// Shift+Insert over the whole box (the key filters see no character of it), and put in through
// the accessibility interface, whose inserted and replaced text reaches the box as it stands.
//
//   testsupport::pasteInto(w->txtBatch, "P1\nP2");          // what the box's kind takes, or nothing
//   testsupport::replaceAccessibly(w->txtBatch, "P1\nP2");  // the text as it stands
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

// False when the platform keeps no clipboard (the test then skips).
inline bool pasteInto(QLineEdit *box, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    if (QGuiApplication::clipboard()->text() != text) return false;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    return true;
}

inline void replaceAccessibly(QLineEdit *box, const QString &text) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    accessible->editableTextInterface()->replaceText(0, int(box->text().size()), text);
}

}  // namespace testsupport
