#pragma once
// The maker's texts shown by the about box and the web addresses of the maker's menu. They
// are workstation settings ("WLK/Maker.ini" under SystemPath), empty until someone fills them:
//
//   [maker]
//   line1=...  (up to line7: address, telephone numbers, e-mail, web address, rights notice)
//   web=https://...          the maker's web page
//   download=https://...     the page of program updates
//   picture=/path/to/picture.png
#include <QString>
#include <QStringList>

namespace frame {

struct MakerDetails {
    QStringList lines;  // always seven entries, empty ones included
    QString webAddress;
    QString downloadAddress;
    QString pictureFile;
};

MakerDetails makerDetails(const QString &systemPath);

}  // namespace frame
