/*
 * Turns xl/worksheets/sheet1.xml of a workbook into a map of cells, running `unzip` once per XML
 * part and streaming the output. Shared strings and styles are read before the sheet, because its
 * cells refer to both lists by index. A part that cannot be read yields no data, and Sheet::ok
 * stays false when the sheet part gives no worksheet element.
 */
#pragma once
// Reads back a written .xlsx file (a zip of XML parts, listed with `unzip -p`): each cell's
// text, whether it is a number, and the look its style gives it.
//
//   const testsupport::Sheet s = testsupport::readSheet(path);
//   QCOMPARE(s.cell("B2").text, "Panadol");
//   QVERIFY(s.cell("A1").bold);
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>

namespace testsupport {

struct SheetCell {
    QString text;          // shared string, or the number as stored
    bool number = false;
    bool bold = false;
    QString border;        // style of the left border: "thin", "hair" or ""
    QString align;         // horizontal alignment: "left", "center", "right" or "" (general)
    QString numberFormat;  // "" when none
};

struct Sheet {
    QMap<QString, SheetCell> cells;  // by reference, "A1"
    QMap<QString, double> widths;    // by column letters
    bool ok = false;
    SheetCell cell(const QString &ref) const { return cells.value(ref); }
    // Follows the map's text order of references, not the sheet's: with A1, B1 and AA1 stored, row
    // 1 gives A, AA, B.
    QStringList columnsOfRow(int row) const {
        QStringList out;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            QString letters = it.key();
            letters.remove(QRegularExpression(QStringLiteral("[0-9]")));
            if (it.key().mid(letters.size()).toInt() == row) out << letters;
        }
        return out;
    }
    // The highest row number in use, not a count of filled rows: cells A1 and A5 alone give 5, and
    // no cells give 0.
    int rowCount() const {
        int rows = 0;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            QString digits = it.key();
            digits.remove(QRegularExpression(QStringLiteral("[A-Z]")));
            rows = std::max(rows, digits.toInt());
        }
        return rows;
    }
};

// Letters of a 0-based column: 0 -> "A", 25 -> "Z", 26 -> "AA".
inline QString columnLetters(int col) {
    QString s;
    // Column letters have no zero digit, so the number is made 1-based and lowered by one before
    // each division. For 26: 27 gives A and leaves 26 / 26 = 1, which gives the second A and
    // leaves 0.
    for (++col; col > 0; col = (col - 1) / 26) s.prepend(QChar(u'A' + (col - 1) % 26));
    return s;
}

// The exit code is not looked at: a missing part comes back as empty bytes, which the readers
// treat as having no elements.
inline QByteArray zipPart(const QString &path, const QString &part) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

inline Sheet readSheet(const QString &path) {
    Sheet sheet;
    QStringList strings;
    {
        QXmlStreamReader x(zipPart(path, QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            // Text formatted in pieces has several t elements: "Pana" and "dol" under one si join
            // to "Panadol". Even an empty si adds an entry, which keeps later indexes right.
            if (x.isStartElement() && x.name() == u"si") { inSi = true; current.clear(); }
            else if (x.isStartElement() && x.name() == u"t" && inSi) current += x.readElementText();
            else if (x.isEndElement() && x.name() == u"si") { inSi = false; strings << current; }
        }
    }
    struct Style { bool bold = false; QString border, align, format; };
    QList<Style> styles;
    {
        QXmlStreamReader x(zipPart(path, QStringLiteral("xl/styles.xml")));
        QMap<int, QString> formats;
        QList<bool> fontBold;
        QList<QString> borders;
        QString section;
        Style *xf = nullptr;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                const auto n = x.name();
                const auto a = x.attributes();
                // The section keeps cellStyleXfs entries out of the styles, since a cell's s
                // attribute counts only those in cellXfs.
                if (n == u"fonts" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs") section = n.toString();
                else if (n == u"numFmt") formats.insert(a.value(QLatin1StringView("numFmtId")).toInt(), a.value(QLatin1StringView("formatCode")).toString());
                else if (n == u"font" && section == u"fonts") fontBold << false;
                else if (n == u"b" && section == u"fonts") fontBold.last() = true;
                else if (n == u"border" && section == u"borders") borders << QString();
                else if (n == u"left" && section == u"borders") borders.last() = a.value(QLatin1StringView("style")).toString();
                else if (n == u"xf" && section == u"cellXfs") {
                    Style s;
                    s.bold = fontBold.value(a.value(QLatin1StringView("fontId")).toInt());
                    s.border = borders.value(a.value(QLatin1StringView("borderId")).toInt());
                    s.format = formats.value(a.value(QLatin1StringView("numFmtId")).toInt());
                    styles << s;
                    // Lets the alignment nested in this xf reach its style; it is cleared at the
                    // end tag, before another append could move the list's elements.
                    xf = &styles.last();
                } else if (n == u"alignment" && xf) xf->align = a.value(QLatin1StringView("horizontal")).toString();
            } else if (x.isEndElement() && (x.name() == u"xf")) xf = nullptr;
        }
    }
    QXmlStreamReader x(zipPart(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto a = x.attributes();
        if (x.name() == u"worksheet") sheet.ok = true;
        if (x.name() == u"col") {
            // min and max are 1-based and inclusive: min 2 and max 3 set the width of B and C.
            for (int c = a.value(QLatin1StringView("min")).toInt(); c <= a.value(QLatin1StringView("max")).toInt(); ++c)
                sheet.widths.insert(columnLetters(c - 1), a.value(QLatin1StringView("width")).toDouble());
        } else if (x.name() == u"c") {
            SheetCell cell;
            const QString ref = a.value(QLatin1StringView("r")).toString();
            // A cell without an s attribute gets index 0, the first style.
            const Style style = styles.value(a.value(QLatin1StringView("s")).toInt());
            cell.bold = style.bold;
            cell.border = style.border;
            cell.align = style.align;
            cell.numberFormat = style.format;
            const bool shared = a.value(QLatin1StringView("t")) == u"s";
            const bool numeric = a.value(QLatin1StringView("t")).isEmpty() || a.value(QLatin1StringView("t")) == u"n";
            while (x.readNextStartElement()) {
                if (x.name() == u"v") {
                    const QString v = x.readElementText();
                    // A shared string's v holds an index into strings. A cell with no v keeps
                    // empty text and does not count as a number.
                    cell.text = shared ? strings.value(v.toInt()) : v;
                    cell.number = numeric;
                } else x.skipCurrentElement();
            }
            sheet.cells.insert(ref, cell);
        }
    }
    return sheet;
}

}  // namespace testsupport
