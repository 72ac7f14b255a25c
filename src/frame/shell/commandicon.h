#pragma once
// The pictures of the commands: a rounded tile in the colour of the command's group with the
// initials of its caption, drawn at the size the toolbar (32) or the launcher (64) shows.
#include <QColor>
#include <QIcon>
#include <QString>

namespace frame {

// The colour of the n-th group of commands (toolbar buttons in turn, launcher frames).
QColor commandColour(int group);
// "P. Accounts" -> "PA": the first letters of the first two words.
QString commandInitials(const QString &caption);
QIcon commandIcon(const QString &text, const QColor &colour, int size);

}  // namespace frame
