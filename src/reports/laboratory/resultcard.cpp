/*
 * Supplies the building blocks from which the result cards are put together. The two header
 * functions place their controls from a given top and return the height they took, so a card can
 * stack them and size its section afterwards. Value labels start empty and carry the shared names,
 * by which they are filled later; the detail function turns a list of columns into bound text
 * boxes.
 */
#include "reports/laboratory/resultcard.h"

#include "reports/frame/letterhead.h"

namespace reports {

namespace {

// A caption and the label that shows its value, on one row.
void captioned(report::Section &s, const QString &captionName, const QString &caption, const QString &valueName, double x,
               double captionWidth, double valueWidth, double y) {
    // The value starts where the caption ends, so the two widths together are the room the pair
    // takes on the row.
    s.label(captionName, caption, {x, y, captionWidth, 5}).bold().label(valueName, QString(), {x + captionWidth, y, valueWidth, 5}).shrink();
}

}  // namespace

double resultCardLetterhead(report::Section &section, double top) {
    letterhead(section, top, ResultCardWidth)
        .label(resultcard::ClinicalLab, QStringLiteral("CLINICAL LAB"), {0, top + LetterheadHeight, ResultCardWidth, 7})
        .size(13).bold().center()
        .label(resultcard::DonorTest, QStringLiteral("Blood Donar Test"), {140, top + LetterheadHeight, 50, 7}).size(11).bold().right();
    // The CLINICAL LAB row is 7 high and 1 is left under it. This is a height and not a position:
    // with a top other than 0 the caller adds the two.
    return LetterheadHeight + 8;
}

double resultCardPatientBlock(report::Section &section, double top, const QString &genderCaption, const QString &requiredCaption) {
    using namespace resultcard;
    section.label(QStringLiteral("lblTitle"), QStringLiteral("T  E  S  T     R  E  S  U  L  T"), {0, top, ResultCardWidth, 8})
        .size(14).bold().center()
        .line(QStringLiteral("lnTop"), 0, top + 9, ResultCardWidth, top + 9);
    // Each pair below is given as x, caption width and value width, chosen to stay clear of its
    // neighbour: the name ends at 0 + 29 + 81 = 110 and the age starts at 112.
    double y = top + 10;
    captioned(section, QStringLiteral("capLabNo"), QStringLiteral("Lab No:"), LabNo, 0, 29, 40, y);
    captioned(section, QStringLiteral("capPDate"), QStringLiteral("P.Date:"), PrintDate, 130, 16, 44, y);
    y += 5.5;
    captioned(section, QStringLiteral("capPName"), QStringLiteral("Patient Name:"), PatientName, 0, 29, 81, y);
    captioned(section, QStringLiteral("capAge"), QStringLiteral("Age:"), Age, 112, 10, 24, y);
    captioned(section, QStringLiteral("capGender"), genderCaption, Gender, 148, 16, 26, y);
    y += 5.5;
    captioned(section, QStringLiteral("capRefBy"), QStringLiteral("Referred By:"), ReferredBy, 0, 29, 81, y);
    // The donor label has no caption of its own, so the row shows nothing here while it is empty.
    section.label(DonorName, QString(), {112, y, 78, 5}).bold();
    y += 5.5;
    captioned(section, QStringLiteral("capReqTests"), requiredCaption, RequiredTests, 0, 29, 161, y);
    // Applies to the control added last, the required tests' value, so nothing may be added
    // between the call above and this one.
    section.freeText();
    y += 6;
    section.line(QStringLiteral("lnBottom"), 0, y, ResultCardWidth, y);
    // From top the rows advance 10, three times 5.5 and 6, which puts the rule at 32.5 and makes
    // the result 33.5 whatever top is.
    return y + 1 - top;
}

// Leaves 8 above the line for signing and ends at top + 18.5, which the receiving section must
// have room for.
void resultCardSignature(report::Section &section, double top) {
    section.line(QStringLiteral("lnSign"), 130, top + 8, ResultCardWidth, top + 8)
        .label(QStringLiteral("lblSign"), QStringLiteral("Signature of Lab Technologist"), {130, top + 8.5, 60, 5}).bold().center()
        .label(resultcard::UserName, QString(), {130, top + 13.5, 60, 5}).center().shrink();
}

void resultCardRemarks(report::Section &section, double top) {
    section.label(QStringLiteral("lblRemarksCaption"), QStringLiteral("REMARKS:"), {0, top, 24, 5}).bold()
        .label(resultcard::Remarks, QString(), {24, top, ResultCardWidth - 24, 5}).freeText();
}

void resultCardDetail(report::Layout &layout, const QList<DetailColumn> &columns) {
    report::Section &detail = layout.detail(5);
    for (const DetailColumn &c : columns) {
        detail.text(c.name, c.field, {c.x, 0, c.width, 5});
        // Must follow its own text box, since it acts on the one just added.
        if (c.freeText) detail.freeText();
    }
}

}  // namespace reports
