#pragma once
// The particulars of a death certificate: one row per PR number, kept exactly as typed, and
// the printed certificate made from them.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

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

    // The first blank particular (after trimming), in the screen's order, with its box
    // (Text1..Text11) as the refusal's field.
    static std::optional<Refusal> validate(const DeathParticulars &p);
    // The stored row of a PR number, if any.
    std::optional<DeathParticulars> find(const QString &prNo);
    // Validates, then writes the row of the PR number (a second save rewrites the first).
    std::optional<Refusal> save(const DeathParticulars &p);
    // The certificate as printed from the given particulars (stored or not), dated today; it
    // always carries the hospital's heading and logo.
    static reports::ReportRequest certificateReport(const DeathParticulars &p, const QDate &today);

private:
    db::Connection &m_connection;
};

}  // namespace reception
