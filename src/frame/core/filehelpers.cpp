/*
 * Creates temporary files that outlive the call and are tracked for later removal, and renames
 * groups of files by a part of their name. TempFileName adds to one shared list, RemoveTempFile
 * takes from it, and the cleanup routine empties it.
 */
#include "frame/core/filehelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <mutex>
#include <stdexcept>

namespace frame {

static QStringList &pendingTempFiles() {
    static QStringList files;
    return files;
}

static void removePendingTempFiles() {
    for (const QString &file : std::as_const(pendingTempFiles())) QFile::remove(file);
    pendingTempFiles().clear();
}

QString TempFileName() {
    static std::once_flag registered;
    // However many files are created, the cleanup is registered once, on the first call.
    std::call_once(registered, [] {
        if (QCoreApplication::instance()) qAddPostRoutine(removePendingTempFiles);
        std::atexit(removePendingTempFiles);
    });
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("per-XXXXXX.tmp")));
    // Without this the file would vanish when the QTemporaryFile object goes out of scope at the
    // return.
    file.setAutoRemove(false);
    if (!file.open()) return QDir(QDir::tempPath()).filePath(QStringLiteral("per-unavailable.tmp"));
    const QString name = file.fileName();
    file.close();
    pendingTempFiles().append(name);
    return name;
}

void RemoveTempFile(const QString &fileName) {
    QFile::remove(fileName);
    pendingTempFiles().removeAll(fileName);
}

QString DesktopPath() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

static void removeFile(const QString &path) {
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove()) throw std::runtime_error(QStringLiteral("%1 could not be deleted: %2").arg(path, file.errorString()).toStdString());
}

void RenameFilesInFolder(const QString &folder, const QString &oldPart, const QString &newPart) {
    const QDir dir(folder);
    const QString replaced = dir.filePath(newPart + QStringLiteral(".jpg"));
    // QFile::rename does not overwrite, so an old "<newPart>.jpg" has to go before another file
    // can take its name.
    if (QFileInfo::exists(replaced)) removeFile(replaced);
    // QString::replace with an empty search text would insert newPart between all the characters
    // of a name.
    if (oldPart.isEmpty()) return;
    // The names are collected before the first rename, so a renamed file is not met again in the
    // loop.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        QString renamed = name;
        renamed.replace(oldPart, newPart, Qt::CaseSensitive);
        if (renamed == name) continue;
        // A name already taken also fails here. Files renamed earlier in the loop keep their new
        // names when this throws.
        if (!QFile::rename(dir.filePath(name), dir.filePath(renamed)))
            throw std::runtime_error(QStringLiteral("%1 could not be renamed to %2").arg(name, renamed).toStdString());
    }
}

}  // namespace frame
