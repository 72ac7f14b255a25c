/*
 * Builds a salary slip with the employee's details on the left, the month's salary on the right
 * and a block of totals below. The first two parts are text boxes filled from the record, created
 * through one shared lambda that numbers them. The totals are empty labels which the caller fills
 * by name. slipAmount gives amounts as text in the same format as the boxes.
 */
#include "reports/staff/rptEmpSSlip.h"

#include "platform/report/render.h"
#include "reports/frame/letterhead.h"

namespace reports {

namespace {

// How a box prints its value: unchanged, as a day with the month's name, or in SlipAmountFormat.
enum class Shown { AsStored, Date, Amount };

struct SlipBox {
    const char *caption;
    Shown shown;
};

// These become Text1 to Text12. The boxes are bound by position, so a new or moved entry shifts
// all that follow, those of the salary block included.
const SlipBox BasicBoxes[] = {
    {"ID:", Shown::AsStored},         {"Name:", Shown::AsStored},     {"Father Name:", Shown::AsStored}, {"Gender:", Shown::AsStored},
    {"CNIC No.", Shown::AsStored},    {"Address:", Shown::AsStored},  {"D.O.B.", Shown::Date},           {"D.O.A.", Shown::Date},
    {"BPS:", Shown::AsStored},        {"Category:", Shown::AsStored}, {"Designation:", Shown::AsStored}, {"Contact #", Shown::AsStored},
};
// These continue as Text13 to Text27.
const SlipBox SalaryBoxes[] = {
    {"Session:", Shown::AsStored},            {"Gross Pay:", Shown::Amount},              {"Month:", Shown::AsStored},
    {"Working Days:", Shown::AsStored},       {"Pay:", Shown::Amount},                    {"Previous Credit:", Shown::Amount},
    {"Previous Balance:", Shown::Amount},     {"Previous Other:", Shown::Amount},         {"Deduction in Advance:", Shown::Amount},
    {"Ded. in Over Payments:", Shown::Amount}, {"Other", Shown::Amount},                  {"Security:", Shown::Amount},
    {"Total:", Shown::Amount},                {"Paid:", Shown::Amount},                   {"Balance:", Shown::Amount},
};
// Each pair is the name of the label that the caller fills, then the caption printed beside it.
const char *const TotalLabels[][2] = {{"LbPrc", "Previous Credit:"}, {"LbPOth", "Previous Other:"}, {"LbDAd", "Deduction in Advance:"},
                                      {"LbDOP", "Ded. in Over Payments:"}, {"LbOth", "Other"}, {"LbSec", "Security:"},
                                      {"Label40", "Balance in Advance:"}};

}  // namespace

// Rounds while the value is still Money, so the conversion to double only ever carries whole units
// into the formatting.
QString slipAmount(const db::Money &amount) { return report::formatValue(amount.roundedToUnits().toDouble(), SlipAmountFormat); }

report::Layout rptEmpSSlip(const QImage &photo) {
    using namespace report;
    Layout r(QStringLiteral("rptEmpSSlip"), QStringLiteral("Salary Slip"), PageSetup::a4());
    const double width = r.page().printableWidth();
    // The letterhead and titles stop 30 mm short of the right edge; the photograph takes the last
    // 26, which leaves a gap of 4.
    letterhead(r.reportHeader(40), 0, width - 30)
        .label(QStringLiteral("Label12"), QStringLiteral("Salary Slip "), {0, 26, width - 30, 7}).size(13).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    "), {0, 33, width - 30, 5}).right()
        .image(QStringLiteral("Image2"), {width - 26, 0, 26, 30}, photo);

    constexpr double line = 7, captionWidth = 44, boxWidth = 50, column = 96;
    // 4 + 112 + 10 + 49 = 175 mm. The last line of totals ends at 154.
    Section &detail = r.detail(4 + 16 * line + 10 + 7 * line);
    detail.label(QStringLiteral("Label98"), QStringLiteral("Basic Information"), {0, 0, column - 4, 6}).bold().underline();
    detail.label(QStringLiteral("Label99"), QStringLiteral("Salary Information"), {column, 0, column - 4, 6}).bold().underline();
    int box = 0, label = 100;  // captions Label101 on, clear of the header's names
    // Adds a caption and its box and advances both counters, so the order of the calls fixes the
    // names and the binding. The first call makes Label101 and Text1, the last Label127 and
    // Text27.
    auto place = [&](const SlipBox &b, double x, double y) {
        detail.label(QStringLiteral("Label%1").arg(++label), QString::fromUtf8(b.caption), {x, y, captionWidth, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(++box), {x + captionWidth, y, boxWidth, 5});
        if (b.shown == Shown::Date) detail.format(QStringLiteral("dd-MMMM-yyyy"));
        if (b.shown == Shown::Amount) detail.format(SlipAmountFormat);
        detail.shrink();
    };
    // The bounds here and in the loops below are the lengths of the tables; change them together.
    for (int k = 0; k < 12; ++k) place(BasicBoxes[k], 0, 8 + k * line);
    for (int k = 0; k < 15; ++k) place(SalaryBoxes[k], column, 8 + k * line);

    // 120 mm, below the salary column, whose fifteenth line ends at 111.
    const double top = 8 + 16 * line;
    detail.label(QStringLiteral("Label141"), QStringLiteral("Totaling"), {0, top, 80, 6}).bold().underline();
    for (int k = 0; k < 7; ++k) {
        // Fills left to right, then down: k = 5 gives x = 96 and y = 128 + 2 * 7 = 142.
        const double x = (k % 2) * column, y = top + 8 + (k / 2) * line;
        detail.label(QStringLiteral("Label%1").arg(142 + k), QString::fromUtf8(TotalLabels[k][1]), {x, y, captionWidth, 5}).bold();
        // Starts empty, so a total the caller doesn't set prints as a blank.
        detail.label(QString::fromLatin1(TotalLabels[k][0]), QString(), {x + captionWidth, y, boxWidth, 5});
    }
    r.pageFooter(6).label(QStringLiteral("Label60"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
