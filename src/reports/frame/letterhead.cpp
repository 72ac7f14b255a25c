/*
 * Places the hospital's name, address, phone and logo in a section in one of three arrangements,
 * and later fills them in. The builders and the fillers meet only through the four control names
 * below, so a section must have been through a builder before it is filled. The texts come from
 * the session's settings and the picture from a local file.
 */
#include "reports/frame/letterhead.h"

#include <QFileInfo>
#include <QImage>

#include "frame/core/localfiles.h"
#include "frame/core/session.h"

namespace reports {

namespace {
const QString Name = QStringLiteral("LbSC");
const QString Address = QStringLiteral("LbAdr");
const QString Phone = QStringLiteral("LbPh");
const QString Logo = QStringLiteral("Image1");
}  // namespace

// The hospital's lines are the paper's to print whole: a long name or address is drawn
// smaller, down to these sizes, rather than cut.
constexpr double LeastNameSize = 5.5, LeastLineSize = 5;

// With the default width of 190, x is 22 + 3 = 25, so centred lines get 190 - 50 = 140 mm and
// lines to the edge get 165.
report::Section &letterhead(report::Section &section, double top, double width, LetterheadLines lines) {
    // Centred lines keep clear of the logo on both sides, so that they centre on the page.
    const double x = LetterheadHeight + 3, room = lines == LetterheadLines::Centred ? width - 2 * x : width - x;
    return section.image(Logo, {0, top, LetterheadHeight, LetterheadHeight})
        .label(Name, QString(), {x, top, room, 8}).size(14).bold().center().shrink(LeastNameSize)
        .label(Address, QString(), {x, top + 8, room, 5}).center().shrink(LeastLineSize)
        .label(Phone, QString(), {x, top + 13, room, 5}).center().shrink(LeastLineSize);
}

// Image1 is still declared, with an empty rectangle, so that fillLogo finds its control here too.
report::Section &receiptLetterhead(report::Section &section, double width) {
    return section.image(Logo, {0, 0, 0, 0})
        .label(Name, QString(), {0, 0, width, 6}).size(11).bold().center().shrink(LeastNameSize)
        .label(Address, QString(), {0, 6, width, 4}).size(7.5).center().shrink(LeastLineSize)
        .label(Phone, QString(), {0, 10, width, 4}).size(7.5).center().shrink(LeastLineSize);
}

// From top 0 the logo ends at 12 and the phone line at 24.5 + 4.5 = 29, within the 30 mm of
// NarrowLetterheadHeight.
report::Section &narrowLetterhead(report::Section &section, double top, double width) {
    constexpr double logo = 12;
    return section.image(Logo, {(width - logo) / 2, top, logo, logo})
        .label(Name, QString(), {0, top + logo + 1, width, 7}).size(12).bold().center().shrink(LeastNameSize)
        .label(Address, QString(), {0, top + logo + 8, width, 4.5}).size(8).center().shrink(LeastLineSize)
        .label(Phone, QString(), {0, top + logo + 12.5, width, 4.5}).size(8).center().shrink(LeastLineSize);
}

QString logoFile() { return frame::localFilePath(frame::localfile::Logo); }

// Reads the settings at the moment of the call, so a layout filled earlier keeps the old texts.
void fillLetterhead(report::Section &section) {
    const frame::GlobalSettings &s = frame::session().settings;
    section.control(Name).caption = s.headerName;
    section.control(Address).caption = s.headerAddress;
    section.control(Phone).caption = s.headerPhone;
}

void fillLogo(report::Section &section) {
    const QString file = logoFile();
    if (!QFileInfo::exists(file)) return;
    QImage logo(file);
    // A file that exists but can't be decoded as an image gives a null QImage; leaving here keeps
    // the image the layout already has.
    if (logo.isNull()) return;
    section.control(Logo).image = logo;
}

}  // namespace reports
