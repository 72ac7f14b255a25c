#pragma once
// Driving a screen the way a person does: find a control by its name, click it, type into it.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace testsupport {

template <typename T>
T *child(QWidget *parent, const QString &name) {
    T *w = parent ? parent->findChild<T *>(name) : nullptr;
    if (!w) qWarning("no control %s", qPrintable(name));
    return w;
}

inline void click(QWidget *parent, const QString &name) {
    QAbstractButton *button = child<QAbstractButton>(parent, name);
    QVERIFY(button && button->isEnabled());
    button->click();
}

inline void type(QWidget *parent, const QString &name, const QString &text) {
    QLineEdit *box = child<QLineEdit>(parent, name);
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, text);
}

}  // namespace testsupport
