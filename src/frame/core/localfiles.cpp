/*
 * Reads and writes small line-based text files below the session's systemPath. That path is joined
 * to the relative name as it stands, so it must already be set and end in a slash.
 */
#include "frame/core/localfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "frame/core/session.h"

namespace frame {

QString localFilePath(const QString &relative) { return session().systemPath + relative; }

bool localFileExists(const QString &relative) { return QFileInfo::exists(localFilePath(relative)); }

QStringList readLocalFile(const QString &relative) {
    QFile file(localFilePath(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(u'\n');
    // "3\r\namina\r\n" splits into "3", "amina" and an empty piece, which is dropped here. An
    // empty file likewise gives no lines, while blank lines before the end are kept.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's own end
    return lines;
}

QString readLocalFileLine(const QString &relative, int index) {
    const QStringList lines = readLocalFile(relative);
    return index < lines.size() ? lines.at(index) : QString();
}

bool writeLocalFile(const QString &relative, const QStringList &lines) {
    const QString path = localFilePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed
    // write leaves the old content in place and returns false.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString &line : lines) bytes += line.toUtf8() + "\r\n";
    file.write(bytes);
    return file.commit();
}

bool createLocalFileIfMissing(const QString &relative, const QStringList &lines) {
    // An existing file counts as success whatever it contains, even if it is empty.
    if (localFileExists(relative)) return true;
    return writeLocalFile(relative, lines);
}

}  // namespace frame
