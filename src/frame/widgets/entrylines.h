#pragma once
// The lines of a document being typed, as the document's own line struct (money, percentages
// and counts stay typed; they become text only in the grid's cells and on paper), shown newest
// on top by a frame::GridView. Line 1 is the first typed; numbers close up after a delete.
//
//   frame::EntryLines<VoucherLine> lines(
//       {{"S.No", 570, frame::AlignTopCentre, frame::CellKind::Number},
//        {"Code", 2040, frame::AlignCentreLeft, frame::CellKind::Text, [](auto &l) { return QVariant(l.code); }},
//        {"Qty", 1620, frame::AlignCentreLeft, frame::CellKind::Count, [](auto &l) { return QVariant(l.qty); }}},
//       {.code = &VoucherLine::code, .batch = &VoucherLine::batch});
//   const int n = lines.add({"AMX", "Amoxil", "A1", 3});     // 1
//   lines.replace(n, {"AMX", "Amoxil", "A2", 3});
//   if (lines.contains("AMX", "A2")) ...                      // the duplicate test
//   lines.remove(1);
//   for (const VoucherLine &l : lines.lines()) ...            // typed order, as a save takes them
#include <QList>
#include <algorithm>
#include <functional>
#include <vector>

#include "frame/widgets/linecolumn.h"
#include "frame/widgets/linesmodel.h"
#include "frame/widgets/storedcells.h"
#include "frame/widgets/storedtext.h"

namespace frame {

template <class Line>
class EntryLines : public LinesModel {
public:
    using Column = LineColumn<Line>;
    // The fields of the duplicate test; without a batch the code alone decides. An item known
    // by a number (an equipment number) gives it as numberCode instead of a text code.
    struct Keys {
        QString Line::*code = nullptr;
        QString Line::*batch = nullptr;
        qint64 Line::*numberCode = nullptr;
    };

    EntryLines(QList<Column> columns, Keys keys, QObject *parent = nullptr)
        : LinesModel(parent), m_columns(std::move(columns)), m_keys(keys) {}

    const QList<Column> &columns() const { return m_columns; }
    int lineCount() const override { return int(m_lines.size()); }
    // Line `number` (1 to lineCount()).
    const Line &line(int number) const { return m_lines.at(std::size_t(number - 1)); }
    // Every line, the first typed first.
    const std::vector<Line> &lines() const { return m_lines; }

    // A new line on top; gives its number.
    int add(Line line) {
        beginResetModel();
        m_lines.push_back(std::move(line));
        endResetModel();
        const int number = lineCount();
        Q_EMIT lineAdded(number);
        Q_EMIT linesChanged();
        return number;
    }
    void replace(int number, Line line) {
        if (number < 1 || number > lineCount()) return;
        m_lines[std::size_t(number - 1)] = std::move(line);
        const int row = rowOfNumber(number);
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        Q_EMIT lineReplaced(number);
        Q_EMIT linesChanged();
    }
    void remove(int number) override {
        if (number < 1 || number > lineCount()) return;
        beginResetModel();
        m_lines.erase(m_lines.begin() + (number - 1));
        endResetModel();
        Q_EMIT lineRemoved(number);
        Q_EMIT linesChanged();
    }
    // The lines replaced whole (a restore, a document loaded), the first typed first.
    void setLines(std::vector<Line> lines) {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
        Q_EMIT linesReset();
        Q_EMIT linesChanged();
    }
    void clear() override { setLines({}); }

    // Lines whose editable columns take no edit (a line of a closed cash session); none by default.
    void setLocked(std::function<bool(const Line &)> locked) { m_locked = std::move(locked); }
    bool isEditable(int row, int column) const override {
        const int number = numberAtRow(row);
        if (number == 0 || column < 0 || column >= m_columns.size() || !m_columns[column].set) return false;
        return !(m_locked && m_locked(line(number)));
    }
    bool hasEditableColumns() const override {
        return std::any_of(m_columns.begin(), m_columns.end(), [](const Column &c) { return bool(c.set); });
    }
    bool digitsOnly(int column) const override {
        return column >= 0 && column < m_columns.size() && (m_columns[column].kind == CellKind::Money || m_columns[column].kind == CellKind::Count);
    }
    bool takesTyping(int column) const override { return column >= 0 && column < m_columns.size() && m_columns[column].set; }
    void declareTypedCells(QAbstractItemView *grid) const override {
        for (int c = 0; c < m_columns.size(); ++c) {
            const Column &column = m_columns[c];
            if (!column.set) continue;
            if (column.kind != CellKind::Text) cellsStoreNoText(grid, {c});
            else if (column.stores.table) storeCellsInto(grid, {{c, column.stores}});
        }
    }
    // The typed text goes to the line through its column's setter (a text no longer than the
    // column it is stored into, however it came); a refusal leaves the line as it was and says so
    // (editRefused).
    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || !isEditable(index.row(), index.column())) return false;
        const Column &column = m_columns[index.column()];
        if (column.kind == CellKind::Text && !column.stores.table) return false;
        const int number = numberAtRow(index.row());
        Line edited = line(number);
        QString typed = value.toString().trimmed();
        if (const int width = column.kind == CellKind::Text ? declaredTextWidth(column.stores) : 0; width > 0)
            typed = heldToWidth(data(index, Qt::EditRole).toString(), typed, width);
        if (!column.set(edited, typed)) {
            Q_EMIT editRefused(number, index.column());
            return false;
        }
        replace(number, std::move(edited));
        return true;
    }

    QString codeOf(int number) const override { return number >= 1 && number <= lineCount() ? keyCode(line(number)) : QString(); }
    bool contains(const QString &code, const QString &batch) const override {
        const QString wantedCode = code.trimmed(), wantedBatch = batch.trimmed();
        for (const Line &l : m_lines)
            if (keyCode(l).trimmed() == wantedCode && (!m_keys.batch || (l.*m_keys.batch).trimmed() == wantedBatch)) return true;
        return false;
    }

    int columnWidth(int column) const override { return column >= 0 && column < m_columns.size() ? m_columns[column].width : 0; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.column() >= m_columns.size()) return {};
        const Column &c = m_columns[index.column()];
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.alignment);
        const int number = numberAtRow(index.row());
        if (number == 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        if (c.kind == CellKind::Number) return role == Qt::EditRole ? QVariant(number) : QVariant(QString::number(number));
        const Line &l = line(number);
        if (role == Qt::EditRole) return c.value ? c.value(l) : QVariant();
        if (c.text) return c.text(l);
        return cellText(c.kind, c.value ? c.value(l) : QVariant());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
            return m_columns[section].caption;
        return {};
    }

private:
    QString keyCode(const Line &l) const { return m_keys.code ? l.*m_keys.code : QString::number(l.*m_keys.numberCode); }

    QList<Column> m_columns;
    Keys m_keys;
    std::vector<Line> m_lines;
    std::function<bool(const Line &)> m_locked;
};

}  // namespace frame
