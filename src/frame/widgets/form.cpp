#include "frame/widgets/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/valuelabel.h"
#include "platform/ui/clock.h"

namespace frame {

namespace {

// "&Save && Close" -> "Save & Close": a caption as it reads, without its mnemonic marks.
QString withoutMnemonics(const QString &caption) {
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

}  // namespace

QString accessibleText(const QString &caption) {
    QString text = withoutMnemonics(caption).trimmed();
    while (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

template <typename T>
T *Form::input(const QString &name, const Caption &caption) {
    auto *control = new T(m_parent);
    control->setObjectName(name);
    control->setAccessibleName(accessibleText(caption.text));
    if (caption.labelled) {
        auto *label = new QLabel(caption.text, m_parent);
        if (!caption.labelName.isEmpty()) label->setObjectName(caption.labelName);
        label->setBuddy(control);
    }
    return control;
}

QLineEdit *Form::lineEdit(const QString &name, const Caption &caption) { return input<QLineEdit>(name, caption); }

QLineEdit *Form::password(const QString &name, const Caption &caption) {
    QLineEdit *box = lineEdit(name, caption);
    box->setEchoMode(QLineEdit::Password);
    storesNoText({box});  // a password is kept hashed, never as typed
    return box;
}

QPlainTextEdit *Form::textBox(const QString &name, const Caption &caption) {
    QPlainTextEdit *box = input<QPlainTextEdit>(name, caption);
    box->setTabChangesFocus(true);
    return box;
}

QComboBox *Form::comboBox(const QString &name, const Caption &caption) { return input<QComboBox>(name, caption); }

QDateEdit *Form::dateEdit(const QString &name, const Caption &caption) {
    QDateEdit *date = input<QDateEdit>(name, caption);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date->setDate(ui::Clock::today());
    return date;
}

QListWidget *Form::listBox(const QString &name, const Caption &caption) { return input<QListWidget>(name, caption); }

QTableWidget *Form::table(const QString &name, const Caption &caption, int columns) {
    QTableWidget *table = input<QTableWidget>(name, caption);
    table->setColumnCount(columns);
    makeOneTabStop(table);
    return table;
}

FlexGrid *Form::grid(const QString &name, const Caption &caption) { return input<FlexGrid>(name, caption); }

GridView *Form::gridView(const QString &name, const Caption &caption) { return input<GridView>(name, caption); }

FlexGrid *Form::listGrid(const QString &name, const QString &caption) {
    FlexGrid *list = grid(name, Caption::unlabelled(caption));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

// A control that shows its caption as its own text (a button, a frame's title) is read by that
// text as it stands, so a caption the screen changes later ("G. Admitted : 3") is read anew. A
// name is fixed only where the text would read wrongly (a colon, blanks at either end); the
// screen reader is then told the caption it was built with.
template <typename T>
static T *captioned(QWidget *parent, const QString &name, const QString &caption) {
    auto *control = new T(caption, parent);
    control->setObjectName(name);
    const QString spoken = accessibleText(caption);
    if (spoken != withoutMnemonics(caption)) control->setAccessibleName(spoken);
    return control;
}

QPushButton *Form::button(const QString &name, const QString &caption) { return captioned<QPushButton>(m_parent, name, caption); }
QCheckBox *Form::checkBox(const QString &name, const QString &caption) { return captioned<QCheckBox>(m_parent, name, caption); }
QRadioButton *Form::option(const QString &name, const QString &caption) { return captioned<QRadioButton>(m_parent, name, caption); }
QGroupBox *Form::frame(const QString &name, const QString &caption) { return captioned<QGroupBox>(m_parent, name, caption); }

QTabWidget *Form::tabs(const QString &name, const QString &caption) {
    auto *tabs = new QTabWidget(m_parent);
    tabs->setObjectName(name);
    tabs->setAccessibleName(accessibleText(caption));
    return tabs;
}

QWidget *Form::tab(QTabWidget *tabs, const QString &caption) {
    auto *page = new QWidget;
    page->setAccessibleName(accessibleText(caption));
    tabs->addTab(page, caption);
    return page;
}

namespace {

// Marks the labels made by Form::label, which the interface below speaks for.
constexpr char ValueLabelMark[] = "frameValueLabel";

// What a screen reader reads for a value label. The name is taken from the label each time it
// is asked for, so no screen has to keep it in step; QLabel::setText announces the change.
// A name given with setAccessibleName still wins.
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return showsPicture() ? QAccessible::Graphic : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
        return showsPicture() ? label()->accessibleDescription() : shownText();
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    bool showsPicture() const { return label()->text().isEmpty() && !label()->pixmap().isNull(); }
    QString shownText() const {
        const QString text = label()->text();
        const bool rich = label()->textFormat() == Qt::RichText || (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich) return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
};

QAccessibleInterface *valueLabelInterface(const QString &className, QObject *object) {
    if (className != QLatin1String("QLabel") || !object->property(ValueLabelMark).toBool()) return nullptr;
    return new ValueLabelAccessible(static_cast<QLabel *>(object));
}

}  // namespace

QLabel *Form::label(const QString &name, const QString &text, const QString &caption) {
    // Installed after the application's own widget interfaces, so it is asked first.
    static const bool installed = (QAccessible::installFactory(valueLabelInterface), true);
    Q_UNUSED(installed);
    auto *label = new ValueLabel(text, m_parent);
    label->setObjectName(name);
    label->setProperty(ValueLabelMark, true);
    if (!caption.isEmpty()) label->setAccessibleDescription(accessibleText(caption));
    return label;
}

QLabel *Form::mark(const QString &name, const QString &text, const QString &caption) {
    QLabel *mark = label(name, text);
    mark->setAccessibleName(accessibleText(caption));
    return mark;
}

QLabel *Form::heading(const QString &name, const QString &text) {
    QLabel *heading = label(name, text);
    QFont big = heading->font();
    big.setPointSize(14);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QLabel *Form::captionLabel(const QWidget *control) {
    if (!control || !control->parentWidget()) return nullptr;
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == control) return label;
    return nullptr;
}

void Form::addRow(QFormLayout *layout, QWidget *control) {
    if (QLabel *label = captionLabel(control)) layout->addRow(label, control);
    else layout->addRow(control);
}

QHBoxLayout *Form::buttonRow(std::initializer_list<QWidget *> buttons) {
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *button : buttons) row->addWidget(button);
    return row;
}

void Form::tabOrder(std::initializer_list<QWidget *> controls) {
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace frame
