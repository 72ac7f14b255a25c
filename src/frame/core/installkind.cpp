/*
 * Tells a server install from a client install by the type of file system that holds the program
 * folder, compared in lower case with a list of network types.
 */
#include "frame/core/installkind.h"

#include <QStorageInfo>

namespace frame {

bool isNetworkFileSystem(const QString &type) {
    static const char *network[] = {"nfs", "nfs4", "cifs", "smbfs", "smb3", "9p", "afs", "ncpfs", "coda", "davfs", "ceph", "glusterfs", "lustre", "sshfs"};
    const QString t = type.toLower();
    // The prefix covers types such as "fuse.sshfs", which the list below does not hold.
    if (t.startsWith(QLatin1String("fuse"))) return t != QLatin1String("fuseblk");  // fuseblk is a local disk (NTFS, exFAT)
    for (const char *n : network)
        if (t == QLatin1String(n)) return true;
    return false;
}

bool isServerInstallPath(const QString &programFolder) {
    const QStorageInfo storage(programFolder);
    if (!storage.isValid()) return true;
    return !isNetworkFileSystem(QString::fromLatin1(storage.fileSystemType()));
}

}  // namespace frame
