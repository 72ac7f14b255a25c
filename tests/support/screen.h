#pragma once
// Driving a screen the way a person does: find a control by its name, click it, type into it.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>
#include <utility>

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

// The box's text replaced as a user pasting it does: the key filters see typing only, yet the
// box tells whoever watches it that its user changed it (setText is the program's own doing).
inline void paste(QLineEdit *box, const QString &text) {
    QVERIFY(box);
    box->selectAll();
    if (text.isEmpty()) box->del();
    else box->insert(text);
}
inline void paste(QWidget *parent, const QString &name, const QString &text) { paste(child<QLineEdit>(parent, name), text); }

// The two ways assistive technology and automation tools put text in a box through the
// accessibility interface: its editable text (QAccessibleEditableTextInterface) or its value
// (QAccessible::Value). Either changes the text as the program's own setText does.
enum class Accessibly { EditableText, Value };

// The box's text made `text` through the accessibility interface: replaced in one step; where the
// box shows it already, emptied first (deleted, or the value set empty) and put in again, since a
// change that leaves the text as it stood is no change at all.
inline void putAccessibly(QLineEdit *box, const QString &text, Accessibly way) {
    QVERIFY(box);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible && accessible->editableTextInterface() && accessible->textInterface());
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    const bool same = box->text() == text;
    if (way == Accessibly::Value) {
        if (same) accessible->setText(QAccessible::Value, QString());
        accessible->setText(QAccessible::Value, text);
    } else if (same) {
        editable->deleteText(0, accessible->textInterface()->characterCount());
        editable->insertText(0, text);
    } else {
        editable->replaceText(0, accessible->textInterface()->characterCount(), text);
    }
    QCOMPARE(box->text(), text);
}
inline void putAccessibly(QWidget *parent, const QString &name, const QString &text, Accessibly way) {
    putAccessibly(child<QLineEdit>(parent, name), text, way);
}

// A test's hold on a screen that keeps its controls to itself: the screen (get()) and the
// controls the test reads, each found by the name the screen gives it. A view derives from it,
// declares the controls under the screen's names and finds them in its constructor; then
// view->Text1 reads as the screen's Text1.
//
//   struct ReportView : testsupport::ScreenView<ReportView, frmX> {
//       explicit ReportView(std::unique_ptr<frmX> s) : ScreenView(std::move(s)) { find(Text1, "Text1", MSG, "MSG"); }
//       QLineEdit *Text1 = nullptr;
//       frame::FlexGrid *MSG = nullptr;
//   };
template <typename View, typename Screen>
class ScreenView {
public:
    explicit ScreenView(std::unique_ptr<Screen> screen) : m_screen(std::move(screen)) {}

    Screen *get() const { return m_screen.get(); }
    const View *operator->() const { return static_cast<const View *>(this); }

protected:
    template <typename T, typename... More>
    void find(T *&control, const char *name, More &&...more) {
        control = child<T>(m_screen.get(), QString::fromLatin1(name));
        if constexpr (sizeof...(more) > 0) find(std::forward<More>(more)...);
    }

private:
    std::unique_ptr<Screen> m_screen;
};

}  // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Accessibly)
