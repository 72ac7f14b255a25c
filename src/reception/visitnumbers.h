#pragma once
// Month keys, PR numbers and party numbers of visits.
//
//   reception::prNumber(QDate(2016, 1, 5), 12)   -> "201601-00012"
//   reception::monthKey(QDate(2016, 1, 5))       -> "Jan-2016"
//   reception::partyNumber("201601-00012")       -> 20160112
//
// What a screen shows before the save is a preview (expectedVisitNumber); the number a visit
// keeps is taken by takeVisitNumber inside the saving transaction, under
// db::saveWithNumberRetry, with unique indexes on PRNO and (Mont, MSNO) behind it.
#include <QDate>
#include <QString>

#include "platform/db/connection.h"

namespace reception {

struct VisitNumber {
    QString mont;      // "Jan-2016"
    qint64 msno = 0;   // serial within the month
    QString prNo;      // "201601-00012"
};

// English month name whatever the desk's language: the key is shared by every desk.
QString monthKey(const QDate &date);
QString prNumber(const QDate &date, qint64 serial);
// A PR number at its widest, eights for its digits ("888888-88888"): what a column of PR
// numbers must hold whole.
QString longestPrNumber();
// Year and month of the PR number followed by the serial without leading zeros; 64 bits,
// since a six-digit serial no longer fits 32.
qint64 partyNumber(const QString &prNo);

// The number the next visit of that date's month would get now.
VisitNumber expectedVisitNumber(const QDate &date, db::Connection &connection = db::mainConnection());
// The number for a visit being inserted; call inside db::saveWithNumberRetry. Another desk's
// new visit waits from here to this save's commit: take it as the save's last step.
VisitNumber takeVisitNumber(const QDate &date, db::Connection &connection);
// A number no visit keeps, for the rows of a new visit written before its number is taken: made
// from the save's voucher token (20 characters), so two saves never share one and none
// looks like a month's number or a placeholder. As long as a real PR number.
VisitNumber standInVisitNumber(const QString &token);

}  // namespace reception
