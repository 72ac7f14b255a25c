#pragma once
// The staff screens' pick lists take no typed text: a letter or digit pressed in one neither
// types nor jumps to an entry. The arrow keys still move through the entries, and Enter may
// move on to a named control.
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>

#include "frame/widgets/fillcontrols.h"

class QComboBox;
class QDate;
class QWidget;

namespace db {
struct Statement;
}

namespace staff {

void refuseTyping(QComboBox *list, QWidget *enterMovesTo = nullptr);
// Empties the list, then fills it with the statement's code-and-name entries, the first current.
void refill(QComboBox *list, const db::Statement &statement);
// As refill for lists that offer the same entries: the statement runs once.
void refill(std::initializer_list<QComboBox *> lists, const db::Statement &statement);
// Empties the list, then fills it with the session labels, or with the session of today when
// none is stored yet.
void fillSessions(QComboBox *list, const QStringList &labels, const QDate &today);
// The name of a code-and-name entry: what follows the code, trimmed ("" for a bare code).
QString entryName(const QString &entry);
// The entry of a code made current (frame/widgets/fillcontrols.h).
using frame::selectCode;

// As refuseTyping, and Enter does nothing either.
void refuseTypingAndEnter(QComboBox *list);

}  // namespace staff
