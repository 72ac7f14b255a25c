#pragma once
// What a box holds decides what it takes and how it is read: one rule per kind, kept here and
// nowhere else. A screen names each box's kind where it names the box's key filter
// (frame::FieldRule::kind, fieldconventions.h); the rule then holds for typed keys, paste, drop
// and the accessibility interface alike, and the box is read by the same rule: what the box
// shows is what is stored, or the reading refuses in words that name the box.
//
//   Line          one line of text: no line breaks (a box whose rule names no kind); one that
//                 stores text holds what it shows (holdToOneLine)
//   Code          a code or batch: no blanks, tabs or line breaks
//   Count         a whole number from 0 that an integer column holds (keys: digits and the
//                 marks of a number, which the box shows and its reading refuses: "1.5" is never 15)
//   WholeAmount   money in whole units (keys: as a count's)
//   Amount        money, at most two decimal places (keys: digits and the marks of a number)
//   SignedAmount  money that may be below 0: a minus sign in front (keys: any)
//   Percent       a percent of a price, 0 to 100, at most four decimal places (keys: as an amount's)
//   Quantity      a measure with decimals (a chemical's quantity per unit), at most four places,
//                 ten whole digits (keys: as an amount's)
//
// A number is ASCII digits with at most one point; a comma is taken only where it groups
// thousands ("1,200"); a sign only where the kind takes one; an empty box reads as 0. Money
// never passes what every backend stores to the cent (thirteen whole digits: the embedded
// engine keeps NUMERIC(18,2) as a binary real); nothing is cut, rounded or read as 0 without a
// word.
//
// What the box takes letter by letter is held by a validator, which stops keys, paste, drop and
// a value set through the accessibility interface: no letter, no blank or line break where the
// kind has none. A number box takes every mark a number is written with (isNumberMark: the point,
// a comma, a minus) wherever it stands, since a mark dropped would change what the digits after
// it are worth ("1,5" would be 15, "-5" 5, "12.5.3" 12.53). What the marks make of the whole text
// (a second point, a sign where the kind has none or not in front, "1,5", decimals in a whole
// number) is refused by the reading, with a word, as is what only the whole text shows (too
// large, above 100, past the places), and text that reached the box past the validator (the
// accessibility interface's insertText and replaceText set the box's text directly).
//
//   frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::WholeAmount}});
//   const db::Money pay = frame::amountIn(Text1);   // under frame::guard: a refusal is shown, the handler ends
//   const frame::Reading<db::Money> shown = frame::readAmount(Text1);   // a live total: no value, no total
#include <QString>
#include <exception>
#include <optional>

#include "frame/core/refusal.h"
#include "platform/db/money.h"

class QLineEdit;
class QWidget;

namespace frame {

enum class Kind { Line, Code, Count, WholeAmount, Amount, SignedAmount, Percent, Quantity };

// Whether a box of the kind takes the text as it stands (keys, paste, drop, the accessibility
// value): its characters, not yet what they make.
bool takes(Kind kind, const QString &text);

// Whether the character is a mark a number is written with (its point, a comma, a minus) and
// the kind a number's: a box of it takes the mark wherever it is typed, and no key filter drops it.
bool isNumberMark(Kind kind, QChar c);

// The kind a box was given (Line when none).
Kind kindOf(const QLineEdit *box);
// Gives the box its kind: the validator that holds its shape. applyFieldConventions calls it.
void setKind(QLineEdit *box, Kind kind);

// A reading: the value, or the refusal that names the box (its caption, its objectName).
template <typename T>
struct Reading {
    std::optional<T> value;
    Refusal refusal;

    explicit operator bool() const { return value.has_value(); }
    const T &operator*() const { return *value; }
    const T *operator->() const { return &*value; }
};

// A box read by its kind. An amount box is a WholeAmount, Amount or SignedAmount box; a text box
// a Line or Code box. A box given another kind is read as the reading's own kind (Amount, Count,
// Percent, Quantity, Line), with a warning: the screen named the wrong kind.
Reading<db::Money> readAmount(const QLineEdit *box);
Reading<qint64> readCount(const QLineEdit *box);
Reading<db::Percent> readPercent(const QLineEdit *box);
Reading<double> readQuantity(const QLineEdit *box);
Reading<QString> readText(const QLineEdit *box);

// A box that finds a record by its number or by a name typed to search it (a supplier box), read
// as the number that names the record: one whole number by the count's rule, whatever the
// search takes; blanks around it are no part of it. "21abc" names no one, never number 21.
Reading<qint64> readRecordNumber(const QLineEdit *box);

// Holds a one-line box that stores text to what it shows: it gets the Line kind unless the
// screen gave it a validator of its own (keys, paste, drop and the accessibility value then
// take no line break), and a line break that reaches it past its validator (the accessibility
// interface's inserted or replaced text, the program's own text) is turned into the blank the
// box shows in its place, so that what it holds is what it shows. A box whose kind is another
// is left to its own reading. frame::storeInto calls it for every line box bound to a column.
void holdToOneLine(QLineEdit *box);

// Fills an amount box with a stored figure as the box reads it back: a whole figure as a whole
// number ("1500"), any other to the cent ("1500.50"), whatever the box's kind, so that what it
// shows is what is stored. While the box holds the text it was filled with, readAmount gives
// that figure (a whole-amount box showing a stored "1500.50" gives 1500.50, not a refusal), so a
// record loaded and saved again writes back the figure it read; once anything else changed its
// text (the user, or the screen setting it otherwise), the box is read by its kind.
void showAmount(QLineEdit *box, db::Money amount);
// The text showAmount shows for the figure.
QString amountShown(db::Money amount);

// The same readings of a text that no box holds (a grid's cell being typed), named by a caption.
Reading<db::Money> readAmount(Kind kind, const QString &text, const QString &caption);
Reading<qint64> readCount(const QString &text, const QString &caption);
Reading<db::Percent> readPercent(const QString &text, const QString &caption);
Reading<QString> readText(Kind kind, const QString &text, const QString &caption);

// A reading's refusal thrown from a handler under frame::guard, which shows it (its text and
// title, critical) and puts the focus back on the box; the handler ends before it stores anything.
class RefusedEntry : public std::exception {
public:
    RefusedEntry(Refusal refusal, QWidget *box) : m_refusal(std::move(refusal)), m_box(box), m_what(m_refusal.text.toStdString()) {}
    const Refusal &refusal() const { return m_refusal; }
    QWidget *box() const { return m_box; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Refusal m_refusal;
    QWidget *m_box;
    std::string m_what;
};

// The value of a box read by its kind, or its refusal thrown (RefusedEntry): only under frame::guard.
db::Money amountIn(const QLineEdit *box);
qint64 countIn(const QLineEdit *box);
db::Percent percentIn(const QLineEdit *box);
double quantityIn(const QLineEdit *box);
QString textIn(const QLineEdit *box);
// The number a record's box names (readRecordNumber), or its refusal thrown: only under frame::guard.
qint64 recordNumberIn(const QLineEdit *box);
// For a store that takes what was typed as text: the box's value by its kind, written plainly
// ("1,200.5" in an amount box gives "1200.50"); a blank box stays blank. Only under frame::guard.
QString typedTextIn(const QLineEdit *box);

// The title of a reading's refusal.
inline const QString EntryRefusedTitle = QStringLiteral("Invalid entry");

}  // namespace frame
