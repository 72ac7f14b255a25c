#include "frame/widgets/useredits.h"

namespace frame {

namespace {

// Set on a box while its screen sets it: no property, or false, when nothing does.
constexpr char ScreenSetsProperty[] = "frameScreenSetsBox";

bool screenSets(const QLineEdit *box) { return box->property(ScreenSetsProperty).toBool(); }

}  // namespace

void onUserEdit(QLineEdit *box, QObject *context, std::function<void()> edited) {
    // textChanged, not textEdited: the accessibility interface changes the text without the
    // latter, and is the user's all the same.
    QObject::connect(box, &QLineEdit::textChanged, context, [box, edited = std::move(edited)] {
        if (!screenSets(box)) edited();
    });
}

void setBoxText(QLineEdit *box, const QString &text) {
    const ScreenSetsBox setting(box);
    box->setText(text);
}

ScreenSetsBox::ScreenSetsBox(QLineEdit *box) : m_box(box) {
    if (!box || screenSets(box)) return;
    m_outer = true;
    box->setProperty(ScreenSetsProperty, true);
}

ScreenSetsBox::~ScreenSetsBox() {
    if (!m_outer || !m_box) return;
    m_box->setProperty(ScreenSetsProperty, QVariant());
    // A child may end another while it is told.
    for (const QPointer<QObject> &child : QList<QPointer<QObject>>(m_box->children().cbegin(), m_box->children().cend()))
        if (auto *told = dynamic_cast<BoxSetByScreen *>(child.data())) told->setByScreen();
}

BoxSetByScreen::BoxSetByScreen(QLineEdit *box) : QObject(box) {}

}  // namespace frame
