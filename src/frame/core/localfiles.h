#pragma once
// The small text files each workstation keeps for itself under SystemPath, one value per
// line, lines ended by CR LF, each file written whole. Names are relative to SystemPath.
//
//   const QStringList lines = frame::readLocalFile(frame::localfile::LastUser);  // {"3", "amina"}
//   frame::writeLocalFile(frame::localfile::DataServer, {Text1->text()});
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace frame {

namespace localfile {
inline const QString ComputerName = QStringLiteral("WLK/Pnt.sys");          // 1: computer name (login caption)
inline const QString DataServer = QStringLiteral("WLK/DServr.sys");         // 1: data server name
inline const QString LastUser = QStringLiteral("WLK/PSUser.SYS");           // 1: user id, 2: user name
inline const QString InstallKind = QStringLiteral("WLKMono/PP.txt");        // 1: "Server" or "Client"
inline const QString HospitalName = QStringLiteral("WLKMono/HSPName.txt");  // 1: name, 2: address, 3: contact
inline const QString Logo = QStringLiteral("Mono/WLKMono.jpg");             // the hospital logo
inline const QString LabLogo = QStringLiteral("Mono/ClinicMONO.jpg");       // the laboratory's letterhead logo
}  // namespace localfile

// SystemPath + relative name.
QString localFilePath(const QString &relative);
bool localFileExists(const QString &relative);
// The lines of a file, without their line ends; empty when the file is missing or unreadable.
QStringList readLocalFile(const QString &relative);
// The first line, or "" when there is none.
QString readLocalFileLine(const QString &relative, int index = 0);
// Replaces the file with the lines (its folder is created when missing); false on failure.
bool writeLocalFile(const QString &relative, const QStringList &lines);
// Writes the file only when it does not exist yet; false when it could not be written.
bool createLocalFileIfMissing(const QString &relative, const QStringList &lines);

}  // namespace frame
