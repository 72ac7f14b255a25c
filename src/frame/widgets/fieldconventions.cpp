/*
 * Gives a screen's entry fields their shared behaviour through one event filter object per
 * applyFieldConventions() call. add() completes a rule, stores it under its widget and installs
 * the filter; from then on eventFilter() looks the widget up and reacts to focus arriving, focus
 * leaving and key presses. A key press runs through keyCode(), applyKeyFilter() and isNumberMark()
 * before Enter may move the focus. ClearTextBoxes() stands apart from the rules and finds its
 * boxes among the screen's children.
 */
#include "frame/widgets/fieldconventions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include "frame/widgets/keyfilters.h"
#include "frame/widgets/numberboxwatch.h"

namespace frame {

// The named keys are tested before the text because keys such as Backspace and Escape can carry a
// control character as their text.
int keyCode(int key, int modifiers, const QString &text) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete || key == Qt::Key_Escape) return 0;
    // Ctrl+C gives 67 - 65 + 1 = 3; Ctrl with a key outside A to Z gives 0, which eventFilter()
    // lets through unfiltered.
    if (modifiers & Qt::ControlModifier) return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    if (text.isEmpty()) return 0;
    const int code = text.at(0).unicode();
    return code == 127 ? 0 : code;
}

// A result of 0 marks the key as refused. eventFilter() only compares the result with 0, so a
// filter cannot swap one character for another: the field still receives the original event.
int applyKeyFilter(KeyFilter filter, int code) {
    switch (filter) {
    case KeyFilter::None: return code;
    case KeyFilter::DigitsOnly: return KeyDigitsOnly(code);
    case KeyFilter::Decimal: return KeyDecimal(code);
    case KeyFilter::TextSafe: return KeyTextSafe(code);
    case KeyFilter::TextSafeSlash: return KeyTextSafeSlash(code);
    }
    return code;
}

KeyFilter keysOf(Kind kind) {
    switch (kind) {
    case Kind::Count:
    case Kind::WholeAmount: return KeyFilter::DigitsOnly;
    case Kind::Amount:
    case Kind::Percent:
    case Kind::Quantity: return KeyFilter::Decimal;
    case Kind::SignedAmount:
    case Kind::Code:
    case Kind::Line: break;
    }
    return KeyFilter::None;
}

// Follows the focus chain, which is a ring, until it is back at the starting widget; when nothing
// qualifies the focus stays where it is.
void focusNextInTabOrder(QWidget *from) {
    if (!from) return;
    QWidget *window = from->window();
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusProxy()) continue;
        // TabFocus is one bit of the policy: StrongFocus passes this test, ClickFocus and NoFocus
        // fail it.
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (!w->isEnabled() || !w->isVisibleTo(window)) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

static void selectAllText(QWidget *w) {
    if (auto *line = qobject_cast<QLineEdit *>(w)) line->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) plain->selectAll();
    else if (auto *rich = qobject_cast<QTextEdit *>(w)) rich->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) spin->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

static void setBase(QWidget *w, const QColor &colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, colour);
    w->setPalette(palette);
}

namespace {

class FieldConventions : public QObject {
public:
    explicit FieldConventions(QObject *parent) : QObject(parent) {}

    void add(FieldRule rule) {
        // Settled once here, so eventFilter() can dereference the filter without testing it.
        if (!rule.filter) rule.filter = keysOf(rule.kind);
        // A box that keeps a validator of its own (a grid's editor) is left with it as one line of text.
        if (auto *box = qobject_cast<QLineEdit *>(rule.field); box && (rule.kind != Kind::Line || !box->validator())) setKind(box, rule.kind);
        else if (auto *combo = qobject_cast<QComboBox *>(rule.field); combo && combo->lineEdit() && rule.kind != Kind::Line)
            setKind(combo->lineEdit(), rule.kind);
        m_rules.insert(rule.field, rule);
        rule.field->installEventFilter(this);
        // The rule goes with its field, so a later object at the same address cannot pick it up.
        connect(rule.field, &QObject::destroyed, this, [this](QObject *gone) { m_rules.remove(gone); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto it = m_rules.constFind(watched);
        if (it == m_rules.constEnd()) return false;
        const FieldRule &rule = *it;
        switch (event->type()) {
        case QEvent::FocusIn:
            // focusColour wins over highlight. A rule with focusColour alone keeps that colour
            // after the focus leaves, since FocusOut repaints only for leftColour or highlight.
            if (rule.focusColour.isValid()) setBase(rule.field, rule.focusColour);
            else if (rule.highlight) setBase(rule.field, HighlightColour);
            if (rule.selectAll) {
                selectAllText(rule.field);
                // A mouse click places the cursor after the focus arrived; select again after it.
                QPointer<QWidget> field(rule.field);
                // By the time the timer fires the focus may have moved on, so it is tested again.
                QTimer::singleShot(0, rule.field, [field] {
                    if (field && field->hasFocus()) selectAllText(field);
                });
            }
            break;
        case QEvent::FocusOut:
            if (rule.leftColour.isValid()) setBase(rule.field, rule.leftColour);
            else if (rule.highlight) setBase(rule.field, Qt::white);
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const int code = keyCode(key->key(), int(key->modifiers()), key->text());
            if (code == 0) break;
            // Returning true stops the event here, before the field sees the key. The filter also
            // gets the codes for Enter and Backspace.
            if (applyKeyFilter(*rule.filter, code) == 0 && !isNumberMark(rule.kind, QChar(code))) return true;
            if (code == 13) {
                if (rule.next) rule.next->setFocus(Qt::OtherFocusReason);
                else if (rule.enterMovesInTabOrder) focusNextInTabOrder(rule.field);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QHash<QObject *, FieldRule> m_rules;
};

}  // namespace

// Each call adds a new filter object instead of replacing an earlier one, so a field listed in two
// calls is handled under both rules. Entries with a null field are skipped.
void applyFieldConventions(QWidget *screen, const QList<FieldRule> &fields) {
    auto *conventions = new FieldConventions(screen);
    for (const FieldRule &rule : fields)
        if (rule.field) conventions->add(rule);
}

// Looks at the direct parent only; a widget without a parent gives false, as qobject_cast accepts
// null.
static bool isInnerEditor(const QWidget *w) {
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent);
}

void ClearTextBoxes(QWidget *screen, const QStringList &spare) {
    if (!screen) return;
    for (QLineEdit *line : screen->findChildren<QLineEdit *>())
        if (!isInnerEditor(line) && !spare.contains(line->objectName())) {
            // A number box emptied here is emptied by its screen, not typed in by its user.
            const ScreenSetsBox setting(line);
            line->clear();
        }
    for (QPlainTextEdit *plain : screen->findChildren<QPlainTextEdit *>())
        if (!spare.contains(plain->objectName())) plain->clear();
    // QTextBrowser derives from QTextEdit, so findChildren() returns it too and it has to be
    // passed over here.
    for (QTextEdit *rich : screen->findChildren<QTextEdit *>())
        if (!qobject_cast<QTextBrowser *>(rich) && !spare.contains(rich->objectName())) rich->clear();
}

}  // namespace frame
