#pragma once
#include <QString>

namespace frame {

// A program started from a network file system (NFS, CIFS/SMB, a FUSE mount and the like)
// is a client install; from a local disk, a server install. When the file system cannot be
// told, the install counts as a server install.
bool isServerInstallPath(const QString &programFolder);
bool isNetworkFileSystem(const QString &fileSystemType);

}  // namespace frame
