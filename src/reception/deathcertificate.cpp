/*
 * Checks, stores, finds and prints the death certificate of a visit, one DeathInfo row per PR
 * number. A single table of particulars drives the work: the captions, the stored columns, the
 * compared fields, the blank checks and the order in which values are bound and read all come from
 * looping over it. The SQL texts in find and save spell the same columns out by hand, so they must
 * follow the table's order. A save needs the RecordRead taken when the certificate was shown.
 */
#include "reception/deathcertificate.h"

#include "frame/data/namedrecords.h"
#include "platform/db/numbering.h"
#include "reports/reception/rptDeathCert.h"

namespace reception {

namespace {

// One entry ties a field of DeathParticulars, through a member pointer, to its screen box, caption
// and column, and to the message and title shown when it is blank.
struct Particular {
    QString DeathParticulars::*member;
    const char *box;
    const char *caption;
    const char *column;
    const char *message;
    const char *title;
};

// In the order the screen checks them.
const Particular Particulars[] = {
    {&DeathParticulars::name, "Text1", "Name", "PName", "Enter Name please.", "Name?"},
    {&DeathParticulars::fhName, "Text2", "F/H/Name", "FHName", "Enter F/H/Name please.", "F/H/Name?"},
    {&DeathParticulars::religion, "Text3", "Religion", "Religion", "Enter religion please.", "Religion?"},
    {&DeathParticulars::cnic, "Text4", "CNIC #", "CNIC", "Enter CNIC please.", "CNIC?"},
    {&DeathParticulars::dateOfBirth, "Text5", "Date of Birth", "DOB", "Enter Date of Birth please.", "DOB?"},
    {&DeathParticulars::dateOfDeath, "Text6", "Date of Death", "DOD", "Enter Date of Death please.", "DOD?"},
    {&DeathParticulars::timeOfDeath, "Text7", "Time of Death", "TOD", "Enter time of death please.", "TOD?"},
    {&DeathParticulars::placeOfDeath, "Text8", "Place of Death", "POD", "Enter place of death please.", "POD?"},
    {&DeathParticulars::causeOfDeath, "Text9", "Cause of Death", "COD", "Enter Cause of Death please.", "COD?"},
    {&DeathParticulars::sicknessPeriod, "Text10", "Sickness Period", "SPeriod", "Enter sickness period please.", "S. Period?"},
    {&DeathParticulars::hospitalStay, "Text11", "Hospital Stay Duration", "HospStay", "Enter Stay Duration please.", "Stay Duration?"},
};

const QString CertificateTitle = QStringLiteral("Death Certificate");

}  // namespace

QStringList DeathCertificateStore::captions() {
    QStringList out;
    for (const Particular &each : Particulars) out << QString::fromLatin1(each.caption);
    return out;
}

// Lists the columns in the same order as captions(), so an index in one fits the other.
QList<frame::StoredColumn> DeathCertificateStore::columns() {
    QList<frame::StoredColumn> out;
    for (const Particular &each : Particulars) out << frame::StoredColumn{"DeathInfo", each.column};
    return out;
}

// The shape covers every particular, so a change to any one of them at another desk counts as a
// change to the certificate.
frame::RecordShape DeathCertificateStore::record(const QString &prNo) {
    frame::RecordShape shape{QStringLiteral("DeathInfo"), QStringLiteral("PRNO = ?"), {prNo}, {}, {},
                             QStringLiteral("The death certificate of visit ") + prNo};
    for (const Particular &each : Particulars) shape.fields.append({QString::fromLatin1(each.column), QString::fromLatin1(each.caption)});
    return shape;
}

// Stops at the first blank particular, so the desk is told of one box at a time, in table order.
// Text of blanks only counts as blank; dates and times are checked for presence alone, being plain
// text here.
std::optional<Refusal> DeathCertificateStore::validate(const DeathParticulars &p) {
    for (const Particular &each : Particulars)
        if ((p.*each.member).trimmed().isEmpty())
            return Refusal{QString::fromLatin1(each.box), QString::fromLatin1(each.message), QString::fromLatin1(each.title)};
    return std::nullopt;
}

std::optional<DeathParticulars> DeathCertificateStore::find(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select PRNO, PName, FHName, Religion, CNIC, DOB, DOD, TOD, POD, COD, SPeriod, HospStay "
                                                     "from DeathInfo where PRNO = ?"),
                                      {prNo});
    if (!r.next()) return std::nullopt;
    DeathParticulars p;
    p.prNo = r.value(0).toString();
    // Column 0 is the PR number, so the particulars start at 1: name is read from column 1 and the
    // hospital stay from column 11. Reordering the select list or the table alone would put values
    // into the wrong fields.
    int column = 1;
    for (const Particular &each : Particulars) p.*each.member = r.value(column++).toString();
    return p;
}

// Blank particulars are refused before the database is touched. The rest runs inside the retry, so
// each attempt checks the visit and the certificate afresh before it writes.
std::optional<Refusal> DeathCertificateStore::save(const DeathParticulars &p, const frame::RecordRead &read) {
    if (std::optional<Refusal> refusal = validate(p)) return refusal;
    QVariantList values;
    for (const Particular &each : Particulars) values << p.*each.member;
    // The PR number goes last because it is the twelfth placeholder in both statements: the
    // update's condition and the insert's final column. One list can then serve both.
    values << p.prNo;
    const frame::NamedRecord visit =
        frame::namedRecord(frame::RecordKey::of(QStringLiteral("PHistory"), QStringLiteral("PRNO"), p.prNo), QStringLiteral("Visit ") + p.prNo);
    // Lives outside the lambda to carry the refusal out. Each attempt assigns it anew, so nothing
    // from an earlier attempt remains.
    std::optional<Refusal> refused;
    // Two desks writing the first certificate of a PR number at once: the second one's insert
    // meets the key, and its retry finds the certificate made since it was shown.
    db::saveWithNumberRetry(m_connection, [&] {
        // The visit is checked first, so that no certificate is written for a PR number whose
        // visit another desk has deleted.
        refused = frame::holdNamed({visit}, CertificateTitle, m_connection);
        if (!refused) refused = read.holdAsRead(CertificateTitle, m_connection);
        if (refused) return;
        const int changed = m_connection.execute(QStringLiteral("update DeathInfo set PName = ?, FHName = ?, Religion = ?, CNIC = ?, DOB = ?, "
                                                                "DOD = ?, TOD = ?, POD = ?, COD = ?, SPeriod = ?, HospStay = ? where PRNO = ?"),
                                                 values);
        // No row was there to update, so this is the visit's first certificate.
        if (changed == 0)
            m_connection.execute(QStringLiteral("insert into DeathInfo (PName, FHName, Religion, CNIC, DOB, DOD, TOD, POD, COD, SPeriod, "
                                                "HospStay, PRNO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 values);
    });
    return refused;
}

// The particulars are printed from the values passed in, not read back from DeathInfo, so the
// caller decides whether they are the stored ones. The date of issue is the day given, so a
// reprint carries its own date.
reports::ReportRequest DeathCertificateStore::certificateReport(const DeathParticulars &p, const QDate &today) {
    reports::ReportRequest request{reports::rptDeathCert(), {QStringLiteral("select Valu from Info where SNO = 1"), {}}, {}};
    request.captions.insert(QStringLiteral("Label1"), QStringLiteral("PRNO : ") + p.prNo);
    // The eleven values fill Label14 to Label24: name in Label14, sickness period in Label22,
    // hospital stay in Label23 and cause of death in Label24. This differs from the table's order,
    // so the list is written out by hand and a new particular must be added here as well.
    int label = 14;
    // Label14.. follow the printed order, which puts the cause of death last.
    const QString printed[] = {p.name, p.fhName, p.religion, p.cnic, p.dateOfBirth, p.dateOfDeath,
                               p.timeOfDeath, p.placeOfDeath, p.sicknessPeriod, p.hospitalStay, p.causeOfDeath};
    for (const QString &value : printed) request.captions.insert(QStringLiteral("Label%1").arg(label++), value);
    request.captions.insert(QStringLiteral("Label26"), QStringLiteral("Date of Issue : ") + today.toString(QStringLiteral("dd-MMM-yyyy")));
    request.heading = true;
    request.logo = true;
    return request;
}

}  // namespace reception
