#pragma once
// A box's changes by its user, told from its screen's own. Every change of a box's text the
// screen did not make itself is the user's: keys, paste, undo, drop, the input method, and the
// accessibility interface that assistive technology and automation tools type through, which
// changes the text as a program's setText does (textChanged, never textEdited). So a handler
// that follows what the user typed never listens to textEdited; the frame tells the screen's own
// settings instead: a box whose user's edits a screen follows it writes only through
// frame::setBoxText, or inside a frame::ScreenSetsBox (frame::ClearTextBoxes empties boxes so).
//
//   frame::onUserEdit(Text1, this, [this] { m_lookedUpPid = 0; });   // once, after the box is built
//   frame::setBoxText(Text1, QString::number(pid));                  // every write of the screen's
//
// A handler that does no harm when the screen's own settings run it too (a figure worked out
// from the box, a search list refilled) simply listens to textChanged.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>

namespace frame {

// `edited` runs after every change of `box`'s text its screen did not make itself, while
// `context` lives (as a connection's context does).
void onUserEdit(QLineEdit *box, QObject *context, std::function<void()> edited);

// The screen's own setting of a box (empty: cleared): no handler of the user's edits runs.
void setBoxText(QLineEdit *box, const QString &text);

// While it lives, every change of `box` is its screen's own, whatever makes it.
class ScreenSetsBox {
public:
    explicit ScreenSetsBox(QLineEdit *box);
    ~ScreenSetsBox();
    ScreenSetsBox(const ScreenSetsBox &) = delete;
    ScreenSetsBox &operator=(const ScreenSetsBox &) = delete;

private:
    QPointer<QLineEdit> m_box;
    bool m_outer = false;
};

// A child of a box told when a setting of the box by its screen ends (setBoxText, the outermost
// ScreenSetsBox): what the box then holds, the screen put there.
class BoxSetByScreen : public QObject {
public:
    explicit BoxSetByScreen(QLineEdit *box);
    virtual void setByScreen() = 0;
};

}  // namespace frame
