#pragma once
// The workstation's short date form, taken by a date kept as plain text in a box or grid cell
// (the expiry of a purchase return): the locale's short date with the year always in four
// digits, since a two-digit year would read an expiry of 2029 back as 1929.
//
//   txtExpDate->setText(frame::shortDateText(expiry));
//   const QDate expiry = frame::shortDateValue(txtExpDate->text());   // invalid when not such a date
#include <QDate>
#include <QString>

namespace frame {

QString shortDateFormat();
QString shortDateText(const QDate &date);
QDate shortDateValue(const QString &text);

}  // namespace frame
