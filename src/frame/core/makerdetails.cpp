/*
 * Reads the maker's texts from the workstation's ini file at each call; a missing key comes back
 * as an empty string.
 */
#include "frame/core/makerdetails.h"

#include <QSettings>

namespace frame {

MakerDetails makerDetails(const QString &systemPath) {
    // The path is joined as it stands, so systemPath must end in a separator.
    QSettings settings(systemPath + QStringLiteral("WLK/Maker.ini"), QSettings::IniFormat);
    MakerDetails details;
    for (int i = 1; i <= 7; ++i) details.lines << settings.value(QStringLiteral("maker/line%1").arg(i)).toString();
    details.webAddress = settings.value(QStringLiteral("maker/web")).toString();
    details.downloadAddress = settings.value(QStringLiteral("maker/download")).toString();
    details.pictureFile = settings.value(QStringLiteral("maker/picture")).toString();
    return details;
}

}  // namespace frame
