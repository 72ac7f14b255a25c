/*
 * Puts a caption line, left empty for the caller to fill, over a single picture that he hands in.
 */
#include "reports/laboratory/rptTestImage.h"

namespace reports {

report::Layout rptTestImage(const QImage &picture) {
    using namespace report;
    Layout r(QStringLiteral("rptTestImage"), QStringLiteral("Test Image"), PageSetup::a4());
    r.reportHeader(12)  // Section4
        .label(TestImagePrNoLabel, QString(), {0, 2, 190, 7}).size(12).bold();
    // Header and picture take 12 + 250 = 262 of A4's 297 mm, which leaves 35 for the margins.
    r.detail(250)  // Section1
        .image(TestImagePicture, {0, 0, 190, 250}, picture);
    return r;
}

}  // namespace reports
