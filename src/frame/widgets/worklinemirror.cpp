/*
 * Turns the signals of a lines model into writes on work rows, one row for a line under the line's
 * number. Both constructors end in follow(), which makes the connections; the column values are
 * asked from the callback when a line is written. The model is held by reference and must outlive
 * the calls that read it.
 */
#include "frame/widgets/worklinemirror.h"

#include "frame/data/workrows.h"
#include "frame/widgets/linesmodel.h"
#include "platform/db/transaction.h"

namespace frame {

// WorkRows gets the same connection that rewriteAll opens its transaction on, so that transaction
// covers its writes.
WorkLineMirror::WorkLineMirror(const QString &table, LinesModel &lines, std::function<QVariantMap(int)> values, QObject *parent)
    : QObject(parent), m_connection(db::mainConnection()), m_work(std::make_unique<WorkRows>(table, m_connection)), m_lines(lines), m_values(std::move(values)) {
    follow();
}

WorkLineMirror::WorkLineMirror(const QString &table, const QVariantMap &owner, LinesModel &lines, std::function<QVariantMap(int)> values,
                               QObject *parent)
    : QObject(parent), m_connection(db::mainConnection()), m_work(std::make_unique<WorkRows>(table, owner, m_connection)), m_lines(lines),
      m_values(std::move(values)) {
    follow();
}

void WorkLineMirror::follow() {
    connect(&m_lines, &LinesModel::lineAdded, this, [this](int number) { written(number, false); });
    connect(&m_lines, &LinesModel::lineReplaced, this, [this](int number) { written(number, true); });
    connect(&m_lines, &LinesModel::lineRemoved, this, &WorkLineMirror::removed);
}

// Defined here, where WorkRows is a complete type, as the unique_ptr needs to delete it.
WorkLineMirror::~WorkLineMirror() = default;

void WorkLineMirror::setStamp(std::function<QVariantMap()> stamp) { m_stamp = std::move(stamp); }

void WorkLineMirror::written(int number, bool edited) {
    const QVariantMap values = m_values(number);
    if (edited) {
        // A line whose work row went meanwhile (a viewer empties them) is written anew.
        if (m_work->update(number, values) == 0) m_work->insert(number, values);
    } else {
        // The first line of a new document: whatever an earlier, unsaved one left goes.
        if (number == 1) m_work->removeAll();
        m_work->insert(number, values);
    }
    // After the write, so that a new row takes the header columns too.
    stamp();
}

void WorkLineMirror::removed(int number) {
    m_work->removeLine(number);
    // With row 2 of 3 gone, row 3 becomes 2, the number the model now uses for that line.
    m_work->renumber();
}

void WorkLineMirror::stamp() {
    if (!m_stamp) return;
    const QVariantMap columns = m_stamp();
    if (!columns.isEmpty()) m_work->setAll(columns);
}

void WorkLineMirror::rewriteAll() {
    // Whole or not at all: a restore after a failure finds the rows of before.
    db::Transaction tx(m_connection);
    m_work->removeAll();
    for (int number = 1; number <= m_lines.lineCount(); ++number) m_work->insert(number, m_values(number));
    // Once for all rows, where written() stamps after each line.
    stamp();
    tx.commit();
}

void WorkLineMirror::removeAll() { m_work->removeAll(); }

db::Statement WorkLineMirror::rows(const QStringList &columns) const { return m_work->rows(columns); }

int WorkLineMirror::count() const { return m_work->count(); }

}  // namespace frame
