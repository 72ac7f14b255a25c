#pragma once
// The parts the four result cards share: the letterhead with "CLINICAL LAB" and the blood
// donor mark, the title with the patient block, the signature and the remarks. The print
// action fills the named labels below; the group and detail text boxes are bound by name.
#include <QString>

#include "platform/report/layout.h"

namespace reports {

namespace resultcard {
inline const QString ClinicalLab = QStringLiteral("lblClinicalLab");  // "CLINICAL LAB"
inline const QString DonorTest = QStringLiteral("lblDonorTest");      // "Blood Donar Test"
inline const QString LabNo = QStringLiteral("lblLabNo");
inline const QString PatientName = QStringLiteral("lblPName");
inline const QString ReferredBy = QStringLiteral("lblRefBy");
inline const QString PrintDate = QStringLiteral("lblPDate");
inline const QString Age = QStringLiteral("lblAge");
inline const QString Gender = QStringLiteral("lblGender");
inline const QString RequiredTests = QStringLiteral("lblReqTests");
inline const QString DonorName = QStringLiteral("lblDonor");
inline const QString GroupName = QStringLiteral("lblGroup");         // A and B: the report group
inline const QString UserName = QStringLiteral("lblUser");           // "Name : " + the user
inline const QString Remarks = QStringLiteral("lblRemarks");
inline const QString Heading = QStringLiteral("txtHeading");          // the group header's text box
}  // namespace resultcard

// The card's paper and the room its sections take across it.
inline constexpr double ResultCardWidth = 190;

// The letterhead with "CLINICAL LAB" under it and the blood donor mark; gives the height used.
double resultCardLetterhead(report::Section &section, double top = 0);
// The spaced title and the patient block from `top`, with the card's own captions for the
// gender and the required tests; gives the height used.
double resultCardPatientBlock(report::Section &section, double top, const QString &genderCaption, const QString &requiredCaption);
// The signature line with the user's name under it, at the right of the section.
void resultCardSignature(report::Section &section, double top);
// "REMARKS:" and the selected test's remarks.
void resultCardRemarks(report::Section &section, double top);
// The detail line: the line's text boxes across the card, at the given x positions (Des first).
struct DetailColumn {
    QString name;
    QString field;
    double x;
    double width;
    bool freeText = false;  // the result and its range: as many lines as they take
};
void resultCardDetail(report::Layout &layout, const QList<DetailColumn> &columns);

}  // namespace reports
