#pragma once
// Columns whose values have a known longest form (a PR number, a date): such a column is never
// narrower than that form, nor than its heading, in the grid's own fonts at the size the program
// runs at, whatever width a screen gives it. The widths the screens give stay for every other
// column (a name is cut where the screen says).
//
//   grid->fitColumn(3, reception::longestPrNumber());   // PRNo
//   grid->fitColumn(12);                                // "Admit Status": its heading whole
//   grid->setColWidth(3, 1200);                         // widened to what the column needs
#include <QHash>
#include <QString>

class QTableView;

namespace frame {

// Eights: the widest digit in the usual fonts, for forms of fixed shape made of digits.
inline constexpr QLatin1StringView LongestDayMonthYear{"88.88.8888"}; // "31.12.2026"
inline constexpr QLatin1StringView LongestIsoDate{"8888-88-88"};      // "2026-12-31"

// The pixels a data cell needs to show text whole in the view's font: the text and the margins
// the item delegate keeps on either side, and the grid line.
int cellPixels(const QTableView *view, const QString &text);
// The pixels the heading of column col needs whole, in the header's font.
int headingPixels(const QTableView *view, int col);

// The fitted columns of one grid and their longest forms.
class ColumnFits {
public:
    void fit(int col, const QString &longest) { m_longest.insert(col, longest); }
    bool fitted(int col) const { return m_longest.contains(col); }
    // The width of a shown column: the pixels given, or more when the column is fitted.
    int pixels(const QTableView *view, int col, int given) const;

private:
    QHash<int, QString> m_longest;
};

}  // namespace frame
