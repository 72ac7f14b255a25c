#pragma once
// Item names that an item search list must order and match exactly as a plain filter and sort
// of the names does: names apart only by case, by letters beyond ASCII, by a blank or a
// wildcard, equal names told apart by their code, codes that match no name they stand beside,
// and one "NIL" item; with the texts typed into a search box that tell those apart.
//
//   for (const auto &[code, name] : itemnamecases::items()) ...
//   void listed_data() { itemnamecases::typedCases(); }
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>

namespace itemnamecases {

inline QList<QPair<QString, QString>> items() {
    return {
        {"A1", "Panadol"},       {"a10", "PANADOL"},     {"A2", "panadol Extra"}, {"B1", "Pan Forte"},
        {"B2", "Pan"},           {"A3", "Brufen"},       {"PAN", "Zantac"},       {"ZZ", "Aspirin"},
        {"Z1", "Zzz Sleep"},     {"z2", "zzz sleep"},    {"NIL1", "NIL"},         {"N1", "Nilam"},
        {"A4", "50% Dextrose"},  {"A5", "50 Dextrose"},  {"A6", "Vit_C"},         {"A7", "VitaC"},
        {"U1", QStringLiteral("\u00C4pfel")}, {"U2", QStringLiteral("\u00E4pfel mus")}, {"U3", "Apfel"},
        {"U4", QStringLiteral("\u00C9clair")}, {"U5", QStringLiteral("\u00E9b\u00E8ne")}, {"U6", QStringLiteral("\u03A9mega")},
        {"U7", "O'Brien"},       {"U8", "Eclair"},
    };
}

// What is typed, named for the case it makes.
inline QList<QPair<const char *, QString>> typedTexts() {
    return {
        {"nothing typed: every name", ""},
        {"one letter", "p"},
        {"capitals", "PANADOL"},
        {"equal names, codes in mixed case", "panadol"},
        {"code after the names", "pan"},
        {"trailing blank", "pan "},
        {"code before the names", "zz"},
        {"the NIL item by name", "nil"},
        {"the NIL item by code", "NIL1"},
        {"letter beyond ASCII", QStringLiteral("\u00E4")},
        {"capital beyond ASCII", QStringLiteral("\u00C9")},
        {"greek", QStringLiteral("\u03C9")},
        {"percent", "50%"},
        {"underscore", "Vit_"},
        {"quote", "o'b"},
        {"no match", "qq"},
    };
}

inline void typedCases() {
    QTest::addColumn<QString>("typed");
    for (const auto &[name, typed] : typedTexts()) QTest::addRow("%s", name) << typed;
}

}  // namespace itemnamecases
