#pragma once
// Makes a screen's controls the one way: each with its objectName, its caption
// (a label tied to it as buddy, or the control's own text) and the caption as accessible
// name, so that tests, screen readers and keyboard users find it by what the screen calls it.
// A label that shows a value is read as what it shows (the figure, "Server", "Saved"), kept
// current as the screen changes it; its caption is the accessible description.
//
//   frame::Form form(this);
//   Text1 = form.lineEdit("Text1", "User ID:");                 // label "User ID:" as buddy
//   Text2 = form.lineEdit("Text2", {"User Name:", "Label2"});   // the label has a name of its own
//   Text4 = form.lineEdit("Text4", frame::Caption::unlabelled("User ID"));  // beside another's label
//   Command1 = form.button("Command1", "&OK");
//   auto *fields = new QFormLayout;
//   frame::Form::addRow(fields, Text1);                         // caption label, then the box
//
// A frame or tab page builds its controls through form.within(page).
#include <QString>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace frame {

class FlexGrid;
class GridView;

struct Caption {
    QString text;
    QString labelName;     // the caption label's own objectName; empty: none
    bool labelled = true;  // false: no label is made; the text is the accessible name only

    Caption(const char *caption) : text(QString::fromUtf8(caption)) {}
    Caption(const QString &caption) : text(caption) {}
    Caption(const QString &caption, const char *label) : text(caption), labelName(QString::fromLatin1(label)) {}
    static Caption unlabelled(const QString &accessibleName) {
        Caption c(accessibleName);
        c.labelled = false;
        return c;
    }
};

// "&User Name:" -> "User Name": what a screen reader says for a caption.
QString accessibleText(const QString &caption);

class Form {
public:
    explicit Form(QWidget *parent) : m_parent(parent) {}
    // The same builder for the controls of a frame or tab page.
    Form within(QWidget *parent) const { return Form(parent); }

    // Inputs with a caption label (or only an accessible name, Caption::unlabelled).
    QLineEdit *lineEdit(const QString &name, const Caption &caption);
    QLineEdit *password(const QString &name, const Caption &caption);  // typed text hidden
    QPlainTextEdit *textBox(const QString &name, const Caption &caption);  // several lines
    QComboBox *comboBox(const QString &name, const Caption &caption);
    QDateEdit *dateEdit(const QString &name, const Caption &caption);  // today by the clock service
    QListWidget *listBox(const QString &name, const Caption &caption);
    QTableWidget *table(const QString &name, const Caption &caption, int columns);
    FlexGrid *grid(const QString &name, const Caption &caption);
    // A grid of rows to pick from: whole rows selected, nothing typed into it; the caption is
    // its accessible name only.
    FlexGrid *listGrid(const QString &name, const QString &caption);
    // A read-only grid over a model (a document's lines, a search result).
    GridView *gridView(const QString &name, const Caption &caption);

    // Controls that carry their caption as their own text.
    QPushButton *button(const QString &name, const QString &caption);
    QCheckBox *checkBox(const QString &name, const QString &caption);
    QRadioButton *option(const QString &name, const QString &caption);
    QGroupBox *frame(const QString &name, const QString &caption);
    // The tab control; its pages are added with tab().
    QTabWidget *tabs(const QString &name, const QString &caption);
    static QWidget *tab(QTabWidget *tabs, const QString &caption);

    // A named label that shows a value (no input of its own). Its accessible name is the text it
    // shows at the moment it is read (set with setText as usual); the caption is its accessible
    // description, and the name of a label that shows a picture instead of text.
    QLabel *label(const QString &name, const QString &text, const QString &caption = {});
    // A label clicked for a command ("X" to leave, "…" for a list): read by its caption, which
    // says what it does, rather than by the mark it shows.
    QLabel *mark(const QString &name, const QString &text, const QString &caption);
    // The large bold centred heading at the top of a screen (LbSec).
    QLabel *heading(const QString &name, const QString &text);

    // The caption label made for a control; nullptr when it has none.
    static QLabel *captionLabel(const QWidget *control);
    // A form row: the control's caption label, then the control.
    static void addRow(QFormLayout *layout, QWidget *control);
    // Buttons side by side at the right-hand end of a row.
    static QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons);
    // The Tab key's way through the controls, in the order listed.
    static void tabOrder(std::initializer_list<QWidget *> controls);

private:
    template <typename T>
    T *input(const QString &name, const Caption &caption);

    QWidget *m_parent;
};

}  // namespace frame
