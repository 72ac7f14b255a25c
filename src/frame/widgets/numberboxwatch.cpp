#include "frame/widgets/numberboxwatch.h"

#include <QLineEdit>

#include "frame/data/masteronscreen.h"

namespace frame {

namespace {

// Lives as the box's child, and ends with the box or with the hold it tells, whichever goes first.
class NumberBoxWatch final : public QObject {
public:
    NumberBoxWatch(QLineEdit *box, MasterOnScreen &onScreen) : QObject(box), m_onScreen(onScreen) {
        // textChanged, not textEdited: the accessibility interface changes the text without the
        // latter, and is the user's all the same.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!screenSets) m_onScreen.edited();
        });
    }
    MasterOnScreen &onScreen() const { return m_onScreen; }
    bool screenSets = false;

private:
    MasterOnScreen &m_onScreen;
};

NumberBoxWatch *watchOf(const QLineEdit *box) {
    if (!box) return nullptr;
    for (QObject *child : box->children())
        if (auto *watch = dynamic_cast<NumberBoxWatch *>(child)) return watch;
    return nullptr;
}

}  // namespace

void watchNumberBox(QLineEdit *box, MasterOnScreen &onScreen) { onScreen.watch(new NumberBoxWatch(box, onScreen)); }

void setNumberBox(QLineEdit *box, const QString &text) {
    const ScreenSetsBox setting(box);
    box->setText(text);
}

ScreenSetsBox::ScreenSetsBox(QLineEdit *box) {
    NumberBoxWatch *watch = watchOf(box);
    if (!watch) return;
    m_watch = watch;
    m_outer = !watch->screenSets;
    watch->screenSets = true;
}

ScreenSetsBox::~ScreenSetsBox() {
    if (!m_outer || !m_watch) return;
    auto *watch = static_cast<NumberBoxWatch *>(m_watch.data());
    watch->screenSets = false;
    // Whatever the box held, what it holds now the screen put there.
    watch->onScreen().setByScreen();
}

bool numberTyped(const QLineEdit *box) {
    const NumberBoxWatch *watch = watchOf(box);
    return watch && watch->onScreen().typed();
}

}  // namespace frame
