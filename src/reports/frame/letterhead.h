#pragma once
// The hospital's letterhead at the head of a printed layout: the name (LbSC), the address
// (LbAdr), the phone (LbPh) and the logo (Image1). Every layout places it through letterhead(),
// so that the names and the look are declared once; the report runner fills it through
// fillLetterhead() and fillLogo().
//
//   reports::letterhead(r.reportHeader(36))   // Section4
//       .label(QStringLiteral("Label12"), QStringLiteral("SUPPLIER OUSTANDINGS"), {0, 24, 190, 7});
#include <QString>

#include "platform/report/layout.h"

namespace reports {

// The height the letterhead takes from its top: the logo's square.
inline constexpr double LetterheadHeight = 22;

// Where the three lines stand beside the logo: centred on the page, keeping as clear of the
// right edge as of the logo; or across all the room from the logo to the right edge, where
// the paper has something else at the right of them.
enum class LetterheadLines { Centred, ToTheEdge };

// Adds the logo at the left and the three centred lines beside it, across `width` mm from
// `top`; gives the section back so that the layout's declarations chain on. A name or an
// address longer than its line is drawn smaller until it fits.
report::Section &letterhead(report::Section &section, double top = 0, double width = 190,
                            LetterheadLines lines = LetterheadLines::Centred);
// The same letterhead for narrow paper (receipt rolls): the logo centred on top, the three
// lines under it across the whole width; it takes NarrowLetterheadHeight.
inline constexpr double NarrowLetterheadHeight = 30;
report::Section &narrowLetterhead(report::Section &section, double top, double width);

// The same three lines stacked across a narrow receipt, with the logo's Image1 kept empty
// (receipts print no picture); gives the section back like letterhead().
report::Section &receiptLetterhead(report::Section &section, double width);

// The logo of printed reports, under the workstation folder.
QString logoFile();

// The hospital's name, address and phone into LbSC, LbAdr and LbPh of the section (names
// compared without case). Throws report::Error when the section lacks one of them.
void fillLetterhead(report::Section &section);
// The logo file into Image1 of the section. A missing or unreadable file leaves the image as
// the layout has it; a readable one throws report::Error when the section has no Image1.
void fillLogo(report::Section &section);

}  // namespace reports
