#include "reports/staff/rptEmpSSlip.h"

#include "reports/frame/letterhead.h"

namespace reports {

namespace {

struct SlipBox {
    const char *caption;
    const char *format;
};

const SlipBox BasicBoxes[] = {
    {"ID:", ""},       {"Name:", ""},         {"Father Name:", ""}, {"Gender:", ""},   {"CNIC No.", ""},     {"Address:", ""},
    {"D.O.B.", "dd-MMMM-yyyy"}, {"D.O.A.", "dd-MMMM-yyyy"}, {"BPS:", ""}, {"Category:", ""}, {"Designation:", ""}, {"Contact #", ""},
};
const SlipBox SalaryBoxes[] = {
    {"Session:", ""},          {"Gross Pay:", "#,##0"},        {"Month:", ""},           {"Working Days:", ""},
    {"Pay:", "#,##0"},         {"Previous Credit:", "#,##0"},  {"Previous Balance:", "#,##0"}, {"Previous Other:", "#,##0"},
    {"Deduction in Advance:", "#,##0"}, {"Ded. in Over Payments:", "#,##0"}, {"Other", "#,##0"}, {"Security:", "#,##0"},
    {"Total:", "#,##0"},       {"Paid:", "#,##0"},             {"Balance:", "#,##0"},
};
const char *const TotalLabels[][2] = {{"LbPrc", "Previous Credit:"}, {"LbPOth", "Previous Other:"}, {"LbDAd", "Deduction in Advance:"},
                                      {"LbDOP", "Ded. in Over Payments:"}, {"LbOth", "Other"}, {"LbSec", "Security:"},
                                      {"Label40", "Balance in Advance:"}};

}  // namespace

report::Layout rptEmpSSlip(const QImage &photo) {
    using namespace report;
    Layout r(QStringLiteral("rptEmpSSlip"), QStringLiteral("Salary Slip"), PageSetup::a4());
    const double width = r.page().printableWidth();
    letterhead(r.reportHeader(40), 0, width - 30)
        .label(QStringLiteral("Label12"), QStringLiteral("Salary Slip "), {0, 26, width - 30, 7}).size(13).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    "), {0, 33, width - 30, 5}).right()
        .image(QStringLiteral("Image2"), {width - 26, 0, 26, 30}, photo);

    constexpr double line = 7, captionWidth = 44, boxWidth = 50, column = 96;
    Section &detail = r.detail(4 + 16 * line + 10 + 7 * line);
    detail.label(QStringLiteral("Label98"), QStringLiteral("Basic Information"), {0, 0, column - 4, 6}).bold().underline();
    detail.label(QStringLiteral("Label99"), QStringLiteral("Salary Information"), {column, 0, column - 4, 6}).bold().underline();
    int box = 0, label = 100;  // captions Label101 on, clear of the header's names
    auto place = [&](const SlipBox &b, double x, double y) {
        detail.label(QStringLiteral("Label%1").arg(++label), QString::fromUtf8(b.caption), {x, y, captionWidth, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(++box), {x + captionWidth, y, boxWidth, 5});
        if (*b.format) detail.format(QString::fromLatin1(b.format));
        detail.shrink();
    };
    for (int k = 0; k < 12; ++k) place(BasicBoxes[k], 0, 8 + k * line);
    for (int k = 0; k < 15; ++k) place(SalaryBoxes[k], column, 8 + k * line);

    const double top = 8 + 16 * line;
    detail.label(QStringLiteral("Label141"), QStringLiteral("Totaling"), {0, top, 80, 6}).bold().underline();
    for (int k = 0; k < 7; ++k) {
        const double x = (k % 2) * column, y = top + 8 + (k / 2) * line;
        detail.label(QStringLiteral("Label%1").arg(142 + k), QString::fromUtf8(TotalLabels[k][1]), {x, y, captionWidth, 5}).bold();
        detail.label(QString::fromLatin1(TotalLabels[k][0]), QString(), {x + captionWidth, y, boxWidth, 5});
    }
    r.pageFooter(6).label(QStringLiteral("Label60"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
