/*
 * Watches the keys and focus of a screen's code box, search box and result grid, and turns them
 * into look-ups and signals. Control enters at eventFilter: Enter in the code box runs lookUp,
 * which emits picked or notFound or fills the grid through showResults, while the other two
 * controls have their own key handlers. Rows from the look-up and from the grid both become a
 * PickedItem in pickFrom, so listeners get the same shape either way. The code box must be given;
 * the other controls may be null and are tested before use.
 */
#include "frame/widgets/itempicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>

#include "frame/data/dataaccess.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/searchrows.h"
#include "frame/widgets/ticker.h"

namespace frame {

namespace {

// The widths a filled result grid gives its columns: a narrow code, the rest alike.
constexpr int ResultCodeTwips = 600;
constexpr int ResultColumnTwips = 1500;

// Code and name are read from the shown texts, not the raw values, so item.shown has to be filled
// first. Keys must be lower-case, as PickedItem::text lowers the name it looks up; a row without
// such a column leaves the field empty.
PickedItem pickFrom(QHash<QString, QVariant> values, QHash<QString, QString> shown) {
    PickedItem item;
    item.values = std::move(values);
    item.shown = std::move(shown);
    item.code = item.text(QStringLiteral("code"));
    item.name = item.text(QStringLiteral("name"));
    return item;
}

}  // namespace

ItemPicker::ItemPicker(QWidget *screen, ItemQueries queries, const PickerControls &controls)
    : QObject(screen), m_screen(screen), m_queries(std::move(queries)), m_controls(controls), m_results(new SearchRows(this)) {
    m_searchFocus = new Ticker(QStringLiteral("SearchFocusTimer"), 10, this);
    connect(m_searchFocus, &Ticker::timeout, this, &ItemPicker::focusSearchText);

    QList<FieldRule> rules{{.field = m_controls.m_code, .highlight = true}};
    if (m_controls.m_name) rules << FieldRule{.field = m_controls.m_name, .highlight = true, .selectAll = false};
    if (m_controls.m_searchText) rules << FieldRule{.field = m_controls.m_searchText, .filter = KeyFilter::TextSafe};
    applyFieldConventions(m_screen, rules);

    m_controls.m_code->installEventFilter(this);
    if (m_controls.m_searchText) {
        m_controls.m_searchText->installEventFilter(this);
        // Runs for typed text and for the setText in lookUp alike, so either one refills the grid.
        connect(m_controls.m_searchText, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_closing || !m_queries.search) return;
            guard([&] { showResults(m_queries.search(text)); });
        });
    }
    if (m_controls.m_result) {
        m_controls.m_result->setModel(m_results);
        m_controls.m_result->installEventFilter(this);
        m_controls.m_result->setColWidth(0, 0);
    }
    // The handler above is already connected here, so the m_closing flag also keeps this first
    // clearing from running a search.
    closeSearch();
}

ItemPicker::~ItemPicker() = default;

void ItemPicker::setAllowed(std::function<bool()> allowed) { m_allowed = std::move(allowed); }

// The text is trimmed only to test for blank input; the queries get it exactly as typed. With no
// m_allowed set, every non-blank text is looked up.
void ItemPicker::lookUp() {
    const QString typed = m_controls.m_code->text();
    if (typed.trimmed().isEmpty() || (m_allowed && !m_allowed())) return;
    Recordset rows = OpenRecordset(m_queries.items(typed));
    // Whether there are none, one or several is all that matters: two rows are enough to read.
    std::optional<PickedItem> first;
    bool several = false;
    if (rows.next()) {
        QHash<QString, QVariant> values;
        QHash<QString, QString> shown;
        const QSqlRecord record = rows.record();
        for (int c = 0; c < record.count(); ++c) {
            const QString column = record.fieldName(c).toLower();
            values.insert(column, rows.value(c));
            shown.insert(column, valueText(rows.value(c), record.field(c).metaType()));
        }
        first = pickFrom(std::move(values), std::move(shown));
        // Stepping on leaves the first row behind, which is why its columns were copied out above.
        // One row gives false and is picked; two or more give true and open the search.
        several = rows.next();
    }
    if (!first) {
        Q_EMIT notFound(typed);
    } else if (!several) {
        Q_EMIT picked(*first);
    } else if (m_controls.m_searchText) {
        // setText with unchanged text emits no textChanged. With "pen" still in the box from the
        // last look-up, a second "pen" would therefore not refill the grid, so the search is run
        // directly.
        if (m_controls.m_searchText->text() == typed) showResults(m_queries.search(typed));
        else m_controls.m_searchText->setText(typed);
        if (m_controls.m_searchFrame) m_controls.m_searchFrame->show();
        m_searchFocus->start();
    } else if (m_controls.m_result) {
        // A desk without a search box offers the rows of the typed text in its list at once.
        showResults(m_queries.search(typed));
        m_controls.m_result->setFocus(Qt::OtherFocusReason);
    }
}

void ItemPicker::showResults(const db::Statement &statement) {
    GridView *result = m_controls.m_result;
    if (!result) return;
    // The statement goes in before the widths, since the loop reads the column count that results
    // from it. Four columns get 0, 600, 1500 and 1500.
    m_results->setStatement(statement);
    result->setColWidth(0, 0);
    for (int c = 1; c < result->Cols(); ++c) result->setColWidth(c, c == 1 ? ResultCodeTwips : ResultColumnTwips);
    // Rows() counts the header as row 0, so more than 1 means there is at least one result, and
    // row 1 is the first.
    if (result->Rows() > 1) result->setRow(1);
    result->show();
    if (m_controls.m_searchFrame) m_controls.m_searchFrame->show();
}

void ItemPicker::closeSearch() {
    // clear() emits textChanged before it returns. Without the flag, closing would run a search
    // for the empty text.
    m_closing = true;
    if (m_controls.m_searchText) m_controls.m_searchText->clear();
    m_closing = false;
    if (m_controls.m_result) m_controls.m_result->hide();
    if (m_controls.m_searchFrame) m_controls.m_searchFrame->hide();
}

// Here the code is trimmed before the query, unlike in lookUp. No row, or a name of "0", blanks
// the box.
void ItemPicker::showName() {
    if (!m_queries.name || !m_controls.m_name) return;
    guard([&] {
        Recordset rows = OpenRecordset(m_queries.name(m_controls.m_code->text().trimmed()));
        const QString text = rows.next() ? valueText(rows.value(0)) : QString();
        m_controls.m_name->setText(text == QLatin1String("0") ? QString() : text);
    });
}

std::optional<PickedItem> ItemPicker::currentResult() const {
    const GridView *result = m_controls.m_result;
    if (!result || !result->isVisible() || result->Rows() < 2) return std::nullopt;
    // Grid rows start at 1 below the header and records at 0: grid row 3 is record 2. A current
    // row of 0 is raised to 1 and so gives the first record.
    const int row = std::max(result->Row(), 1) - 1;
    return pickFrom(m_results->record(row), m_results->shownRecord(row));
}

void ItemPicker::focusSearchText() {
    // Stopped first, so that each start in lookUp moves the focus once.
    m_searchFocus->stop();
    if (!m_controls.m_searchText) return;
    m_controls.m_searchText->setFocus(Qt::OtherFocusReason);
    // With the selection dropped and the cursor at the end, the next key adds to the text instead
    // of replacing it.
    m_controls.m_searchText->deselect();
    m_controls.m_searchText->setCursorPosition(int(m_controls.m_searchText->text().size()));
}

void ItemPicker::takeResult() {
    // Read before closeSearch, because currentResult gives nothing once the grid is hidden. The
    // item is a copy, so it stays valid while the slots run.
    const std::optional<PickedItem> item = currentResult();
    if (!item) return;
    Q_EMIT picked(*item);
    closeSearch();
}

// True means the key is used up. Enter moves to the grid only if it has results and otherwise
// closes the search; only Escape emits searchLeft.
bool ItemPicker::searchTextKey(int key) {
    GridView *result = m_controls.m_result;
    if (isEnterKey(key)) {
        if (result && result->Rows() > 1) {
            result->setFocus(Qt::OtherFocusReason);
        } else {
            closeSearch();
            m_controls.m_code->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        closeSearch();
        m_controls.m_code->setFocus(Qt::OtherFocusReason);
        Q_EMIT searchLeft();
        return true;
    }
    if (key == Qt::Key_Down) {
        if (result) result->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool ItemPicker::resultKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (isEnterKey(key)) {
        guard([&] { takeResult(); });
        return true;
    }
    if (key == Qt::Key_Escape) {
        closeSearch();
        m_controls.m_code->setFocus(Qt::OtherFocusReason);
        Q_EMIT searchLeft();
        return true;
    }
    // The Ctrl keys below are used up even when no row is current; they just emit nothing then.
    const std::optional<PickedItem> item = currentResult();
    if (ctrl && key == Qt::Key_F) {
        if (item) Q_EMIT editRequested(item->code);
        return true;
    }
    if (ctrl && key == Qt::Key_Delete) {
        if (item) Q_EMIT deleteRequested(item->code);
        return true;
    }
    // Without a sameGroup query, F7 falls through and reaches the grid as an ordinary key.
    if (key == Qt::Key_F7 && m_queries.sameGroup) {
        if (item) guard([&] { showResults(m_queries.sameGroup(item->code)); });
        return true;
    }
    return false;
}

bool ItemPicker::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_controls.m_code && event->type() == QEvent::FocusOut) {
        showName();
        // Returning false lets the line edit handle its own loss of focus as well.
        return false;
    }
    // The cast below is valid only for key events, so other types leave here.
    if (event->type() != QEvent::KeyPress) return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    if (watched == m_controls.m_code) {
        if (!isEnterKey(key)) return false;
        guardField(m_controls.m_code, [&] { lookUp(); });
        return true;
    }
    if (watched == m_controls.m_searchText) return searchTextKey(key);
    if (watched == m_controls.m_result) return resultKey(key, keyEvent->modifiers());
    return false;
}

}  // namespace frame
