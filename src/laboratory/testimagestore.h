#pragma once
// Pictures of test sheets and films, kept per visit: serial SNO within the patient's PID and
// the visit's PR number, a description, and the bytes of the picture exactly as the file held
// them.
//
//   laboratory::TestImageStore store;
//   if (const qint64 *sno = store.add(pid, prNo, description, file.readAll()).saved()) showPicture(pid, prNo, *sno);
//   frame::FillGrid(store.list(pid, prNo, onlyThisVisit), grid);
#include <QByteArray>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace laboratory {

// A picture's key.
struct TestImageKey {
    qint64 pid = 0;
    QString prNo;
    qint64 sno = 0;
};

class TestImageStore {
public:
    // What a picture stored without a description is called.
    static inline const QString DefaultDescription = QStringLiteral("Test Sheet Iamge");

    explicit TestImageStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // SNO, PID, PRNo, Description by SNO: the visit's pictures, or all the patient's.
    db::Statement list(qint64 pid, const QString &prNo, bool onlyThisVisit) const;
    bool patientExists(qint64 pid);
    // Stores the bytes as the visit's next picture and gives its serial; nothing to save for
    // no bytes; refused, nothing stored, when the patient or the visit does not exist (another
    // desk deleted it). A blank description stores DefaultDescription. The serial is taken in
    // the saving transaction, so two desks adding to one visit at once get two serials.
    frame::SaveOutcome<qint64> add(qint64 pid, const QString &prNo, const QString &description, const QByteArray &bytes);
    // The serial the patient's next picture would show: over all the patient's visits.
    qint64 nextSerialOfPatient(qint64 pid);
    // The picture's bytes; empty when there is no such picture or it holds none.
    QByteArray picture(const TestImageKey &key);
    void remove(const TestImageKey &key);
    // The page that prints one picture under its PR number (no letterhead, no logo); nothing
    // when there is no picture to print.
    std::optional<reports::ReportRequest> printRequest(const TestImageKey &key, const QString &prNo);

private:
    db::Connection &m_db;
};

}  // namespace laboratory
