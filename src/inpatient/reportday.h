#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace inpatient {

// A day as the inpatient reports' headings print it ("05-Mar-2024"), whatever the desk's locale.
inline QString dayText(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace inpatient
