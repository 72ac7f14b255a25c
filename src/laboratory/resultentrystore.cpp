#include "laboratory/resultentrystore.h"

#include <QMap>
#include <functional>

#include "laboratory/heldsave.h"
#include "platform/db/like.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "reception/laborder.h"

namespace laboratory {

namespace {

const QString LineKey = QStringLiteral("InvNo = ? and Code = ? and HSNO = ? and DSNO = ? and RnSNO = ?");

QVariantList lineKey(const ResultLineKey &k) { return {k.labNo, k.code, k.heading, k.line, k.runNo}; }

// The test's lines held and compared with what the screen read, then written, then read as
// the save leaves them: the read the screen keeps for the test's next save.
frame::SaveOutcome<frame::RecordRead> writeTest(db::Connection &c, const frame::RecordRead &read, const QString &title, const QString &field,
                                                const std::function<void()> &write) {
    return writeOverRead(c, read, title, field, read.shape(), write);
}

const QString PatientSearch = QStringLiteral(
    "select q.SNO, q.PRNo, q.PID, q.PName, q.Gender, q.Address, q.PContactNo, l.InvNo as Invno "
    "from QPatientRecord q inner join Lab l on q.PRNo = l.PRNO");

}  // namespace

void ResultEntryStore::purgeOldAlerts(const QDate &today) { reception::purgeOldAlerts(today, m_db); }

int ResultEntryStore::newestOrder() { return m_db.scalar(QStringLiteral("select max(InvNo) from Lab")).toInt(); }

std::optional<ResultEntryHeader> ResultEntryStore::header(int labNo) {
    db::Result r = m_db.query(QStringLiteral("select PRNO, PName, PID, Gender, Age, EmpName, Rdate, DelDat from QLabMain where InvNo = ?"), {labNo});
    if (!r.next()) return std::nullopt;
    ResultEntryHeader h;
    h.prNo = r.value(0).toString();
    h.patient = r.value(1).toString() + QStringLiteral("  : ") + r.value(2).toString();
    h.pid = r.value(2).toInt();
    h.genderAge = r.value(3).toString() + u'(' + r.value(4).toString().trimmed() + u')';
    h.physician = r.value(5).toString();
    h.reportDate = r.value(6).toDate();
    h.deliveryDate = r.value(7).toDate();
    return h;
}

QString ResultEntryStore::testsRequired(int labNo) {
    QStringList names;
    db::Result r = m_db.query(QStringLiteral("select NAME from QTestInvGroup where InvNo = ? order by SNO"), {labNo});
    while (r.next()) names << r.value(0).toString();
    return names.join(QStringLiteral(",   ")).trimmed();
}

void ResultEntryStore::NumberNewLines(int labNo) {
    db::Transaction tx(m_db);
    QList<QVariantList> rows;
    {
        db::Result r = m_db.query(QStringLiteral("select Code, HSNO, DSNO, SNO from LabTest where InvNo = ? and RnSNO is null order by Code, HSNO, DSNO, SNO"),
                                  {labNo});
        while (r.next()) rows.append({r.value(0), r.value(1), r.value(2), r.value(3)});
    }
    int counter = 0;
    for (const QVariantList &row : rows)
        m_db.execute(QStringLiteral("update LabTest set RnSNO = ? where InvNo = ? and Code = ? and HSNO = ? and DSNO = ? and SNO = ? and RnSNO is null"),
                     {++counter, labNo, row[0], row[1], row[2], row[3]});
    tx.commit();
}

frame::RecordShape ResultEntryStore::testLines(int labNo, int serial, const QString &testName) {
    return {.table = QStringLiteral("LabTest"),
            .where = QStringLiteral("InvNo = ? and SNO = ?"),
            .params = {labNo, serial},
            .fields = {{QStringLiteral("Result"), QStringLiteral("Result")},
                       {QStringLiteral("Remarks"), QStringLiteral("Remarks")},
                       {QStringLiteral("PRT"), QStringLiteral("PRT")}},
            .order = QStringLiteral("Code, HSNO, DSNO, RnSNO"),
            .name = QStringLiteral("%1 of Lab No. %2").arg(testName).arg(labNo)};
}

TestReads ResultEntryStore::readTests(int labNo) {
    // Every test's lines in one read, however many tests the order has, each test's rows in the
    // order its saves hold them (testLines).
    struct Test {
        QString name;
        QList<QVariantList> rows;
    };
    QMap<int, Test> tests;
    db::Result r = m_db.query(QStringLiteral("select l.SNO, l.Code, t.NAME, l.Result, l.Remarks, l.PRT from LabTest l "
                                             "left join TMain t on t.CODE = l.Code where l.InvNo = ? order by l.SNO, l.Code, l.HSNO, l.DSNO, l.RnSNO"),
                              {labNo});
    while (r.next()) {
        Test &test = tests[r.value(0).toInt()];
        if (test.rows.isEmpty()) {
            const QString code = r.value(1).toString();
            const QString name = r.value(2).toString().trimmed();
            test.name = name.isEmpty() ? code : QStringLiteral("%1 (%2)").arg(name, code);
        }
        test.rows.append({r.value(3), r.value(4), r.value(5)});
    }
    TestReads reads;
    for (auto t = tests.cbegin(); t != tests.cend(); ++t) reads.insert(t.key(), frame::RecordRead::asRead(testLines(labNo, t.key(), t->name), t->rows));
    return reads;
}

db::Statement ResultEntryStore::resultLines(int labNo, const QList<int> &serials) const {
    QVariantList params{labNo};
    for (const int serial : serials) params << serial;
    const QString tests = serials.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("NSNO in (%1)").arg(db::placeholders(serials.size()));
    return {QStringLiteral("select Invno as LabNo, NSNO as TSNO, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result, HeadName, Remarks, PRT, RnSNO "
                           "from QLabTestWOR where Invno = ? and ") +
                tests + QStringLiteral(" order by NSNO, HPNO, DPNO, HID, TName, Heading, RnSNO"),
            params};
}

db::Statement ResultEntryStore::lineDetails(const ResultLineKey &k) const {
    return {QStringLiteral("select Invno as LabNo, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result from QLabTestWOR "
                           "where Invno = ? and NSNO = ? and HSNO = ? and DSNO = ? and Code = ? order by Code, HSNO, DSNO, Result desc"),
            {k.labNo, k.serial, k.heading, k.line, k.code}};
}

frame::SaveOutcome<frame::RecordRead> ResultEntryStore::saveResult(const ResultLineKey &k, const QString &result, const frame::RecordRead &read) {
    return writeTest(m_db, read, ResultTitle, QStringLiteral("txtResult"), [&] {
        QVariantList params{result.trimmed(), k.serial};
        params << lineKey(k);
        m_db.execute(QStringLiteral("update LabTest set Result = ?, TrackR = 1 where SNO = ? and ") + LineKey, params);
        m_db.execute(QStringLiteral("delete from TestAlert where InvNo = ? and SNO = ?"), {k.labNo, k.serial});
    });
}

frame::SaveOutcome<frame::RecordRead> ResultEntryStore::saveRemarks(int labNo, int serial, const QString &remarks, const frame::RecordRead &read) {
    const QString text = remarks.trimmed().isEmpty() ? BlankTestRemarks : remarks.trimmed();
    return writeTest(m_db, read, RemarksTitle, QStringLiteral("txtRemarks"),
                     [&] { m_db.execute(QStringLiteral("update LabTest set Remarks = ? where InvNo = ? and SNO = ?"), {text, labNo, serial}); });
}

frame::SaveOutcome<frame::RecordRead> ResultEntryStore::setPrint(const ResultLineKey &k, bool prints, const frame::RecordRead &read) {
    return writeTest(m_db, read, PrintFlagTitle, {}, [&] {
        QVariantList params{prints ? QStringLiteral("Y") : QStringLiteral("N")};
        params << lineKey(k);
        m_db.execute(QStringLiteral("update LabTest set PRT = ? where ") + LineKey, params);
    });
}

void ResultEntryStore::markDone(int labNo) { m_db.execute(QStringLiteral("update Lab set EDT = 1 where InvNo = ?"), {labNo}); }

bool ResultEntryStore::hasSamples(const QString &prNo) {
    return m_db.scalar(QStringLiteral("select count(*) from LabSample where PRNO = ?"), {prNo.trimmed()}).toInt() > 0;
}

db::Statement ResultEntryStore::samples(int labNo, const QString &prNo) const {
    return {QStringLiteral("select ID, Sample, TubeNo, Sdate as dated, Remarks from LabSample where LabNO = ? and PRNO = ? order by ID"),
            {labNo, prNo.trimmed()}};
}

db::Statement ResultEntryStore::patientSearch(const QString &text) const {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {PatientSearch + QStringLiteral(" order by q.SNO desc, l.InvNo desc limit 200"), {}};
    return {PatientSearch + QStringLiteral(" where (") + db::likePrefixCondition(m_db.backend(), QStringLiteral("q.PName")) + QStringLiteral(" or ") +
                db::likeContainsCondition(m_db.backend(), QStringLiteral("q.PRNo")) + QStringLiteral(") order by q.SNO desc, l.InvNo desc limit 200"),
            {db::likePrefix(t), db::likeContains(t)}};
}

db::Statement ResultEntryStore::earlierOrders(int pid) const {
    return {QStringLiteral("select h.RgDate, h.PRNo, l.InvNo as LabNo from PHistory h inner join Lab l on h.PRNo = l.PRNO "
                           "where h.PID = ? order by h.RgDate desc, l.InvNo desc"),
            {pid}};
}

int ResultEntryStore::alertCount() { return m_db.scalar(QStringLiteral("select count(*) from TestAlert where Sav = 1")).toInt(); }

db::Statement ResultEntryStore::alerts() const {
    return {QStringLiteral("select InvNo, PRNO, Code, TestName from TestAlert where Sav = 1 order by InvNo desc"), {}};
}

QStringList ResultEntryStore::phrases(const QString &fragment) {
    QStringList out;
    db::Result r = m_db.query(QStringLiteral("select Phrase from Dictionary where ") + db::likePrefixCondition(m_db.backend(), QStringLiteral("Phrase")) +
                                  QStringLiteral(" order by Phrase"),
                              {db::likePrefix(fragment)});
    while (r.next()) out << r.value(0).toString();
    return out;
}

}  // namespace laboratory
