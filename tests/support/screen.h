#pragma once
// Driving a screen the way a person does: find a control by its name, click it, type into it.
#include <QAbstractButton>
#include <QAccessible>
#include <QList>
#include <QMetaType>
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

// `text` put in the box through the accessibility interface: the box's text replaced in one step;
// where the box shows it already, emptied first (deleted, or the value set empty) and put in again,
// since a change that leaves the text as it stood is no change at all. What the box then shows is
// the screen's to decide (a box that turns letters to capitals, or adds a dash).
inline void sendAccessibly(QLineEdit *box, const QString &text, Accessibly way) {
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
}
// The same, the box then showing `text`.
inline void putAccessibly(QLineEdit *box, const QString &text, Accessibly way) {
    sendAccessibly(box, text, way);
    QCOMPARE(box->text(), text);
}
inline void putAccessibly(QWidget *parent, const QString &name, const QString &text, Accessibly way) {
    putAccessibly(child<QLineEdit>(parent, name), text, way);
}

// The ways a person types a box's text, every one of them the user's: the keys, a paste, and the
// accessibility interface's editable text or value (which change the text as setText does).
enum class Typing { Keys, Paste, AccessibleText, AccessibleValue };

// A table's rows for each way: `typing` beside the rows' own columns, named "<what>, <way>".
//   QTest::addColumn<testsupport::Typing>("typing");
//   for (const auto &[way, typing] : testsupport::typingWays()) QTest::newRow(way) << typing;
inline const QList<std::pair<const char *, Typing>> &typingWays() {
    static const QList<std::pair<const char *, Typing>> ways{
        {"keys", Typing::Keys}, {"paste", Typing::Paste}, {"accessible text", Typing::AccessibleText}, {"accessible value", Typing::AccessibleValue}};
    return ways;
}

// The box's whole text made `text` that way (with the keys: its text selected and typed over);
// what it then shows is the screen's to decide.
inline void putText(QLineEdit *box, const QString &text, Typing way) {
    QVERIFY(box);
    switch (way) {
    case Typing::Keys:
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        else QTest::keyClicks(box, text);
        break;
    case Typing::Paste:
        paste(box, text);
        break;
    case Typing::AccessibleText:
        sendAccessibly(box, text, Accessibly::EditableText);
        break;
    case Typing::AccessibleValue:
        sendAccessibly(box, text, Accessibly::Value);
        break;
    }
}
inline void putText(QWidget *parent, const QString &name, const QString &text, Typing way) { putText(child<QLineEdit>(parent, name), text, way); }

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
Q_DECLARE_METATYPE(testsupport::Typing)
