#pragma once
// The particulars of a death certificate: one row per PR number, kept exactly as typed, and
// the printed certificate made from them.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/data/recordread.h"
#include "frame/data/storedcolumn.h"
#include "platform/db/connection.h"
#include "reception/refusal.h"
#include "reports/frame/reportrequest.h"

namespace reception {

struct DeathParticulars {
    QString prNo;
    QString name;
    QString fhName;  // father's or husband's name
    QString religion;
    QString cnic;
    QString dateOfBirth;
    QString dateOfDeath;
    QString timeOfDeath;
    QString placeOfDeath;
    QString causeOfDeath;
    QString sicknessPeriod;
    QString hospitalStay;

    bool operator==(const DeathParticulars &) const = default;
};

class DeathCertificateStore {
public:
    explicit DeathCertificateStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The particulars' captions in the screen's order (Text1..Text11), without their colons.
    static QStringList captions();
    // The column each particular is stored in, in the same order.
    static QList<frame::StoredColumn> columns();
    // The first blank particular (after trimming), in the screen's order, with its box
    // (Text1..Text11) as the refusal's field.
    static std::optional<Refusal> validate(const DeathParticulars &p);
    // The certificate of a PR number as the screen shows it, for its read before it shows it.
    static frame::RecordShape record(const QString &prNo);
    // The stored row of a PR number, if any.
    std::optional<DeathParticulars> find(const QString &prNo);
    // Validates, then writes the row of the PR number (a second save rewrites the first).
    // Refused, nothing written, when the row is no longer as the screen read it (another desk
    // wrote or first made the certificate since) or the visit is gone.
    std::optional<Refusal> save(const DeathParticulars &p, const frame::RecordRead &read);
    // The certificate as printed from the given particulars (stored or not), dated today; it
    // always carries the hospital's heading and logo.
    static reports::ReportRequest certificateReport(const DeathParticulars &p, const QDate &today);

private:
    db::Connection &m_connection;
};

}  // namespace reception
