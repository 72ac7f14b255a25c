#pragma once
// The pick lists of the laboratory's report screens. An entry shows the code and the name as
// the screens always have, and carries the code itself, so that a pick is read back whole
// (a six-character test code, a five-digit consultant number) rather than cut from the text.
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/db/connection.h"

namespace laboratory {

struct ListEntry {
    QString text;
    QVariant code;
    bool operator==(const ListEntry &) const = default;
};

namespace reportlists {

// "Amina      12": consultants by name.
QList<ListEntry> consultantsNameFirst(db::Connection &connection = db::mainConnection());
// "12      Amina": consultants by name.
QList<ListEntry> consultantsNumberFirst(db::Connection &connection = db::mainConnection());
// "HB   (Haemoglobin)": every test by name.
QList<ListEntry> tests(db::Connection &connection = db::mainConnection());

}  // namespace reportlists

}  // namespace laboratory
