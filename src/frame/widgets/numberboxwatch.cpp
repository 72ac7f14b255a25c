#include "frame/widgets/numberboxwatch.h"

#include <QLineEdit>

#include "frame/data/masteronscreen.h"

namespace frame {

namespace {

// Lives as the box's child, and ends with the box or with the hold it tells, whichever goes first.
class NumberBoxWatch final : public BoxSetByScreen {
public:
    NumberBoxWatch(QLineEdit *box, MasterOnScreen &onScreen) : BoxSetByScreen(box), m_onScreen(onScreen) {
        onUserEdit(box, this, [this] { m_onScreen.edited(); });
    }
    // Whatever the box held, what it holds now the screen put there.
    void setByScreen() override { m_onScreen.setByScreen(); }
    MasterOnScreen &onScreen() const { return m_onScreen; }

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

bool numberTyped(const QLineEdit *box) {
    const NumberBoxWatch *watch = watchOf(box);
    return watch && watch->onScreen().typed();
}

}  // namespace frame
