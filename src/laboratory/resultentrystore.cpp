#include "laboratory/resultentrystore.h"

#include <QMap>
#include <functional>

#include "frame/data/tokens.h"
#include "laboratory/heldsave.h"
#include "platform/db/like.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "reception/laborder.h"

namespace laboratory {

namespace {

// The key of a line TmpRNDT is drawn with (as the reception's short keys are).
constexpr int LineTokenLength = 10;

// A line by what it is, never by its test's serial: the order, the test's code, heading, line
// and running number, and its own key when the screen has it.
db::Statement lineCondition(const ResultLineKey &k) {
    db::Statement line{QStringLiteral("InvNo = ? and Code = ? and HSNO = ? and DSNO = ? and RnSNO = ?"), {k.labNo, k.code, k.heading, k.line, k.runNo}};
    if (!k.token.isEmpty()) {
        line.sql += QStringLiteral(" and TmpRNDT = ?");
        line.params << k.token;
    }
    return line;
}

// The line among the lines of the test the screen read, and only there.
db::Statement lineOfTest(const ResultLineKey &k, const frame::RecordRead &read) {
    db::Statement line = lineCondition(k);
    line.sql += QStringLiteral(" and (") + read.shape().where + u')';
    line.params << read.shape().params;
    return line;
}

// The test's lines held and compared with what the screen read, then written, then read as
// the save leaves them: the read the screen keeps for the test's next save. A write that finds
// no row refuses: the line is not where the read found its test.
frame::SaveOutcome<frame::RecordRead> writeTest(db::Connection &c, const frame::RecordRead &read, const QString &title, const QString &field,
                                                const std::function<int()> &write) {
    return refusableWriteOverRead(c, read, title, field, read.shape(), [&]() -> std::optional<frame::Refusal> {
        // Not another desk's doing (the test is as read): the screen's line is not the order's.
        if (read.isEmpty() || write() == 0)
            return frame::Refusal{field, LineNotFoundText.arg(read.isEmpty() ? QStringLiteral("The order") : read.shape().name), title};
        return std::nullopt;
    });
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
    struct Line {
        QVariantList key;  // Code, HSNO, DSNO, SNO
        QVariant runNo, token;
    };
    QList<Line> lines;
    {
        db::Result r = m_db.query(QStringLiteral("select Code, HSNO, DSNO, SNO, RnSNO, TmpRNDT from LabTest where InvNo = ? and (RnSNO is null or TmpRNDT is null) "
                                                 "order by Code, HSNO, DSNO, SNO"),
                                  {labNo});
        while (r.next()) lines.append({{r.value(0), r.value(1), r.value(2), r.value(3)}, r.value(4), r.value(5)});
    }
    // Running numbers from 1 for the lines without one; a key for each line without one. A line
    // numbered meanwhile at another desk keeps what that desk gave it.
    int counter = 0;
    for (const Line &line : lines) {
        const QVariant runNo = line.runNo.isNull() ? QVariant(++counter) : line.runNo;
        const QVariant token = line.token.isNull() ? QVariant(frame::RandomToken(LineTokenLength)) : line.token;
        m_db.execute(QStringLiteral("update LabTest set RnSNO = coalesce(RnSNO, ?), TmpRNDT = coalesce(TmpRNDT, ?) "
                                    "where InvNo = ? and Code = ? and HSNO = ? and DSNO = ? and SNO = ? and (RnSNO is null or TmpRNDT is null)"),
                     QVariantList{runNo, token, labNo} + line.key);
    }
    tx.commit();
}

namespace {

QList<frame::RecordField> lineFields() {
    return {{QStringLiteral("Result"), QStringLiteral("Result")}, {QStringLiteral("Remarks"), QStringLiteral("Remarks")}, {QStringLiteral("PRT"), QStringLiteral("PRT")}};
}

// The lines of a test in the order its saves compare them: the key last, so that two lines alike
// in all else still come in one order.
const QString LineOrder = QStringLiteral("Code, HSNO, DSNO, RnSNO, TmpRNDT");

QString testCaption(const QString &testName, int labNo) { return QStringLiteral("%1 of Lab No. %2").arg(testName).arg(labNo); }

}  // namespace

frame::RecordShape ResultEntryStore::testLines(int labNo, int serial, const QString &testName) {
    return {.table = QStringLiteral("LabTest"),
            .where = QStringLiteral("InvNo = ? and SNO = ?"),
            .params = {labNo, serial},
            .fields = lineFields(),
            .order = LineOrder,
            .name = testCaption(testName, labNo)};
}

frame::RecordShape ResultEntryStore::testLines(int labNo, const QString &code, const QStringList &tokens, const QString &testName) {
    QVariantList params{labNo, code};
    for (const QString &token : tokens) params << token;
    return {.table = QStringLiteral("LabTest"),
            .where = tokens.isEmpty() ? QStringLiteral("InvNo = ? and Code = ? and 1 = 0")
                                      : QStringLiteral("InvNo = ? and Code = ? and TmpRNDT in (%1)").arg(db::placeholders(tokens.size())),
            .params = params,
            .fields = lineFields(),
            .order = LineOrder,
            .name = testCaption(testName, labNo)};
}

TestReads ResultEntryStore::readTests(int labNo) {
    // Every test's lines in one read, however many tests the order has, each test's rows in the
    // order its saves hold them (testLines).
    // Each test is found at its save by its code and its lines' keys, not by its serial, which the
    // reception renumbers when it takes another test off the order.
    struct Test {
        QString code, name;
        QStringList tokens;
        QList<QVariantList> rows;
    };
    QMap<int, Test> tests;
    db::Result r = m_db.query(QStringLiteral("select l.SNO, l.Code, t.NAME, l.Result, l.Remarks, l.PRT, l.TmpRNDT from LabTest l "
                                             "left join TMain t on t.CODE = l.Code where l.InvNo = ? "
                                             "order by l.SNO, l.Code, l.HSNO, l.DSNO, l.RnSNO, l.TmpRNDT"),
                              {labNo});
    while (r.next()) {
        Test &test = tests[r.value(0).toInt()];
        if (test.rows.isEmpty()) {
            test.code = r.value(1).toString();
            const QString name = r.value(2).toString().trimmed();
            test.name = name.isEmpty() ? test.code : QStringLiteral("%1 (%2)").arg(name, test.code);
        }
        test.tokens << r.value(6).toString();
        test.rows.append({r.value(3), r.value(4), r.value(5)});
    }
    TestReads reads;
    for (auto t = tests.cbegin(); t != tests.cend(); ++t)
        reads.insert(t.key(), frame::RecordRead::asRead(testLines(labNo, t->code, t->tokens, t->name), t->rows, m_db));
    return reads;
}

db::Statement ResultEntryStore::resultLines(int labNo, const QList<int> &serials) const {
    QVariantList params{labNo};
    for (const int serial : serials) params << serial;
    const QString tests = serials.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("NSNO in (%1)").arg(db::placeholders(serials.size()));
    return {QStringLiteral("select Invno as LabNo, NSNO as TSNO, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result, HeadName, Remarks, PRT, RnSNO, "
                           "TmpRNDT "
                           "from QLabTestWOR where Invno = ? and ") +
                tests + QStringLiteral(" order by NSNO, HPNO, DPNO, HID, TName, Heading, RnSNO"),
            params};
}

db::Statement ResultEntryStore::lineDetails(const ResultLineKey &k) const {
    const db::Statement line = lineCondition(k);
    return {QStringLiteral("select Invno as LabNo, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result from QLabTestWOR where ") +
                line.sql +
                QStringLiteral(" order by Code, HSNO, DSNO, Result desc"),
            line.params};
}

frame::SaveOutcome<frame::RecordRead> ResultEntryStore::saveResult(const ResultLineKey &k, const QString &result, const frame::RecordRead &read) {
    return writeTest(m_db, read, ResultTitle, QStringLiteral("txtResult"), [&] {
        const db::Statement line = lineOfTest(k, read);
        const int written = m_db.execute(QStringLiteral("update LabTest set Result = ?, TrackR = 1 where ") + line.sql, QVariantList{result.trimmed()} + line.params);
        // The announcement of the test as the order numbers it now.
        if (written > 0)
            m_db.execute(QStringLiteral("delete from TestAlert where InvNo = ? and Code = ? and SNO in (select SNO from LabTest where ") + line.sql + u')',
                         QVariantList{k.labNo, k.code} + line.params);
        return written;
    });
}

frame::SaveOutcome<frame::RecordRead> ResultEntryStore::saveRemarks(const QString &remarks, const frame::RecordRead &read) {
    const QString text = remarks.trimmed().isEmpty() ? BlankTestRemarks : remarks.trimmed();
    // The test's own lines, as its read finds them.
    return writeTest(m_db, read, RemarksTitle, QStringLiteral("txtRemarks"), [&] {
        return m_db.execute(QStringLiteral("update LabTest set Remarks = ? where ") + read.shape().where, QVariantList{text} + read.shape().params);
    });
}

frame::SaveOutcome<frame::RecordRead> ResultEntryStore::setPrint(const ResultLineKey &k, bool prints, const frame::RecordRead &read) {
    return writeTest(m_db, read, PrintFlagTitle, {}, [&] {
        const db::Statement line = lineOfTest(k, read);
        return m_db.execute(QStringLiteral("update LabTest set PRT = ? where ") + line.sql,
                            QVariantList{prints ? QStringLiteral("Y") : QStringLiteral("N")} + line.params);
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
