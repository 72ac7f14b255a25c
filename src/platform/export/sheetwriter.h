#pragma once
// Writes one table of texts into a new spreadsheet file (.xlsx): the header row bold with thin
// borders, the data block below it with hairline (or thin) borders, every column as wide as
// its longest text and aligned as asked. A cell whose text reads as a number is written as a
// number, anything else as text, so the sheet sums what the grid showed.
//
//   spreadsheet::Table t;
//   t.header = {"Code", "Name", "Net"};
//   t.alignments = {spreadsheet::Align::Left, spreadsheet::Align::General, spreadsheet::Align::Right};
//   t.rows = {{"0012", "Panadol", "120.50"}};
//   spreadsheet::write(path, t);   // throws spreadsheet::Error; no file at path on failure
//
// The file appears at its path only once it is complete: a failure leaves nothing behind.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace spreadsheet {

enum class Align { General, Left, Center, Right };
enum class BorderWeight { Hairline, Thin };

struct Table {
    QStringList header;
    QList<QStringList> rows;  // each row's cells from the first column; short rows leave cells empty
    QList<Align> alignments;  // per column; a column without one is General
    BorderWeight dataBorder = BorderWeight::Hairline;
};

class Error : public std::runtime_error {
public:
    Error(int number, const QString &text);
    int number() const { return m_number; }
    QString text() const { return m_text; }

private:
    int m_number;
    QString m_text;
};

// Whether a cell's text is written as a number: an optional minus, digits and an optional
// fraction ("12", "-3.50", "0.25"). Leading zeros ("0012") and thousands separators keep the
// text as it is, so codes are not turned into other numbers.
bool readsAsNumber(const QString &text);

// Writes the table; cellWritten runs once per cell written (header included), for a progress
// count. Throws Error on a failure, after removing whatever was written.
void write(const QString &path, const Table &table, const std::function<void()> &cellWritten = {});

}  // namespace spreadsheet
