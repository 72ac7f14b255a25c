#pragma once
// Reading a rendered visit paper: a control's texts, and the patient rows every visit paper
// shares (the slip, the receipts, the statement), as one line to compare.
#include <QStringList>

#include "platform/report/document.h"

namespace testsupport {

inline QString joined(const report::Document &doc, const QString &control) { return doc.texts(control).join(u'|'); }

// name/age/gender/referred by/weight/consultant/department/address/blood pressure and group.
inline QString patientRows(const report::Document &doc) {
    QStringList rows;
    for (const char *control : {"LbName", "LbAge", "LbGender", "LbRef", "LbWt", "LbConsult", "LbDep", "LbAddress", "LbBlood"})
        rows << joined(doc, QString::fromLatin1(control));
    return rows.join(u'/');
}

}  // namespace testsupport
