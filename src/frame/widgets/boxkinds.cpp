/*
 * Turns what a user typed into a line box into an amount, count, percent, quantity or text, or
 * into a refusal worded for the user. A validator per box lets through only the characters of its
 * kind, and the reading checks the rest. Numbers go through splitNumber, which checks shape and
 * commas, and then scaled, which makes an integer of the smallest unit, so no rounding creeps in.
 * The read functions return a Reading, while their "In" counterparts throw RefusedEntry with the
 * box. showAmount leaves the exact cents on the box for readAmount to pick up.
 */
#include "frame/widgets/boxkinds.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>

namespace frame {

namespace {

// Set on a line box once holdToOneLine holds it.
constexpr char OneLineProperty[] = "frameHeldToOneLine";
// Set on an amount box by showAmount: the text it showed, and the figure in cents.
constexpr char ShownTextProperty[] = "frameShownAmountText";
// Never cleared once set, so it also tells showAmount that its textChanged handler is already
// connected. Whether the figure still holds is decided by the text property.
constexpr char ShownCentsProperty[] = "frameShownAmountCents";
// True while showAmount sets the text itself, so that its handler can tell this change from
// others.
constexpr char SettingShownProperty[] = "frameSettingShownAmount";

// What an integer column holds: the largest count a box takes.
constexpr qint64 CountMaximum = 2'147'483'647;
// What every backend stores as typed: money to the cent below 10^13 (db::Money::storedMaximum),
// a four-place measure below 10^10 (the embedded engine keeps both as binary reals).
constexpr int AmountWholeDigits = 13;
constexpr int QuantityWholeDigits = 10;

struct NumberRule {
    bool sign = false;   // a minus in front
    bool whole = false;  // read without decimals (a point only before zeros)
    int places = 0;      // decimal places kept
};

// Empty for the text kinds, which lets callers use it as the test for a number kind. Dereference
// it only for a kind known to be a number.
std::optional<NumberRule> numberRule(Kind kind) {
    switch (kind) {
    case Kind::Count: return NumberRule{.whole = true};
    // Typed without decimals but still kept in cents, hence the two places: "12" becomes 1200.
    case Kind::WholeAmount: return NumberRule{.whole = true, .places = 2};
    case Kind::Amount: return NumberRule{.places = 2};
    case Kind::SignedAmount: return NumberRule{.sign = true, .places = 2};
    case Kind::Percent:
    case Kind::Quantity: return NumberRule{.places = 4};
    case Kind::Line:
    case Kind::Code: break;
    }
    return std::nullopt;
}

// Besides the ASCII breaks this covers the next-line character and Unicode's line and paragraph
// separators, which pasted text can bring in.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n': case u'\r': case u'\v': case u'\f': case 0x85: case 0x2028: case 0x2029: return true;
    default: return false;
    }
}

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A number's shape: a minus in front where the rule takes one, digits and commas, then at most
// one point and digits (only zeros after it in a whole kind).
bool numberShape(const QString &text, const NumberRule &rule) {
    // Only a leading minus is stepped over; one further on falls to the last branch and is
    // refused. Empty text and a lone "-" pass here, and splitNumber deals with them.
    qsizetype i = rule.sign && text.startsWith(u'-') ? 1 : 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            // A whole kind takes "12.00" but not "12.50".
            if (point && rule.whole && c != u'0') return false;
        } else if (c == u',' && !point) {
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return true;
}

// The reasons a text is refused; unfitText holds the words for each.
enum class Unfit { Fits, NotANumber, BelowZero, NotWhole, Places, TooLarge, AboveHundred, Blanks, LineBreak };

// A number as typed, its commas taken out: the sign, the whole digits and the decimals.
struct TypedNumber {
    bool negative = false;
    // Once a text has been split, this has no commas or leading zeros, so its length tells the
    // size of the number. For an empty box it stays empty, which scaled reads as 0.
    QString whole;
    QString fraction;
};

// The number a text holds by the rule, or why it holds none (before its size is looked at).
Unfit splitNumber(const QString &text, const NumberRule &rule, TypedNumber &number) {
    if (text.isEmpty()) return Unfit::Fits;  // an empty box is 0
    if (!numberShape(text, rule)) {
        // "-5" in an unsigned kind fails only for its minus, so the user is told about the sign
        // and not that it is no number. A lone "-" is left out.
        const bool belowZero = !rule.sign && text.startsWith(u'-') && numberShape(text.mid(1), rule) && text.size() > 1;
        if (belowZero) return Unfit::BelowZero;
        // Tries the shape again with decimals allowed: "12.5" in a count then gives NotWhole,
        // while "1-2" still gives NotANumber.
        NumberRule decimals = rule;
        decimals.whole = false;
        return rule.whole && numberShape(text, decimals) ? Unfit::NotWhole : Unfit::NotANumber;
    }
    number.negative = text.startsWith(u'-');
    const QString body = number.negative ? text.mid(1) : text;
    const qsizetype dot = body.indexOf(u'.');
    QString whole = dot < 0 ? body : body.left(dot);
    number.fraction = dot < 0 ? QString() : body.mid(dot + 1);
    if (whole.isEmpty() && number.fraction.isEmpty()) return Unfit::NotANumber;  // "-", "." alone
    if (whole.contains(u',')) {
        // numberShape lets commas stand anywhere before the point; here they must mark off
        // thousands. "1,234,567" passes, "12,34" and "1234,567" do not.
        static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(,\\d{3})+$"));
        if (!grouped.match(whole).hasMatch()) return Unfit::NotANumber;
        whole.remove(u',');
    }
    while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
    // ".5" has no whole digits and is read as 0.5.
    number.whole = whole.isEmpty() ? QStringLiteral("0") : whole;
    return Unfit::Fits;
}

// The decimals past the places kept: refused unless they are zeros (never rounded away).
bool pastPlaces(const TypedNumber &number, int places) {
    // With two places, "1.250" passes and "1.255" is refused.
    for (qsizetype i = places; i < number.fraction.size(); ++i)
        if (number.fraction.at(i) != u'0') return true;
    return false;
}

// The number in units of 10^-places, when its whole part has at most maxDigits digits.
std::optional<qint64> scaled(const TypedNumber &number, int places, int maxDigits) {
    // Counting digits works because splitNumber took the leading zeros off. It also keeps the
    // arithmetic below within qint64: at most 13 whole digits and 2 decimals, or 10 and 4.
    if (number.whole.size() > maxDigits) return std::nullopt;
    qint64 value = number.whole.toLongLong();
    // Pads short decimals with zeros and cuts long ones, so the caller must first make sure that
    // only zeros are cut. For "12.5" with two places the decimals are "50", and 12 grows to 125
    // and then 1250.
    const QString decimals = (number.fraction + QString(places, u'0')).left(places);
    for (QChar c : decimals) value = value * 10 + c.digitValue();
    return number.negative ? -value : value;
}

QString quoted(const QString &text) {
    // Long text or a line break would spoil the message, so neutral words stand in for it.
    if (text.size() > 24 || std::any_of(text.cbegin(), text.cend(), isLineBreak)) return QStringLiteral("what it holds");
    return u'"' + text + u'"';
}

// Gives only the middle of the sentence; refused puts the caption in front and the full stop
// behind.
QString unfitText(Unfit why, Kind kind, const QString &text) {
    const bool money = kind == Kind::WholeAmount || kind == Kind::Amount || kind == Kind::SignedAmount;
    const QString thing = money                    ? QStringLiteral("the amount")
                          : kind == Kind::Percent  ? QStringLiteral("a percent")
                          : kind == Kind::Quantity ? QStringLiteral("the quantity")
                                                   : QStringLiteral("the number");
    switch (why) {
    case Unfit::Fits: break;
    case Unfit::NotANumber: return quoted(text) + QStringLiteral(" is not a number");
    case Unfit::BelowZero: return thing + QStringLiteral(" cannot be below 0");
    case Unfit::NotWhole: return money ? QStringLiteral("the amount is in whole units, without decimals") : QStringLiteral("only a whole number is taken");
    case Unfit::Places: return kind == Kind::Percent    ? QStringLiteral("a percent has at most four decimal places")
                               : kind == Kind::Quantity ? QStringLiteral("a quantity has at most four decimal places")
                                                        : QStringLiteral("an amount has at most two decimal places");
    case Unfit::TooLarge: return thing + QStringLiteral(" is too large to be stored");
    case Unfit::AboveHundred: return QStringLiteral("a percent is from 0 to 100");
    case Unfit::Blanks: return QStringLiteral("a code cannot hold blanks, tabs or line breaks");
    case Unfit::LineBreak: return QStringLiteral("the text must stay on one line");
    }
    return {};
}

// Makes a Reading that holds no value, only the refusal. The field is the box's object name, or
// empty when the text was read without a box.
template <typename T>
Reading<T> refused(Unfit why, Kind kind, const QString &text, const QString &caption, const QString &field) {
    Reading<T> reading;
    reading.refusal = {field, caption + QStringLiteral(": ") + unfitText(why, kind, text) + u'.', EntryRefusedTitle};
    return reading;
}

template <typename T>
Reading<T> fits(T value) {
    Reading<T> reading;
    reading.value = std::move(value);
    return reading;
}

// The kind must be one of the three money kinds, since the rule is dereferenced unchecked.
// "1,234.5" splits into 1234 and 5 and comes out as 123450 cents.
Reading<db::Money> amountReading(Kind kind, const QString &text, const QString &caption, const QString &field) {
    const NumberRule rule = *numberRule(kind);
    TypedNumber number;
    if (const Unfit why = splitNumber(text, rule, number); why != Unfit::Fits) return refused<db::Money>(why, kind, text, caption, field);
    if (pastPlaces(number, rule.places)) return refused<db::Money>(Unfit::Places, kind, text, caption, field);
    const std::optional<qint64> cents = scaled(number, rule.places, AmountWholeDigits);
    if (!cents) return refused<db::Money>(Unfit::TooLarge, kind, text, caption, field);
    return fits(db::Money::fromCents(*cents));
}

Reading<qint64> countReading(const QString &text, const QString &caption, const QString &field) {
    TypedNumber number;
    if (const Unfit why = splitNumber(text, *numberRule(Kind::Count), number); why != Unfit::Fits)
        return refused<qint64>(why, Kind::Count, text, caption, field);
    // Decimals need no check, as the shape of a whole kind allows only zeros there. Ten digits
    // reach 9,999,999,999, beyond what the column holds, so the maximum is compared as well.
    const std::optional<qint64> value = scaled(number, 0, 10);
    if (!value || *value > CountMaximum) return refused<qint64>(Unfit::TooLarge, Kind::Count, text, caption, field);
    return fits(*value);
}

Reading<db::Percent> percentReading(const QString &text, const QString &caption, const QString &field) {
    const NumberRule rule = *numberRule(Kind::Percent);
    TypedNumber number;
    if (const Unfit why = splitNumber(text, rule, number); why != Unfit::Fits)
        return refused<db::Percent>(why, Kind::Percent, text, caption, field);
    if (pastPlaces(number, rule.places)) return refused<db::Percent>(Unfit::Places, Kind::Percent, text, caption, field);
    // Three whole digits are enough for 100, so "1000" is refused by its length and "100.5" by the
    // comparison. "12.5" becomes 125000 ten-thousandths.
    const std::optional<qint64> value = scaled(number, rule.places, 3);
    if (!value || *value > db::Percent::Whole) return refused<db::Percent>(Unfit::AboveHundred, Kind::Percent, text, caption, field);
    return fits(db::Percent::fromTenThousandths(*value));
}

Reading<double> quantityReading(const QString &text, const QString &caption, const QString &field) {
    const NumberRule rule = *numberRule(Kind::Quantity);
    TypedNumber number;
    if (const Unfit why = splitNumber(text, rule, number); why != Unfit::Fits)
        return refused<double>(why, Kind::Quantity, text, caption, field);
    if (pastPlaces(number, rule.places)) return refused<double>(Unfit::Places, Kind::Quantity, text, caption, field);
    const std::optional<qint64> value = scaled(number, rule.places, QuantityWholeDigits);
    if (!value) return refused<double>(Unfit::TooLarge, Kind::Quantity, text, caption, field);
    // The limits are checked on the integer, and only the result becomes a double: "2.5" gives
    // 25000 and then 2.5.
    return fits(double(*value) / 10000.0);
}

Reading<QString> textReading(Kind kind, const QString &text, const QString &caption, const QString &field) {
    // isSpace also covers line breaks, so a code with a break gets the message about blanks.
    if (kind == Kind::Code && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        return refused<QString>(Unfit::Blanks, kind, text, caption, field);
    if (std::any_of(text.cbegin(), text.cend(), isLineBreak)) return refused<QString>(Unfit::LineBreak, kind, text, caption, field);
    return fits(text);
}

// The shape of a kind, held on keys, paste, drop and the accessibility value.
class KindValidator : public QValidator {
public:
    KindValidator(Kind kind, QObject *parent) : QValidator(parent), m_kind(kind) {}
    Kind kind() const { return m_kind; }
    // Never Intermediate: a box whose text the validator takes still reports Enter, so that
    // its reading can say what is wrong with a number too large.
    State validate(QString &input, int &) const override { return takes(m_kind, input) ? Acceptable : Invalid; }

private:
    // Fixed for the validator's life; setKind puts in a new validator to change a box's kind.
    Kind m_kind;
};

// The class has no Q_OBJECT, so qobject_cast cannot be used. The result is null for a box without
// a validator or with one of another class.
const KindValidator *validatorOf(const QLineEdit *box) { return box ? dynamic_cast<const KindValidator *>(box->validator()) : nullptr; }

// The caption opens the message the user sees; the object name steps in when the box has no
// accessible name.
QString captionOf(const QLineEdit *box) {
    const QString name = box->accessibleName().trimmed();
    return name.isEmpty() ? box->objectName() : name;
}

// The kind a box is read by: its own when it is one the reading reads, else the reading's.
Kind readingKind(const QLineEdit *box, std::initializer_list<Kind> readable) {
    const KindValidator *given = validatorOf(box);
    // The first kind in the list is the fallback, so its order matters to the callers.
    if (!given) return *readable.begin();
    for (Kind k : readable)
        if (given->kind() == k) return k;
    // A box set up with a kind that does not suit the reading is only logged, and the reading goes
    // on with its own kind.
    qWarning("box %s has kind %d, read as kind %d", qPrintable(box->objectName()), int(given->kind()), int(*readable.begin()));
    return *readable.begin();
}

template <typename T>
T valueOrThrow(const Reading<T> &reading, const QLineEdit *box) {
    // The readers take a const box while the exception takes a changeable one, hence the cast.
    if (!reading) throw RefusedEntry(reading.refusal, const_cast<QLineEdit *>(box));
    return *reading;
}

}  // namespace

// The minus counts for unsigned kinds too, so it can be typed and then refused in words.
bool isNumberMark(Kind kind, QChar c) { return numberRule(kind) && (c == u'.' || c == u',' || c == u'-'); }

bool takes(Kind kind, const QString &text) {
    if (numberRule(kind)) {
        // Only letters and blanks go: a mark dropped would change the digits after it ("1.5" into
        // 15). Where the marks make no number of the kind, the reading says so in words.
        return std::all_of(text.cbegin(), text.cend(), [kind](QChar c) { return isAsciiDigit(c) || isNumberMark(kind, c); });
    }
    if (kind == Kind::Code) return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    return std::none_of(text.cbegin(), text.cend(), isLineBreak);
}

Kind kindOf(const QLineEdit *box) {
    const KindValidator *given = validatorOf(box);
    return given ? given->kind() : Kind::Line;
}

void setKind(QLineEdit *box, Kind kind) {
    if (!box) return;
    // Setting the same kind again keeps the validator already there.
    if (const KindValidator *given = validatorOf(box); given && given->kind() == kind) return;
    const QValidator *before = box->validator();
    box->setValidator(new KindValidator(kind, box));
    // QLineEdit does not delete the validator it lets go of. One owned by the box is deleted here,
    // after the new one is in place; one with another parent may be in use elsewhere and stays.
    if (before && before->parent() == box) delete before;
}

// Returning the kept cents passes over the rules of the kind, so a negative figure shown in an
// unsigned box reads back as it was.
Reading<db::Money> readAmount(const QLineEdit *box) {
    // A figure showAmount filled the box with, and nothing has changed the box since.
    if (const QVariant shown = box->property(ShownTextProperty); shown.isValid() && shown.toString() == box->text())
        return fits(db::Money::fromCents(box->property(ShownCentsProperty).toLongLong()));
    const Kind kind = readingKind(box, {Kind::Amount, Kind::WholeAmount, Kind::SignedAmount});
    return amountReading(kind, box->text(), captionOf(box), box->objectName());
}

Reading<qint64> readCount(const QLineEdit *box) {
    // Called just for its warning; the text is read as a count in either case.
    readingKind(box, {Kind::Count});
    return countReading(box->text(), captionOf(box), box->objectName());
}

Reading<db::Percent> readPercent(const QLineEdit *box) {
    readingKind(box, {Kind::Percent});
    return percentReading(box->text(), captionOf(box), box->objectName());
}

Reading<double> readQuantity(const QLineEdit *box) {
    readingKind(box, {Kind::Quantity});
    return quantityReading(box->text(), captionOf(box), box->objectName());
}

Reading<QString> readText(const QLineEdit *box) {
    const Kind kind = readingKind(box, {Kind::Line, Kind::Code});
    return textReading(kind, box->text(), captionOf(box), box->objectName());
}

// Pays no heed to the box's kind and trims first, so " 42 " gives 42, whereas readCount refuses
// the blanks.
Reading<qint64> readRecordNumber(const QLineEdit *box) { return countReading(box->text().trimmed(), captionOf(box), box->objectName()); }

void holdToOneLine(QLineEdit *box) {
    // The property keeps a second call from connecting the handler twice.
    if (!box || box->property(OneLineProperty).toBool()) return;
    box->setProperty(OneLineProperty, true);
    if (!box->validator()) setKind(box, Kind::Line);
    // The validator does not stop text set by code, so breaks are replaced after the fact, one
    // blank for each: a CR LF pair becomes two. setText fires the signal again, and that second
    // call finds no break and returns. The kind is asked at each change because setKind may have
    // altered it since.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        if (kindOf(box) != Kind::Line || std::none_of(text.cbegin(), text.cend(), isLineBreak)) return;
        QString shown = text;
        for (QChar &c : shown)
            if (isLineBreak(c)) c = u' ';
        box->setText(shown);
    });
}

// 1200 cents show without decimals, 1250 cents with two.
QString amountShown(db::Money amount) { return amount.toString(amount.cents() % 100 == 0 ? 0 : 2); }

void showAmount(QLineEdit *box, db::Money amount) {
    // The figure is kept until the box's text changes by anything else: the user, or the
    // screen's own setting of another text.
    if (!box->property(ShownCentsProperty).isValid())
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            if (!box->property(SettingShownProperty).toBool()) box->setProperty(ShownTextProperty, QVariant());
        });
    const QString text = amountShown(amount);
    box->setProperty(SettingShownProperty, true);
    box->setText(text);
    box->setProperty(SettingShownProperty, QVariant());
    // Stored after setText, so a slot that reads the box during the change finds no matching text
    // and parses what is typed there.
    box->setProperty(ShownTextProperty, text);
    box->setProperty(ShownCentsProperty, qint64(amount.cents()));
}

Reading<db::Money> readAmount(Kind kind, const QString &text, const QString &caption) {
    // Any kind other than these two is read as a plain amount, which keeps amountReading's demand
    // for a money kind.
    if (kind != Kind::WholeAmount && kind != Kind::SignedAmount) kind = Kind::Amount;
    return amountReading(kind, text, caption, {});
}

Reading<qint64> readCount(const QString &text, const QString &caption) { return countReading(text, caption, {}); }

Reading<db::Percent> readPercent(const QString &text, const QString &caption) { return percentReading(text, caption, {}); }

Reading<QString> readText(Kind kind, const QString &text, const QString &caption) {
    return textReading(kind == Kind::Code ? Kind::Code : Kind::Line, text, caption, {});
}

// An empty box does not throw in any of these: the numbers give 0 and textIn gives empty text.
db::Money amountIn(const QLineEdit *box) { return valueOrThrow(readAmount(box), box); }
qint64 countIn(const QLineEdit *box) { return valueOrThrow(readCount(box), box); }
db::Percent percentIn(const QLineEdit *box) { return valueOrThrow(readPercent(box), box); }
double quantityIn(const QLineEdit *box) { return valueOrThrow(readQuantity(box), box); }
QString textIn(const QLineEdit *box) { return valueOrThrow(readText(box), box); }
qint64 recordNumberIn(const QLineEdit *box) { return valueOrThrow(readRecordNumber(box), box); }

// Blank boxes give empty text and not "0", so the caller can tell nothing typed from a zero.
// Otherwise numbers come back in one plain form: a count of "1,234" gives "1234", a quantity of
// "2.5" gives "2.5000". Throws as the "In" functions do.
QString typedTextIn(const QLineEdit *box) {
    if (box->text().trimmed().isEmpty()) return {};
    switch (kindOf(box)) {
    case Kind::Count: return QString::number(countIn(box));
    case Kind::WholeAmount:
    case Kind::Amount:
    case Kind::SignedAmount: return amountIn(box).toString();
    case Kind::Percent: return percentIn(box).toString();
    case Kind::Quantity: return QString::number(quantityIn(box), 'f', 4);
    case Kind::Line:
    case Kind::Code: break;
    }
    return textIn(box);
}

}  // namespace frame
