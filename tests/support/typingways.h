#pragma once
// The ways a person's text comes into a box: typed, pasted, dropped, or put in through the
// accessibility interface assistive technology types through (the whole value set, an insertion,
// a replacement of what the box holds).
//
//   testsupport::putText(box, testsupport::Typing::Paste, text);
//   testsupport::putText(plain, testsupport::Typing::Drop, text, plain->viewport());  // where drops land
//
// A grid's cell takes them into the editor it opens, or a text set on the cell itself through the
// grid's accessibility interface, as a screen reader may:
//
//   testsupport::putText(testsupport::openCellEditor(grid), testsupport::Typing::Keys, text);
//   testsupport::putTextOnCell(grid, 0, 4, text);                  // the model's row and column
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace testsupport {

enum class Typing { Keys, Paste, Drop, AccessibleSet, AccessibleInsert, AccessibleReplace };

// Puts the text into `box`, the widget that takes the keys and speaks for the box to assistive
// technology; a drop lands on `dropTarget` (the box itself when none is given). A replacement
// replaces the box's whole text.
inline void putText(QWidget *box, Typing way, const QString &text, QWidget *dropTarget = nullptr) {
    QVERIFY(box);
    box->setFocus();
    switch (way) {
    case Typing::Keys: QTest::keyClicks(box, text); break;
    case Typing::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Typing::Drop: {
        QWidget *target = dropTarget ? dropTarget : box;
        QMimeData data;
        data.setText(text);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    case Typing::AccessibleSet:
    case Typing::AccessibleInsert:
    case Typing::AccessibleReplace: {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a);
        if (way == Typing::AccessibleSet) {
            a->setText(QAccessible::Value, text);
            break;
        }
        QAccessibleEditableTextInterface *editable = a->editableTextInterface();
        QVERIFY(editable);
        if (way == Typing::AccessibleInsert) editable->insertText(0, text);
        else editable->replaceText(0, a->textInterface() ? a->textInterface()->characterCount() : 0, text);
        break;
    }
    }
}

// Opens the grid's current cell for typing as a person does; its editor, none when the cell did
// not open.
inline QLineEdit *openCellEditor(QAbstractItemView *grid) {
    grid->edit(grid->currentIndex());
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())  // a closed editor lingers until deleted
        if (editor->isVisible()) return editor;
    return nullptr;
}

inline void putTextOnCell(QAbstractItemView *grid, int row, int column, const QString &text) {
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
    QVERIFY(cell);
    cell->setText(QAccessible::Value, text);
}

}  // namespace testsupport
