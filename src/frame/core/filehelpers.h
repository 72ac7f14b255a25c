#pragma once
// Files and folders the screens need: a temporary file for a picture read from the database,
// the desktop folder for exports, and renaming the files of a folder (installing a new logo).
//
//   const QString file = frame::TempFileName();   // e.g. /tmp/per-a81Xq2.tmp, empty and created
//   writePicture(file); label->setPixmap(QPixmap(file));
//   frame::RemoveTempFile(file);                  // or leave it: it goes at program exit
#include <QString>

namespace frame {

// Creates a new empty file in the system's temporary folder, named with the prefix "per", and
// gives its full name. The file is removed when the program ends (RemoveTempFile removes it
// sooner). When the file cannot be created the name is still given; writing to it then fails.
QString TempFileName();
void RemoveTempFile(const QString &fileName);

// The user's desktop folder; "" when the desktop has none.
QString DesktopPath();

// Deletes "<newPart>.jpg" in the folder when present (read-only or not), then renames every file
// of the folder whose name contains oldPart (exact, case-sensitive) by replacing each occurrence
// with newPart. Throws std::runtime_error when a file cannot be deleted or renamed.
void RenameFilesInFolder(const QString &folder, const QString &oldPart, const QString &newPart);

}  // namespace frame
