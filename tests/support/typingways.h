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
//
// A box's whole text replaced by each way in turn, for a table of them:
//
//   testsupport::replaceText(box, typing, text);
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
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

// The box's whole text replaced by `text` that way, as a person who means to put it there does:
// the keys over the text selected, a paste over it (as the box's own menu pastes, which no key
// filter sees), the accessibility interface's value set, its text replaced, or emptied and
// inserted into. What the box then shows is its screen's to decide. A drop lands where it falls,
// so it replaces nothing.
inline void replaceText(QLineEdit *box, Typing way, const QString &text) {
    QVERIFY(box && way != Typing::Drop);
    box->setFocus();
    box->selectAll();
    switch (way) {
    case Typing::Keys: QTest::keyClicks(box, text); break;
    case Typing::Paste:
        QGuiApplication::clipboard()->setText(text);
        box->paste();
        break;
    case Typing::AccessibleInsert: {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a && a->editableTextInterface() && a->textInterface());
        if (a->textInterface()->characterCount() > 0) a->editableTextInterface()->deleteText(0, a->textInterface()->characterCount());
        putText(box, way, text);
        break;
    }
    default: putText(box, way, text); break;
    }
}

// A table's rows of the ways replaceText takes, each named by its way:
//   QTest::addColumn<testsupport::Typing>("typing");
//   for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
inline const QList<std::pair<const char *, Typing>> &replacingWays() {
    static const QList<std::pair<const char *, Typing>> ways{{"keys", Typing::Keys},
                                                             {"paste", Typing::Paste},
                                                             {"accessible value", Typing::AccessibleSet},
                                                             {"accessible text replaced", Typing::AccessibleReplace},
                                                             {"accessible text inserted", Typing::AccessibleInsert}};
    return ways;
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

Q_DECLARE_METATYPE(testsupport::Typing)
