#pragma once
// How a document desk finds the item of a line: Enter in the code box looks the text up as a
// code or a name start; one item is picked at once, several open the search frame with the
// text in its box (a desk without a search box shows them in its result list, focused), and
// nothing found is said by the desk. Every change of the search text
// refills the result grid, which shows its first screenful at once and reads on as it scrolls.
// In the result grid Enter picks the current row, Escape closes the search, F7 lists the
// current item's group (when the desk has one), Ctrl+F and Ctrl+Delete ask the desk to edit or
// delete the line of that item. Leaving the code box shows the name of the code typed.
//
//   frame::ItemPicker picker(this, {.items = &IssueStore::itemChoice, .search = &IssueStore::itemSearch,
//                                   .name = &IssueStore::itemName},
//                            frame::PickerControls().code(txtCode).name(txtName).searchFrame(Frame4)
//                                .searchText(Text6).result(DGp2));
//   picker.setAllowed([this] { return cmdSave->isEnabled(); });
//   connect(&picker, &frame::ItemPicker::picked, this, [this](const frame::PickedItem &i) { ... });
//
// The queries are store calls returning statements; the picker runs them and nothing else.
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/db/statement.h"

class QLineEdit;
class QWidget;

namespace frame {

class GridView;
class SearchRows;
class Ticker;

// An item picked: the one row of the code box's look-up or the result grid's current row.
struct PickedItem {
    QString code;
    QString name;
    QHash<QString, QVariant> values;  // every column of the row, by lower-case name
    QHash<QString, QString> shown;    // and as a grid shows it (by the column's declared type)

    bool has(const QString &column) const { return values.contains(column.toLower()); }
    QVariant value(const QString &column) const { return values.value(column.toLower()); }
    // The column's value as a grid shows it ("12.5", dates as stored).
    QString text(const QString &column) const { return shown.value(column.toLower()); }
};

struct ItemQueries {
    // Enter in the code box: the items whose code is the text or whose name starts with it
    // (two rows are enough to read).
    std::function<db::Statement(const QString &typed)> items;
    // The result grid's rows (a "Code" and a "Name" column among them), ordered to the row.
    std::function<db::Statement(const QString &typed)> search;
    // F7 in the result grid, for the current row's code; empty: F7 does nothing.
    std::function<db::Statement(const QString &code)> sameGroup = {};
    // The name of the item with this code (first column); empty: the name box is left alone.
    std::function<db::Statement(const QString &code)> name = {};
};

// The controls a screen hands its picker, each set by the part it plays; only the picker reads
// them, so no other code reaches the screen's controls through them.
class PickerControls {
public:
    PickerControls &code(QLineEdit *box) { m_code = box; return *this; }
    PickerControls &name(QLineEdit *box) { m_name = box; return *this; }
    PickerControls &searchFrame(QWidget *frame) { m_searchFrame = frame; return *this; }
    PickerControls &searchText(QLineEdit *box) { m_searchText = box; return *this; }
    PickerControls &result(GridView *grid) { m_result = grid; return *this; }

private:
    friend class ItemPicker;

    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QWidget *m_searchFrame = nullptr;
    QLineEdit *m_searchText = nullptr;
    GridView *m_result = nullptr;
};

class ItemPicker : public QObject {
    Q_OBJECT
public:
    ItemPicker(QWidget *screen, ItemQueries queries, const PickerControls &controls);
    ~ItemPicker() override;

    // Look-ups run only while this holds (a saved document takes no more lines); default: always.
    void setAllowed(std::function<bool()> allowed);

    // Enter in the code box.
    void lookUp();
    // The search frame open with these rows in the result grid.
    void showResults(const db::Statement &statement);
    // The search text emptied, the result grid and the frame hidden.
    void closeSearch();
    // The name box from the code box's code (none found: blank).
    void showName();
    // The result grid's current row; none while the grid is hidden or empty.
    std::optional<PickedItem> currentResult() const;

Q_SIGNALS:
    void picked(const frame::PickedItem &item);
    void notFound(const QString &typed);
    // Ctrl+F and Ctrl+Delete on a result row: the desk edits or deletes that item's line.
    void editRequested(const QString &code);
    void deleteRequested(const QString &code);
    // Escape in the search: the code box has the focus again.
    void searchLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusSearchText();
    void takeResult();
    bool searchTextKey(int key);
    bool resultKey(int key, Qt::KeyboardModifiers modifiers);

    QWidget *m_screen;
    ItemQueries m_queries;
    PickerControls m_controls;
    SearchRows *m_results;
    Ticker *m_searchFocus;
    std::function<bool()> m_allowed;
    bool m_closing = false;
};

}  // namespace frame
