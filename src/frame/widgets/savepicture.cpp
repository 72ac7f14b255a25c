/*
 * Reads the stored logo bytes through SettingsStore and writes them to the local logo path, giving
 * up silently when the read throws or returns nothing.
 */
#include "frame/widgets/savepicture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "frame/core/localfiles.h"
#include "frame/data/settingsstore.h"
#include "platform/db/error.h"

namespace frame {

void SavePicture() {
    QByteArray bytes;
    try {
        bytes = SettingsStore().logoPicture();
    } catch (const db::Error &) {
        return;
    }
    if (bytes.isEmpty()) return;
    const bool gui = qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
    if (gui) QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString path = localFilePath(localfile::Logo);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit, so a write that fails midway leaves the
    // previous logo whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
    }
    if (gui) QApplication::restoreOverrideCursor();
}

}  // namespace frame
