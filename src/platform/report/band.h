#pragma once
// A band as laid out for one record, before it goes on a page: the room a grown text makes
// below itself, and the cut of a band too tall for what is left of a page.
#include <QList>
#include <optional>
#include <utility>

#include "platform/report/document.h"

namespace report {

struct LaidBand {
    QList<Primitive> items;  // relative to the band's top left
    double height = 0;
};

// Texts that grew taller than their boxes (grown[i] mm for items[i]) push down what stands
// below them, and stretch the boxes and lines that reach below them, so that nothing of the
// band is printed over; the band grows by as much as its lowest part moved.
void makeRoomForGrowth(LaidBand &band, const QList<double> &grown);

// Cuts a band so that its first part ends at most `at` mm below its top: whole lines of a
// text of several lines stay above the cut and the rest go on in the second part; a one-line
// text, a picture or a bar code that the cut would cross goes whole into the second part; boxes
// and lines are cut in two. Nothing when nothing of the band can stand above the cut.
std::optional<std::pair<LaidBand, LaidBand>> splitBand(const LaidBand &band, double at);

}  // namespace report
