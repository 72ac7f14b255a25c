/*
 * Reads and saves the five doctor lines on a Staff row and decides what a slip prints of them.
 * Saving normalises the typed lines with storedDoctorLines, checks the earlier read inside a
 * transaction, then updates the row. Printing looks at the switch in Info first and fetches the
 * lines only when it is 1.
 */
#include "reception/doctorblock.h"

#include "platform/db/transaction.h"

namespace reception {

namespace {

QString staffText(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// Three spaces become ".", and " abc " becomes "abc".
QString orBlank(const QString &line) {
    const QString t = line.trimmed();
    return t.isEmpty() ? BlankDoctorLine : t;
}

Refusal noSuchEmployee() { return Refusal{{}, QStringLiteral("Employee does not exist."), QStringLiteral("Employee")}; }

}  // namespace

DoctorBlock storedDoctorLines(const DoctorBlock &typed) {
    // Starting from a copy carries the shown and hidden flags over unchanged.
    DoctorBlock s = typed;
    s.name = typed.name.trimmed();
    s.title = orBlank(typed.title);
    s.degree = orBlank(typed.degree);
    s.registration = orBlank(typed.registration);
    s.location = orBlank(typed.location);
    return s;
}

frame::RecordShape DoctorBlockStore::record(qint64 eid) {
    return {QStringLiteral("Staff"),
            QStringLiteral("EID = ?"),
            {eid},
            {{QStringLiteral("profTag"), QStringLiteral("Professional Tag")},
             {QStringLiteral("EmpName"), QStringLiteral("Name")},
             {QStringLiteral("Degree"), QStringLiteral("Qualification")},
             {QStringLiteral("PMDC"), QStringLiteral("PMDC Reg #")},
             {QStringLiteral("DLoc"), QStringLiteral("Other")}},
            {},
            QStringLiteral("Employee ") + QString::number(eid)};
}

std::optional<DoctorBlock> DoctorBlockStore::lines(qint64 eid) {
    db::Result r = m_connection.query(QStringLiteral("select EmpName, profTag, Degree, PMDC, DLoc from Staff where EID = ?"), {eid});
    if (!r.next()) return std::nullopt;
    // The values follow the member order of DoctorBlock: shown, then name, title, degree,
    // registration and location. Reordering either the select or the struct would put lines in the
    // wrong place without an error.
    DoctorBlock b{false, staffText(r.value(0)), staffText(r.value(1)), staffText(r.value(2)), staffText(r.value(3)), staffText(r.value(4))};
    if (r.next()) return std::nullopt;
    return b;
}

std::optional<Refusal> DoctorBlockStore::save(qint64 eid, const DoctorBlock &typed, const frame::RecordRead &read) {
    const DoctorBlock s = storedDoctorLines(typed);
    // Opened before the read is checked, so the check and the update belong to one transaction.
    // Each return before the commit leaves the row as it was.
    db::Transaction tx(m_connection);
    const frame::RecordCheck check = read.hold(m_connection);
    // Tested ahead of the general refusal so that a missing row gets the same message as an update
    // that matches none.
    if (check.state == frame::RecordState::Gone) return noSuchEmployee();
    if (std::optional<Refusal> refused = frame::recordRefusal(check, read.shape().name, QStringLiteral("Doctor Info"))) return refused;
    // A blank name leaves the stored one.
    QVariantList params{s.title, s.degree, s.registration, s.location};
    QString sql = QStringLiteral("update Staff set profTag = ?, Degree = ?, PMDC = ?, DLoc = ?");
    if (!s.name.isEmpty()) {
        sql += QStringLiteral(", EmpName = ?");
        params << s.name;
    }
    // Parameters must follow the order of the question marks: the four lines, the name if there is
    // one, and the number last.
    sql += QStringLiteral(" where EID = ?");
    params << eid;
    const int written = m_connection.execute(sql, params);
    if (written != 1) return noSuchEmployee();  // rolled back: no row, or (never with a key) several
    tx.commit();
    return std::nullopt;
}

DoctorBlock DoctorBlockStore::printedBlock(qint64 consultant) {
    DoctorBlock block;
    const QVariant on = m_connection.scalar(QStringLiteral("select CHK from Info where SNO = 5"));
    // A missing or blank switch returns the default block, with both shown and hidden false.
    if (on.isNull() || on.toString().trimmed().isEmpty()) return block;
    // Any set value other than 1 hides the block, text that is not a number included, since toInt
    // gives 0 for it.
    if (on.toInt() != 1) {
        block.hidden = true;
        return block;
    }
    if (const std::optional<DoctorBlock> l = lines(consultant)) block = *l;
    // Set after the copy, because lines() returns its block with shown false. When the
    // consultant's lines are not found the block is still marked shown, with empty lines.
    block.shown = true;
    return block;
}

}  // namespace reception
