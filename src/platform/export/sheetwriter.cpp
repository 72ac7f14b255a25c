/*
 * Turns a table of texts into a bordered spreadsheet through libxlsxwriter. The table's size is
 * checked before a workbook exists; then the header goes to row 0 and data row r to row r + 1,
 * each cell passing through one helper that picks number or text and a shared format. Column
 * widths are gathered during that pass and set after it. A library error code becomes an
 * exception, on which the outermost function removes the partial file before passing it on.
 */
#include "platform/export/sheetwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <xlsxwriter.h>

#include <algorithm>

namespace spreadsheet {

Error::Error(int number, const QString &text) : std::runtime_error(text.toStdString()), m_number(number), m_text(text) {}

// The length counts the sign and the point, so a text of 18 characters stays text even when it is
// all digits.
bool readsAsNumber(const QString &text) {
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    return text.size() <= 17 && number.match(text).hasMatch();
}

namespace {

// Widths are in characters; a little room on either side keeps the text off the borders, and
// the spreadsheet refuses widths above 255.
constexpr int WidthMargin = 2;
constexpr int MaxWidth = 255;

lxw_format_alignments horizontal(Align align) {
    switch (align) {
    case Align::Left: return LXW_ALIGN_LEFT;
    case Align::Center: return LXW_ALIGN_CENTER;
    case Align::Right: return LXW_ALIGN_RIGHT;
    case Align::General: break;
    }
    return LXW_ALIGN_NONE;
}

// Keeps the grid's trailing zeros on show: "120.50" gives 2 and so the number format 0.00, while
// "12" gives 0 and no number format.
int decimalsOf(const QString &number) {
    const qsizetype dot = number.indexOf(u'.');
    return dot < 0 ? 0 : int(number.size() - dot - 1);
}

// The workbook with its cell formats, one per combination in use (the file keeps a format
// per combination, not per cell).
class Book {
public:
    explicit Book(const QString &path) : m_path(QFile::encodeName(path)) {
        m_book = workbook_new(m_path.constData());
        if (!m_book) throw Error(LXW_ERROR_MEMORY_MALLOC_FAILED, QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
    }
    ~Book() {
        if (m_book) workbook_close(m_book);  // only after a failure: the partial file is removed by the caller
    }

    lxw_worksheet *sheet() const { return m_sheet; }

    // The key holds all that shapes a format, so equal cells share one. The workbook owns the
    // formats and frees them on closing, so a pointer from here must not be used after close().
    lxw_format *format(bool header, BorderWeight border, Align align, int decimals) {
        const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(header)).arg(int(border)).arg(int(align)).arg(decimals);
        if (lxw_format *known = m_formats.value(key)) return known;
        lxw_format *f = workbook_add_format(m_book);
        if (header) format_set_bold(f);
        format_set_border(f, border == BorderWeight::Thin ? LXW_BORDER_THIN : LXW_BORDER_HAIR);
        if (align != Align::General) format_set_align(f, horizontal(align));
        if (decimals > 0) format_set_num_format(f, ("0." + QByteArray(decimals, '0')).constData());
        m_formats.insert(key, f);
        return f;
    }

    void close() {
        const lxw_error status = workbook_close(m_book);
        // Cleared before the status is checked: workbook_close frees the workbook even when it
        // fails, and the destructor would close it again as the exception unwinds.
        m_book = nullptr;
        check(status);
    }

    static void check(lxw_error status) {
        if (status != LXW_NO_ERROR) throw Error(int(status), QString::fromUtf8(lxw_strerror(status)));
    }

private:
    QByteArray m_path;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QHash<QString, lxw_format *> m_formats;
};

void writeCell(Book &book, int row, int col, const QString &text, bool header, BorderWeight border, Align align) {
    if (!header && readsAsNumber(text)) {
        Book::check(worksheet_write_number(book.sheet(), row, lxw_col_t(col), text.toDouble(),
                                           book.format(false, border, align, decimalsOf(text))));
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // The -1 stands for a text. An empty one is written too, as a formatted blank, so short rows
    // keep their borders.
    Book::check(worksheet_write_string(book.sheet(), row, lxw_col_t(col), utf8.constData(), book.format(header, border, align, -1)));
}

void writeBook(const QString &path, const Table &table, const std::function<void()> &cellWritten) {
    // The longest row counts as well as the header: a header of 2 over a row of 3 gives 3 columns,
    // the last with an empty header cell.
    const int columns = int(std::max<qsizetype>(table.header.size(),
        table.rows.isEmpty() ? 0 : std::max_element(table.rows.begin(), table.rows.end(), [](const QStringList &a, const QStringList &b) {
            return a.size() < b.size();
        })->size()));
    if (columns > LXW_COL_MAX) throw Error(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, QStringLiteral("Too many columns for one sheet."));
    // The header takes one row, hence >=: at most LXW_ROW_MAX - 1 data rows fit.
    if (table.rows.size() >= qsizetype(LXW_ROW_MAX)) throw Error(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, QStringLiteral("Too many rows for one sheet."));

    Book book(path);
    QList<int> widths(columns, 0);
    const auto alignOf = [&](int col) { return col < table.alignments.size() ? table.alignments.at(col) : Align::General; };
    const auto put = [&](int row, int col, const QString &text, bool header, BorderWeight border) {
        writeCell(book, row, col, text, header, border, alignOf(col));
        widths[col] = std::max(widths[col], int(text.size()));
        if (cellWritten) cellWritten();
    };

    for (int c = 0; c < columns; ++c) put(0, c, table.header.value(c), true, BorderWeight::Thin);
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList &cells = table.rows.at(r);
        for (int c = 0; c < columns; ++c) put(r + 1, c, cells.value(c), false, table.dataBorder);
    }
    for (int c = 0; c < columns; ++c)
        Book::check(worksheet_set_column(book.sheet(), lxw_col_t(c), lxw_col_t(c), std::min(widths[c] + WidthMargin, MaxWidth), nullptr));
    book.close();
}

}  // namespace

void write(const QString &path, const Table &table, const std::function<void()> &cellWritten) {
    // Written beside its final name and moved there only when whole, so a failure (a full disk,
    // a cell too long) never leaves a half file that looks like an export.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        writeBook(partial, table, cellWritten);
    } catch (...) {
        // The Book is already destroyed here, and its closing may have written the partial file,
        // so the removal has to come after it.
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not overwrite, so an earlier file must go first; a failure before this
    // point leaves that file as it was.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw Error(LXW_ERROR_CREATING_XLSX_FILE, QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
}

}  // namespace spreadsheet
