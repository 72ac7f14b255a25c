#pragma once
// Random tokens that tie the rows of one document (RNDT, the voucher token) or of one charge
// line (TmpRNDT, the line token) together before anything is saved.
//
//   const QString rndt = frame::MakeRndt(20, "AccTransactions", "PAccount");
//   const QString line = frame::MakeTmpRndt(15, "AccTransactions", "TempLabAcc");
//   const QString key  = frame::RandomToken(10);       // no uniqueness check
//
// A token of length L is an upper-case letter followed by L-1 characters, each a digit or an
// upper-case letter with equal chance, drawn from the operating system's random source.
// MakeRndt/MakeTmpRndt draw again until the token is found in neither table (column RNDT or
// TmpRNDT); a blank second table checks the first alone. Table names come from code and must be
// plain identifiers. A failing check raises db::Error rather than passing an unchecked token.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/connection.h"

namespace frame {

QString RandomToken(int length);

QString MakeRndt(int length, const QString &firstTable, const QString &secondTable = {});
// The same checked on a given connection: a save running on its own connection (another desk,
// another thread) draws its token inside its own transaction.
QString MakeRndt(db::Connection &connection, int length, const QString &firstTable, const QString &secondTable = {});
// `count` voucher tokens at once, distinct from each other and from the RNDT of both tables
// (letter case aside), checked with one statement for each round of draws instead of
// one a token: for a save that stamps many rows.
QStringList MakeRndts(db::Connection &connection, int count, int length, const QString &firstTable, const QString &secondTable = {});
// The same for line tokens (TmpRNDT): a save's new lines take theirs in one check.
QStringList MakeTmpRndts(db::Connection &connection, int count, int length, const QString &firstTable, const QString &secondTable = {});
QString MakeTmpRndt(int length, const QString &firstTable, const QString &secondTable = {});
QString MakeTmpRndt(db::Connection &connection, int length, const QString &firstTable, const QString &secondTable = {});
// A replacement after a clash: the same draw and check once more.
QString RetryRndt(int length, const QString &firstTable, const QString &secondTable = {});
QString RetryTmpRndt(int length, const QString &firstTable, const QString &secondTable = {});

// Tests: replaces the random draw (empty function restores the system source).
void setTokenDraw(std::function<QString(int length)> draw);

}  // namespace frame
